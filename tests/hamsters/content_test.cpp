/*
 * Holds the written hamster content to its limits: 15 profiles with distinct English names and 40
 * speech lines with distinct English texts, measured in characters and lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/conversation_lines.h"
#include "hamsters/hamster_profiles.h"

namespace tg {
namespace {

// Characters as the player counts them (UTF-8 code points).
size_t chars(std::string_view s) {
    // A UTF-8 continuation byte has 10 as its top two bits, so counting the other bytes counts
    // characters: a kana of three bytes counts once. Line breaks count as well.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
// One more than the line breaks, so an empty text is one line.
size_t lines(std::string_view s) { return static_cast<size_t>(std::count(s.begin(), s.end(), '\n')) + 1; }

TEST(HamsterContentTest, ProfilesAreThreeLinesOfTheRightLength) {
    std::set<std::string_view> names;
    for (int id = 1; id <= 15; ++id) {
        SCOPED_TRACE(id);
        const HamsterProfile* p = hamsterProfile(id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->id, id);
        for (std::string_view t : {p->profile.kor, p->profile.jp, p->profile.eng}) EXPECT_EQ(lines(t), 3u) << t;
        EXPECT_GE(chars(p->profile.jp), 35u);
        EXPECT_LE(chars(p->profile.jp), 71u);
        EXPECT_GE(chars(p->profile.eng), 107u);
        EXPECT_LE(chars(p->profile.eng), 178u);
        for (std::string_view t : {p->name.kor, p->name.jp, p->name.eng, p->favourites.kor, p->favourites.jp,
                                   p->favourites.eng})
            EXPECT_FALSE(t.empty());
        names.insert(p->name.eng);
    }
    EXPECT_EQ(names.size(), 15u);
    // Numbers run from 1 to 15; the neighbours on both sides give null.
    EXPECT_EQ(hamsterProfile(0), nullptr);
    EXPECT_EQ(hamsterProfile(16), nullptr);
}

TEST(HamsterContentTest, FortyShortSpeechLines) {
    const auto all = conversationArray();
    ASSERT_EQ(all.size(), 40u);
    std::set<std::string_view> english;
    for (const LangText& l : all) {
        EXPECT_FALSE(l.kor.empty());
        EXPECT_FALSE(l.jp.empty());
        EXPECT_LE(chars(l.eng), 49u) << l.eng;
        EXPECT_EQ(lines(l.eng), 1u);
        english.insert(l.eng);
    }
    EXPECT_EQ(english.size(), 40u);
    EXPECT_EQ(all[0].forLanguage(1), all[0].kor);
    EXPECT_EQ(all[0].forLanguage(2), all[0].jp);
    EXPECT_EQ(all[0].forLanguage(0), all[0].eng);
    // A language number that is none of 0, 1 and 2 falls back to English.
    EXPECT_EQ(all[0].forLanguage(5), all[0].eng);
}

} // namespace
} // namespace tg
