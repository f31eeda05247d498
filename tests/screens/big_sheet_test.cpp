// The big-picture sheet on the fake root: how a picture is cut and drawn,
// the page turns and what they write, the labels in three languages, the
// pieces (solved, pencilled, tapped), a picture that cannot be read, the
// driver's names for the pieces, and a look at every page.
#include "screens/big_sheet.h"

#include <stdlib.h>

#include <functional>

#include <gtest/gtest.h>

#include "../data/fake_store.h"
#include "data/game_data.h"
#include "data/title_map_data.h"
#include "render.h"
#include "support/fake_root.h"

namespace tg {
namespace {

namespace fs = std::filesystem;
using testing::FakeRoot;
using testing::FakeStore;

// A folder of fixture pictures, removed afterwards.
struct Pictures {
    Pictures() {
        // mkdtemp writes the final folder name over the XXXXXX in place and returns the same
        // buffer, so the template has to be a string of our own that can be changed.
        std::string t = (fs::temp_directory_path() / "tg-sheet-XXXXXX").string();
        dir = ::mkdtemp(t.data());
        // The sheet is given `dir` as its assets folder, and write() puts its pictures under `img`
        // in it, so that folder must exist before the first savePng.
        fs::create_directories(dir / "img");
    }
    ~Pictures() {
        // Passing an error_code picks the overload of remove_all that reports a failure instead of
        // throwing, which a destructor must not let out.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A side x side picture whose piece (c, r) of `grid` has its own colour on
    // two cells in three, except the pieces listed in `empty`.
    void write(const std::string& name, int side, int grid, std::vector<int> empty = {}) const {
        BitmapData b(side, side, 0);
        // Pieces are counted row by row: with side 100 and grid 10 there are 10 columns, and the
        // piece at (3, 2) is number 2 * 10 + 3 = 23. `grid` divides here and below, so it must not
        // be 0.
        const int cols = side / grid;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int c = x / grid, r = y / grid;
                // Skipped cells keep the 0 the bitmap was filled with, so they stay transparent.
                if (std::find(empty.begin(), empty.end(), r * cols + c) != empty.end() || (x + y) % 3 == 0) continue;
                // The colour tells which piece a cell came from: piece (3, 2) gets red 60, green
                // 40, blue 0x40. Each part has one byte, so columns and rows up to 12 (12 * 20 =
                // 240) stay distinct; 13 would give 260 and spill into the byte above.
                b.setPixel32(x, y, 0xFF000000u | std::uint32_t(c * 20) << 16 | std::uint32_t(r * 20) << 8 | 0x40);
            }
        // A failed ASSERT returns from write() alone; the test that called it carries on.
        ASSERT_TRUE(b.savePng(dir / "img" / name));
    }
    fs::path dir;
};

// The sheet on the stage of a fake root; the real pictures unless given a folder.
struct Sheet {
    explicit Sheet(int language = 0, Store* store = nullptr, const fs::path& assets = {})
        : root(assets, language, store) {
        // The sheet is built from the root and then put on its stage, where "InitStart" and the
        // swipes are sent.
        screen = make<BIGSCEAN>(root);
        root.rt.stage().addChild(screen);
    }
    // "InitStart", then the picture comes in.
    void start() {
        root.rt.stage().dispatch("InitStart");
        root.frames(1);
    }
    // Pages count from 1 and the pack from 0. Page 0 would turn into a huge index through the
    // cast, so `page` has to be at least 1. The reference leads into the game's own data, and a
    // change shows when the sheet next builds that page.
    BigMapEntry& record(int page) { return *root.game.containerBigDataPack[static_cast<std::size_t>(page - 1)]; }
    // Call this before start() or before turning to the page, since the sheet takes the file name
    // and the piece size from the record when it shows the page.
    void usePicture(int page, const std::string& file, int grid) {
        record(page).fileName = file;
        record(page).modeGrid = grid;
    }
    int shownButtons() const {
        int n = 0;
        // A solved piece has its button hidden, so this counts the pieces still covered: each
        // visible button adds 1.
        for (const auto& b : screen->btnArr) n += b->visible();
        return n;
    }
    // The root stands before the screen because members are destroyed in reverse order: the screen
    // pointer is let go while the root it was built from still exists.
    FakeRoot root;
    std::shared_ptr<BIGSCEAN> screen;
};

TEST(BigSheet, PicturesAreCutIntoPiecesAndFitTheSquare) {
    struct Case {
        int width, height, grid;
        int cols, rows;
        double btnSize, scale;
    };
    // The longer side fills 458 px. For 80 x 80 in pieces of 10 that is 8 columns, a button of 458
    // / 8 = 57.25 and a scale of 458 / 80 = 5.725, expected as 5.73. The scale is rounded to two
    // decimals, the button size is not, hence 458.0 / 6 written out.
    const Case cases[] = {
        {100, 100, 10, 10, 10, 45.8, 4.58}, {80, 80, 10, 8, 8, 57.25, 5.73},   {80, 80, 20, 4, 4, 114.5, 5.73},
        {90, 90, 15, 6, 6, 458.0 / 6, 5.09}, {105, 105, 15, 7, 7, 458.0 / 7, 4.36}, {120, 120, 10, 12, 12, 458.0 / 12, 3.82},
        // Wider than high: the columns fill the side.
        {200, 100, 10, 20, 10, 22.9, 2.29},
    };
    for (const Case& c : cases) {
        const PieceLayout l = pieceLayoutFor(c.width, c.height, c.grid, BIGSCEAN::maxW);
        EXPECT_EQ(l.garoCount, c.cols) << c.width;
        EXPECT_EQ(l.seroCount, c.rows) << c.width;
        EXPECT_DOUBLE_EQ(l.btnSize, c.btnSize) << c.width;
        EXPECT_DOUBLE_EQ(l.scale, c.scale) << c.width;
    }
    // A piece size of 0 must give an empty layout and not a division by zero.
    EXPECT_EQ(pieceLayoutFor(100, 100, 0, BIGSCEAN::maxW).garoCount, 0);
}

TEST(BigSheet, TheHundredPiecePictureOfTheExample) {
    Pictures pics;
    pics.write("p.png", 100, 10);
    Sheet s(0, nullptr, pics.dir);
    s.usePicture(1, "p.png", 10);
    s.start();
    BIGSCEAN& sheet = *s.screen;
    ASSERT_EQ(sheet.btnArr.size(), 100u);
    EXPECT_DOUBLE_EQ(sheet.scale, 4.58);
    // Number 23 in ten columns is column 3, row 2. The names put the column first, the source
    // square starts at (30, 20), and the button stands at 3 * 45.8 + 59 = 196.4 across and 2 *
    // 45.8 + 224 = 315.6 down.
    MyBtn& b = *sheet.pieceButton(23);
    EXPECT_EQ(b.name, "b3/2");
    EXPECT_EQ(b.titleName, "Position (3,2)");
    EXPECT_EQ(b.uniqueMapName, "n_b_1_3_2");
    EXPECT_EQ(b.PixelRect(), (Rect{30, 20, 10, 10}));
    EXPECT_DOUBLE_EQ(b.x(), 3 * 45.8 + 59);
    EXPECT_DOUBLE_EQ(b.y(), 2 * 45.8 + 224);
    EXPECT_EQ(b.tile(), PieceTile::Bd);
    // The picture is drawn 458 square at (59, 224) inside its 2 px outline; the panel stands 5 px short.
    const Rect drawn = sheet.layer->getBounds(&sheet);
    // The 2 px outline lies half outside the edge: the bounds start 1 px before 59 and are 458 + 2
    // = 460 wide.
    EXPECT_NEAR(drawn.x, 58, 0.01);
    EXPECT_NEAR(drawn.width, 460, 0.01);
    const Rect panel = sheet.bgBtn->getBounds(&sheet);
    EXPECT_NEAR(panel.x, 59, 0.01);
    EXPECT_NEAR(panel.width, 455, 0.01);
    EXPECT_FALSE(sheet.bgBtn->mouseEnabled());
    // Uncovered, a cell of the picture shows unsmoothed at the sheet's scale.
    b.isComplete(true);
    testing::Shot shot(s.root.rt.stage());
    // Samples the middle of cell (32, 20), screen pixel (207, 317). The cell belongs to piece (3,
    // 2), and 32 + 20 = 52 leaves 1 when divided by 3, so it is one of the coloured cells and must
    // come out as exactly the colour write() gave it.
    const std::uint32_t cell = shot.rgb(static_cast<int>(59 + 32.5 * 4.58), static_cast<int>(224 + 20.5 * 4.58));
    EXPECT_EQ(cell, 3u * 20 << 16 | 2u * 20 << 8 | 0x40);
}

// The sheet's edge cases, one row each.
TEST(BigSheet, EdgeCases) {
    // Each row's function builds its own sheet, and its own store where it needs one, so the rows
    // can be reordered or run alone.
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"next on page 20 and prev on page 1 change nothing and write nothing",
         [] {
             FakeStore store;
             Sheet s(0, &store);
             s.root.game.sharedStart();
             s.start();
             // Read after start(), so that writes made while opening the sheet are left out of the
             // count.
             const int base = store.flushCount;
             s.screen->prevPage();
             EXPECT_EQ(s.screen->page, 1);
             EXPECT_EQ(store.flushCount, base);
             // Nineteen turns lead from page 1 to page 20 with one write each. The button call and
             // the swipe that follow are both tried at the end, and neither may move the page or
             // add a write.
             for (int i = 0; i < 19; ++i) s.screen->nextPage();
             EXPECT_EQ(store.flushCount, base + 19) << "every page shown is written";
             EXPECT_EQ(store.disk.at("sharedSetting").at("BIGpage"), 20);
             s.screen->nextPage();
             s.root.rt.stage().swipe(-1);
             EXPECT_EQ(s.screen->page, 20);
             EXPECT_EQ(s.screen->pageTxt->text(), "20/20");
             EXPECT_EQ(store.flushCount, base + 19);
         }},
        {"the page last shown comes back after a restart",
         [] {
             // The store lives outside the inner block, so it survives the first sheet. That sheet
             // goes from 1 to 2 by nextPage, to 3 and 4 by two swipes of -1, and back to 3 by a
             // swipe of 1.
             FakeStore store;
             {
                 Sheet s(0, &store);
                 s.root.game.sharedStart();
                 s.start();
                 s.screen->nextPage();
                 s.root.rt.stage().swipe(-1);
                 s.root.rt.stage().swipe(-1);
                 s.root.rt.stage().swipe(1);
             }
             store.reopen();
             Sheet again(0, &store);
             again.root.game.sharedStart();
             again.start();
             EXPECT_EQ(again.screen->page, 3);
             EXPECT_EQ(again.screen->pageTxt->text(), "3/20");
         }},
        {"Korean hides the title and caption and shows descMc at the page's frame; Japanese and English hide it",
         [] {
             for (int lang : {0, 1, 2}) {
                 Sheet s(lang);
                 s.start();
                 // No frame is run after the request: the labels have to be right before the
                 // picture is in.
                 s.screen->requesPage(7);
                 const bool ko = lang == 1;
                 EXPECT_EQ(s.screen->descMc->visible(), ko) << lang;
                 EXPECT_EQ(s.screen->titletxt->visible(), !ko) << lang;
                 EXPECT_EQ(s.screen->txt->visible(), !ko) << lang;
                 if (ko) {
                     EXPECT_EQ(s.screen->descMc->currentFrame(), 7);
                     EXPECT_DOUBLE_EQ(s.screen->gridTxt->y(), 185);
                 } else {
                     // Page 7 is entry 6 of the table. A row holds title and caption joined by
                     // "-", so putting the two fields together again shows that the split lost
                     // nothing.
                     const std::string& row = lang == 2 ? titleMapData()[6].jp : titleMapData()[6].eng;
                     EXPECT_EQ(s.screen->titletxt->text() + "-" + s.screen->txt->text(), row);
                 }
                 EXPECT_EQ(s.screen->gridTxt->text(), "15x15");
             }
         }},
        {"a caption under 300 px wide even at size 49 is shown at 49",
         [] {
             Sheet s;
             s.screen->Autosize("Hi");
             EXPECT_DOUBLE_EQ(s.screen->txt->format().size, 49);
         }},
        {"pieces 0 and 5 solved show the first and the sixth piece uncovered",
         [] {
             Sheet s;
             // Set before start(), because the buttons take their solved state from the record as
             // they are built. Page 1 has 64 pieces, so 62 buttons stay visible.
             s.record(1).mapCompleteAlreadyNum = {0, 5};
             s.start();
             for (int i = 0; i < 8; ++i)
                 EXPECT_EQ(s.screen->pieceButton(i)->visible(), i != 0 && i != 5) << i;
             EXPECT_EQ(s.shownButtons(), 62);
             EXPECT_EQ(s.screen->solvedOnPage(), (std::vector<int>{0, 5}));
         }},
        {"a piece with a saved board shows the pencil tile, the plain one once the board is gone",
         [] {
             Sheet s;
             // The saved board's name carries page, column and row: page 1, column 2, row 0, which
             // is piece 2. Its neighbour, piece 3, has no board and serves as the comparison.
             s.root.game.forBigsaveD("n_b_1_2_0", INITDataPixel(10, 10), 3, 2);
             s.start();
             EXPECT_EQ(s.screen->pieceButton(2)->tile(), PieceTile::Bdp);
             EXPECT_EQ(s.screen->pieceButton(3)->tile(), PieceTile::Bd);
             s.root.game.ArragneSLOT_BIG_ARRAY("n_b_1_2_0");
             // Asking for the page already on show must build it again; the new tile comes with
             // the new buttons.
             s.screen->requesPage(1);
             s.root.frames(1);
             EXPECT_EQ(s.screen->pieceButton(2)->tile(), PieceTile::Bd);
         }},
        {"once every piece is solved the picture shows whole, and shown again it has no buttons",
         [] {
             Sheet s;
             s.start();
             for (const auto& b : s.screen->btnArr) {
                 // Asked before each piece is solved, so the answer is still expected to be no
                 // with 63 of the 64 done.
                 EXPECT_FALSE(s.screen->totalCompleteFn());
                 b->isComplete(true);
             }
             EXPECT_TRUE(s.screen->totalCompleteFn());
             EXPECT_EQ(s.shownButtons(), 0);
             // The record's flag is set by hand here. Leaving the page and coming back makes the
             // sheet read it, and a complete picture gets no buttons at all, where solving pieces
             // one by one merely hid them.
             s.record(1).complete = true;
             s.screen->nextPage();
             s.screen->prevPage();
             s.root.frames(1);
             EXPECT_TRUE(s.screen->btnArr.empty());
             EXPECT_EQ(s.screen->btnHolder->numChildren(), 0);
         }},
    };
    for (const Case& c : cases) {
        // Puts the row's description into each failure message, since the lines inside the
        // functions don't say which case was running.
        SCOPED_TRACE(c.what);
        c.run();
    }
}

