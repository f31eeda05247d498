// The picture-to-puzzle library: finding the subject, the recognisability
// gate and the repair into a fair puzzle.
#include "content/gate.h"
#include "content/reduce.h"
#include "content/repair.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tg;

namespace {

// Rows of '#' (filled) and '.' (empty).
solver::Grid gridOf(const std::vector<std::string>& rows) {
    // The width comes from the first row, so there must be at least one row and the later ones
    // must be as long as it. A shorter one would be read past its end.
    solver::Grid g(int(rows[0].size()), int(rows.size()));
    for (int r = 0; r < g.height; ++r)
        for (int c = 0; c < g.width; ++c) g.set(c, r, rows[size_t(r)][size_t(c)] == '#');
    return g;
}

// Cells whose coverage is exactly the grid: the subject is what is filled.
content::Cells cellsOf(const solver::Grid& g) {
    // Cells holds one side length, so the grid passed in must be square. An empty cell gets
    // palette class -1, while a filled one gets class 0, the index of the single palette colour.
    content::Cells c;
    c.size = g.width;
    for (uint8_t v : g.cells) c.coverage.push_back(v ? 1.0 : 0.0), c.paletteClass.push_back(v ? 0 : -1);
    c.palette = {0xff000000};
    return c;
}

// A picture of `side` pixels: a backdrop with a rectangle of another colour.
content::Bitmap picture(int side, uint32_t backdrop, uint32_t ink, int x0, int y0, int x1, int y1) {
    // The rectangle is half open: x1 and y1 lie just outside it, so 100, 50, 200, 250 paints 100
    // by 200 pixels.
    content::Bitmap b(side, side, backdrop);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) b.at(x, y) = ink;
    return b;
}

// The gaps at the top reach the edge, but three holes are closed in: two eyes of 2 by 2 cells and
// a mouth of two cells, 10 in total. The enclosedEmpty check depends on that count.
const std::vector<std::string> kCat = {
    "#........#", "##......##", "###....###", "##########", "#..####..#",
    "#..####..#", "##########", "####..####", ".########.", "..######..",
};

}  // namespace

TEST(ContentReduce, FindsTheSubjectOnACutOutOrAnOpaqueBackdrop) {
    struct Case {
        const char* name;
        uint32_t backdrop;
    } cases[] = {{"cut out", 0x00000000}, {"white backdrop", 0xffffffff}, {"photo-like grey", 0xff808070}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A dark square in the middle third of the picture, whatever the backdrop.
        content::Bitmap pic = picture(300, c.backdrop, 0xff202040, 100, 50, 200, 250);
        // The ink is 100 by 200 pixels, so the fitted square has a side of 200 and each of the 10
        // cells spans 20 pixels. The width then fills 5 cells, centred from 2.5 to 7.5: columns 3
        // to 6 are full and 2 and 7 half covered, which a threshold of 0.6 leaves empty.
        content::Cells cells = content::reduce(pic, 10);
        ASSERT_EQ(cells.coverage.size(), 100u);
        // Fitted to the square: the subject is twice as tall as wide, so it
        // spans every row and the middle half of the columns.
        // Columns 2 and 7 are half covered.
        solver::Grid g = content::threshold(cells, 0.6);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) EXPECT_EQ(g.at(x, y), x >= 3 && x <= 6) << x << "," << y;
        EXPECT_NEAR(cells.coverage[2], 0.5, 0.01);
        ASSERT_FALSE(cells.palette.empty());
        EXPECT_EQ(cells.palette[0], 0xff202040u);
    }
}

TEST(ContentReduce, BackgroundIsTheBordersCommonestColour) {
    EXPECT_TRUE(content::findBackground(picture(40, 0, 0xff112233, 10, 10, 30, 30)).transparent);
    content::Background bg = content::findBackground(picture(40, 0xffeeddcc, 0xff112233, 10, 10, 30, 30));
    EXPECT_FALSE(bg.transparent);
    EXPECT_EQ(bg.colour, 0xffeeddccu);
    // Nothing drawn: empty cells, no palette.
    content::Cells none = content::reduce(content::Bitmap(30, 30), 5);
    EXPECT_TRUE(none.palette.empty());
    EXPECT_EQ(content::threshold(none, 0.5).filledCount(), 0);
}

TEST(ContentReduce, DroppingAColourLeavesItsCellsEmpty) {
    content::Bitmap pic = picture(120, 0, 0xffd04040, 10, 10, 110, 110);
    // With the offset of 10 the eye covers x 30 to 49 and y 50 to 69. The subject starts at 10, 10
    // and a cell is 10 pixels, so the eye fills exactly columns 2 and 3 of rows 4 and 5.
    for (int y = 40; y < 60; ++y)
        for (int x = 20; x < 40; ++x) pic.at(x + 10, y + 10) = 0xff203080;  // an eye
    content::Cells cells = content::reduce(pic, 10);
    ASSERT_EQ(cells.palette.size(), 2u);
    EXPECT_EQ(content::threshold(cells, 0.5).filledCount(), 100);
    // The list holds palette indices to leave out. Index 1 is the eye, whose four cells go empty:
    // 100 - 4 = 96.
    solver::Grid dropped = content::threshold(cells, 0.5, {1});
    EXPECT_EQ(dropped.filledCount(), 96);
    EXPECT_FALSE(dropped.at(2, 4));
    EXPECT_FALSE(dropped.at(3, 5));
}

