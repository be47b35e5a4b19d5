/*
 * Stores listeners by type and runs them in the order they were added. Entries are shared between
 * the table and any running invoke, so the removed flag tells a snapshot already taken what has
 * left the table.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>

namespace rt {

std::uint64_t ListenerTable::add(std::string type, Listener fn) {
    auto id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(type), std::move(fn)}));
    return id;
}

void ListenerTable::remove(std::uint64_t id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
    // An unknown id is normal: removeAll may have dropped the entry before its handle asks.
    if (it == entries_.end()) return;
    (*it)->removed = true;
    entries_.erase(it);
}

void ListenerTable::removeAll() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
}

bool ListenerTable::has(const std::string& type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->type == type; });
}

void ListenerTable::invoke(const std::string& type, Event& e) {
    // A snapshot keeps each entry (and its function) alive while it runs, even if
    // the listener removes itself or the whole table goes away.
    std::vector<std::shared_ptr<Entry>> due;
    for (const auto& entry : entries_)
        if (entry->type == type) due.push_back(entry);
    for (const auto& entry : due) {
        if (entry->removed) continue;
        entry->fn(e);
        if (e.immediatePropagationStopped()) break;
    }
}

EventDispatcher::EventDispatcher() : listeners_(std::make_shared<ListenerTable>()) {}

Handle EventDispatcher::on(std::string type, Listener fn) {
    auto id = listeners_->add(std::move(type), std::move(fn));
    // The weak pointer keeps a handle from prolonging the table's life; once the table is gone,
    // removal does nothing.
    return Handle([weak = std::weak_ptr<ListenerTable>(listeners_), id] {
        if (auto table = weak.lock()) table->remove(id);
    });
}

// Leaves the target as it was and clears the current one, so a PointerEvent sent this way reports
// stage coordinates as local.
void EventDispatcher::dispatch(Event& e) {
    e.setCurrentTarget(nullptr);
    invokeListeners(e);
}

}  // namespace rt