TEST(BigSheet, OnlyTheLastRequestedPageIsBuiltAndTheOldPiecesWaitMeanwhile) {
    Sheet s;
    s.start();
    ASSERT_EQ(s.screen->btnArr.size(), 64u);  // page 1: 80 px in pieces of 10
    // Two requests without a frame between them: page 4 is overtaken before its picture is in and
    // must leave no pieces behind.
    s.screen->requesPage(4);
    s.screen->requesPage(7);
    EXPECT_EQ(s.screen->pageTxt->text(), "7/20") << "the labels change at once";
    EXPECT_EQ(s.screen->btnArr.size(), 64u) << "the pieces when the picture is in";
    testing::tapCentre(s.root.rt.stage(), *s.screen->pieceButton(0));
    EXPECT_TRUE(s.root.selected.empty()) << "a piece of the page before takes no tap";
    s.root.frames(1);
    EXPECT_EQ(s.screen->modeGrid, 15);
    EXPECT_EQ(s.screen->btnArr.size(), 36u);  // page 7: 90 px in pieces of 15, built once
    // Exactly 36 children means that the 64 old buttons were taken out of the holder and that page
    // 4 added none.
    EXPECT_EQ(s.screen->btnHolder->numChildren(), 36);
    // The button is fetched again, because the one tapped before belonged to the old page. The
    // same place now accepts the tap.
    testing::tapCentre(s.root.rt.stage(), *s.screen->pieceButton(0));
    EXPECT_EQ(s.root.selected.size(), 1u);
}