TEST(ContentGate, RejectsWhatDoesNotReadAsThePicture) {
    const solver::Grid cat = gridOf(kCat);
    const content::Cells subject = cellsOf(cat);
    // Flipping each cell fills exactly what the subject leaves empty, while the subject it is read
    // against stays the upright cat.
    solver::Grid inverted = cat;
    for (auto& v : inverted.cells) v = !v;
    // The lump and the bar are each read against themselves, so the answer matches its subject
    // perfectly and only the shape can be the reason for refusal.
    const solver::Grid lump = gridOf({"..........", "..######..", ".########.", ".########.", ".########.",
                                      ".########.", ".########.", ".########.", "..######..", ".........."});
    const solver::Grid bar = gridOf({"##........", "###.......", ".###......", "..###.....", "...###....",
                                     "....###...", ".....###..", "......###.", ".......###", "........##"});
    // An empty reason means the gate lets the answer through. The whole text is compared, so a
    // refusal for a different reason fails too.
    struct Case {
        const char* name;
        solver::Grid answer;
        content::Cells subject;
        std::string why;
    } cases[] = {
        {"the picture itself", cat, subject, ""},
        {"background filled, subject empty", inverted, subject, "fills the background (inverted)"},
        {"a featureless lump", lump, cellsOf(lump), "reads as a blob"},
        {"a thin diagonal stick", bar, cellsOf(bar), "reads as a bar"},
        {"outline dropped to a dot", gridOf({"..........", "..........", "..........", "..........", "....##....",
                                             "....##....", "..........", "..........", "..........", ".........."}),
         subject, "too empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(content::gate(content::read(c.answer, c.subject)), c.why);
    }
    // The same lump passes once the rules say that a lump is what the picture should look like.
    content::GateRules heart;
    heart.lumpReads = true;
    EXPECT_EQ(content::gate(content::read(lump, cellsOf(lump)), heart), "");
}

TEST(ContentGate, OutlineMustSurviveWhenInnerColoursAreDropped) {
    const solver::Grid cat = gridOf(kCat);
    solver::Grid hollow(10, 10);  // only the inside of the subject is kept
    // A cell stays only if it and its four neighbours are filled: (4, 4) stays, but (1, 1) goes
    // because (2, 1) is empty. Starting at 1 and stopping before 9 keeps the neighbour lookups
    // inside the grid.
    for (int y = 1; y < 9; ++y)
        for (int x = 1; x < 9; ++x) hollow.set(x, y, cat.at(x, y) && cat.at(x - 1, y) && cat.at(x + 1, y) && cat.at(x, y - 1) && cat.at(x, y + 1));
    content::Reading r = content::read(hollow, cellsOf(cat));
    EXPECT_LT(r.outline, 0.75);
    EXPECT_NE(content::gate(r), "");
}

TEST(ContentGate, DistanceCountsDifferingCells) {
    const solver::Grid a = gridOf(kCat);
    solver::Grid b = a;
    EXPECT_EQ(content::answerDistance(a, b), 0.0);
    // The indices 0, 6, up to 84 are all different, so no flip undoes another and 15 of the 100
    // cells differ.
    for (int i = 0; i < 15; ++i) b.cells[size_t(i * 6)] ^= 1;
    EXPECT_DOUBLE_EQ(content::answerDistance(a, b), 0.15);
    EXPECT_EQ(content::answerDistance(a, solver::Grid(5, 5)), 1.0) << "other sizes never count as near";
    EXPECT_EQ(content::enclosedEmpty(a), 10) << "the eyes and the mouth";
}

TEST(ContentRepair, MakesAnAmbiguousGridLineSolvableWithFewChanges) {
    // Two interlocked diagonals swap with their mirror image: ambiguous.
    solver::Grid g = gridOf({"#...", ".#..", "..#.", "...#"});
    // repair edits the grid in place, so a copy is needed to count what it changed.
    const solver::Grid before = g;
    content::Repair r = content::repair(g, {}, 2);
    ASSERT_TRUE(r.ok);
    EXPECT_GE(r.flips.size(), 1u);
    EXPECT_LE(r.flips.size(), 2u);
    // The distance is a share of 16 cells, so multiplying by 16 gives the number of changed cells.
    // It must equal the flips reported, so none may be listed without showing in the grid.
    // Sixteenths are exact in a double, which allows the plain comparison.
    EXPECT_EQ(content::answerDistance(before, g) * 16, double(r.flips.size()));
    const solver::Report rep = solver::analyse(g);
    EXPECT_EQ(rep.verdict, solver::Verdict::Unique);
    EXPECT_TRUE(rep.lineSolvable);
    EXPECT_GE(r.passes, 1);
}

TEST(ContentRepair, LeavesTheGridAsItCameWhenTheBudgetIsSpent) {
    solver::Grid g = gridOf({"#...", ".#..", "..#.", "...#"});
    const solver::Grid before = g;
    // A budget of 0 allows no flip, so the ambiguous grid cannot be repaired, and the failed
    // attempt must leave no trace in it.
    EXPECT_FALSE(content::repair(g, {}, 0).ok);
    EXPECT_EQ(g, before);
    // Already fair: nothing to change.
    solver::Grid cat = gridOf(kCat);
    content::Repair r = content::repair(cat, {}, 0);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.flips.empty());
}
