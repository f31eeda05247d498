/*
 * Checks the credits reader and the Markdown made from what it reads. The first two tests compare
 * the shipped JSON with the shipped CREDITS.md, once as whole text and once by entry name, so the
 * two files must change together. The others mostly parse small JSON texts built in memory, to pin
 * down the language rules and the error messages. Reading gives either credits or an error text,
 * so the tests check for credits before they use them.
 */
#include "data/credits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace tg {
namespace {

// The path comes from the build, so the tests find the shipped files whatever directory they are
// run from.
const std::filesystem::path kCreditsRoot = TG_SOURCE_DIR;

std::string creditsFileText(const std::filesystem::path& p) {
    // Binary mode keeps line ends as they are on disk, so the comparison is byte for byte. A file
    // that cannot be opened gives an empty text.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The smallest credits the reader takes: one section of one entry.
std::string oneEntry(const std::string& entry) {
    // The entry is pasted in unchecked, so a test can leave out or spoil one field while
    // everything around it stays valid.
    return R"({"footer": "see the doc folder", "sections": [{"heading": {"ko": "글꼴", "ja": "フォント", "en": "Fonts"},
               "entries": [)" + entry + "]}]}";
}

TEST(Credits, ShippedCreditsMdIsWrittenFromTheData) {
    const CreditsRead r = readCredits(kCreditsRoot / "assets/credits.json");
    ASSERT_TRUE(r.credits) << r.error;
    const std::string shipped = creditsFileText(kCreditsRoot / "CREDITS.md"), made = creditsMarkdown(*r.credits);
    if (shipped == made) return;
    // Name the first line that differs rather than print both files.
    std::istringstream a(shipped), b(made);
    std::string lineA, lineB;
    int line = 1;
    while (std::getline(a, lineA) && std::getline(b, lineB) && lineA == lineB) ++line;
    ADD_FAILURE() << "CREDITS.md is made from assets/credits.json: edit that, then run tools/credits/regen.sh.\n"
                  << "First difference, line " << line << ":\n  CREDITS.md: " << lineA.substr(0, 160)
                  << "\n  made:       " << lineB.substr(0, 160);
}

// The same check, entry by entry, so a failure names what one side lacks.
TEST(Credits, EveryEntryIsInBothTheDataAndCreditsMd) {
    const CreditsRead r = readCredits(kCreditsRoot / "assets/credits.json");
    ASSERT_TRUE(r.credits) << r.error;
    // Entries are matched by their English text. As sets, both sides ignore order and repeats,
    // which the whole-text test above does catch.
    std::set<std::string> inData;
    for (const CreditSection& s : r.credits->sections)
        for (const CreditEntry& e : s.entries) inData.insert(e.what.eng);
    const auto names = markdownEntryNames(creditsFileText(kCreditsRoot / "CREDITS.md"));
    const std::set<std::string> inMd(names.begin(), names.end());
    // Both directions are needed: one finds entries added to the Markdown by hand, the other finds
    // data that never reached it.
    for (const std::string& n : inMd) EXPECT_TRUE(inData.count(n)) << "CREDITS.md credits what the data lacks: " << n;
    for (const std::string& n : inData) EXPECT_TRUE(inMd.count(n)) << "CREDITS.md lacks the entry: " << n;
}

TEST(Credits, APlainTextStandsForEveryLanguage) {
    // The name is given in three languages, while the licence is one plain text that must come
    // back for each of them.
    const CreditsRead r = parseCredits(oneEntry(
        R"({"what": {"ko": "주아", "ja": "Jua フォント", "en": "Jua | rounded"}, "source": "npm", "copyright": "© 2018",
            "licence": "SIL Open Font License 1.1"})"));
    ASSERT_TRUE(r.credits) << r.error;
    const CreditEntry& e = r.credits->sections.at(0).entries.at(0);
    EXPECT_EQ(e.what(Lang::jp), "Jua フォント");
    for (Lang l : {Lang::kor, Lang::jp, Lang::eng}) EXPECT_EQ(e.licence(l), "SIL Open Font License 1.1");
    // A pipe in a name stays one table cell, and reads back whole.
    EXPECT_EQ(markdownEntryNames(creditsMarkdown(*r.credits)), std::vector<std::string>{"Jua | rounded"});
}

struct BadCredits {
    std::string json;
    // A part of the expected message, so the rest of its wording may change.
    const char* says;
};
class CreditsErrors : public ::testing::TestWithParam<BadCredits> {};
TEST_P(CreditsErrors, AreRefusedWithTheReason) {
    const CreditsRead r = parseCredits(GetParam().json);
    EXPECT_FALSE(r.credits);
    EXPECT_NE(r.error.find(GetParam().says), std::string::npos) << r.error;
}
// Each text breaks one rule. Sections and entries are counted from 1 in the messages. The cases
// are named by index because a test name may hold only letters, digits and underscores, which the
// JSON would not fit.
INSTANTIATE_TEST_SUITE_P(
    Credits, CreditsErrors,
    ::testing::Values(
        BadCredits{"{not json", "not a JSON object"},
        BadCredits{R"({"footer": "x", "sections": []})", "has no sections"},
        BadCredits{R"({"sections": [{"heading": "x", "entries": []}]})", "no \"footer\""},
        BadCredits{oneEntry(R"({"what": "Jua", "source": "npm", "copyright": "© 2018"})"),
                   "section 1 entry 1 has no \"licence\""},
        BadCredits{oneEntry(R"({"what": {"ko": "주아", "en": "Jua"}, "source": "npm", "copyright": "©",
                                "licence": "OFL"})"),
                   "\"what\" has no \"ja\" text"},
        BadCredits{oneEntry(R"({"what": "Jua", "source": "", "copyright": "©", "licence": "OFL"})"),
                   "\"source\" has an empty text"},
        BadCredits{oneEntry(R"({"what": 3, "source": "npm", "copyright": "©", "licence": "OFL"})"),
                   "neither a text nor three"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Credits, AMissingFileSaysSo) {
    const CreditsRead r = readCredits(kCreditsRoot / "no-such-credits.json");
    EXPECT_FALSE(r.credits);
    EXPECT_EQ(r.error, "cannot be read");
}

TEST(Credits, CodeMarksLeaveTheScreenText) {
    // Only the backticks go; the words between them stay.
    EXPECT_EQ(withoutCodeMarks("made by `tools/sfx` from `noise`"), "made by tools/sfx from noise");
}

} // namespace
} // namespace tg