TEST(BigSheet, ATappedPieceHandsTheRootItsSquareOfThePicture) {
    Pictures pics;
    pics.write("p.png", 100, 10);
    Sheet s(0, nullptr, pics.dir);
    s.usePicture(1, "p.png", 10);
    s.start();
    testing::tapCentre(s.root.rt.stage(), *s.screen->pieceButton(23));
    ASSERT_EQ(s.root.pieces.size(), 1u);
    const BigPiece& p = s.root.pieces[0];
    EXPECT_EQ(s.root.selected[0].name, "n_b_1");
    EXPECT_EQ(p.totalIndex, 23);
    EXPECT_EQ(p.pieceCount, 100);
    EXPECT_EQ(p.uniqueMapName, "n_b_1_3_2");
    EXPECT_EQ(p.titleName, "Position (3,2)");
    ASSERT_EQ(p.picture->width(), 10);
    ASSERT_EQ(p.picture->height(), 10);
    // The piece starts at column 3 * 10 and row 2 * 10 of the whole picture. The comparison covers
    // transparent cells too, so the alpha has to survive the cut.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(p.picture->getPixel32(x, y), s.screen->_bmd->getPixel32(30 + x, 20 + y)) << x << "," << y;
    // A solved piece is hidden and takes no tap.
    s.screen->pieceButton(23)->isComplete(true);
    // A tap would not reach a hidden button, so the handler is called directly to show that it
    // refuses a solved piece by itself.
    s.screen->myFun(*s.screen->pieceButton(23));
    EXPECT_EQ(s.root.pieces.size(), 1u);
}

