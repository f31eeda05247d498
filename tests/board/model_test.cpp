// Board model: cell codes, stored grids, answer extraction, per-width geometry.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board_fixtures.h"
#include "case_names.h"

namespace tg {
namespace {

using testing::codesOf;
using testing::pictureOf;

// Pins the board model with worked values. A grid stored as letter codes must survive reading and
// writing, and one that does not fit its picture must be refused with a reason. An answer is read
// from raw pixels, where the base colour decides what counts as blank. The last tests fix cell
// size, lives and hints by board width, with a tall picture and the lesson as special cases.
TEST(CellGrid, StoredGridRoundTripsWithItsCodes)
{
    const CodeRows rows = codesOf({"NSC", "FNS"});
    std::string why;
    const auto g = Grid::fromCodes(rows, 3, 2, &why);
    ASSERT_TRUE(g) << why;
    // Coordinates are column first, then row: (1, 0) is the second letter of NSC, while swapped
    // axes would read the F of the second row.
    EXPECT_EQ(g->at(1, 0), Cell::S);
    EXPECT_EQ(g->at(0, 1), Cell::F);
    EXPECT_EQ(g->toCodes(), rows);
    EXPECT_EQ(g->rowStrings(), (std::vector<std::string>{"NSC", "FNS"}));
    EXPECT_EQ(g->toJson(), nlohmann::json::parse(R"([["N","S","C"],["F","N","S"]])"));
}

struct BadGrid {
    const char* what;
    nlohmann::json rows;
};

void PrintTo(const BadGrid& c, std::ostream* os) { *os << c.what; }

class CellGridRejects : public ::testing::TestWithParam<BadGrid> {};

TEST_P(CellGridRejects, AGridThatDoesNotFitItsPicture)
{
    std::string why;
    EXPECT_FALSE(Grid::fromJson(GetParam().rows, 3, 2, &why)) << GetParam().what;
    EXPECT_FALSE(why.empty());
}

// The expected shape is 3 columns by 2 rows. Codes are exact, so s, SS, an empty string and the
// number 1 are all refused. NNN as plain text has the right length but still fails, because a row
// must be a list.
INSTANTIATE_TEST_SUITE_P(
    Table, CellGridRejects,
    ::testing::Values(BadGrid{"too few rows", R"([["N","N","N"]])"_json},
                      BadGrid{"too many rows", R"([["N","N","N"],["N","N","N"],["N","N","N"]])"_json},
                      BadGrid{"short row", R"([["N","N","N"],["N","N"]])"_json},
                      BadGrid{"long row", R"([["N","N","N","N"],["N","N","N"]])"_json},
                      BadGrid{"unknown code", R"([["N","X","N"],["N","N","N"]])"_json},
                      BadGrid{"lower-case code", R"([["N","s","N"],["N","N","N"]])"_json},
                      BadGrid{"two letters", R"([["N","SS","N"],["N","N","N"]])"_json},
                      BadGrid{"empty code", R"([["N","","N"],["N","N","N"]])"_json},
                      BadGrid{"number for a code", R"([["N",1,"N"],["N","N","N"]])"_json},
                      BadGrid{"not a list", R"({"rows":1})"_json},
                      BadGrid{"row not a list", R"(["NNN","NNN"])"_json}),
    testing::NameFromWhat{});

// With base 0 the alpha byte decides: 0x00FFFFFF stays blank despite its full colour channels, and
// half alpha already counts as filled.
TEST(Answer, EveryPixelThatIsNotFullyTransparentIsFilled)
{
    Picture p;
    p.width = 4;
    p.height = 1;
    // opaque black, transparent, transparent with colour left in its channels, half-transparent red
    p.pixels = {0xFF000000u, 0x00000000u, 0x00FFFFFFu, 0x80FF0000u};
    const Answer a(p, 0);
    EXPECT_TRUE(a.filled(0, 0));
    EXPECT_FALSE(a.filled(1, 0));
    EXPECT_FALSE(a.filled(2, 0));
    EXPECT_TRUE(a.filled(3, 0));
    EXPECT_EQ(a.toGrid().rowStrings(), (std::vector<std::string>{"SNNS"}));
}

// Here opaque white equals the base and is blank, so alpha alone cannot decide.
TEST(Answer, ANonZeroBaseColourIsTheBackground)
{
    Picture p;
    p.width = 3;
    p.height = 1;
    p.pixels = {0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu};
    EXPECT_EQ(Answer(p, 0xFFFFFFFFu).toGrid().rowStrings(), (std::vector<std::string>{"NSN"}));
}

// extent and cellPx are whole pixels with the fraction dropped: at width 5, 96.5 * 5 = 482.5 gives
// 482, and 96.5 gives 96.
struct WidthRowCase {
    int width;
    double size;
    int fontSize, lives, hints, maxHint, extent, cellPx, gap, lift;
};

void PrintTo(const WidthRowCase& c, std::ostream* os) { *os << "width " << c.width; }

class MetricsTable : public ::testing::TestWithParam<WidthRowCase> {};

TEST_P(MetricsTable, SquareBoardOfWidth)
{
    const auto& c = GetParam();
    const BoardMetrics m = metricsFor(c.width, c.width);
    EXPECT_NEAR(m.size, c.size, 1e-4);
    EXPECT_EQ(m.fontSize, c.fontSize);
    EXPECT_EQ(m.lives, c.lives);
    EXPECT_EQ(m.hints, c.hints);
    EXPECT_EQ(m.maxHint, c.maxHint);
    EXPECT_EQ(m.maxSizeX, c.extent);
    EXPECT_EQ(m.maxSizeY, c.extent);
    EXPECT_EQ(m.cellPx, c.cellPx);
    EXPECT_NEAR(m.scale, c.size / 50.0, 1e-5); // the table's sizes are rounded
    EXPECT_EQ(m.rowLabelGap, c.gap);
    EXPECT_EQ(m.markerLift, c.lift);
}

INSTANTIATE_TEST_SUITE_P(Table, MetricsTable,
                         ::testing::Values(WidthRowCase{5, 96.5, 32, 2, 1, 1, 482, 96, 5, 18},
                                           WidthRowCase{10, 48.0, 18, 3, 2, 2, 480, 48, 5, 18},
                                           WidthRowCase{15, 32.16667, 16, 5, 3, 3, 482, 32, 3, 22},
                                           WidthRowCase{20, 24.0, 16, 6, 4, 4, 480, 24, 3, 25}),
                         [](const auto& info) { return "width" + std::to_string(info.param.width); });

// The 20 rows set the divisor, but the 1.0 taken off is that of width 10: the result is 23.5,
// where the 20-wide square gets 24.0. Ten columns of 23.5 make the 235.
TEST(Metrics, LongerSideIsFittedAndTheLessonUsesTheSmallBoardStep)
{
    // A picture taller than wide fits its height into 490.
    EXPECT_NEAR(metricsFor(10, 20).size, 490.0 / 20 - 1.0, 1e-9);
    EXPECT_EQ(metricsFor(10, 20).maxSizeX, 235);
    const BoardMetrics t = tutorialMetrics(5, 5);
    EXPECT_NEAR(t.size, 96.5, 1e-9);
    EXPECT_EQ(t.fontSize, 32);
    // Size and font match the width 5 row of the table, but that row has 2 lives.
    EXPECT_EQ(t.lives, 3);
}

} // namespace
} // namespace tg
