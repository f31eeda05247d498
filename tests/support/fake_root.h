#pragma once
// The one fake root of the component tests and benchmarks: a real runtime
// (hand-driven clock, stage, seeded random source, recording services), real
// game data (on a store when given one), and a log of what the components
// asked. It implements every host interface of src/game/, so any component
// can be built on it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_data.h"
#include "game/all_hosts.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/runtime.h"
#include "platform/store.h"
#include "ui/theme.h"

namespace tg::testing {

// The bundled fonts, for the platform's text and for the kit's painters.
inline void initTestFonts()
{
    static const bool done = [] {
        const auto dir = std::filesystem::path(TG_SOURCE_DIR) / "assets" / "fonts";
        Fonts::init(dir);
        registerFontDir(dir.string());
        return true;
    }();
    (void)done;
}

inline RuntimeOptions fakeRuntimeOptions(std::uint64_t seed, std::filesystem::path assets = {})
{
    RuntimeOptions o;
    o.assetsDir = assets.empty() ? std::filesystem::path(TG_SOURCE_DIR) / "assets" : std::move(assets);
    o.storeDir = std::filesystem::temp_directory_path();
    o.lang = "en";
    o.seed = seed;
    o.headless = true;
    return o;
}

class FakeRoot : public AllHosts {
public:
    // `language` is gLanguageMode; without a store the data live in memory only.
    explicit FakeRoot(std::uint64_t seed = 7, int language = 0, Store* store = nullptr)
        : rt(fakeRuntimeOptions(seed)), game(store), language(language)
    {
        initTestFonts();
    }
    explicit FakeRoot(Store* store) : FakeRoot(7, 0, store) {}
    // The same on an assets folder of the test's own (fixture pictures).
    FakeRoot(const std::filesystem::path& assets, int language, Store* store = nullptr)
        : rt(fakeRuntimeOptions(7, assets)), game(store), language(language)
    {
        initTestFonts();
    }

    struct Toast {
        int index;
        double y;
        bool operator==(const Toast&) const = default;
    };
    struct Played {
        std::string name;
        double volume;
    };
    struct Selected {
        std::string name;
        int slot;
    };

    // --- Shell ------------------------------------------------------------
    Runtime& runtime() override { return rt; }
    GameData& data() override { return game; }
    Lang gLanguageMode() const override { return langFromMode(language); }
    void toast(int index, double y) override { toasts.push_back({index, y}); }
    void playSound(const std::string& name, double volume) override
    {
        // The root's rule: effect sounds are silent while switched off.
        if (game.sharedSetting.effectSound) sounds.push_back({name, volume});
    }

    // --- the hosts -----------------------------------------------------------
    void packListToMapSelectFn(int index) override { opened.push_back(index); }
    void SMapSelect(MapEntry& entry, int slot) override { selected.push_back({entry.uniqueMapName, slot}); }
    std::shared_ptr<BitmapData> SImage() override { return sheet; }
    void FireBoom(double x, double y) override { bursts.push_back({x, y}); }
    void BMapSelect(const BigPiece& piece, BigMapEntry& entry) override
    {
        selected.push_back({entry.uniqueMapName, piece.totalIndex});
        pieces.push_back(piece);
    }
    void FireClearStart() override { calls.push_back("FireClearStart"); }
    void displayBack() override
    {
        ++displayBacks;
        displayBackTimes.push_back(rt.clock().now());
    }
    std::string Map_Title() const override { return mapTitle; }
    void settingAutoCheck(int v) override
    {
        calls.push_back("settingAutoCheck(" + std::to_string(v) + ")");
        game.settingAutoCheck(v);
    }
    void settingAutoFill(int v) override
    {
        calls.push_back("settingAutoFill(" + std::to_string(v) + ")");
        game.settingAutoFill(v);
    }
    void bgSoundOn() override { calls.push_back("bgSoundOn"); }
    void bgSoundOff() override { calls.push_back("bgSoundOff"); }
    void erasePop() override { calls.push_back("erasePop"); }
    void reloadPop() override { calls.push_back("reloadPop"); }
    void goListPop() override { calls.push_back("goListPop"); }
    void saveD() override { calls.push_back("saveD"); }
    void forBigsaveD() override { calls.push_back("forBigsaveD"); }
    std::string_view isMapMODE() const override { return mapMode; }
    std::string storeIdentifier() const override { return "town.tumblegrid.app"; }
    void replayErase(int flag) override { calls.push_back("replayErase(" + std::to_string(flag) + ")"); }
    void makeTip() override { ++tips; }
    void settingGameMode(int mode) override { modes.push_back(mode); }
    std::span<const LangText> conversationArray() const override
    {
        if (noLines) return {};
        return tg::conversationArray();
    }
    void eraseCollectFn() override { ++collectErased; }
    void eraseNewCat() override { ++newCatErased; }
    void erasehowMcPop() override { calls.push_back("erasehowMcPop"); }
    std::vector<std::string> howToMarks() const override { return marks; }
    StageBox howToPart(HowToPart part) const override { return parts[static_cast<std::size_t>(part)]; }
    void tipErase() override { calls.push_back("tipErase"); }

    // --- reading the log ---------------------------------------------------------
    std::vector<int> toastIndices() const
    {
        std::vector<int> out;
        for (const Toast& t : toasts) out.push_back(t.index);
        return out;
    }
    std::vector<std::string> soundNames() const
    {
        std::vector<std::string> out;
        for (const Played& p : sounds) out.push_back(p.name);
        return out;
    }

    // Advances the clock frame by frame, as the real loop does.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) rt.frame(1.0 / 24.0);
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 24.0))); }

    Runtime rt;
    GameData game;
    int language = 0;
    std::shared_ptr<BitmapData> sheet;
    std::string mapTitle;
    std::string mapMode;
    bool noLines = false;
    // The lesson's board as the lesson sees it: its marks, and its grid, fill and cross buttons.
    std::vector<std::string> marks{"NNNNN", "NNNNN", "NNNNN", "NNNNN", "NNNNN"};
    std::array<StageBox, 3> parts{StageBox{90, 310, 480, 480}, StageBox{107, 876, 96, 96}, StageBox{223, 876, 96, 96}};

    std::vector<Toast> toasts;
    std::vector<Played> sounds;
    std::vector<int> opened;
    std::vector<Selected> selected;
    std::vector<BigPiece> pieces;  // what BMapSelect was handed
    std::vector<Point> bursts;
    std::vector<std::string> calls;
    std::vector<int> modes;
    int displayBacks = 0;
    std::vector<double> displayBackTimes;
    int tips = 0;
    int collectErased = 0;
    int newCatErased = 0;
};

} // namespace tg::testing