TEST(BigSheet, APictureThatCannotBeReadShowsItsLabelsAndNoPieces) {
    Pictures pics;
    pics.write("good.png", 80, 10);
    Sheet s(2, nullptr, pics.dir);
    s.usePicture(1, "good.png", 10);
    // This file is not written, so page 2 fails to load while page 1 before it works; the test can
    // then tell leftovers of page 1 from an empty page.
    s.usePicture(2, "gone.png", 20);
    s.start();
    ASSERT_EQ(s.screen->btnArr.size(), 64u);
    ::testing::internal::CaptureStderr();
    s.screen->nextPage();
    s.root.frames(2);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("gone.png"), std::string::npos) << err;
    EXPECT_TRUE(s.screen->pictureMissing());
    EXPECT_TRUE(s.screen->btnArr.empty());
    EXPECT_EQ(s.screen->btnHolder->numChildren(), 0);
    EXPECT_TRUE(s.screen->layer->graphics.empty()) << "the picture before is gone too";
    EXPECT_EQ(s.screen->pageTxt->text(), "2/20");
    EXPECT_EQ(s.screen->gridTxt->text(), "20x20");
    EXPECT_EQ(s.screen->titletxt->text(), titleMapData()[1].jp.substr(0, titleMapData()[1].jp.find('-')));
    testing::Shot missing(s.root.rt.stage());
    missing.save(testing::shotDir() / "big_sheet_missing_2.png");
    // Going back to a readable picture has to clear the missing state and bring the 64 pieces
    // back.
    s.screen->prevPage();
    s.root.frames(1);
    EXPECT_FALSE(s.screen->pictureMissing());
    EXPECT_EQ(s.screen->btnArr.size(), 64u);
}

