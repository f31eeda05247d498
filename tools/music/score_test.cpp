// The music score reader and arranger: the shipped score, and the faults a
// mistyped score must be refused for.
#include "score.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace tg::music;

// Runs the real score through both steps, so a typing mistake in it fails here with the parser's
// message.
TEST(MusicScore, ShippedScoreLastsOverAMinute) {
    std::ifstream in(std::string(TG_SOURCE_DIR) + "/tools/music/sweetest-memories.score");
    ASSERT_TRUE(in);
    Score score;
    std::string error;
    ASSERT_TRUE(parseScore(in, score, error)) << error;
    std::uint32_t end = 0;
    const auto events = arrange(score, end);
    EXPECT_FALSE(events.empty());
    // Ticks over 480 give beats, and beats times 60 over the tempo give seconds. The end is the
    // one from arrange, before the tool adds its two beats of release.
    EXPECT_GE(end / double(kTicksPerQuarter) * 60.0 / score.tempo, 60.0);
    for (const auto& e : events) EXPECT_LE(e.tick, end) << "a note sounds past the end";
}

// Two bars cover a sharp, a flat, a rest, a minor chord and a bar split between two chords.
TEST(MusicScore, ReadsNotesChordsAndSplitBars) {
    std::istringstream in("tempo 90\nchords C | Am,G\nmelody C4:2 r:1 Bb3:1 | F#5:4\n");
    Score score;
    std::string error;
    ASSERT_TRUE(parseScore(in, score, error)) << error;
    EXPECT_EQ(score.tempo, 90);
    ASSERT_EQ(score.chords.size(), 2u);
    EXPECT_EQ(score.chords[1].size(), 2u);
    EXPECT_EQ(score.chords[1][0].root, 9);
    EXPECT_TRUE(score.chords[1][0].minor);
    ASSERT_EQ(score.melody[0].size(), 3u);
    EXPECT_EQ(score.melody[0][0].midi, 60);
    EXPECT_EQ(score.melody[0][1].midi, -1);
    // Bb3 is 12 * (3 + 1) + 10 = 58, and F#5 below is 12 * (5 + 1) + 6 = 78.
    EXPECT_EQ(score.melody[0][2].midi, 58);
    EXPECT_EQ(score.melody[1][0].midi, 78);
}

// The whole message is compared, so rewording one in parseScore or changing how lines are counted
// means updating this table. Faults within a line carry its number, while the two found after
// reading do not.
TEST(MusicScore, RefusesBrokenScores) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"chords C\nmelody C4:3\n", "line 2: a bar must add up to 4 beats"},
        {"chords H\nmelody r:4\n", "line 1: unknown chord \"H\""},
        {"chords C\nmelody C:4\n", "line 2: bad note \"C:4\""},
        {"chords C | F\nmelody r:4\n", "2 bars of chords but 1 bars of melody"},
        {"tempo 5\n", "line 1: tempo must be 20 to 300"},
        {"volume 3\n", "line 1: unknown keyword \"volume\""},
        {"# nothing\n", "no chords"},
    };
    // Each case gets a fresh score and error string, so no message can carry over from the case
    // before.
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        Score score;
        std::string error;
        EXPECT_FALSE(parseScore(in, score, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}
