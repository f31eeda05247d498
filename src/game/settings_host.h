#pragma once
// What the settings panel asks of the root when a switch is tapped.
#include "game/shell.h"

namespace tg {

class SettingsHost : public virtual Shell {
public:
    virtual void settingAutoCheck(int value) = 0;
    virtual void settingAutoFill(int value) = 0;
    virtual void bgSoundOn() = 0;
    virtual void bgSoundOff() = 0;
};

} // namespace tg
