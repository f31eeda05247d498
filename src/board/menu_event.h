#pragma once
// MenuEvent: an event carrying one selection record. The board's clue strips
// send it as "onFitEvent" when a satisfied line asks for auto-fill.
#include <string>

#include "platform/event.h"

namespace tg {

struct MenuEvent : Event {
    static constexpr const char* MENU_SEND = "onMenuEvent";
    static constexpr const char* DETAIL_SEND = "onDetailEvent";
    static constexpr const char* FIT_SEND = "onFitEvent";

    // The fit event's record: the name of the strip that sent it ("V3", "H0").
    struct Selection {
        std::string selectStr;
        bool operator==(const Selection&) const = default;
    };

    MenuEvent(std::string t, Selection sel, bool bubbles = true, bool isCancelable = false)
        : Event(std::move(t), bubbles), selectObj(std::move(sel)), cancelable(isCancelable) {}

    Selection selectObj;
    bool cancelable = false;
};

} // namespace tg
