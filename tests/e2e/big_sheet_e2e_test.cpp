// Big pictures through the real binary: the sheet from the mode screen, its
// pages turned by buttons and swipes, a piece solved from its answer, a nearly
// empty piece counted at once, a piece saved and resumed after a restart, and
// a picture completed with its fireworks.
#include <gtest/gtest.h>

#include "data/map_entry.h"
#include "data/progress.h"
#include "e2e.h"
#include "platform/bitmap.h"
#include "platform/store.h"

using namespace e2e;
using nlohmann::json;

namespace {

// One piece of a shipped big picture, with its answer.
struct Piece {
    // page counts from 1 as the sheet does, while index, col and row count from 0. index runs row
    // by row, so it equals row * columns + col, and it is the number the store keeps for a solved
    // piece.
    int page = 0, index = -1, col = 0, row = 0;
    bool atOnce = false;
    std::vector<std::vector<bool>> filled;  // [row][col]
    std::string name() const { return "BIT_DETAIL_LIST_SCEAN.b" + std::to_string(col) + "/" + std::to_string(row); }
};

// Works out the answers from the shipped table and picture rather than from the running game. If
// the picture cannot be loaded the list is empty, and the tests then stop where they assert that a
// piece was found.
std::vector<Piece> piecesOf(int page)
{
    std::vector<Piece> out;
    const auto table = tg::makeContainerBigDataPack();
    const tg::BigMapEntry& e = *table[static_cast<std::size_t>(page - 1)];
    const auto image = tg::BitmapData::loadPng(fs::path(TG_SOURCE_DIR) / "assets/img" / e.fileName);
    if (!image) return out;
    // modeGrid is the side of a piece in pixels, one pixel to a cell. A 40 by 30 picture with a
    // grid of 10 would give 4 columns and 3 rows, and index 5 would be column 1, row 1.
    const int g = e.modeGrid, cols = image->width() / g, rows = image->height() / g;
    for (int i = 0; i < cols * rows; ++i) {
        Piece p;
        p.page = page;
        p.index = i;
        p.col = i % cols;
        p.row = i / cols;
        p.filled.assign(static_cast<std::size_t>(g), std::vector<bool>(static_cast<std::size_t>(g)));
        for (int y = 0; y < g; ++y)
            for (int x = 0; x < g; ++x) p.filled[y][x] = image->getPixel32(p.col * g + x, p.row * g + y) != 0;
        // Asks the game's own rule whether the piece needs no playing, so the tests follow that
        // rule if it changes. The reader adds the piece's offset because x and y are local to the
        // piece.
        p.atOnce = tg::checkPossiblePuzzle(g, g, [&](int x, int y) { return image->getPixel32(p.col * g + x, p.row * g + y); });
        out.push_back(std::move(p));
    }
    return out;
}

// A stroke over every run of filled cells, row by row.
std::string strokes(const Piece& p)
{
    std::string s;
    for (std::size_t r = 0; r < p.filled.size(); ++r)
        for (std::size_t c = 0; c < p.filled[r].size(); ++c) {
            if (!p.filled[r][c]) continue;
            // end stretches to the last filled cell of the run, and c then jumps there so the run
            // is not drawn twice. With cells 1 to 3 filled in row 0 the line is "stroke 1 0 3 0"
            // and the scan goes on at 4. A lone cell gives a stroke whose two ends are equal.
            std::size_t end = c;
            while (end + 1 < p.filled[r].size() && p.filled[r][end + 1]) ++end;
            s += "stroke " + std::to_string(c) + " " + std::to_string(r) + " " + std::to_string(end) + " " +
                 std::to_string(r) + "\n";
            c = end;
        }
    return s;
}

// Past the opening of a first or a later start, to the sheet.
const std::string kToSheet = std::string(kPastTheOpening) + "tap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.BigBtn\nwait 0.6\n";

// Counts from page 1, so the sheet must be there when the swipes start; page 1 gives an empty
// script and page 20 gives 19 swipes. The sheet reopens on the last page shown, so a used store
// may start elsewhere.
std::string toPage(int page)
{
    std::string s;
    for (int i = 1; i < page; ++i) s += "swipe left\nwait 0.1\n";
    return s;
}

// Where the runs leave pictures for the eye (not compared).
fs::path shotFile(const std::string& name)
{
    const fs::path dir = fs::path(TG_BINARY_DIR) / "screens-shots";
    fs::create_directories(dir);
    return dir / name;
}

// The piece opened, solved on its board (the tips come with a first puzzle), and back on the sheet.
std::string solveOnBoard(const Piece& p, bool firstPuzzle, const std::string& resultShot = {})
{
    // The dump is taken on the result screen, before the tap that leads back to the sheet. A
    // caller that wants the sheet's state has to add its own dump after this script.
    return "tap " + p.name() + "\nwait 0.3\n" + (firstPuzzle ? "tap tipMc.skipbtn\nwait 0.1\n" : "") + strokes(p) +
           "wait 4\ndump -\n" + (resultShot.empty() ? "" : "screenshot " + shotFile(resultShot).string() + "\n") +
           "tap backMenuBtn\nwait 1\n";
}

// Returns the dumps in script order, so callers pick them by position and check the count first; a
// missing dump would otherwise shift the later ones. Output without a brace gives an empty list.
std::vector<json> dumpsOf(const GameRun& r)
{
    std::vector<json> out;
    for (size_t at = r.out.find('{'); at != std::string::npos;) {
        const size_t next = r.out.find("\n{", at + 1);
        out.push_back(json::parse(r.out.substr(at, next == std::string::npos ? std::string::npos : next - at)));
        at = next == std::string::npos ? next : next + 1;
    }
    return out;
}

// The pointer leads into the caller's vector, so that vector has to stay alive and unchanged while
// the piece is in use. Null means that every piece counts at once or that the list is empty.
const Piece* firstPlayed(const std::vector<Piece>& pieces)
{
    for (const Piece& p : pieces)
        if (!p.atOnce) return &p;
    return nullptr;
}

} // namespace

