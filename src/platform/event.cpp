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
    auto e = std::make_shared<Entry>(Entry{nextListenerId++, std::move(type), std::move(fn)});
    entries_.push_back(e);
    return e->id;
}

bool ListenerList::remove(ListenerId id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == id; });
    if (it == entries_.end()) return false;
    ++g_listenersEpoch;
    (*it)->alive = false;
    entries_.erase(it);
    return true;
}

void ListenerList::removeAll(const std::string& type) {
    ++g_listenersEpoch;
    for (auto& e : entries_) if (e->type == type) e->alive = false;
    std::erase_if(entries_, [&](const auto& e) { return e->type == type; });
}

bool ListenerList::hasAmong(const std::string& type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->type == type; });
}

void ListenerList::call(Event& ev) {
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : entries_) if (e->type == ev.type) snapshot.push_back(e);
    for (const auto& e : snapshot) {
        if (!e->alive) continue;
        Listener fn = e->fn; // the listener may remove itself and free its closure
        fn(ev);
    }
}

} // namespace tg
