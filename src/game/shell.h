#pragma once
// What every component may ask of the game around it: the runtime (clock,
// stage, random numbers, assets, services), the game's data, the player's
// language, toasts and effect sounds.
//
// Components see the root only through the small host interfaces of this
// folder, one per need, each built on Shell. AppRoot implements them all;
// the tests use one fake root (tests/support/fake_root.h). A new need is a
// new small interface here (or an operation added to the one it belongs
// to), never an include of app/.
#include <string>

#include "game/language.h"

namespace tg {

class Runtime;
class GameData;

class Shell {
public:
    virtual ~Shell() = default;

    virtual Runtime& runtime() = 0;
    virtual GameData& data() = 0;
    virtual Lang gLanguageMode() const = 0;
    // Row `index` of ToastArray with the top of its text at y.
    virtual void toast(int index, double y = 400) = 0;
    // An effect sound; silent while effect sounds are switched off.
    virtual void playSound(const std::string& name, double volume = 0.5) = 0;
};

} // namespace tg
