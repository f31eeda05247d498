#pragma once
// The main screen: the town backdrop, the game's name, the start button, the
// row of round buttons (intro, hamster book, settings, lesson), the hint line
// and the lawn where the hamster yard lives.
#include <memory>
#include <string>

#include "ui/widgets.h"
#include "ui/theme.h"

namespace tg {

class MainScean : public Container {
public:
    explicit MainScean(Lang lang);

    std::shared_ptr<Button> introBtn, startBtn, collectBtn, settingMc, howBtn;
    std::shared_ptr<TextField> txt;  // the one-line hint
    void showHint(const std::string& text);
    void hideHint();

    // The lawn the hamsters may stand on, in this screen's coordinates.
    static Rect yardArea();
    // The component living on the lawn (a placeholder until the yard is given).
    const DisplayPtr& yard() const { return yard_; }
    void setYard(DisplayPtr yard);

private:
    DisplayPtr yard_;
    DisplayPtr hintCard_;
};

} // namespace tg
