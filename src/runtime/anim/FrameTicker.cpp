/*
 * Runs the registered functions once per tick(); each handle from add() reaches the shared table
 * weakly, so it may outlive the ticker.
 */
#include "runtime/anim/FrameTicker.h"

#include <algorithm>

namespace rt {

FrameTicker::FrameTicker() : table_(std::make_shared<Table>()) {}

Handle FrameTicker::add(std::function<void()> fn) {
    auto id = table_->nextId++;
    table_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(fn)}));
    return Handle([weak = std::weak_ptr<Table>(table_), id] {
        auto t = weak.lock();
        if (!t) return;
        auto it = std::find_if(t->entries.begin(), t->entries.end(), [id](auto& e) { return e->id == id; });
        if (it == t->entries.end()) return;
        (*it)->removed = true;
        t->entries.erase(it);
    });
}

void FrameTicker::tick() {
    // Walking a copy lets callbacks add or remove entries: new ones wait for the next tick,
    // removed ones are skipped by their flag.
    auto snapshot = table_->entries;
    for (auto& e : snapshot)
        if (!e->removed) e->fn();
}

std::size_t FrameTicker::size() const { return table_->entries.size(); }

}  // namespace rt
