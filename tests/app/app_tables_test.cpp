// Language choice, the toast table, the hint line and the music fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "screens/hint_line.h"
#include "app_harness.h"
#include "game/language.h"
#include "app/music.h"
#include "app/toast_table.h"
#include "data/shared_setting.h"
#include "platform/clock.h"
#include "platform/sound.h"

namespace tg {
namespace {

TEST(Language, ComparesTheWholeDeviceValue)
{
    const struct {
        const char* lang;
        int mode;
    } cases[] = {
        {"ko", 1}, {"ja", 2}, {"en", 0}, {"fr", 0}, {"", 0},
        {"ko-KR", 0}, {"ko_KR", 0}, {"ja-JP", 0}, {"KO", 0}, {"kor", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(languageModeFor(c.lang), c.mode) << "'" << c.lang << "'";
}

// Callers name a toast by its row, so every row keeps its place; the times
// here are those the toast tests and the flow count on.
TEST(ToastArray, HasTwentyThreeRowsWithTheirTimes)
{
    ASSERT_EQ(ToastArray().size(), 23u);
    const struct {
        int index;
        int time;
    } rows[] = {
        {5, 2},   // the pause dialog's save
        {9, 1},   // the shortest, in the toast tests
        {13, 3},  // one hint left
        {21, 3},  // the intro button
        {22, 3},  // the yard's menu button, the last row
    };
    for (const auto& r : rows) EXPECT_EQ(ToastArray()[static_cast<std::size_t>(r.index)].time, r.time) << r.index;
}

TEST(ToastArray, RowsKeepTheirPlaceAndLineBreaksInEveryLanguage)
{
    const struct {
        int index;
        int lang;
        std::string_view text;
    } cases[] = {
        {5, 1, "저장되었습니다!\n\n최근 10개까지 저장됩니다."},
        {5, 0, "Saved!\n\nOnly your ten most recent boards are kept."},
        {6, 2, "方向キーを長押しすると\n続けて入力できます。"},
        {7, 1, "그림 퍼즐 마니아시군요!\n정답 확인을 하지 않으며\n퍼즐의 색은 무조건 단색입니다."},
        {13, 0, "You have one hint left."},
        {14, 2, "ヒントはもうありません。ごめんなさい。"},
        {19, 2, "レベル1000以上になると、広告は自動で消えます。"},
        {21, 0, "A new hamster moves in every 100 levels."},
        {22, 1, "오른쪽 메뉴를 고른 뒤\n햄스터를 선택하세요."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToastArray()[static_cast<std::size_t>(c.index)].forLanguage(c.lang), c.text) << c.index;
    // A translation breaks its lines where the Korean does, and no row repeats another's words.
    for (int i = 0; i < kToastCount; ++i) {
        const ToastRow& r = ToastArray()[static_cast<std::size_t>(i)];
        const auto breaks = [](std::string_view t) { return std::count(t.begin(), t.end(), '\n'); };
        for (int lang : {0, 2}) {
            EXPECT_EQ(breaks(r.forLanguage(lang)), breaks(r.forLanguage(1))) << i << " " << lang;
            EXPECT_EQ(r.forLanguage(lang).find("\xE2\x80\x8B"), std::string_view::npos) << i << " " << lang;
            for (int j = 0; j < kToastCount; ++j) {
                const ToastRow& o = ToastArray()[static_cast<std::size_t>(j)];
                if (j != i && o.forLanguage(1) != r.forLanguage(1)) {
                    EXPECT_NE(o.forLanguage(lang), r.forLanguage(lang)) << i << " and " << j << " in " << lang;
                }
            }
        }
        // Korean and Japanese rows say "level" in their own words.
        for (int lang : {1, 2}) EXPECT_EQ(r.forLanguage(lang).find("level"), std::string_view::npos) << i;
    }
}

TEST(HintLine, ShowsOneOfTwoTextsBelowLevelFive)
{
    EXPECT_EQ(hintLineFor(4, 1, 0.51), "드래그하여 햄스터를 이동해 보세요.");
    EXPECT_EQ(hintLineFor(4, 1, 0.5), "햄스터는 레벨 100 단위로 나타납니다.");
    EXPECT_EQ(hintLineFor(0, 2, 0.9), "ハムスターをドラッグして動かしてみましょう。");
    EXPECT_EQ(hintLineFor(0, 0, 0.1), "A new hamster moves in every 100 levels.");
    EXPECT_EQ(hintLineFor(5, 0, 0.9), std::nullopt);
    EXPECT_EQ(hintLineFor(400, 1, 0.1), std::nullopt);
}

// A track of unknown length plays until the test ends it.
std::filesystem::path musicAssets()
{
    static const std::filesystem::path dir = [] {
        auto d = testing::makeTempDir("tg-music");
        std::filesystem::create_directories(d / "sound");
        std::ofstream(d / "sound/sweetest-memories.mp3") << "not decoded by the recorder";
        return d;
    }();
    return dir;
}

class MusicTest : public ::testing::Test {
protected:
    Clock clock;
    HeadlessSound sound{musicAssets(), clock};
    SharedSetting setting;

    void advance(double seconds, double step = 0.05)
    {
        for (double t = 0; t < seconds - 1e-9; t += step) clock.advance(std::min(step, seconds - t));
    }
};

TEST_F(MusicTest, FadesInToTwoHundredthsOverThreeSeconds)
{
    Music m(sound, clock, setting);
    m.soundStartEvent();
    EXPECT_EQ(m.count(), 1);
    EXPECT_EQ(sound.musicPath(), "sound/sweetest-memories.mp3");
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.0);
    advance(1.5);
    EXPECT_NEAR(sound.musicVolume(), 0.01, 1e-9);
    advance(1.5);
    EXPECT_NEAR(sound.musicVolume(), 0.02, 1e-6);
    advance(5);
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.02);
}

TEST_F(MusicTest, StaysSilentWhenSwitchedOffAndFadesInWhenSwitchedOn)
{
    setting.bgSound = 0;
    Music m(sound, clock, setting);
    m.soundStartEvent();
    advance(4);
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.0);
    m.bgSoundOn();  // still off: nothing happens
    advance(1);
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.0);
    setting.bgSound = 1;
    m.bgSoundOn();
    advance(3);
    EXPECT_NEAR(sound.musicVolume(), 0.02, 1e-6);
}

TEST_F(MusicTest, ANewFadeReplacesTheRunningOne)
{
    Music m(sound, clock, setting);
    m.soundStartEvent();
    advance(1.5);  // halfway up: 0.01
    m.bgSoundOff();  // down from 0.01 over 0.5 s
    advance(0.25);
    EXPECT_NEAR(sound.musicVolume(), 0.005, 1e-9);
    advance(0.25);
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.0);
    advance(3);  // the replaced fade-in does not come back
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.0);
}

TEST_F(MusicTest, PlaysAgainThreeSecondsAfterTheEndFromSilence)
{
    Music m(sound, clock, setting);
    m.soundStartEvent();
    advance(4);
    sound.finishMusic();
    EXPECT_FALSE(sound.musicPlaying());
    advance(2.9);
    EXPECT_FALSE(sound.musicPlaying());
    advance(0.2);
    EXPECT_TRUE(sound.musicPlaying());
    EXPECT_EQ(m.count(), 0);  // the other entry of the list
    EXPECT_LT(sound.musicVolume(), 0.001);
    advance(3);
    EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.02);
}

} // namespace
} // namespace tg
