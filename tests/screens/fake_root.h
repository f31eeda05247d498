/*
 * Stands in for the application root in screen tests. Requests from a screen land in public
 * vectors and counters that a test reads afterwards, while the answers a screen asks for come from
 * public fields the test fills in beforehand. Runtime and game data are real, so timers, taps and
 * settings take effect. makeCategory supplies puzzle records with a matching sheet for such a
 * root.
 */
#pragma once
// A small root for the screens' tests: a real runtime (clock, stage, recording
// URL opener), real game data on a store, and a log of what the screens asked.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/root_api.h"
#include "data/game_data.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/runtime.h"
#include "platform/store.h"
#include "screens/widgets.h"
#include "ui/theme.h"

namespace tg::testing {

// The language and seed are fixed so that runs start alike, and assets come from the source tree
// whatever the working directory is.
inline RuntimeOptions testRuntimeOptions() {
    RuntimeOptions o;
    o.assetsDir = std::filesystem::path(TG_SOURCE_DIR) / "assets";
    o.storeDir = std::filesystem::temp_directory_path();
    o.lang = "en";
    o.seed = 7;
    return o;
}

inline void initTestFonts() {
    // One flag serves the whole test program, so building many roots loads the fonts once. It is
    // set before loading, so a failed load is not tried again.
    static bool done = false;
    if (done) return;
    done = true;
    const auto dir = std::filesystem::path(TG_SOURCE_DIR) / "assets" / "fonts";
    Fonts::init(dir);
    registerFontDir(dir.string());
}

class FakeRoot : public RootApi {
public:
    // The store may be null, for tests that need nothing on disk.
    explicit FakeRoot(Store* store = nullptr) : rt(testRuntimeOptions()), game(store) { initTestFonts(); }

    Runtime& runtime() override { return rt; }
    GameData& data() override { return game; }
    int gLanguageMode() const override { return language; }
    void toast(int index, double) override { toasts.push_back(index); }
    void playSound(const std::string& name, double) override {
        // The root's rule: effect sounds are silent while switched off.
        if (game.sharedSetting.effectSound) sounds.push_back(name);
    }
    void packListToMapSelectFn(int index) override { opened.push_back(index); }
    // Keeps a copy of the name, so the log stays valid if the entry goes away.
    void SMapSelect(MapEntry& entry, int slot) override { selected.push_back({entry.uniqueMapName, slot}); }
    // Notes the clock as well as the count, so a test can check when the call came.
    void displayBack() override { ++displayBacks; displayBackTimes.push_back(rt.clock().now()); }
    void erasePop() override { calls.push_back("erasePop"); }
    void replayErase(int flag) override { calls.push_back(joined({"replayErase(", std::to_string(flag), ")"})); }
    // Unlike the purely logged calls, this one and settingAutoFill also change the game data, so
    // later reads see the new setting.
    void settingAutoCheck(int v) override { calls.push_back(joined({"settingAutoCheck(", std::to_string(v), ")"})); game.settingAutoCheck(v); }
    void settingAutoFill(int v) override { calls.push_back(joined({"settingAutoFill(", std::to_string(v), ")"})); game.settingAutoFill(v); }
    std::shared_ptr<BitmapData> SImage() override { return sheet; }
    std::string Map_Title() const override { return mapTitle; }
    std::string isMapMODE() const override { return mapMode; }
    void FireBoom(double x, double y) override { bursts.push_back({x, y}); }
    void bgSoundOn() override { calls.push_back("bgSoundOn"); }
    void bgSoundOff() override { calls.push_back("bgSoundOff"); }
    void reloadPop() override { calls.push_back("reloadPop"); }
    void goListPop() override { calls.push_back("goListPop"); }
    // Logged only: nothing is saved. A test that needs a saved board calls saveD on game instead.
    void saveD() override { calls.push_back("saveD"); }
    void forBigsaveD() override { calls.push_back("forBigsaveD"); }
    std::string storeIdentifier() const override { return "town.tumblegrid.app"; }

    Runtime rt;
    GameData game;
    int language = 0;
    // Null until a test assigns it; SImage hands it out as it stands.
    std::shared_ptr<BitmapData> sheet;
    std::string mapTitle;
    std::string mapMode;

    std::vector<int> toasts;
    std::vector<std::string> sounds;
    std::vector<int> opened;
    struct Selected { std::string name; int slot; };
    std::vector<Selected> selected;
    std::vector<Point> bursts;
    std::vector<std::string> calls;
    int displayBacks = 0;
    std::vector<double> displayBackTimes;
};

// A category of `n` puzzles of side `side`, laid left to right on a sheet
// whose pixel (x, y) of puzzle i is coloured when (x + y + i) is even.
struct Fixture {
    MapList list;
    std::shared_ptr<BitmapData> sheet;
};
inline Fixture makeCategory(int n, int side = 5, int sheetColumns = 16) {
    Fixture f;
    // Rounds up: 40 puzzles in 16 columns need 3 rows, an 80 x 15 sheet at side 5. With no puzzles
    // the result is 0, which the next line raises to 1 so the bitmap keeps a height.
    const int rows = (n + sheetColumns - 1) / sheetColumns;
    f.sheet = std::make_shared<BitmapData>(side * sheetColumns, side * std::max(rows, 1), 0);
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<MapEntry>();
        e->uniqueMapName = joined({"p", std::to_string(i)});
        e->titleLabel = joined({"Puzzle ", std::to_string(i)});
        e->grid = std::to_string(side);
        // Puzzle 17 of side 5 in 16 columns lands in column 1, row 1, at (5, 5).
        e->dataRectangle = {side * (i % sheetColumns), side * (i / sheetColumns), side, side};
        // Red steps with i % 4, so neighbours in a row differ: puzzle 0 is drawn in 0x008040 and
        // puzzle 1 in 0x408040. Uncoloured pixels stay 0.
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if ((x + y + i) % 2 == 0)
                    f.sheet->setPixel32(e->dataRectangle.x + x, e->dataRectangle.y + y, 0xFF000000u | (0x40 * (i % 4)) << 16 | 0x8040);
        f.list.push_back(e);
    }
    return f;
}

} // namespace tg::testing
