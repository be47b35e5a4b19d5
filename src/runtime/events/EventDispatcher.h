#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Handle.h"
#include "runtime/events/Event.h"

namespace rt {

using Listener = std::function<void(Event&)>;

// Listeners of one object, in registration order. Shared with the handles (weakly),
// so a handle outliving its dispatcher is harmless.
class ListenerTable {
public:
    struct Entry {
        std::uint64_t id;
        std::string type;
        Listener fn;
        bool removed = false;
    };

    std::uint64_t add(std::string type, Listener fn);
    void remove(std::uint64_t id);
    void removeAll();
    bool has(const std::string& type) const;
    // Runs the listeners of `type` registered before the call; ones removed meanwhile
    // are skipped, ones added meanwhile wait for the next dispatch.
    void invoke(const std::string& type, Event& e);

private:
    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    [[nodiscard]] Handle on(std::string type, Listener fn);

    // A listener for one event class; other event classes of the same name are ignored.
    template <class E, class F>
    [[nodiscard]] Handle on(std::string type, F fn) {
        return on(std::move(type), [fn = std::move(fn)](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
        });
    }

    bool hasListener(const std::string& type) const { return listeners_->has(type); }
    void removeAllListeners() { listeners_->removeAll(); }

    // Dispatches to this object only (no bubbling); display objects override to bubble.
    virtual void dispatch(Event& e);
    void dispatch(const std::string& type) {
        Event e(type);
        dispatch(e);
    }

protected:
    void invokeListeners(Event& e) { listeners_->invoke(e.type(), e); }

private:
    std::shared_ptr<ListenerTable> listeners_;
};

}  // namespace rt
