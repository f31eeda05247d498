#pragma once
// The mode screen: two big cards, small puzzles and big pictures.
#include <memory>

#include "app/widgets.h"

namespace tg {

class ModeScean : public Container {
public:
    explicit ModeScean(Lang lang);
    std::shared_ptr<TapButton> normalBtn, BigBtn;
};

} // namespace tg
