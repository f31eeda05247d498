/*
 * Checks how the puzzle catalogue's XML text becomes entry records, and how those records are
 * sorted into categories. The XML is put together in memory by two small helpers, so no catalogue
 * file is read. The tests go from the parts to the whole: first the rectangle and title readers,
 * then parseCatalogue, which uses a language mode and the sheet size, then dataDivied, which takes
 * the parsed entries. Entries are held by pointer and shared between the full list and the
 * category lists, so a change through one shows in the other. The last test stands apart and
 * checks the built-in table of big pictures.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "data/catalogue.h"
#include "data/map_entry.h"

namespace tg {
namespace {

// The rectangles in the tests are chosen against this 200 by 100 sheet: 190, 90, 10, 10 ends
// exactly on both edges, while a left of 191 ends at 201 and is refused.
constexpr int kSheetW = 200;
constexpr int kSheetH = 100;

std::string catalogue(const std::string& rows)
{
    // The rows go in as they are, without escaping, so a caller can also pass broken or unusual
    // elements.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PicrossMap>\n" + rows + "</PicrossMap>\n";
}

std::string mapRow(const std::string& name, const std::string& cat, const std::string& rect,
                   const std::string& title = "잠자리,トンボ,Dragonfly", const std::string& extra = "")
{
    // The name must stay the first attribute, because the bad-row test cuts it out from between
    // the first two quotes. The extra text needs a leading space and must not repeat an attribute
    // already written here, since XML forbids duplicates.
    return "<Map uniqueMapName=\"" + name + "\" pixelCategory=\"" + cat + "\" dataRectangle=\"" + rect +
           "\" titleLabel=\"" + title + "\" missionComplete=\"0\" baseColor=\"0\" extraItem1=\"\" extraItem2=\"\"" +
           extra + "/>\n";
}

struct RectCase {
    const char* text;
    // Empty when the text must be refused.
    std::optional<SheetRect> expected;
};

TEST(GetRageCode, ReadsFourIntegersOrRefuses)
{
    // Spaces around a number are accepted, but the commas are required, and there must be exactly
    // four whole numbers: a missing, extra, blank or fractional one refuses the whole text.
    const RectCase cases[] = {
        {"20, 0, 10, 10", SheetRect{20, 0, 10, 10}},
        {"0,5,5,5", SheetRect{0, 5, 5, 5}},
        {"  3 ,  4 , 15 , 15 ", SheetRect{3, 4, 15, 15}},
        {"-1, 0, 5, 5", SheetRect{-1, 0, 5, 5}},  // well-formed; the sheet check refuses it later
        {"20, 0, 10", std::nullopt},
        {"20, 0, 10, 10, 5", std::nullopt},
        {"20, 0, ten, 10", std::nullopt},
        {"20, 0, 10.5, 10", std::nullopt},
        {"20, 0, , 10", std::nullopt},
        {"", std::nullopt},
        {"20 0 10 10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(getRageCode(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TitleForLanguage, PicksByLanguageMode)
{
    // Mode 1 takes the first part and mode 2 the second. Other numbers, here 0 and 7, fall back to
    // the third.
    const std::pair<int, const char*> cases[] = {{1, "잠자리"}, {2, "トンボ"}, {0, "Dragonfly"}, {7, "Dragonfly"}};
    for (const auto& [mode, expected] : cases)
        EXPECT_EQ(titleForLanguage("잠자리,トンボ,Dragonfly", mode), std::optional<std::string>(expected)) << mode;
    // There is no fallback to another language: with two parts, mode 0 finds no third one and
    // gives nothing.
    EXPECT_EQ(titleForLanguage("잠자리,トンボ", 0), std::nullopt);
    EXPECT_EQ(titleForLanguage("", 1), std::nullopt);
}

TEST(ParseCatalogue, BuildsEntriesInDocumentOrder)
{
    // The XML comment is not an element, so it must give neither an entry nor a warning. The three
    // elements differ on purpose: a plain row, one with a mapMode, and one with another tag name
    // and several attributes left out.
    const std::string text = catalogue(
        "<!-- the first rows -->\n" + mapRow("v1S5_1", "m1", "0, 0, 5, 5") +
        mapRow("v1S10_1", "m3", "20, 0, 10, 10", "사과,りんご,Apple", " mapMode=\"x\"") +
        "<Other uniqueMapName=\"odd\" dataRectangle=\"0,10,15,15\" titleLabel=\"a,b,c\" missionComplete=\"1\" baseColor=\"7\" extraItem2=\"e\"/>\n");
    const CatalogueResult r = parseCatalogue(text, 2, kSheetW, kSheetH);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.warnings.empty());
    // Must stop the test on a wrong count, as the entries are indexed right after.
    ASSERT_EQ(r.entries.size(), 3u);

    const MapEntry& a = *r.entries[0];
    EXPECT_EQ(a.uniqueMapName, "v1S5_1");
    EXPECT_EQ(a.pixelCategory, "m1");
    EXPECT_EQ(a.mapMode, "");
    EXPECT_EQ(a.titleLabel, "トンボ");
    // The source has no grid attribute. The value is the side of the data rectangle as text, so 5
    // by 5 gives "5".
    EXPECT_EQ(a.grid, "5");
    EXPECT_FALSE(a.complete);

    const MapEntry& b = *r.entries[1];
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(b.dataRectangle, (SheetRect{20, 0, 10, 10}));
    EXPECT_EQ(b.grid, "10");
    EXPECT_EQ(b.mapMode, "x");
    EXPECT_EQ(b.titleLabel, "りんご");

    // Any child element is a puzzle, whatever its name; absent attributes read empty.
    const MapEntry& c = *r.entries[2];
    EXPECT_EQ(c.uniqueMapName, "odd");
    EXPECT_EQ(c.pixelCategory, "");
    EXPECT_TRUE(c.complete);
    EXPECT_EQ(c.baseColor, 7);
    EXPECT_EQ(c.extraItem2, "e");
}

TEST(ParseCatalogue, MissionCompleteReadsAsNumber)
{
    // A missing or empty attribute counts as not complete, and any number tried here other than 0
    // counts as complete, so 2 does as well as 1.
    const std::pair<const char*, bool> cases[] = {
        {" missionComplete=\"0\"", false}, {"", false}, {" missionComplete=\"1\"", true},
        {" missionComplete=\"2\"", true},  {" missionComplete=\"\"", false}};
    for (const auto& [attr, expected] : cases) {
        // Written out by hand because mapRow already sets missionComplete, and a second one would
        // make the XML invalid.
        const std::string row = std::string("<Map uniqueMapName=\"p\" pixelCategory=\"m1\" dataRectangle=\"0,0,5,5\" "
                                            "titleLabel=\"a,b,c\"") + attr + "/>";
        const auto r = parseCatalogue(catalogue(row), 0, kSheetW, kSheetH);
        ASSERT_EQ(r.entries.size(), 1u) << attr;
        EXPECT_EQ(r.entries[0]->complete, expected) << attr;
    }
}

TEST(ParseCatalogue, TextThatIsNotXmlIsAnError)
{
    // The third text looks like a catalogue, but its Map element is never closed. One such mistake
    // fails the whole parse with no entries, unlike a bad row in valid XML, which is only skipped.
    for (const char* text : {"", "not xml at all", "<PicrossMap><Map uniqueMapName=\"a\"></PicrossMap>"}) {
        const auto r = parseCatalogue(text, 0, kSheetW, kSheetH);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_NE(r.error.find("XML"), std::string::npos) << r.error;
        EXPECT_TRUE(r.entries.empty());
    }
}

struct BadRowCase {
    std::string row;
    std::string problem;  // part of the warning
};

TEST(ParseCatalogue, SkipsBadElementsWithAWarningAndLoadsTheRest)
{
    // A width or height of 0 is refused as outside even though its corner lies on the sheet, and
    // so is a negative corner, although both read as four integers.
    const BadRowCase cases[] = {
        {mapRow("bad_rect", "m1", "0, 0, 5"), "not four integers"},
        {mapRow("bad_int", "m1", "0, 0, five, 5"), "not four integers"},
        {mapRow("off_right", "m1", "195, 0, 10, 10"), "outside"},
        {mapRow("one_past_right", "m1", "191, 0, 10, 10"), "outside"},  // good_2 ends on the edge itself
        {mapRow("off_bottom", "m1", "0, 95, 10, 10"), "outside"},
        {mapRow("negative", "m1", "-5, 0, 5, 5"), "outside"},
        {mapRow("empty", "m1", "0, 0, 0, 0"), "outside"},
        {mapRow("no_height", "m1", "0, 0, 5, 0"), "outside"},
        {mapRow("two_titles", "m1", "0, 0, 5, 5", "사과,Apple"), "fewer than three"},
    };
    for (const auto& c : cases) {
        std::ostringstream warn;
        // The bad row sits between two good ones, so finding both shows that parsing goes on after
        // the bad one.
        const auto r = parseCatalogue(
            catalogue(mapRow("good_1", "m1", "0, 0, 5, 5") + c.row + mapRow("good_2", "m1", "190, 90, 10, 10")), 0,
            kSheetW, kSheetH, &warn);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.entries.size(), 2u) << c.row;
        EXPECT_EQ(r.entries[0]->uniqueMapName, "good_1");
        EXPECT_EQ(r.entries[1]->uniqueMapName, "good_2");
        ASSERT_EQ(r.warnings.size(), 1u);
        // Takes the text between the first two quotes of the row, which is its uniqueMapName, to
        // check that the warning says which puzzle was skipped.
        const std::string name = c.row.substr(c.row.find('"') + 1, c.row.find('"', c.row.find('"') + 1) - c.row.find('"') - 1);
        EXPECT_NE(r.warnings[0].find(name), std::string::npos) << r.warnings[0];
        EXPECT_NE(r.warnings[0].find(c.problem), std::string::npos) << r.warnings[0];
        // The optional stream gets the same warning as the result, followed by a line end.
        EXPECT_EQ(warn.str(), r.warnings[0] + "\n");
    }
}

TEST(DataDivied, CategoriesShareRecordsAndKeepOrder)
{
    // The name after "m" counts from 1 and the lists from 0, so "m3" lands in lists[2] and "m10"
    // in lists[9]. The match is exact and case-sensitive.
    const auto r = parseCatalogue(catalogue(mapRow("a", "m3", "0,0,5,5") + mapRow("b", "m1", "5,0,5,5") +
                                            mapRow("c", "m3", "10,0,5,5") + mapRow("d", "m10", "15,0,5,5") +
                                            mapRow("e", "", "20,0,5,5") + mapRow("f", "m11", "25,0,5,5") +
                                            mapRow("g", "M1", "30,0,5,5")),
                                  0, kSheetW, kSheetH);
    const CategoryLists lists = dataDivied(r.entries);
    ASSERT_EQ(lists[2].size(), 2u);
    EXPECT_EQ(lists[2][0]->uniqueMapName, "a");  // first "m3" element is the third category's first puzzle
    EXPECT_EQ(lists[2][1]->uniqueMapName, "c");
    ASSERT_EQ(lists[0].size(), 1u);
    ASSERT_EQ(lists[9].size(), 1u);
    EXPECT_EQ(lists[9][0]->uniqueMapName, "d");
    std::size_t total = 0;
    for (const auto& l : lists) total += l.size();
    EXPECT_EQ(total, 4u);  // "", "m11" and "M1" belong to no category

    // "b" is the only "m1" row and the second in the document, so it is lists[0][0] and
    // r.entries[1] at once.
    lists[0][0]->complete = true;  // the same record as in the full list
    EXPECT_TRUE(r.entries[1]->complete);
}

TEST(ContainerBigDataPack, MatchesTheBuiltInTable)
{
    const BigMapList table = makeContainerBigDataPack();
    ASSERT_EQ(table.size(), 20u);
    // The rows other behaviour counts on: the 64 pieces of the first picture
    // (progress, play), the third (the store's merge), one of each piece size,
    // and the last picture's file (rebuilt from the table at every start).
    const std::tuple<int, const char*, const char*, int, int> rows[] = {
        {1, "n_b_1", "80_01.png", 80, 10},  {3, "n_b_3", "80_03.png", 80, 10},
        {4, "n_b_4", "80_04.png", 80, 20},  {7, "n_b_7", "90_03.png", 90, 15},
        {20, "n_b_20", "120_06.png", 120, 20}};
    for (const auto& [row, name, file, w, grid] : rows) {
        // The rows above are numbered from 1, like the names, so one is taken off for the index.
        const BigMapEntry& e = *table[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(e.uniqueMapName, name);
        EXPECT_EQ(e.fileName, file);
        EXPECT_EQ(e.imgW, w);
        EXPECT_EQ(e.modeGrid, grid);
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        const BigMapEntry& e = *table[i];
        EXPECT_EQ(e.uniqueMapName, "n_b_" + std::to_string(i + 1));
        // The pieces must divide the picture without a rest: 80 by 10 gives 8 to a side, which
        // makes the 64 pieces of the first picture.
        EXPECT_EQ(e.imgW % e.modeGrid, 0) << e.uniqueMapName;
        // From here on, the fields must show a fresh table in which no piece has been solved.
        EXPECT_TRUE(e.mapCompleteAlreadyNum.empty());
        EXPECT_FALSE(e.complete);
        EXPECT_EQ(e.titleLabel, "");
        EXPECT_EQ(e.percent, "0");
        EXPECT_EQ(e.lock, 0);
        EXPECT_EQ(e.extraItem2, "");
    }
}

} // namespace
} // namespace tg
