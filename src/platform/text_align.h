#pragma once
// Horizontal alignment shared by text fields and the widget kit's labels, so
// the two can be used from one file. Both spellings name the same value.
namespace tg {

enum class TextAlign { Left, Center, Right, Centre = Center };

} // namespace tg
