#pragma once
// The mode screen: two big cards, small puzzles and big pictures.
#include <memory>

#include "ui/widgets.h"

namespace tg {

class ModeScean : public Container {
public:
    explicit ModeScean(Lang lang);
    std::shared_ptr<Button> normalBtn, BigBtn;
    // In the corner: the player's own pictures.
    std::shared_ptr<Button> myPicsBtn;
};

} // namespace tg
