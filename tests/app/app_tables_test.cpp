// Language choice, the toast table, the hint line and the music fades.
#include <gtest/gtest.h>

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

TEST(ToastArray, KeepsSpacesLineBreaksAndZeroWidthSpaces)
{
    const struct {
        int index;
        int lang;
        std::string_view text;
    } cases[] = {
        {5, 1, "저장되었습니다!!. \n\n  저장은 최근 순서10개가 저장됩니다."},
        {5, 0, "Save complete\n\nWill be saved ten recent order"},
        {6, 2, "押して、矢印キーを保持 \n 。あなたは連続塗りを\xE2\x80\x8B\xE2\x80\x8Bすることができます"},
        {6, 0, "Press and hold the arrow keys \n You can Continuous fill "},
        {7, 1, "피크로스 매니아시군요!!  \n에러체크를 하지 않으며  \n맵의 컬러는 무조건 단색 입니다."},
        {13, 0, "Hints that can be left once "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToastArray()[static_cast<std::size_t>(c.index)].forLanguage(c.lang), c.text) << c.index;
}

TEST(HintLine, ShowsOneOfTwoTextsBelowLevelFive)
{
    EXPECT_EQ(hintLineFor(4, 1, 0.51), "드래그 하여 햄스터를 이동해 보세요");
    EXPECT_EQ(hintLineFor(4, 1, 0.5), "햄스터는 레벨100단위로 나타납니다.");
    EXPECT_EQ(hintLineFor(0, 2, 0.9), "ハムスターを散策しながらドラッグ");
    EXPECT_EQ(hintLineFor(0, 0, 0.1), "A hamster appears at level 100 units.");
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
