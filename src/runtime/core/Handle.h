#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace rt {

// Ends a registration (listener, timeout, timer, tween callback) when it is reset
// or destroyed. Whoever made the registration keeps the handle, so a callback can
// never run into an object that is gone.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::function<void()> release) : release_(std::move(release)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    ~Handle() { reset(); }

    void reset() {
        if (auto release = std::exchange(release_, nullptr)) release();
    }
    bool active() const { return static_cast<bool>(release_); }

private:
    std::function<void()> release_;
};

// A bag of handles that all end together, typically with their owner.
class Handles {
public:
    Handles& operator+=(Handle&& h) {
        handles_.push_back(std::move(h));
        return *this;
    }
    void clear() {
        // Move out first: releasing may run code that touches this bag.
        auto old = std::move(handles_);
        handles_.clear();
        old.clear();
    }
    std::size_t size() const { return handles_.size(); }
    ~Handles() { clear(); }

private:
    std::vector<Handle> handles_;
};

}  // namespace rt
