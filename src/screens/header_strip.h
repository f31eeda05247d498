#pragma once
// The header strip along the top: the level (its word before the number) and
// the hamster count.
#include <memory>

#include "ui/widgets.h"

namespace tg {

class HeadMC : public Container {
public:
    static constexpr double kHeight = 110;
    explicit HeadMC(Lang lang = Lang::eng);
    std::shared_ptr<TextField> levelTxt;     // the level
    std::shared_ptr<TextField> catCountTxt;  // the hamster count followed by "/15"
};

} // namespace tg
