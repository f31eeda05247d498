#pragma once
// Events sent through the display tree and on the stage.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tg {

class DisplayObject;

struct Event {
    explicit Event(std::string t, bool b = false) : type(std::move(t)), bubbles(b) {}
    virtual ~Event() = default;

    std::string type;
    bool bubbles = false;
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    bool propagationStopped = false;

    void stopPropagation() { propagationStopped = true; }
};

enum class PointerButton { Left = 0, Middle = 1, Right = 2 };

struct PointerEvent : Event {
    PointerEvent(std::string t, double sx, double sy, PointerButton b = PointerButton::Left)
        : Event(std::move(t), true), stageX(sx), stageY(sy), button(b) {}
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0; // relative to the current target while it handles the event
    PointerButton button = PointerButton::Left;
    bool buttonDown = false;       // a pointer button is held (for moves)
};

struct KeyEvent : Event {
    KeyEvent(std::string t, std::string k, bool sh = false, bool ct = false)
        : Event(std::move(t)), key(std::move(k)), shift(sh), ctrl(ct) {}
    // "back", "left", "right", "up", "down", "space", "enter", "escape", a
    // lower-case letter, or (let go only) "shift".
    std::string key;
    bool shift = false; // held with the key
    bool ctrl = false;
    bool consumed = false;
};

// A file the player dropped on the window, by its path.
struct FileDropEvent : Event {
    explicit FileDropEvent(std::string p) : Event("fileDrop"), path(std::move(p)) {}
    std::string path;
};

struct SwipeEvent : Event {
    explicit SwipeEvent(int dx) : Event("swipe"), offsetX(dx) {}
    int offsetX = 0; // +1 a swipe to the right, -1 to the left
};

using ListenerId = std::uint64_t;

// Bumped whenever a listener is added or removed anywhere.
std::uint64_t listenersEpoch();
using Listener = std::function<void(Event&)>;

// Listener list that survives listeners removing themselves or others during dispatch.
class ListenerList {
public:
    ListenerId add(std::string type, Listener fn);
    bool remove(ListenerId id);
    void removeAll(const std::string& type);
    bool has(const std::string& type) const { return !entries_.empty() && hasAmong(type); }
    // Calls every listener of ev.type present when dispatch began and still present.
    void call(Event& ev);

private:
    bool hasAmong(const std::string& type) const;
    struct Entry {
        ListenerId id;
        Listener fn;
        bool alive = true;
    };
    // The type beside each entry: the question "any of this type?" asked per
    // object on an event's path reads only this list.
    struct Slot {
        std::string type;
        std::shared_ptr<Entry> entry;
    };
    std::vector<Slot> entries_;
};

} // namespace tg
