#pragma once
// The settings panel: four on/off switches (answer checking, auto-fill, music,
// effect sounds). Each tap changes its setting at once; the two sound switches
// act on the sound at once too. The root wires the close button.
#include <memory>

#include "platform/sprite.h"
#include "ui/widgets.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

namespace tg {

class SettingsHost;
class CreditsPage;

// A settings row whose switch is the clip's frame: 1 on, 2 off.
class SettingSwitch : public StateClip {
public:
    SettingSwitch(SettingsHost& root, std::string name, Rect box, IconId icon, Tri label);
    bool on() const { return currentFrame() == 1; }
    void show(bool on) { gotoAndStop(on ? 1 : 2); }

private:
    void repaint();
    SettingsHost& root_;
    Rect box_;
    IconId icon_;
    Tri label_;
};

class SETTINGMain : public Sprite {
public:
    static constexpr const char* kName = "SetMc";
    explicit SETTINGMain(SettingsHost& root);
    ~SETTINGMain() override;

    // Sets every switch from the stored settings.
    void init();
    void initStart() { init(); }
    void autoCheckFn();
    void autoFillFn();
    void bgmFn();
    void effectSoundFn();
    void refreshLanguage();
    // The desktop's high-contrast board, after the panel's own switches.
    void highContrastFn();

    std::shared_ptr<SettingSwitch> autoCheckBtn, autoFillBtn, bgmBtn, effectSoundBtn;
    std::shared_ptr<SettingSwitch> highContrastBtn;
    std::shared_ptr<Button> exitSetBtn;

    // The credits page, over the panel while it is open (null otherwise).
    std::shared_ptr<Button> creditsBtn;
    std::shared_ptr<CreditsPage> creditsMc;
    void openCredits();
    // False when no credits page was open.
    bool closeCredits();
    nlohmann::json creditsJson() const;

    static Rect panelRect();

private:
    void addHighContrastSwitch();
    SettingsHost& root_;
    std::shared_ptr<CachedPainting> bg_;
    ListenerId initId_ = 0;
    std::weak_ptr<DisplayObject> stage_;
    // A closed page lives on until the next opens: its own button may be what closed it.
    std::shared_ptr<CreditsPage> closedCredits_;
};

} // namespace tg
