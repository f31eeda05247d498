/*
 * Checks the shape of the title table: 20 rows, Japanese and English texts that each split at a
 * single hyphen into title and caption, and no two rows sharing a text or Korean title. One helper
 * searches for look-alike dashes and another applies the splitting rules to one string; the tests
 * run them over the table.
 */
#include "data/title_map_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Dash-like characters a reader could take for the separator.
bool hasOtherDash(const std::string& s) {
    for (const char* d : {"\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015", "\u2212", "\uFF0D"})
        if (s.find(d) != std::string::npos) return true;
    return false;
}

void expectTitleCaption(const std::string& text) {
    SCOPED_TRACE(text);
    // A fatal failure here leaves only this helper, so the calling loop goes on to the next text.
    // Passing it guarantees that the find below hits a hyphen, so both substr calls get a valid
    // position.
    ASSERT_EQ(std::count(text.begin(), text.end(), '-'), 1);
    EXPECT_FALSE(hasOtherDash(text));
    const auto dash = text.find('-');
    const std::string title = text.substr(0, dash), caption = text.substr(dash + 1);
    EXPECT_FALSE(title.empty());
    EXPECT_FALSE(caption.empty());
    EXPECT_EQ(title.find('\n'), std::string::npos);
    // One or two caption lines, none of them empty.
    EXPECT_LE(std::count(caption.begin(), caption.end(), '\n'), 1);
    EXPECT_NE(caption.front(), '\n');
    EXPECT_NE(caption.back(), '\n');
}

TEST(TitleMapData, HasOneRowPerBigPicture) { EXPECT_EQ(tg::titleMapData().size(), 20u); }

TEST(TitleMapData, EveryRowSplitsIntoTitleAndCaption) {
    for (const tg::TitleRow& row : tg::titleMapData()) {
        EXPECT_TRUE(row.kor.empty()) << row.eng;
        expectTitleCaption(row.jp);
        expectTitleCaption(row.eng);
        EXPECT_FALSE(row.korTitle.empty()) << row.eng;
        EXPECT_FALSE(row.korCaption.empty()) << row.eng;
    }
}

TEST(TitleMapData, TitlesAreDistinct) {
    const auto& rows = tg::titleMapData();
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j) {
            EXPECT_NE(rows[i].eng, rows[j].eng);
            EXPECT_NE(rows[i].jp, rows[j].jp);
            EXPECT_NE(rows[i].korTitle, rows[j].korTitle);
        }
}

}  // namespace
