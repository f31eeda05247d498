#pragma once
// Pieces shared by the book and the new-hamster notice: the centred,
// word-wrapped text and the plain paper card it sits on.
#include <memory>

#include "hamsters/collect_cat.h"
#include "platform/text_field.h"
#include "ui/theme.h"

namespace tg {

// A display-font field that takes no taps, so the card under it stays tappable.
std::shared_ptr<TextField> makeWrappedLabel(const char* name, double size, Colour colour, double width);

// A solid paper card with the usual outline, filling `box`.
std::shared_ptr<PaintedLayer> makePaperCard(const char* name, const Rect& box, double radius);

} // namespace tg
