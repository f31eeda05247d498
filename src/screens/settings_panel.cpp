/*
 * Lays out the settings panel and turns taps on its rows into changes of the settings. Each switch
 * holds its state in its clip frame, and a tap handler reads that state, flips it and passes the
 * new value on. Four switches are filled from the shared settings by init(), which also runs on
 * each "InitStart" event of the stage; the high-contrast switch works on the display options
 * instead. The panel also opens and closes the credits page on top of itself.
 */
#include "screens/settings_panel.h"

#include <iostream>

#include "game/settings_host.h"
#include "data/game_data.h"
#include "platform/runtime.h"
#include "screens/credits_page.h"
#include "ui/credits_words.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

constexpr double kRowHeight = 100;
constexpr double kRowGap = 12;
constexpr double kSettingsWidth = 512;
// The four switches of the panel, the desktop's own (high contrast), then
// the row of the credits button.
constexpr int kRows = 6;
// The six rows and five gaps take 6 * 100 + 5 * 12 = 660. The 24 is the space above the close
// button, which the constructor uses again, so change both together.
constexpr double kSettingsHeight =
    64 + th::spaceM + kRows * kRowHeight + (kRows - 1) * kRowGap + 24 + th::buttonHeight + 40;

// Rows are counted from 0 and lie 112 apart (100 plus the gap of 12), so row 5 starts 560 below
// the top of the content.
Rect rowBox(int i) {
    const Rect c = dialogContentRect(SETTINGMain::panelRect());
    return {c.x, c.y + i * (kRowHeight + kRowGap), c.width, kRowHeight};
}

} // namespace

Rect SETTINGMain::panelRect() {
    return {(th::stageWidth - kSettingsWidth) / 2, (th::stageHeight - kSettingsHeight) / 2, kSettingsWidth, kSettingsHeight};
}

SettingSwitch::SettingSwitch(SettingsHost& root, std::string name, Rect box, IconId icon, Tri label)
    : StateClip(2, std::move(name)), root_(root), box_(box), icon_(icon), label_(label) {
    // Has to be set before gotoAndStop(1), which is what gives the switch its first painting.
    onFrame = [this](Clip&, int) { repaint(); };
    gotoAndStop(1);
}

void SettingSwitch::repaint() {
    graphics.clear();
    // The on/off state is fixed when the painting is recorded, while the label's language is
    // looked up when it is painted.
    graphics.paint(box_, [this, isOn = on()](cairo_t* cr) {
        paintSettingRow(cr, box_, icon_, label_(root_.gLanguageMode()), isOn);
    });
}

SETTINGMain::SETTINGMain(SettingsHost& root) : Sprite(kName), root_(root) {
    bg_ = make<CachedPainting>("bg", Rect{0, 0, th::stageWidth, th::stageHeight}, [this](cairo_t* cr) {
        paintScrim(cr, {0, 0, th::stageWidth, th::stageHeight});
        paintDialogPanel(cr, panelRect(), words::settings(root_.gLanguageMode()));
    });
    addChild(bg_);

    autoCheckBtn = make<SettingSwitch>(root_, "autoCheckBtn", rowBox(0), IconId::Check, words::autoCheck);
    autoFillBtn = make<SettingSwitch>(root_, "autoFillBtn", rowBox(1), IconId::FillSquare, words::autoFill);
    bgmBtn = make<SettingSwitch>(root_, "bgmBtn", rowBox(2), IconId::Music, words::music);
    effectSoundBtn = make<SettingSwitch>(root_, "effectSoundBtn", rowBox(3), IconId::Speaker, words::effectSound);
    for (auto* s : {&autoCheckBtn, &autoFillBtn, &bgmBtn, &effectSoundBtn}) addChild(*s);
    autoCheckBtn->addEventListener("click", [this](Event&) { autoCheckFn(); });
    autoFillBtn->addEventListener("click", [this](Event&) { autoFillFn(); });
    bgmBtn->addEventListener("click", [this](Event&) { bgmFn(); });
    effectSoundBtn->addEventListener("click", [this](Event&) { effectSoundFn(); });
    addHighContrastSwitch();

    SettingsHost* r = &root_;
    // Row 5 holds a button instead of a switch; it is lower or higher than the row by the theme's
    // choice, so it is centred in it.
    const Rect creditsRow = rowBox(5);
    creditsBtn = make<Button>("creditsBtn", Rect{0, 0, creditsRow.width, th::buttonHeight},
                              [r](cairo_t* cr, const Rect& box, ButtonState s) {
                                  paintPillButton(cr, box, words::creditsButton(r->gLanguageMode()),
                                                  ButtonKind::Secondary, s, IconId::Book);
                              });
    creditsBtn->setPosition(creditsRow.x, creditsRow.y + (creditsRow.height - th::buttonHeight) / 2);
    // Unlike this button, exitSetBtn gets no click action here; the owner has to set it.
    creditsBtn->onClick = [this] { openCredits(); };
    addChild(creditsBtn);

    const Rect last = rowBox(kRows - 1);
    const double w = 300;
    exitSetBtn = make<Button>("exitSetBtn", Rect{0, 0, w, th::buttonHeight},
                                     [r](cairo_t* cr, const Rect& box, ButtonState s) {
                                         paintPillButton(cr, box, words::close(r->gLanguageMode()),
                                                         ButtonKind::Primary, s, IconId::Check);
                                     });
    exitSetBtn->setPosition((th::stageWidth - w) / 2, last.bottom() + 24);
    addChild(exitSetBtn);

    Stage& stage = root_.runtime().stage();
    // Held weakly, so the panel does not keep the stage alive and the destructor can tell whether
    // it still exists.
    stage_ = stage.shared_from_this();
    initId_ = stage.addEventListener("InitStart", [this](Event&) { initStart(); });
}

