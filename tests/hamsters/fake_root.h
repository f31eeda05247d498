#pragma once
// A small root for the hamster components' tests: a headless runtime on a
// hand-driven clock, the real speech lines, and a record of what was asked.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/root_api.h"
#include "data/game_data.h"
#include "hamsters/conversation_lines.h"
#include "platform/fonts.h"
#include "platform/runtime.h"

namespace tg::testing {

inline RuntimeOptions fakeOptions(std::uint64_t seed) {
    RuntimeOptions o;
    o.assetsDir = std::filesystem::path(TG_SOURCE_DIR) / "assets";
    o.storeDir = std::filesystem::temp_directory_path() / "tg-hamsters-test";
    o.lang = "en";
    o.seed = seed;
    o.headless = true;
    return o;
}

class FakeRoot : public RootApi {
public:
    explicit FakeRoot(std::uint64_t seed = 7, int lang = 0) : rt(fakeOptions(seed)), lang(lang) {
        if (!Fonts::initialised()) Fonts::init(std::filesystem::path(TG_SOURCE_DIR) / "assets" / "fonts");
    }

    Runtime& runtime() override { return rt; }
    GameData& data() override { return gameData; }
    int gLanguageMode() const override { return lang; }
    void toast(int index, double y) override { toasts.emplace_back(index, y); }
    void playSound(const std::string& name, double volume) override { sounds.emplace_back(name, volume); }
    void eraseCollectFn() override { ++collectErased; }
    void eraseNewCat() override { ++newCatErased; }
    std::span<const LangText> conversationArray() const override {
        if (noLines) return {};
        return tg::conversationArray();
    }

    // Advances the clock frame by frame, as the real loop does.
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0 / 24.0);
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 24.0))); }

    Runtime rt;
    GameData gameData;
    int lang = 0;
    bool noLines = false;
    std::vector<std::pair<int, double>> toasts;
    std::vector<std::pair<std::string, double>> sounds;
    int collectErased = 0;
    int newCatErased = 0;
};

} // namespace tg::testing
