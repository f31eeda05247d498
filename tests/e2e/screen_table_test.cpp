// Every screen of the game in Korean, Japanese and English, through the real
// binary: one table of screens x languages. Each shot's state is checked in
// the dump taken with it, and a screen with words must look different in
// each language. TG_SCREEN_TABLE_DIR=DIR keeps the pictures for looking at
// (and for native readers): DIR/<ko|ja|en>/NN-screen.png and the sheets
// DIR/table-N.png, each a few screens side by side in the three languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "big_pieces.h"
#include "e2e.h"
#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/store.h"
#include "platform/text_field.h"
#include "puzzles.h"
#include "support/picture_fixtures.h"

using namespace e2e;
using json = nlohmann::json;

namespace {

// The table from runs() drives everything: each of its entries is one process of the game on a new
// store, and its shots are steps that carry on from one another. playLanguage plays the whole
// table in one language, taking a picture and a dump after each shot and pairing dumps with shots
// by position. The test does this in a thread for each language, then compares the pictures and
// lays them out on sheets. shotFiles walks the table in the same order, so a shot's place in it
// ties its file name to its state. The codes here serve as game option, folder name and column
// heading.
const char* const kLangs[] = {"ko", "ja", "en"};

// How a run's store starts: none (a first start), or one visit at a level,
// optionally with every puzzle solved.
struct Prep {
    // Left empty, the store is not touched before the run. allSolved then has no effect either,
    // because prepare returns first.
    std::optional<int> level;
    bool allSolved = false;
};

// The steps start from wherever the shot before them left the game, so moving or removing a shot
// changes what the later ones of its run must do.
struct Shot {
    std::string name;   // what it shows; the file is NN-name.png, NN its place in the table
    std::string steps;  // driver lines that lead to the screen
    // Gets the dump printed directly after the screenshot, with no wait between the two.
    std::function<bool(json)> shows; // what the dump must say
    bool words = true;  // the screen carries text of the language
};

struct GameScript {
    Prep prep;
    std::vector<Shot> shots;
};

// An open overlay is dumped as a number or a string; null counts as closed. The dump is passed as
// a copy that is not const, so asking for a key that is absent adds a null to the copy and the
// answer is simply false.
bool overlayIs(json d, const char* name) { return d["overlays"][name].is_number() || d["overlays"][name].is_string(); }
// The object test comes first, so having no toast on screen gives false.
bool toastIs(json d, int index) { return d["toast"].is_object() && d["toast"]["index"] == index; }
bool modeIs(json d, const char* mode) { return d["gameMode"] == mode; }
// The one dialog clip has several faces: the table expects frame 1 for the pause, 2 for the lost
// game and 3 for leaving the game.
bool popFrame(json d, int frame) { return d["overlays"]["popMc"] == frame; }

std::string solveFirst()
{
    // Only the filled cells are played; the puzzle counts as solved with its empty cells left
    // unmarked.
    return cells(firstPuzzle().filled);
}

// Starts from the main screen, so the runs that use it wait four seconds first to let the game get
// there. It does not close the tips, which a run at level 0 wants to show.
const std::string kToBoard = "tap mainScean.startBtn\nwait 0.7\ntap select_SCEAN.normalBtn\nwait 0.7\n"
                             "tap SMALL_LIST_SCEAN.list0\nwait 0.7\ntap Detail_LIST_SCEAN.m0\nwait 0.5\n";

// A piece of the first big picture with a few runs to fill, and its board not counted at once.
const Piece& bigPiece()
{
    // Searched once and kept, so the run that taps the piece and the strokes that solve it speak
    // of the same one.
    static const Piece piece = [] {
        for (const Piece& p : piecesOf(1)) {
            int filled = 0;
            for (const auto& row : p.filled)
                for (bool f : row) filled += f;
            // At least nine filled cells are needed.
            if (!p.atOnce && filled > 8) return p;
        }
        // Reached when no piece fits. The test checks the index before any game starts, so this
        // value never gets into a script.
        return Piece{};
    }();
    return piece;
}

// The pictures the runs drop on the window: a cat, and a text file that only looks like a picture.
fs::path picture(const std::string& name)
{
    // Static, so the folder outlives every run that drops a file from it, in whichever language.
    static TempDir dir;
    // The initialiser of a static runs once, so the files are written on the first call and later
    // calls only build a path.
    static const bool made = [] {
        tg::testing::writeCatPng(dir / "cat.png");
        tg::testing::writeText(dir / "notes.png", "shopping list: cheese\n");
        return true;
    }();
    (void)made;
    return dir / name;
}

// Builds the table anew on each call, and its callers rely on getting the same order each time. A
// shot added in the middle shifts the numbers in all the file names after it.
std::vector<GameScript> runs()
{
    const FirstPuzzle& p = firstPuzzle();
    // A driver line that fills a cell the answer leaves empty, which costs a life. Each use needs
    // another index, since a cell already filled cannot be got wrong again.
    const auto empty = [&](std::size_t i) {
        return "cell " + std::to_string(p.empty.at(i).first) + " " + std::to_string(p.empty.at(i).second) + "\n";
    };
    std::vector<GameScript> out;
    // One long visit at level 1, where the board opens without tips. The check setting is switched
    // off and on again, so the board later meets it as it was. The first wrong fill leaves one
    // life, the board is saved and resumed with that, and the second wrong fill ends the game.
    out.push_back({{1}, {
        {"main", "wait 4\n", [](json d) { return modeIs(d, "mainScean"); }},
        {"main-menu-toast",
         "tap mainScean.hamsterYard.sideBarmc.downbtn\nwait 0.6\ntap mainScean.hamsterYard.downbtn\nwait 0.7\n",
         [](json d) { return toastIs(d, 22); }},
        {"speech", "wait 3\ntap mainScean.hamsterYard.sideBarmc.btn_2\ntap mainScean.hamsterYard.ham1\nwait 0.3\n",
         [](json d) { return modeIs(d, "mainScean"); }},
        {"intro-card", "wait 3\ntap mainScean.introBtn\nwait 0.3\n",
         [](json d) { return overlayIs(d, "intro") && toastIs(d, 21); }},
        {"settings", "tap intro.okBtn\nwait 3\ntap mainScean.settingMc\nwait 0.7\n",
         [](json d) { return d["screens"]["SetMc"]["visible"] == true; }},
        {"settings-check-off", "tap SetMc.autoCheckBtn\nwait 0.2\n", [](json d) { return toastIs(d, 7); }},
        {"settings-check-on", "tap SetMc.autoCheckBtn\nwait 0.2\n", [](json d) { return toastIs(d, 8); }},
        {"exit-dialog", "wait 3\ntap SetMc.exitSetBtn\nwait 0.7\nkey back\nwait 0.6\n",
         [](json d) { return popFrame(d, 3); }},
        {"book", "key back\nwait 0.6\ntap mainScean.collectBtn\nwait 0.6\n",
         [](json d) { return overlayIs(d, "collectCat"); }},
        {"profile", "tap collectCat.m0\nwait 0.2\n", [](json d) { return overlayIs(d, "collectCat"); }},
        {"book-page-2", "tap collectCat.top.okBtn\ntap collectCat.nextBtn\nwait 0.2\n",
         [](json d) { return overlayIs(d, "collectCat"); }},
        {"mode", "tap collectCat.okBtn\nwait 0.6\ntap mainScean.startBtn\nwait 0.7\n",
         [](json d) { return modeIs(d, "modeScean"); }},
        {"categories", "tap select_SCEAN.normalBtn\nwait 0.7\n", [](json d) { return modeIs(d, "normalScean"); }},
        {"pages", "tap SMALL_LIST_SCEAN.list0\nwait 0.7\n", [](json d) { return modeIs(d, "nlistScean"); }},
        {"board-5x5", "tap Detail_LIST_SCEAN.m0\nwait 0.5\n", [](json d) { return d["board"].is_object(); },
         false},
        {"board-keypad", "tap mapPicross.modeBtn3\nwait 0.2\ntap mapPicross.keyPadMc.rightBtn\nwait 0.2\n",
         [](json d) { return d["board"]["mode"] == 3; }, false},
        {"board-pointer", "tap mapPicross.modeBtn2\nwait 0.2\n", [](json d) { return d["board"]["mode"] == 2; }, false},
        {"board-no-hints", "tap mapPicross.modeBtn1\nwait 3\ntap mapPicross.hintBtn\nwait 1.5\ntap mapPicross.hintBtn\nwait 0.2\n",
         [](json d) { return toastIs(d, 14); }},
        {"board-heart-breaks", "wait 3\n" + empty(0) + "wait 0.15\n",
         [](json d) { return d["board"]["lives"] == 1; }, false},
        {"pause", "wait 1\nkey back\nwait 0.6\n", [](json d) { return popFrame(d, 1); }},
        {"saved", "tap popMc.saveBtn\nwait 0.8\n", [](json d) { return toastIs(d, 5); }},
        {"resumed", "wait 2\ntap Detail_LIST_SCEAN.m0\nwait 0.5\n",
         [](json d) { return toastIs(d, 3) || toastIs(d, 4); }},
        {"game-over", "wait 3\n" + empty(1) + "wait 0.6\n", [](json d) { return popFrame(d, 2); }},
    }});
    // Level 0 makes the board open with its tip pages. They lie over the board, so the last shot
    // skips them before it solves the puzzle.
    out.push_back({{0}, {
        {"tips", "wait 4\n" + kToBoard, [](json d) { return overlayIs(d, "tipMc"); }},
        {"tips-2", "wait 2\ntap tipMc.rightBtn\nwait 2\n", [](json d) { return overlayIs(d, "tipMc"); }},
        {"tips-3", "tap tipMc.rightBtn\nwait 2\n", [](json d) { return overlayIs(d, "tipMc"); }},
        {"result", "tap tipMc.skipbtn\nwait 0.1\n" + solveFirst() + "wait 3\n",
         [](json d) { return d["screens"]["ResultMc"]["x"] == 0.0; }},
    }});
    // Two taps on the next button lead from the first page of the category to the third, whose m4
    // is a board 20 cells wide.
    out.push_back({{1}, {
        {"board-20x20",
         "wait 4\ntap mainScean.startBtn\nwait 0.7\ntap select_SCEAN.normalBtn\nwait 0.7\ntap SMALL_LIST_SCEAN.list0\n"
         "wait 0.7\ntap Detail_LIST_SCEAN.nextBtn\nwait 0.3\ntap Detail_LIST_SCEAN.nextBtn\nwait 0.3\n"
         "tap Detail_LIST_SCEAN.m4\nwait 0.5\n",
         [](json d) { return d["board"]["width"] == 20; }, false},
    }});
    // Level 99 is set so that the single solve in this run is the one that brings up the new
    // hamster's card.
    out.push_back({{99}, {
        {"new-hamster", "wait 4\n" + kToBoard + solveFirst() + "wait 4\n",
         [](json d) { return overlayIs(d, "viewcat"); }},
    }});
    // As with the hamster's card, the level is set so that one solve brings up the question.
    // Answering yes moves it to frame 2.
    out.push_back({{149}, {
        {"review", "wait 4\n" + kToBoard + solveFirst() + "wait 4\n",
         [](json d) { return overlayIs(d, "replayMc"); }},
        {"review-yes", "tap replayMc.yesBtn\nwait 0.3\n", [](json d) { return d["overlays"]["replayMc"] == 2; }},
    }});
    // The question takes one answer, so the no, frame 3, needs a run of its own from the same
    // start.
    out.push_back({{149}, {
        {"review-no", "wait 4\n" + kToBoard + solveFirst() + "wait 4\ntap replayMc.noBtn\nwait 0.3\n",
         [](json d) { return d["overlays"]["replayMc"] == 3; }},
    }});
    // The last shot starts on page 2 and taps next twice, which is how it reaches page 4; page 3
    // is passed without a picture.
    out.push_back({{1}, {
        {"lesson", "wait 4\ntap mainScean.howBtn\nwait 4\n", [](json d) { return overlayIs(d, "howMc"); }},
        {"lesson-page-2", "tap howMc.nextBtn\nwait 4\n", [](json d) { return overlayIs(d, "howMc"); }},
        {"lesson-page-4", "tap howMc.nextBtn\nwait 4\ntap howMc.nextBtn\nwait 4\n", [](json d) { return overlayIs(d, "howMc"); }},
    }});
    // The sheet is taken before and after its piece is solved, so the second picture can show the
    // piece in place.
    out.push_back({{1}, {
        {"big-sheet", "wait 4\ntap mainScean.startBtn\nwait 0.7\ntap select_SCEAN.BigBtn\nwait 0.7\n",
         [](json d) { return modeIs(d, "blistScean"); }},
        {"big-piece-board", "tap " + bigPiece().name() + "\nwait 0.5\n", [](json d) { return d["board"].is_object(); },
         false},
        {"big-piece-result", strokes(bigPiece()) + "wait 4\n",
         [](json d) { return d["screens"]["ResultMc"]["x"] == 0.0; }},
        {"big-sheet-after", "tap backMenuBtn\nwait 1\n", [](json d) { return modeIs(d, "blistScean"); }},
    }});
    // The refused text file adds nothing, while the cat is dropped twice: once on the list, where
    // it opens as a board, and once during play, where it is only kept. That makes the count of 2
    // in the last shot.
    out.push_back({{1}, {
        {"my-pictures-empty", "wait 4\ntap mainScean.startBtn\nwait 0.7\ntap select_SCEAN.myPicsBtn\nwait 0.7\n",
         [](json d) { return overlayIs(d, "myPictures"); }},
        {"my-pictures-refused", "drop " + picture("notes.png").string() + "\nwait 0.5\n",
         [](json d) { return d["toast"].is_object(); }},
        {"my-picture-board", "wait 4\ndrop " + picture("cat.png").string() + "\nwait 0.5\n",
         [](json d) { return d["board"].is_object(); }, false},
        {"my-picture-kept", "drop " + picture("cat.png").string() + "\nwait 0.5\n",
         [](json d) { return d["toast"].is_object(); }},
        {"my-pictures-two", "wait 4\nkey back\nwait 0.6\ntap popMc.listBtn\nwait 1\n",
         [](json d) { return overlayIs(d, "myPictures") && d["myPictures"]["count"] == 2; }},
    }});
    // No level, so this is a true first start. The loading screen has to be caught after 0.3
    // seconds, before the movie takes over.
    out.push_back({{}, {
        {"loading", "wait 0.3\n", [](json d) { return d["screens"]["swfLoadMc"]["visible"] == true; }},
        {"opening-movie", "wait 3\n", [](json d) { return d["movie"] == "intro"; }, false},
    }});
    // With every puzzle marked solved the ending is up soon after the start. Closing it plays the
    // movie, and the next shot waits until that is over and the main screen is back.
    out.push_back({{1400, true}, {
        {"ending", "wait 4\n", [](json d) { return overlayIs(d, "endClip"); }},
        {"ending-movie", "tap endClip.closeBtn\nwait 4\n", [](json d) { return d["movie"] == "ending"; }, false},
        {"main-every-hamster", "wait 20\n", [](json d) { return d["nowCatNum"] == 15 && d["movie"].is_null(); }},
        {"profile-15", "tap mainScean.collectBtn\nwait 0.6\ntap collectCat.nextBtn\ntap collectCat.m5\nwait 0.2\n",
         [](json d) { return overlayIs(d, "collectCat"); }},
    }});
    return out;
}

// Lets the game write its own store in a short visit and then changes only the fields the run
// needs, so the records have the form the game expects. A failed ASSERT leaves this function but
// not its caller.
void prepare(const fs::path& store, const Prep& prep)
{
    // Returning before any visit is what keeps a first start a first start.
    if (!prep.level) return;
    const GameRun first = play(store, "wait 3\n");
    ASSERT_EQ(first.status, 0) << first.err;
    auto s = tg::Store::open(store, "Tumblegrid0718");
    ASSERT_TRUE(s);
    // The whole record is read, changed in one field and written back, so the other settings stay
    // as the game wrote them.
    json setting = *s->get("sharedSetting");
    setting["levelCount"] = *prep.level;
    s->set("sharedSetting", setting);
    if (prep.allSolved) {
        // Ordinary puzzles and pieces of big pictures are kept in separate packs, and both must be
        // complete.
        for (const char* key : {"containerDataPack", "containerBigDataPack"}) {
            json pack = *s->get(key);
            for (auto& e : pack) e["complete"] = true;
            s->set(key, pack);
        }
    }
    // The game that follows is another process and sees only what has reached the disk.
    ASSERT_TRUE(s->flush());
}

// The dumps of a run, in order (each an indented object from a "{" line to a "}" line).
std::vector<json> dumpsOf(const std::string& out)
{
    std::vector<json> dumps;
    std::istringstream in(out);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        // A brace alone on its line opens a dump, so whatever was printed between two dumps is
        // thrown away here. Inner braces are indented and do not match.
        if (line == "{") text.clear();
        text += line + "\n";
        // With exceptions turned off a broken dump becomes a discarded value. It keeps its place
        // in the list, so the dumps after it still match their shots.
        if (line == "}") dumps.push_back(json::parse(text, nullptr, false));
    }
    return dumps;
}