SETTINGMain::~SETTINGMain() {
    // The listener captures `this`, so it must not outlast the panel.
    if (auto s = stage_.lock()) s->removeEventListener(initId_);
}

void SETTINGMain::addHighContrastSwitch() {
    highContrastBtn = make<SettingSwitch>(root_, "highContrastBtn", rowBox(4), IconId::Contrast, words::highContrast);
    addChild(highContrastBtn);
    // Set here because init() reads only the shared settings and does not touch this switch.
    highContrastBtn->show(root_.runtime().display().highContrast);
    highContrastBtn->addEventListener("click", [this](Event&) { highContrastFn(); });
}

// Kept in the desktop's config folder, not in the store; the board takes it
// from its next load.
void SETTINGMain::highContrastFn() {
    root_.playSound("clickSound");
    const bool turnOn = !highContrastBtn->on();
    highContrastBtn->show(turnOn);
    // Works on a copy of all display options and hands it back whole, so the other options keep
    // their values.
    DisplayOptions d = root_.runtime().display();
    d.highContrast = turnOn;
    root_.runtime().setDisplay(d);
}

// Any value other than 0 counts as on. Only the switches are moved: show() does not send a click,
// so no tap handler runs and no setting is written back.
void SETTINGMain::init() {
    const SharedSetting& s = root_.data().sharedSetting;
    autoCheckBtn->show(s.autoCheck != 0);
    autoFillBtn->show(s.autoFill != 0);
    bgmBtn->show(s.bgSound != 0);
    effectSoundBtn->show(s.effectSound != 0);
}

// The frame of the switch is the state that counts here: it is read first, then the switch, the
// toast and the setting all follow from it. Unlike the two sound switches, this one changes its
// setting through the root.
void SETTINGMain::autoCheckFn() {
    root_.playSound("clickSound");
    if (autoCheckBtn->on()) {
        root_.toast(7);
        autoCheckBtn->show(false);
        root_.settingAutoCheck(0);
    } else {
        root_.toast(8);
        autoCheckBtn->show(true);
        root_.settingAutoCheck(1);
    }
}

void SETTINGMain::autoFillFn() {
    root_.playSound("clickSound");
    const bool turnOn = !autoFillBtn->on();
    autoFillBtn->show(turnOn);
    root_.settingAutoFill(turnOn ? 1 : 0);
}

void SETTINGMain::bgmFn() {
    root_.playSound("clickSound");
    const bool turnOn = !bgmBtn->on();
    bgmBtn->show(turnOn);
    // Stored before the root is told to start or stop the music, so code behind those calls
    // already finds the new value.
    root_.data().sharedSetting.bgSound = turnOn ? 1 : 0;
    if (turnOn) root_.bgSoundOn();
    else root_.bgSoundOff();
}

void SETTINGMain::effectSoundFn() {
    // The click goes out under the setting as it stands before the tap.
    root_.playSound("clickSound");
    // The stored value is taken from the switch, so the switch has to agree with the settings
    // before a tap; init() sees to that.
    const bool turnOn = !effectSoundBtn->on();
    effectSoundBtn->show(turnOn);
    root_.data().sharedSetting.effectSound = turnOn ? 1 : 0;
}

void SETTINGMain::openCredits() {
    root_.playSound("clickSound");
    // The page closed last can be dropped now, as this runs from the panel's own button and not
    // from that page's.
    closedCredits_.reset();
    const auto file = root_.runtime().asset("credits.json");
    const CreditsRead read = readCredits(file);
    // A failed read is only logged. The page still opens and is handed whatever read.credits
    // holds.
    if (!read.credits) std::cerr << "tumblegrid: cannot read the credits " << file.string() << ": " << read.error << '\n';
    // A page that is still open is taken off the panel first, so two never lie over each other.
    if (creditsMc) removeChild(creditsMc);
    creditsMc = make<CreditsPage>(root_.runtime().stage(), root_.gLanguageMode(), read.credits, [this] {
        root_.playSound("clickSound");
        closeCredits();
    });
    addChild(creditsMc);
}

// When the page's own button calls this, its callback is still running inside the page. Moving the
// pointer to closedCredits_ keeps the page, and with it that callback, alive until the call has
// returned.
bool SETTINGMain::closeCredits() {
    if (!creditsMc) return false;
    removeChild(creditsMc);
    closedCredits_ = std::move(creditsMc);
    creditsMc = nullptr;
    return true;
}

nlohmann::json SETTINGMain::creditsJson() const {
    // Gives a JSON null while no page is open.
    return creditsMc ? creditsMc->dumpJson() : nlohmann::json(nullptr);
}

void SETTINGMain::refreshLanguage() {
    bg_->repaint();
    // Showing each switch in the state it already has changes no setting; it is done for the
    // repaint, which brings in the new language.
    for (auto* s : {&autoCheckBtn, &autoFillBtn, &bgmBtn, &effectSoundBtn}) (*s)->show((*s)->on());
    highContrastBtn->show(highContrastBtn->on());
    exitSetBtn->repaint();
    creditsBtn->repaint();
}

} // namespace tg
