#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Handle.h"

namespace rt {

// The per-frame event: its listeners run once a frame, in registration order.
class FrameTicker {
public:
    FrameTicker();
    [[nodiscard]] Handle add(std::function<void()> fn);
    void tick();
    std::size_t size() const;

private:
    struct Entry {
        std::uint64_t id;
        std::function<void()> fn;
        bool removed = false;
    };
    struct Table {
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t nextId = 1;
    };
    std::shared_ptr<Table> table_;
};

}  // namespace rt