int differing(const tg::BitmapData& a, const tg::BitmapData& b)
{
    // Counts the unequal pixels of the area both pictures share; each comparison adds 0 or 1.
    int n = 0;
    for (int y = 0; y < a.height() && y < b.height(); ++y)
        for (int x = 0; x < a.width() && x < b.width(); ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
    return n;
}

// Sheets of six screens: a name column, then the screen in each language.
void writeSheets(const fs::path& dir, const std::vector<std::string>& names)
{
    // At this scale a screenshot of 576 by 1024 fills its cell of 216 by 384 exactly.
    constexpr double kScale = 0.375;
    constexpr int kCell = 216, kCellH = 384, kLabel = 170, kPad = 10, kPerSheet = 6;
    // The labels are drawn by the test itself, not by the game, so the fonts must be loaded before
    // the first text field.
    tg::Fonts::init(fs::path(TG_SOURCE_DIR) / "assets" / "fonts");
    for (std::size_t first = 0, sheet = 1; first < names.size(); first += kPerSheet, ++sheet) {
        // The last sheet is cut to what is left: 14 names give sheets of 6, 6 and 2 rows.
        const std::size_t rows = std::min<std::size_t>(kPerSheet, names.size() - first);
        // The width is 170 + 3 * 226 = 848, and a full sheet is 6 * 394 + 40 = 2404 high, the 40
        // being the band for the headings. The ground is opaque white.
        tg::BitmapData out(kLabel + 3 * (kCell + kPad), static_cast<int>(rows) * (kCellH + kPad) + 40, 0xFFFFFFFF);
        for (int c = 0; c < 3; ++c) {
            tg::TextField head(tg::TextFormat{"NanumGothic", 20, 0x333333}, kLangs[c]);
            // Puts the two letters about the middle of their column: for the second one x is 170 +
            // 226 + 108 - 10 = 494.
            out.draw(head, tg::Matrix{1, 0, 0, 1, double(kLabel + c * (kCell + kPad) + kCell / 2 - 10), 8});
        }
        for (std::size_t r = 0; r < rows; ++r) {
            const double top = 40 + double(r) * (kCellH + kPad);
            tg::TextField label(tg::TextFormat{"NanumGothic", 16, 0x333333}, names[first + r]);
            label.setWordWrap(true);
            // Narrower than the name column, so a long name wraps before it reaches the first
            // picture.
            label.setWidth(kLabel - 12);
            out.draw(label, tg::Matrix{1, 0, 0, 1, 6, top + 8});
            for (int c = 0; c < 3; ++c) {
                auto png = tg::BitmapData::loadPng(dir / kLangs[c] / (names[first + r] + ".png"));
                if (!png) continue;
                tg::Bitmap pic(png);
                out.draw(pic, tg::Matrix{kScale, 0, 0, kScale, double(kLabel + c * (kCell + kPad)), top});
            }
        }
        EXPECT_TRUE(out.savePng(dir / ("table-" + std::to_string(sheet) + ".png")));
    }
}

// The file names of every shot, in the table's order: NN-name.
std::vector<std::string> shotFiles()
{
    std::vector<std::string> names;
    // The number is taken before the name is added: sizes 0 to 8 give 01 to 09, size 9 gives 10.
    // It runs on from one game run to the next.
    for (const GameScript& run : runs())
        for (const Shot& s : run.shots) names.push_back((names.size() < 9 ? "0" : "") + std::to_string(names.size() + 1) + "-" + s.name);
    return names;
}

// Every run of the table in one language; what went wrong, or nothing.
std::string playLanguage(const fs::path& dir, const std::string& lang)
{
    const auto names = shotFiles();
    // The place of the current run's first shot in the whole table; i below counts within the run.
    std::size_t shot = 0;
    // Faults are gathered as text, so one bad run does not stop the others and the test can report
    // them all for the language.
    std::string problems;
    fs::create_directories(dir / lang);
    for (const GameScript& run : runs()) {
        // A new folder for each run, so no level, saved board or picture passes from one run to
        // the next.
        TempDir store;
        prepare(store / "s", run.prep);
        std::string script;
        for (std::size_t i = 0; i < run.shots.size(); ++i)
            script += run.shots[i].steps + "screenshot " + (dir / lang / (names[shot + i] + ".png")).string() + "\ndump -\n";
        const GameRun r = play(store / "s", script, lang);
        const std::string what = lang + " " + names[shot];
        // A refused picture is named on stderr; nothing else may be.
        std::string err;
        // Lines that name the refused text file are dropped, and whatever remains counts as a
        // fault even when the status is 0.
        std::istringstream lines(r.err);
        for (std::string line; std::getline(lines, line);)
            if (line.find("notes.png") == std::string::npos) err += line + "\n";
        if (r.status != 0 || !err.empty()) problems += what + ": status " + std::to_string(r.status) + ": " + err + "\n";
        const auto dumps = dumpsOf(r.out);
        // A game that stopped early prints fewer dumps. They can no longer be paired with shots by
        // position, so only the number is reported.
        if (dumps.size() != run.shots.size()) {
            problems += what + ": " + std::to_string(dumps.size()) + " dumps\n";
        } else {
            // The discarded test stands first, so a check is never given a dump that could not be
            // parsed.
            for (std::size_t i = 0; i < dumps.size(); ++i)
                if (dumps[i].is_discarded() || !run.shots[i].shows(dumps[i]))
                    problems += lang + " " + names[shot + i] + " shows the wrong state: " + dumps[i].dump() + "\n";
        }
        // Moves on by the shots planned, not the dumps received, so a failed run does not shift
        // the names of the next.
        shot += run.shots.size();
    }
    return problems;
}

TEST(ScreenTable, EveryScreenInEveryLanguage)
{
    // Declared out here so that the temporary folder lasts until the pictures have been compared
    // and the sheets written.
    std::optional<TempDir> temp;
    fs::path dir;
    // A variable that is set but empty counts as not set.
    if (const char* keep = std::getenv("TG_SCREEN_TABLE_DIR"); keep && *keep) {
        dir = keep;
    } else {
        temp.emplace();
        dir = temp->path();
    }
    // The table takes cells from this puzzle by index, so it must have loaded. Asking for it, the
    // big piece and the dropped pictures here also builds them before the threads start.
    ASSERT_FALSE(firstPuzzle().name.empty());
    ASSERT_GE(bigPiece().index, 0);
    (void)picture("cat.png");
    // The three languages run side by side: each its own games, stores and pictures.
    std::vector<std::future<std::string>> runsOf;
    for (const char* lang : kLangs) {
        // The async policy gives each language its own thread; without it the call could be put
        // off until get. The folder and the code are copied into the call.
        runsOf.push_back(std::async(std::launch::async, playLanguage, dir, std::string(lang)));
#ifdef TG_ONE_LANGUAGE
        // Leaves after Korean, the first in the list.
        break;
#endif
    }
    // Waits for the language to finish; an empty string means that nothing went wrong.
    for (auto& r : runsOf) EXPECT_EQ(r.get(), "");
#ifdef TG_ONE_LANGUAGE
    // With one language there is nothing to compare and the sheets would have empty columns.
    return;
#endif
    const auto names = shotFiles();
    // A screen with words looks different in each language.
    std::size_t at = 0;
    for (const GameScript& run : runs())
        for (const Shot& s : run.shots) {
            // The counter moves on before the check for words, because a skipped shot has a file
            // name too.
            const std::string file = names[at++] + ".png";
            if (!s.words) continue;
            auto ko = tg::BitmapData::loadPng(dir / "ko" / file);
            auto ja = tg::BitmapData::loadPng(dir / "ja" / file);
            auto en = tg::BitmapData::loadPng(dir / "en" / file);
            ASSERT_TRUE(ko && ja && en) << file;
            // The same picture would give 0; more than 200 unequal pixels are asked for, so a few
            // stray ones do not pass as translated text.
            EXPECT_GT(differing(*ko, *en), 200) << file << ": Korean and English look the same";
            EXPECT_GT(differing(*ja, *en), 200) << file << ": Japanese and English look the same";
            EXPECT_GT(differing(*ko, *ja), 200) << file << ": Korean and Japanese look the same";
        }
    // Comes last because it reads the files of all three languages.
    writeSheets(dir, names);
}

} // namespace
