#pragma once
// The drag pointer (ZOOMNAV): a ring round its tip, the handle that moves it
// (moveMc), its own fill and mark buttons (clickMc, checkMc) and the count
// bubble of its strokes (txt). Its origin is the tip. It only shows; the
// board wires what the parts do.
#include <memory>

#include "platform/display_object.h"

namespace tg {

class Button;
class PointerTip;
class TextBubble;

class ZOOMNAV : public Container {
public:
    ZOOMNAV();

    std::shared_ptr<PointerTip> tip;
    std::shared_ptr<Button> moveMc, clickMc, checkMc;
    std::shared_ptr<TextBubble> txt;
};

} // namespace tg
