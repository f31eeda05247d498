// The quiz's choices and its scoring.
#include "quiz.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using tg::quiz::Entry;

namespace {

// m2 15x15 has two puzzles titled alike (the fault a sheet once showed:
// one item offering "Lollipop" twice); m8 15x15 is too small for three
// wrong choices of its own; the 10x10 must never lend to the 15x15.
const std::vector<Entry> kEntries = {
    {"m2", 15, "Lollipop"}, {"m2", 15, "Lollipop"}, {"m2", 15, "Bagel"}, {"m2", 15, "Sushi"},
    {"m2", 15, "Taco"},     {"m8", 15, "Yo-yo"},    {"m8", 15, "Drum"},  {"m2", 10, "Pear"},
    {"m2", 10, "Pizza"},    {"m2", 10, "Coffee"},   {"m2", 10, "Grapes"},
};

}  // namespace

TEST(QuizItems, FourDifferentTitlesOfTheSameSizeWithTheAnswerAmongThem) {
    for (unsigned seed : {1u, 2u, 3u, 14u, 99u}) {
        std::mt19937 rng(seed);
        const auto items = tg::quiz::makeItems(kEntries, rng);
        ASSERT_EQ(items.size(), kEntries.size());
        for (const auto& it : items) {
            const Entry& e = kEntries[it.entry];
            SCOPED_TRACE(e.title + " seed " + std::to_string(seed));
            ASSERT_EQ(it.choices.size(), 4u);
            EXPECT_EQ(std::set<std::string>(it.choices.begin(), it.choices.end()).size(), 4u);
            ASSERT_GE(it.answer, 0);
            ASSERT_LT(it.answer, 4);
            EXPECT_EQ(it.choices[size_t(it.answer)], e.title);
            for (const std::string& c : it.choices) {
                bool sameSize = false, sameGroup = false;
                for (const Entry& o : kEntries) {
                    if (o.title != c) continue;
                    sameSize |= o.size == e.size;
                    sameGroup |= o.size == e.size && o.category == e.category;
                }
                EXPECT_TRUE(sameSize) << c;
                // A group with three other titles of its own lends nothing.
                if (e.category == "m2") {
                    EXPECT_TRUE(sameGroup) << c;
                }
            }
        }
    }
}

TEST(QuizScore, CountsPassesPerSizeAndAMissingAnswerAsAMiss) {
    std::istringstream key(
        "# item\tanswer\tsize\tcategory\tpuzzle\ttitle\n"
        "Q001\tB\t10\tm1\tv1S10_1\tCat\n"
        "Q002\tD\t10\tm1\tv1S10_2\tDog\n"
        "Q003\tA\t20\tm2\tv1S20_1\tTeapot\n");
    std::istringstream first("Q001 b\nQ002 D\nQ003 A\n"), second("Q001 B\nQ003 C\n");
    const tg::quiz::Score s = tg::quiz::score(key, {&first, &second});
    EXPECT_EQ(s.asked.at(10), 4);
    EXPECT_EQ(s.passed.at(10), 3);
    EXPECT_EQ(s.asked.at(20), 2);
    EXPECT_EQ(s.passed.at(20), 1);
    EXPECT_EQ(s.misses.count("Q001"), 0u);
    EXPECT_EQ(s.misses.at("Q002"), 1) << "left out by the second reviewer";
    EXPECT_EQ(s.misses.at("Q003"), 1);
    EXPECT_EQ(s.about.at("Q003"), "m2\tv1S20_1\tTeapot");
}