TEST(BigSheetE2e, PagesTurnByButtonsAndSwipesAndStopAtTheEnds)
{
    TempDir dir;
    // The page goes 1, 2, 3 by button, 4 and back to 3 by swipe, then 2, 1 and 1 again as the
    // third prev finds no earlier page. From there 19 swipes reach page 20, where one more tap and
    // one more swipe must change nothing.
    const std::string script = std::string(kToSheet) + "dump -\ntap BIT_DETAIL_LIST_SCEAN.nextBtn\nwait 0.1\n" +
                               "tap BIT_DETAIL_LIST_SCEAN.nextBtn\nwait 0.1\nswipe left\nwait 0.1\nswipe right\n" +
                               "wait 0.1\ndump -\ntap BIT_DETAIL_LIST_SCEAN.prevBtn\ntap BIT_DETAIL_LIST_SCEAN.prevBtn\n" +
                               "tap BIT_DETAIL_LIST_SCEAN.prevBtn\nwait 0.1\ndump -\n" + toPage(20) +
                               "dump -\ntap BIT_DETAIL_LIST_SCEAN.nextBtn\nswipe left\nwait 0.5\ndump -\n";
    const GameRun r = play(dir / "store", script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = dumpsOf(r);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0]["gameMode"], "blistScean");
    EXPECT_EQ(d[0]["bigSheet"]["page"], 1);
    EXPECT_EQ(d[0]["screens"]["BIT_DETAIL_LIST_SCEAN"]["x"], 0);
    EXPECT_EQ(d[1]["bigSheet"]["page"], 3);
    EXPECT_EQ(d[1]["store"]["sharedSetting"]["BIGpage"], 3);
    EXPECT_EQ(d[2]["bigSheet"]["page"], 1) << "prev on page 1 stays";
    EXPECT_EQ(d[3]["bigSheet"]["page"], 20);
    EXPECT_EQ(d[4]["bigSheet"]["page"], 20) << "next on page 20 stays";
    // Comparing the whole store, not just the page, also catches a refused turn that writes
    // something else.
    EXPECT_EQ(d[4]["store"], d[3]["store"]) << "and the store is as it was";

    const GameRun again = play(dir / "store", std::string(kToSheet) + "dump -\n");
    EXPECT_EQ(lastDump(again)["bigSheet"]["page"], 20) << "the last page shown comes back";
}

