#include "platform/event.h"

#include <algorithm>

namespace tg {

namespace {
ListenerId nextListenerId = 1;
std::uint64_t g_listenersEpoch = 1;
}

std::uint64_t listenersEpoch() { return g_listenersEpoch; }

ListenerId ListenerList::add(std::string type, Listener fn) {
    ++g_listenersEpoch;
    auto e = std::make_shared<Entry>(Entry{nextListenerId++, std::move(fn)});
    entries_.push_back({std::move(type), e});
    return e->id;
}

bool ListenerList::remove(ListenerId id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Slot& s) { return s.entry->id == id; });
    if (it == entries_.end()) return false;
    ++g_listenersEpoch;
    it->entry->alive = false;
    entries_.erase(it);
    return true;
}

void ListenerList::removeAll(const std::string& type) {
    ++g_listenersEpoch;
    for (Slot& s : entries_) if (s.type == type) s.entry->alive = false;
    std::erase_if(entries_, [&](const Slot& s) { return s.type == type; });
}

bool ListenerList::hasAmong(const std::string& type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Slot& s) { return s.type == type; });
}

void ListenerList::call(Event& ev) {
    // The snapshot keeps each entry, closure and all, alive while it runs,
    // even when the listener removes itself. Most objects have one listener
    // of a type at most: no list is built for them.
    std::shared_ptr<Entry> first;
    std::vector<std::shared_ptr<Entry>> more;
    for (const Slot& s : entries_) {
        if (s.type != ev.type) continue;
        if (!first) first = s.entry;
        else more.push_back(s.entry);
    }
    if (!first) return;
    if (first->alive) first->fn(ev);
    for (const auto& e : more)
        if (e->alive) e->fn(ev);
}

} // namespace tg