TEST(BigSheet, SwipesTurnPagesOnlyWhileTheSheetIsInView) {
    Sheet s;
    s.start();
    // The swipe goes to the stage and not to the sheet, so a sheet moved out of sight must ignore
    // it. Back at x 0, two swipes on and one back lead from page 1 through 3 to 2.
    s.screen->setX(1000);
    s.root.rt.stage().swipe(-1);
    EXPECT_EQ(s.screen->page, 1);
    s.screen->setX(0);
    s.root.rt.stage().swipe(-1);
    s.root.rt.stage().swipe(-1);
    s.root.rt.stage().swipe(1);
    EXPECT_EQ(s.screen->page, 2);
    testing::tapCentre(s.root.rt.stage(), *s.screen->nextBtn);
    EXPECT_EQ(s.screen->page, 3);
    testing::tapCentre(s.root.rt.stage(), *s.screen->prevBtn);
    EXPECT_EQ(s.screen->page, 2);
}

TEST(BigSheet, TheDriverNamesAPieceByItsNameOrItsIndex) {
    Sheet s;
    s.start();
    // Paths are looked up from a parent, so the sheet gets a holder and its own name becomes the
    // first step. Steps are parted by dots; the slash in "b3/2" belongs to the piece's name. With
    // 8 columns that piece is number 2 * 8 + 3 = 19.
    auto holder = make<Container>("root");
    holder->addChild(s.screen);
    EXPECT_EQ(holder->findByPath("BIT_DETAIL_LIST_SCEAN.b3/2").get(), s.screen->pieceButton(19));
    EXPECT_EQ(holder->findByPath("BIT_DETAIL_LIST_SCEAN.19").get(), s.screen->pieceButton(19));
    EXPECT_EQ(holder->findByPath("BIT_DETAIL_LIST_SCEAN.nextBtn"), s.screen->nextBtn);
    // Just past the last column (0 to 7), just past the last index (63), below zero, and a number
    // too large for a 32-bit int: each must find nothing.
    for (const char* none : {"BIT_DETAIL_LIST_SCEAN.b8/0", "BIT_DETAIL_LIST_SCEAN.64", "BIT_DETAIL_LIST_SCEAN.-1",
                             "BIT_DETAIL_LIST_SCEAN.99999999999"})
        EXPECT_EQ(holder->findByPath(none), nullptr) << none;
}

