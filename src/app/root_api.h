#pragma once
// What the components (board, screens, hamsters, overlays) ask of the root.
// AppRoot implements all of it; a component's own tests use a small fake root.
// Operations keep the names the components call them by. Anything a fake need
// not care about has an empty default, so adding an operation breaks no fake.
#include <memory>
#include <span>
#include <string>

#include "hamsters/conversation_lines.h"

namespace tg {

class Runtime;
class BitmapData;
class GameData;
class MapPicross;
struct MapEntry;
struct BigMapEntry;

class RootApi {
public:
    virtual ~RootApi() = default;

    // --- always there ---------------------------------------------------
    virtual Runtime& runtime() = 0;
    virtual GameData& data() = 0;
    // 0 English (the default), 1 Korean, 2 Japanese.
    virtual int gLanguageMode() const = 0;
    // Row `index` of ToastArray with the top of its text at y.
    virtual void toast(int index, double y = 400) = 0;
    // An effect sound; silent while effect sounds are switched off.
    virtual void playSound(const std::string& name, double volume = 0.5) = 0;

    // --- screen flow (AppRoot's handlers) -------------------------------
    virtual void packListToMapSelectFn(int /*index*/) {}
    virtual void SMapSelect(MapEntry& /*entry*/, int /*indexOnPage*/) {}
    virtual void BMapSelect(BigMapEntry& /*entry*/, int /*totalIndex*/) {}
    virtual void displayBack() {}
    virtual void ReslutMcToMapList() {}
    virtual void erasePop() {}
    virtual void eraseBuyPop() {}
    virtual void replayErase(int /*flag*/) {}
    virtual void eraseCollectFn() {}
    virtual void makeTip() {}
    virtual void tipErase() {}
    virtual void settingAutoCheck(int /*value*/) {}
    virtual void settingAutoFill(int /*value*/) {}
    virtual void settingGameMode(int /*mode*/) {}
    virtual void viewCat(int /*n*/) {}
    virtual void eraseNewCat() {}
    // Helpers add operations below this line, each with an empty default.
    // The hamsters' speech lines, rows 0..39: the built-in table.
    virtual std::span<const LangText> conversationArray() const { return tg::conversationArray(); }
    // Selection screens, result, settings and dialogs:
    virtual std::shared_ptr<BitmapData> SImage() { return nullptr; } // the puzzle sheet
    virtual std::string Map_Title() const { return {}; }
    virtual std::string isMapMODE() const { return {}; } // "S", "B" or ""
    virtual void FireBoom(double /*x*/, double /*y*/) {}
    virtual void bgSoundOn() {}
    virtual void bgSoundOff() {}
    virtual void reloadPop() {}
    virtual void goListPop() {}
    virtual void saveD() {}        // the live small board as its puzzle's saved board
    virtual void forBigsaveD() {}  // the same for a big-picture piece
    // The store identifier of the app (a setting), for "market://details?id=" links.
    virtual std::string storeIdentifier() const { return {}; }
};

} // namespace tg
