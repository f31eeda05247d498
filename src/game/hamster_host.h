#pragma once
// What the hamster components (yard, characters, collection book, new-hamster
// notice) ask of the root.
#include <span>

#include "game/conversation_lines.h"
#include "game/shell.h"

namespace tg {

class HamsterHost : public virtual Shell {
public:
    // The speech lines, rows 0..39: the built-in table.
    virtual std::span<const LangText> conversationArray() const { return tg::conversationArray(); }
    // The book's and the notice's close buttons.
    virtual void eraseCollectFn() = 0;
    virtual void eraseNewCat() = 0;
};

} // namespace tg