TEST(BigSheet, CaptionsGrowToThreeHundredPixelsAndNoFurther) {
    Sheet s;
    TextField& t = *s.screen->txt;
    for (const auto& row : titleMapData()) {
        // Takes what follows the first "-". A row without one is used whole, because npos + 1
        // wraps round to 0.
        const std::string caption = row.eng.substr(row.eng.find('-') + 1);
        s.screen->Autosize(caption);
        const double size = t.format().size;
        ASSERT_GE(size, 20);
        ASSERT_LE(size, 49);
        EXPECT_TRUE(size == 49 || std::floor(t.textWidth()) >= 300) << caption;
        // One size smaller must fall short of 300 px, which proves that the size chosen is the
        // first to reach it. At 20, the lower limit, there is no smaller size to try.
        if (size > 20) {
            s.screen->updateFormat(size - 1, t);
            EXPECT_LT(std::floor(t.textWidth()), 300) << caption;
        }
    }
    s.screen->Autosize(std::string(40, 'W'));
    EXPECT_DOUBLE_EQ(t.format().size, 20) << "already 300 wide at 20";
}

// Every page in every language, with solved pieces, a pencilled one and a
// complete picture, for the eye (build/.../screens-shots/big_sheet_*.png).
TEST(BigSheet, EveryPageInEveryLanguage) {
    for (int lang : {0, 1, 2}) {
        Sheet s(lang);
        s.root.game.forBigsaveD("n_b_2_1_1", INITDataPixel(10, 10), 3, 2);
        // Page p gets every third piece below 4 * p as solved: 0 and 3 on page 1, 0 to 75 on page
        // 19. Page 20 is marked complete instead.
        for (int p = 1; p <= 19; ++p)
            for (int i = 0; i < 4 * p; i += 3) s.record(p).mapCompleteAlreadyNum.push_back(i);
        s.record(20).complete = true;
        s.start();
        std::unique_ptr<testing::Shot> before;
        for (int p = 1; p <= 20; ++p) {
            s.screen->requesPage(p);
            s.root.frames(1);
            ASSERT_FALSE(s.screen->pictureMissing()) << p;
            auto shot = std::make_unique<testing::Shot>(s.root.rt.stage());
            shot->save(testing::shotDir() / ("big_sheet_" + std::to_string(lang) + "_" + std::to_string(p) + ".png"));
            EXPECT_GT(shot->colours(), 10) << p;
            // Page 1 has nothing to be compared with. From page 2 on, a picture that failed to
            // change would show up here.
            if (before) {
                EXPECT_GT(shot->diff(*before), 1000) << "page " << p << " looks like the one before";
            }
            before = std::move(shot);
        }
        // The loop ends on page 20, the complete one, so no buttons may be left.
        EXPECT_TRUE(s.screen->btnArr.empty());
    }
}

} // namespace
} // namespace tg