TEST(BigSheetE2e, APieceSolvedFromItsAnswerIsUncoveredAndRaisesTheLevel)
{
    const auto pieces = piecesOf(1);
    const Piece* p = firstPlayed(pieces);
    ASSERT_NE(p, nullptr);
    TempDir dir;
    const GameRun r = play(dir / "store", std::string(kToSheet) + solveOnBoard(*p, true) + "dump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = dumpsOf(r);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["gameMode"], "end");
    EXPECT_EQ(d[0]["levelCount"], 1);
    // The list must hold this index and nothing else, so a neighbour marked by mistake fails too.
    EXPECT_EQ(d[0]["store"]["containerBigDataPack"][0]["mapCompleteAlreadyNum"], json::array({p->index}));
    EXPECT_EQ(d[0]["store"]["sharedSetting"]["levelCount"], 1);
    EXPECT_EQ(d[1]["gameMode"], "blistScean");
    EXPECT_EQ(d[1]["bigSheet"]["solved"], json::array({p->index}));
    EXPECT_EQ(d[1]["screens"]["BIT_DETAIL_LIST_SCEAN"]["x"], 0);
    // Its button has gone: the driver cannot tap it any more.
    const GameRun tapAgain = play(dir / "store", std::string(kToSheet) + "tap " + p->name() + "\n");
    // The driver ends with status 2 when a tap has no visible target, which here serves as proof
    // that the solved tile is no longer a button.
    EXPECT_EQ(tapAgain.status, 2);
    EXPECT_NE(tapAgain.err.find("not showing"), std::string::npos) << tapAgain.err;
}

TEST(BigSheetE2e, ANearlyEmptyPieceCountsAtOnceWithoutABoard)
{
    const Piece* found = nullptr;
    std::vector<Piece> pieces;
    // found points into pieces, which each pass replaces. The loop condition ends the search
    // before the next replacement, so the pointer stays valid for the rest of the test.
    for (int page = 1; page <= 20 && !found; ++page) {
        pieces = piecesOf(page);
        for (const Piece& p : pieces)
            if (p.atOnce) {
                found = &p;
                break;
            }
    }
    ASSERT_NE(found, nullptr) << "no shipped piece is solved at once";
    TempDir dir;
    const GameRun r = play(dir / "store", std::string(kToSheet) + toPage(found->page) + "dump -\ntap " +
                                              found->name() + "\nwait 0.5\ndump -\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = dumpsOf(r);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1]["gameMode"], "blistScean");
    EXPECT_TRUE(d[1]["board"].is_null());
    // Unlike a piece solved on its board, this one is recorded as solved without raising the
    // level.
    EXPECT_EQ(d[1]["levelCount"], 0);
    EXPECT_EQ(d[1]["bigSheet"]["solved"], json::array({found->index}));
    EXPECT_EQ(d[1]["store"]["containerBigDataPack"][found->page - 1]["mapCompleteAlreadyNum"],
              json::array({found->index}));
    EXPECT_TRUE(d[1]["screens"]["headMC"]["visible"].get<bool>());
}

TEST(BigSheetE2e, ASavedPieceShowsThePencilAfterARestartAndResumes)
{
    const auto pieces = piecesOf(1);
    const Piece* p = firstPlayed(pieces);
    ASSERT_NE(p, nullptr);
    // Works on a copy because p still supplies the name and position. Emptying every later row
    // leaves the piece unfinished as long as one of them had a filled cell, so there is a board to
    // save. An empty first row would simply give no strokes.
    Piece part = *p;  // the first row's runs only
    for (std::size_t r = 1; r < part.filled.size(); ++r) part.filled[r].assign(part.filled[r].size(), false);
    TempDir dir;
    const GameRun first = play(dir / "store", std::string(kToSheet) + "tap " + p->name() +
                                                  "\nwait 0.3\ntap tipMc.skipbtn\nwait 0.1\n" + strokes(part) +
                                                  "dump -\nkey back\nwait 0.6\ntap popMc.saveBtn\nwait 0.6\ndump -\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const auto d = dumpsOf(first);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1]["gameMode"], "blistScean");
    ASSERT_EQ(d[1]["store"]["SLOT_BIG_ARRAY"].size(), 1u);
    // The saved name is built from page, column and row, so column 2, row 3 of page 1 would be
    // "n_b_1_2_3".
    EXPECT_EQ(d[1]["store"]["SLOT_BIG_ARRAY"][0]["uniqueMapName"],
              "n_b_1_" + std::to_string(p->col) + "_" + std::to_string(p->row));

    const fs::path shot = shotFile("big_sheet_e2e_pencil.png");
    // The screenshot comes before the tap, while the sheet with its badge is still showing; the
    // dump after it then shows the resumed board.
    const GameRun second =
        play(dir / "store", std::string(kToSheet) + "screenshot " + shot.string() + "\ntap " + p->name() +
                                "\nwait 0.3\ndump -\n");
    ASSERT_EQ(second.status, 0) << second.err;
    const auto resumed = lastDump(second);
    EXPECT_EQ(resumed["gameMode"], "bPlayScean");
    EXPECT_EQ(resumed["board"]["rows"], d[0]["board"]["rows"]);
    EXPECT_EQ(resumed["board"]["lives"], d[0]["board"]["lives"]);
    EXPECT_EQ(resumed["toast"]["index"], 4);
    // The pencil badge on the piece's tile: leaf green above the pencil in its middle.
    auto png = tg::BitmapData::loadPng(shot);
    ASSERT_NE(png, nullptr);
    // The sheet starts at 59, 224 and its 458 pixels hold 8 tiles a side, so a tile is 57.25 wide.
    // For column 0, row 0 the middle is 87, 252 after truncation, and 12 pixels up the probe reads
    // 87, 240. The mask below leaves the top byte out of the comparison.
    const double side = 458.0 / 8;
    const std::uint32_t at = png->getPixel32(static_cast<int>(59 + (p->col + 0.5) * side),
                                             static_cast<int>(224 + (p->row + 0.5) * side) - 12);
    EXPECT_EQ(at & 0xFFFFFF, 0x8CC66Eu) << std::hex << at;
}

TEST(BigSheetE2e, TheLastPieceCompletesThePictureWithFireworks)
{
    const auto pieces = piecesOf(1);
    const Piece* last = nullptr;
    // Searches from the back and skips pieces that count at once, because the final piece has to
    // be solved on a board to reach the result screen.
    for (auto it = pieces.rbegin(); it != pieces.rend() && !last; ++it)
        if (!it->atOnce) last = &*it;
    ASSERT_NE(last, nullptr);
    TempDir dir;
    const fs::path store = dir / "store";
    // A short run lets the game create its own store, so the block below only has to change two
    // entries instead of building everything.
    ASSERT_EQ(play(store, "wait 3\n").status, 0);
    {
        // A store with every piece of picture 1 solved but the last played one, past the first tips.
        auto s = tg::Store::open(store, "Tumblegrid0718");
        json big = *s->get("containerBigDataPack");
        json solved = json::array();
        // The pieces that count at once are listed too, since the picture is complete only when no
        // index is missing.
        for (const Piece& p : pieces)
            if (p.index != last->index) solved.push_back(p.index);
        big[0]["mapCompleteAlreadyNum"] = solved;
        json setting = *s->get("sharedSetting");
        // A level of 30 is past the first tips, which is why solveOnBoard gets false below: a tap
        // on a skip button that is not there would end the script. The solved piece then makes it
        // 31.
        setting["levelCount"] = 30;
        s->set("containerBigDataPack", big);
        s->set("sharedSetting", setting);
        // The changes have to be on disk before the game starts as a separate process, and the end
        // of this block releases the store first.
        ASSERT_TRUE(s->flush());
    }
    // The three dumps show the sheet with one piece left, the result, and the sheet again about a
    // second after going back, when the fireworks sound must be listed. The last screenshot waits
    // three more seconds for the whole picture.
    const GameRun r = play(store, std::string(kToSheet) + "dump -\n" + solveOnBoard(*last, false, "big_sheet_e2e_result.png") +
                                      "screenshot " + shotFile("big_sheet_e2e_fireworks.png").string() +
                                      "\ndump -\nwait 3\nscreenshot " + shotFile("big_sheet_e2e_whole.png").string() + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = dumpsOf(r);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["bigSheet"]["solved"].size(), pieces.size() - 1);
    EXPECT_EQ(d[1]["store"]["containerBigDataPack"][0]["complete"], true);
    EXPECT_EQ(d[1]["levelCount"], 31);
    bool fireworks = false;
    for (const auto& s : d[2]["sounds"]) fireworks = fireworks || s["name"] == "firesound";
    EXPECT_TRUE(fireworks) << d[2]["sounds"].dump();
    EXPECT_EQ(d[2]["bigSheet"]["solved"].size(), pieces.size());

    // The next visit shows the whole picture, with no piece to tap.
    const GameRun again = play(store, std::string(kToSheet) + "tap BIT_DETAIL_LIST_SCEAN.0\n");
    // The message differs from the one for a single solved piece: there the button exists but is
    // not showing, here the sheet has no child object at all.
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("no object at BIT_DETAIL_LIST_SCEAN.0"), std::string::npos) << again.err;
}
