// tg-soak: the store checks and the driver scripts behind tools/soak/soak.sh.
//
//   tg-soak state STORE_DIR ASSETS_DIR       what the store on disk holds, as one JSON line
//   tg-soak check BEFORE.json AFTER.json     the verdict on one kill: exit 0 when it is sound
//   tg-soak play STATE.json ASSETS_DIR SEED  scripted play: solves, saves, restarts, settings, page turns
//   tg-soak random ASSETS_DIR SEED EVENTS    random input (taps, strokes, keys, swipes, waits) from a random screen
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/catalogue.h"
#include "data/map_entry.h"
#include "data/progress.h"
#include "platform/bitmap.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A file that cannot be opened reads as an empty string, so callers see it as bad content and not
// as an error of its own.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// ------------------------------------------------------------------ the store

// Big pictures by name: their piece grid, and which pieces count as solved at
// once (those never raise the level).
struct BigTable {
    struct Picture {
        // Both stay 0 when the image cannot be loaded or the grid size is not positive.
        int cols = 0, rows = 0;
        std::set<int> atOnce;
    };
    std::map<std::string, Picture> byName;

    // Cuts each picture into squares of modeGrid pixels, numbered row by row from the top left,
    // and records which of them checkPossiblePuzzle accepts. piecesOf() numbers and tests its
    // pieces the same way, and the two must stay in step, because check() and Player compare
    // pieces by that number.
    explicit BigTable(const fs::path& assets)
    {
        for (const auto& e : tg::makeContainerBigDataPack()) {
            Picture p;
            const auto image = tg::BitmapData::loadPng(assets / "img" / e->fileName);
            if (image && e->modeGrid > 0) {
                p.cols = image->width() / e->modeGrid;
                p.rows = image->height() / e->modeGrid;
                for (int i = 0; i < p.cols * p.rows; ++i) {
                    // With 8 columns and a grid of 10, piece 19 is column 3, row 2, and its corner
                    // is at pixel (30, 20).
                    const int x0 = (i % p.cols) * e->modeGrid, y0 = (i / p.cols) * e->modeGrid;
                    if (tg::checkPossiblePuzzle(e->modeGrid, e->modeGrid,
                                                [&](int x, int y) { return image->getPixel32(x0 + x, y0 + y); }))
                        p.atOnce.insert(i);
                }
            }
            // Entered even without an image, so the name is still known, with no pieces marked as
            // solved at once.
            byName[e->uniqueMapName] = std::move(p);
        }
    }
    // "n_b_3_2_1" -> ("n_b_3", piece index), or an empty name.
    std::pair<std::string, int> pieceOf(const std::string& button) const
    {
        // Picture names contain underscores themselves, so the name is split from the right: in
        // "n_b_3_2_1" the last underscore precedes the row, the one before it precedes the column,
        // and the rest is the name. With 8 columns that is piece 1 * 8 + 2 = 10.
        const auto b = button.rfind('_');
        const auto a = b == std::string::npos || b == 0 ? std::string::npos : button.rfind('_', b - 1);
        if (a == std::string::npos) return {};
        const std::string name = button.substr(0, a);
        const auto it = byName.find(name);
        if (it == byName.end()) return {};
        // atoi stops at the underscore after the column, so the column needs no substring of its
        // own.
        const int col = std::atoi(button.c_str() + a + 1), row = std::atoi(button.c_str() + b + 1);
        return {name, row * it->second.cols + col};
    }
};

// Reads the store as the next start would find it (a hot journal left by a
// kill is rolled back on opening, as SQLite does for the game).
json storeState(const fs::path& storeDir, const fs::path& assets)
{
    // The answer for a store that does not exist yet. It has the same keys as a full one, so
    // check() and Player can read them without asking whether they are there.
    json s = {{"exists", false}, {"integrity", "ok"}, {"level", 0}, {"solved", json::array()},
              {"played", json::array()}, {"atOnce", json::array()}, {"saved", json::array()},
              {"savedBig", json::array()}, {"pageArr", std::vector<int>(10, 1)}, {"bigPage", 1}, {"reviewVisited", 0}};
    const fs::path file = storeDir / "Tumblegrid0718.sqlite";
    if (!fs::exists(file)) return s;
    s["exists"] = true;
    sqlite3* db = nullptr;
    // Opened for writing because rolling back a journal changes the file, but without the create
    // flag, so looking at a store never makes one.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        s["integrity"] = std::string("cannot open: ") + sqlite3_errmsg(db);
        // A failed open normally still hands back a handle, which has to be closed, and only after
        // its error message has been copied.
        sqlite3_close(db);
        return s;
    }
    std::map<std::string, json> kv;
    // Runs one query and calls row for each result row. A query that cannot be prepared is noted
    // in integrity and skipped, so the rest of the state is still collected. The statement is
    // finalized here because sqlite3_close refuses to close a database with statements open.
    const auto each = [&](const char* sql, auto&& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            s["integrity"] = std::string("cannot read: ") + sqlite3_errmsg(db);
            return;
        }
        while (sqlite3_step(st) == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
    };
    const auto text = [](sqlite3_stmt* st, int col) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        // SQLite returns a null pointer for NULL, which std::string must not be built from.
        return p ? std::string(p) : std::string();
    };
    std::string integrity;
    // SQLite answers with the single row "ok", or with a row for each problem found; the rows are
    // joined so the report shows them all.
    each("PRAGMA integrity_check", [&](sqlite3_stmt* st) { integrity += (integrity.empty() ? "" : "; ") + text(st, 0); });
    if (integrity != "ok") s["integrity"] = integrity;
    bool haveKv = false;
    // The table is looked for first, so a store without it reads as the defaults and not as a
    // failed query.
    each("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'kv'", [&](sqlite3_stmt*) { haveKv = true; });
    if (haveKv)
        each("SELECT key, value FROM kv", [&](sqlite3_stmt* st) {
            // The last argument turns exceptions off: bad text yields a discarded value, which is
            // reported under its key.
            json v = json::parse(text(st, 1), nullptr, false);
            if (v.is_discarded()) s["integrity"] = "the value of " + text(st, 0) + " is not JSON";
            kv[text(st, 0)] = std::move(v);
        });
    sqlite3_close(db);

    // A store that has not saved its settings yet counts as level 0 and page 1, through the
    // fallbacks below.
    const json setting = kv.count("sharedSetting") ? kv["sharedSetting"] : json::object();
    s["level"] = setting.value("levelCount", 0);
    s["reviewVisited"] = setting.value("reviewVisited", 0);
    if (setting.contains("pageArr")) s["pageArr"] = setting["pageArr"];
    s["bigPage"] = setting.value("BIGpage", 1);
    for (const auto& e : kv.count("containerDataPack") ? kv["containerDataPack"] : json::array())
        if (e.value("complete", false) == true) s["solved"].push_back(e["uniqueMapName"]);
    const BigTable table(assets);
    // Splits the solved pieces in two: those solved at once, which do not raise the level, and the
    // played ones, which do. check() needs them apart to account for the level. A piece of a
    // picture the table does not know counts as played. The entries read "name:index", the form
    // Piece::key() gives.
    for (const auto& e : kv.count("containerBigDataPack") ? kv["containerBigDataPack"] : json::array()) {
        const std::string name = e.value("uniqueMapName", "");
        const auto pic = table.byName.find(name);
        for (const auto& n : e.value("mapCompleteAlreadyNum", json::array())) {
            const int i = n.get<int>();
            const bool atOnce = pic != table.byName.end() && pic->second.atOnce.count(i);
            s[atOnce ? "atOnce" : "played"].push_back(name + ":" + std::to_string(i));
        }
    }
    // The boards keep the order they have in the store, since check() and Player take the last
    // five as the newest. Normal boards carry their cells so that Player can resume them; for
    // pieces the name is enough.
    for (const auto& b : kv.count("SLOT_ARRAY") ? kv["SLOT_ARRAY"] : json::array())
        s["saved"].push_back({{"name", b["uniqueMapName"]}, {"cells", b["dataArray"]}});
    for (const auto& b : kv.count("SLOT_BIG_ARRAY") ? kv["SLOT_BIG_ARRAY"] : json::array())
        s["savedBig"].push_back(b["uniqueMapName"]);
    return s;
}

// Puts a JSON list of strings in a form fit for lookups; a name listed twice counts once.
std::set<std::string> setOf(const json& list)
{
    std::set<std::string> out;
    for (const auto& v : list) out.insert(v.get<std::string>());
    return out;
}

// The kill loop's rules: the store reads whole; the level never falls; it
// rose by exactly the puzzles and played pieces newly marked solved; no solve
// is undone; and every saved board that survives a start (the newest five of
// each list) is still there unless its puzzle or piece is solved now.
int check(const json& before, const json& after, const fs::path& assets)
{
    // Problems are gathered instead of stopping at the first, so one verdict shows everything that
    // went wrong with a kill.
    json problems = json::array();
    if (after["integrity"] != "ok") problems.push_back("integrity: " + after["integrity"].get<std::string>());
    const int rise = after["level"].get<int>() - before["level"].get<int>();
    if (rise < 0) problems.push_back("the level fell by " + std::to_string(-rise));
    const auto solvedBefore = setOf(before["solved"]), solvedAfter = setOf(after["solved"]);
    const auto playedBefore = setOf(before["played"]), playedAfter = setOf(after["played"]);
    int newSolved = 0, newPlayed = 0;
    // count() is 0 or 1 for a set, so its negation adds 1 for a name that was not there before.
    for (const auto& n : solvedAfter) newSolved += !solvedBefore.count(n);
    for (const auto& n : playedAfter) newPlayed += !playedBefore.count(n);
    for (const auto& n : solvedBefore)
        if (!solvedAfter.count(n)) problems.push_back("the solve of " + n + " was undone");
    // Going from level 12 to 14 is right with one new puzzle and one new played piece. Pieces
    // solved at once are absent from both counts, so they may appear without a rise.
    if (rise != newSolved + newPlayed)
        problems.push_back("the level rose by " + std::to_string(rise) + " for " + std::to_string(newSolved) +
                           " puzzles and " + std::to_string(newPlayed) + " pieces");

    json lost = json::array();
    std::set<std::string> savedAfter;
    for (const auto& b : after["saved"]) savedAfter.insert(b["name"].get<std::string>());
    const json& saved = before["saved"];
    // With 7 boards saved, indexes 2 to 6 are checked. The size is compared before subtracting
    // because it is unsigned and would wrap below zero.
    for (std::size_t i = saved.size() > 5 ? saved.size() - 5 : 0; i < saved.size(); ++i) {
        const std::string n = saved[i]["name"];
        // Solving a puzzle uses up its saved board, so a missing board is a loss only while the
        // puzzle is unsolved.
        if (!savedAfter.count(n) && !solvedAfter.count(n)) lost.push_back(n);
    }
    const BigTable table(assets);
    const auto bigAfter = setOf(after["savedBig"]);
    const json& big = before["savedBig"];
    for (std::size_t i = big.size() > 5 ? big.size() - 5 : 0; i < big.size(); ++i) {
        const std::string n = big[i];
        // Saved boards are named by column and row, solved pieces by index, so the name is
        // converted before the two lists can be compared.
        const auto [pic, index] = table.pieceOf(n);
        const std::string piece = pic + ":" + std::to_string(index);
        if (!bigAfter.count(n) && !playedAfter.count(piece)) lost.push_back(n);
    }
    if (!lost.empty()) problems.push_back("saved boards lost: " + lost.dump());
    const json verdict = {{"ok", problems.empty()}, {"rise", rise}, {"newSolved", newSolved},
                          {"newPieces", newPlayed}, {"lostBoards", lost.size()}, {"problems", problems}};
    std::cout << verdict.dump() << '\n';
    // The exit status repeats the verdict, so a script need not parse the JSON; 1 is kept apart
    // from the 2 used for bad arguments or input.
    return problems.empty() ? 0 : 1;
}

// ------------------------------------------------------------------ scripts

struct Puzzle {
    std::string name;
    int category = 0, index = 0;  // index in its category's list
    // The area of the board, filled or not; solve() derives the time to draw the finished picture
    // from it.
    int cells = 0;
    std::vector<std::pair<int, int>> answer;  // filled (col, row)
};

// Cuts each puzzle's answer out of the shared sheet: a pixel that is not zero inside the entry's
// rectangle is a filled cell, with coordinates counted from the rectangle's corner. Without the
// sheet the list is empty, and Player then finds no puzzle to open.
std::vector<Puzzle> puzzlesOf(const fs::path& assets)
{
    std::vector<Puzzle> out;
    const auto sheet = tg::BitmapData::loadPng(assets / "img/thema.png");
    if (!sheet) return out;
    const auto cat = tg::parseCatalogue(readFile(assets / "xml/picross.xml"), 0, sheet->width(), sheet->height());
    const auto lists = tg::dataDivied(cat.entries);
    for (int k = 0; k < tg::kCategoryCount; ++k)
        for (std::size_t j = 0; j < lists[k].size(); ++j) {
            const auto& e = *lists[k][j];
            // j is the place within the category's own list; toPage() and open() work out the page
            // and the slot from it.
            Puzzle p{e.uniqueMapName, k, static_cast<int>(j), e.dataRectangle.width * e.dataRectangle.height, {}};
            for (int r = 0; r < e.dataRectangle.height; ++r)
                for (int c = 0; c < e.dataRectangle.width; ++c)
                    if (sheet->getPixel32(e.dataRectangle.x + c, e.dataRectangle.y + r) != 0) p.answer.emplace_back(c, r);
            out.push_back(std::move(p));
        }
    return out;
}

// Every piece of the big pictures, with its answer.
struct Piece {
    std::string picture;  // the picture's name
    int page = 0, index = 0, col = 0, row = 0, side = 0;
    bool atOnce = false;
    std::vector<std::pair<int, int>> answer;  // filled (col, row)
    // Two names for one piece, used by different lists: solved pieces go by key(), saved boards by
    // boardName(). In a picture 8 pieces wide, index 10 is "n_b_3:10" in the first and "n_b_3_2_1"
    // in the second.
    std::string key() const { return picture + ":" + std::to_string(index); }
    std::string boardName() const { return picture + "_" + std::to_string(col) + "_" + std::to_string(row); }
};

std::vector<Piece> piecesOf(const fs::path& assets)
{
    std::vector<Piece> out;
    const auto table = tg::makeContainerBigDataPack();
    for (std::size_t k = 0; k < table.size(); ++k) {
        const auto& e = *table[k];
        const auto image = tg::BitmapData::loadPng(assets / "img" / e.fileName);
        // A skipped picture still takes up its page number, because page comes from k and not from
        // the number of pictures loaded.
        if (!image || e.modeGrid <= 0) continue;
        const int g = e.modeGrid, cols = image->width() / g, rows = image->height() / g;
        for (int i = 0; i < cols * rows; ++i) {
            Piece p{e.uniqueMapName, static_cast<int>(k) + 1, i, i % cols, i / cols, g, false, {}};
            for (int y = 0; y < g; ++y)
                for (int x = 0; x < g; ++x)
                    if (image->getPixel32(p.col * g + x, p.row * g + y) != 0) p.answer.emplace_back(x, y);
            // The callback shifts the coordinates so that the test sees this piece as a board of
            // its own.
            p.atOnce = tg::checkPossiblePuzzle(g, g, [&](int x, int y) {
                return image->getPixel32(p.col * g + x, p.row * g + y);
            });
            out.push_back(std::move(p));
        }
    }
    return out;
}

// A stroke over each run of answer cells, row by row.
std::vector<std::string> strokesOf(const Piece& p)
{
    std::vector<std::string> out;
    std::set<std::pair<int, int>> filled(p.answer.begin(), p.answer.end());
    for (int r = 0; r < p.side; ++r)
        for (int c = 0; c < p.side; ++c) {
            if (!filled.count({c, r})) continue;
            int end = c;
            while (end + 1 < p.side && filled.count({end + 1, r})) ++end;
            // Filled columns 2, 3, 4 and 7 in row 5 give "stroke 2 5 4 5" and "stroke 7 5 7 5"; a
            // single cell is a stroke that ends where it starts.
            out.push_back("stroke " + std::to_string(c) + " " + std::to_string(r) + " " + std::to_string(end) + " " +
                          std::to_string(r));
            // The loop's own step then moves past the run, so no cell is stroked twice.
            c = end;
        }
    return out;
}

// Puzzles shown on one page of a category; they sit in slots m0 to m14.
constexpr int kPageSize = 15;

// Writes a driver script of scripted play, keeping a model of where the game
// is so every path it taps is showing.
class Player {
public:
    // Sets the model to what the state says the game will start with. The random generator depends
    // on the seed alone, so the same state, assets and seed repeat a script on the same standard
    // library.
    Player(const json& state, std::vector<Puzzle> puzzles, std::vector<Piece> pieces, std::uint64_t seed)
        : puzzles_(std::move(puzzles)), pieces_(std::move(pieces)), rng_(seed)
    {
        // Both kinds of solved piece go into one set, since neither may be picked again.
        for (const char* list : {"played", "atOnce"})
            for (const auto& n : state[list]) piecesSolved_.insert(n.get<std::string>());
        for (const auto& n : state["savedBig"]) savedBig_.insert(n.get<std::string>());
        bigPage_ = state.value("bigPage", 1);
        level_ = state["level"];
        reviewVisited_ = state["reviewVisited"].get<int>() != 0;
        for (const auto& n : state["solved"]) solved_.insert(n.get<std::string>());
        // The start keeps only the newest five saved boards.
        const json& saved = state["saved"];
        for (std::size_t i = saved.size() > 5 ? saved.size() - 5 : 0; i < saved.size(); ++i)
            savedCells_[saved[i]["name"]] = saved[i]["cells"];
        // Stops at the shorter of the two lists, so a short stored list leaves the remaining pages
        // at 1.
        for (std::size_t k = 0; k < pageArr_.size() && k < state["pageArr"].size(); ++k)
            pageArr_[k] = state["pageArr"][k].get<int>();
        // The category numbers index arrays of ten, so kCategoryCount must not exceed that.
        for (int k = 0; k < tg::kCategoryCount; ++k) categorySize_[k] = 0;
        for (const auto& p : puzzles_) ++categorySize_[p.category];
    }

    // Strings together random actions; each writes its own way there from wherever the last one
    // ended. Neither out_ nor the model is reset, so a Player is good for one script.
    std::string script(int actions)
    {
        // A click cuts short the intro movie of a first start, or a later start's cover.
        out_ << "wait 1\ntap 288 512\nwait 2\n";
        // At most two solves go into a script, which bounds how far the level can move in one run.
        int solves = 0;
        for (int i = 0; i < actions; ++i) {
            // A solve that is capped or finds nothing falls through to the tests below. With pick
            // 1 and two solves done, both solving branches are refused and pick < 6 leads to
            // pieceAtOnce().
            const int pick = uniform(0, 12);
            if (pick < 3 && solves < 2 && solve()) ++solves;
            else if (pick < 5 && solves < 2 && solvePiece()) ++solves;
            else if (pick < 6) pieceAtOnce();
            else if (pick < 8) (uniform(0, 1) ? saveSome() : savePiece());
            else if (pick < 9) restartOneSavedHere();
            else if (pick < 10) settings();
            else if (pick < 11) turnPages();
            else if (pick < 12) toBigPage(uniform(1, 20));
            else wait(uniform(1, 20) / 10.0);
        }
        return out_.str();
    }

private:
    // An open board is not among these: the actions that open one leave it again before they end,
    // and at_ meanwhile holds the list they return to.
    enum class At { Main, Mode, Categories, Pages, Sheet };

    // Both ends are included, and lo must not be above hi, so callers with a list make sure it is
    // not empty first.
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    void line(const std::string& s) { out_ << s << '\n'; }
    void wait(double s) { out_ << "wait " << s << '\n'; }

    // Ends after at most three steps: Pages, Categories, Mode, Main.
    void toMain()
    {
        while (at_ != At::Main) back();
    }
    // Never from the main screen, where back asks to leave the game.
    void back()
    {
        line("key back");
        wait(0.6);
        // Pages lead to the categories and the mode screen to the main one; the categories and the
        // sheet both lead to the mode screen.
        at_ = at_ == At::Pages ? At::Categories : at_ == At::Mode ? At::Main : At::Mode;
    }
    void toMode()
    {
        // The order matters: coming from Pages, this step lands on Categories, and the next line
        // takes the second step back.
        if (at_ == At::Pages) back();
        if (at_ == At::Categories || at_ == At::Sheet) back();
        if (at_ == At::Main) {
            line("tap mainScean.startBtn");
            wait(0.6);
            at_ = At::Mode;
        }
    }
    // From a page of puzzles this goes back to the mode screen and in again, because toMode() is
    // the common way round.
    void toCategories()
    {
        if (at_ == At::Categories) return;
        toMode();
        line("tap select_SCEAN.normalBtn");
        wait(0.6);
        at_ = At::Categories;
    }
    // To a page of the big-picture sheet; each turn is stored.
    void toBigPage(int page)
    {
        if (at_ != At::Sheet) {
            toMode();
            line("tap select_SCEAN.BigBtn");
            wait(0.6);
            at_ = At::Sheet;
        }
        // The stored page comes from the state file and may lie outside the range; the swipes are
        // counted from the clamped value.
        bigPage_ = std::clamp(bigPage_, 1, 20);
        // The comma keeps the wait inside the loop, so the game gets 0.1 s after each swipe. From
        // page 3 to 5 that is two swipes.
        for (; bigPage_ < page; ++bigPage_) line("swipe left"), wait(0.1);
        for (; bigPage_ > page; --bigPage_) line("swipe right"), wait(0.1);
    }
    // To the page of a category that shows `index`; each turn is stored.
    void toPage(int category, int index)
    {
        if (at_ != At::Pages || category_ != category) {
            toCategories();
            line("tap SMALL_LIST_SCEAN.list" + std::to_string(category));
            wait(0.6);
            at_ = At::Pages;
            category_ = category;
        }
        // Rounds up: 31 puzzles make (31 + 14) / 15 = 3 pages, and an empty category still has
        // one.
        const int pages = std::max(1, (categorySize_[category] + kPageSize - 1) / kPageSize);
        // A reference, so the swipes below update the remembered page and a later visit to this
        // category starts counting from the right one.
        int& page = pageArr_[category];
        page = std::clamp(page, 1, pages);
        // Index 17 is on page 2, and open() then taps slot 17 % 15 = 2.
        const int target = index / kPageSize + 1;
        for (; page < target; ++page) line("swipe left"), wait(0.1);
        for (; page > target; --page) line("swipe right"), wait(0.1);
    }
    // The tip pages come with a puzzle opened at levels 0 and 25.
    void closeTips()
    {
        // This looks at the level the puzzle is opened with, so callers must raise level_ only
        // after opening.
        if (level_ == 0 || level_ == 25) {
            line("tap tipMc.skipbtn");
            wait(0.1);
        }
    }
    // Opens a puzzle from its page.
    void open(const Puzzle& p)
    {
        toPage(p.category, p.index);
        line("tap Detail_LIST_SCEAN.m" + std::to_string(p.index % kPageSize));
        wait(0.3);
        closeTips();
    }
    // Taps a piece on its page of the sheet, by its index.
    void tapPiece(const Piece& p)
    {
        toBigPage(p.page);
        line("tap BIT_DETAIL_LIST_SCEAN." + std::to_string(p.index));
        wait(0.3);
    }
    // An unsolved piece without a saved board (a resumed board's cells are not known here).
    const Piece* pickPiece(bool atOnce)
    {
        std::vector<const Piece*> from;
        for (const auto& p : pieces_)
            if (p.atOnce == atOnce && !piecesSolved_.count(p.key()) && !savedBig_.count(p.boardName()))
                from.push_back(&p);
        if (from.empty()) return nullptr;
        // The pointer stays valid because pieces_ is not changed after construction.
        return from[static_cast<std::size_t>(uniform(0, int(from.size()) - 1))];
    }
    // After a result: the notice or the review prompt it brings, then back to the list.
    void leaveResult(double drawing)
    {
        // The pause, the fade, the picture drawn (cell by cell at 60 a second up to 12 a side), the report.
        wait(2.2 + drawing);
        // level_ must already include the solve, since the notice belongs to the level just
        // reached. A tap here without a notice would land on something else.
        if (tg::newHamsterForLevel(level_) > 0) line("tap viewcat.okBtn"), wait(0.3);
        if (level_ == 150 && !reviewVisited_) line("tap replayMc.noBtn"), wait(0.3);
        line("tap backMenuBtn");
        wait(0.6);
    }
    // Answer cells not yet filled on the board it resumes.
    std::vector<std::pair<int, int>> toFill(const Puzzle& p)
    {
        std::vector<std::pair<int, int>> out;
        const auto saved = savedCells_.find(p.name);
        for (const auto& [c, r] : p.answer) {
            // Saved grids are indexed by row first, while answers are (column, row). The size
            // tests come first because a grid kept by saveSome() can have short or missing rows; a
            // cell outside it counts as not filled.
            const bool filled = saved != savedCells_.end() && r < int(saved->second.size()) &&
                                c < int(saved->second[r].size()) && saved->second[r][c] == "S";
            if (!filled) out.emplace_back(c, r);
        }
        return out;
    }
    // Chooses among the puzzles with a saved board if asked to and there are some, otherwise among
    // the fresh ones, and falls back to the saved ones when no fresh one is left. Null means
    // nothing can be played. Puzzles with an empty answer are passed over, as there would be no
    // cell to fill.
    const Puzzle* pickUnsolved(bool preferSaved)
    {
        std::vector<const Puzzle*> open, saved;
        for (const auto& p : puzzles_)
            if (!solved_.count(p.name) && !p.answer.empty()) (savedCells_.count(p.name) ? saved : open).push_back(&p);
        auto& from = preferSaved && !saved.empty() ? saved : open.empty() ? saved : open;
        if (from.empty()) return nullptr;
        return from[static_cast<std::size_t>(uniform(0, int(from.size()) - 1))];
    }
    void cells(const std::vector<std::pair<int, int>>& list)
    {
        for (const auto& [c, r] : list) line("cell " + std::to_string(c) + " " + std::to_string(r));
    }

    // Fills only the answer cells missing from the board, so a resumed puzzle is finished and not
    // toggled. The model is brought up to date before leaveResult(), which depends on the new
    // level. Returns false, with nothing written, when no puzzle is left.
    bool solve()
    {
        const Puzzle* p = pickUnsolved(uniform(0, 1) == 1);
        if (!p) return false;
        open(*p);
        cells(toFill(*p));
        solved_.insert(p->name);
        savedCells_.erase(p->name);
        savedHere_.erase(p->name);
        ++level_;
        // A board of 10 by 10 adds 100 / 60, about 1.7 s, to the fixed wait.
        leaveResult(p->cells / 60.0);
        return true;
    }
    bool solvePiece()
    {
        const Piece* p = pickPiece(false);
        if (!p) return false;
        tapPiece(*p);
        closeTips();
        // The strokes cover the whole answer, which is right only for an empty board; pickPiece()
        // leaves out pieces with a saved one.
        for (const auto& s : strokesOf(*p)) line(s);
        piecesSolved_.insert(p->key());
        ++level_;
        leaveResult(p->side <= 12 ? p->side * p->side / 60.0 : 0);
        return true;
    }
    // The tap alone solves such a piece: no board opens and the level stays, so there is no result
    // to leave and the sheet is still showing.
    void pieceAtOnce()
    {
        if (const Piece* p = pickPiece(true)) {
            tapPiece(*p);
            piecesSolved_.insert(p->key());
        }
    }
    // Back on an open board brings up the pause dialog. Saving there returns to the list the board
    // was opened from, so at_ needs no change.
    void saveFromPause()
    {
        line("key back");
        wait(0.6);
        line("tap popMc.saveBtn");
        wait(0.6);
    }
    // Some of a piece's runs, then saved from the pause dialog.
    void savePiece()
    {
        const Piece* p = pickPiece(false);
        if (!p) return;
        auto runs = strokesOf(*p);
        // At least two runs are needed, so that one or more can be drawn and one or more left out;
        // a finished piece would bring up its result instead of the pause.
        if (runs.size() < 2) return;
        runs.resize(static_cast<std::size_t>(uniform(1, int(runs.size()) - 1)));
        tapPiece(*p);
        closeTips();
        for (const auto& s : runs) line(s);
        saveFromPause();
        // From now on pickPiece() avoids this piece, whose board is no longer empty.
        savedBig_.insert(p->boardName());
    }
    void saveSome()
    {
        const Puzzle* p = pickUnsolved(false);
        if (!p) return;
        auto fill = toFill(*p);
        // As with the runs of a piece, one cell is filled and one left open at the least.
        if (fill.size() < 2) return;
        fill.resize(static_cast<std::size_t>(uniform(1, int(fill.size()) - 1)));
        open(*p);
        cells(fill);
        saveFromPause();
        // The model only needs to know which answer cells are filled.
        auto& grid = savedCells_[p->name];
        // A name seen for the first time gives a null value, which becomes an empty grid; a board
        // already saved keeps its cells and gains the new ones.
        if (!grid.is_array()) grid = json::array();
        // Rows and columns are padded as needed: for cell (3, 1) in an empty grid, two rows are
        // added, row 1 gets four "N", and the last of them turns to "S".
        for (const auto& [c, r] : fill) {
            while (int(grid.size()) <= r) grid.push_back(json::array());
            while (int(grid[r].size()) <= c) grid[r].push_back("N");
            grid[r][c] = "S";
        }
        savedHere_.insert(p->name);
    }
    // Only boards saved in this same run are restarted, so a board missing
    // after a kill is always a lost one.
    void restartOneSavedHere()
    {
        if (savedHere_.empty()) return;
        // A copy, because erasing the name from the set below would destroy the string a reference
        // pointed to.
        const std::string name = *savedHere_.begin();
        // The names in savedHere_ come from puzzles_, so the search succeeds.
        const auto it = std::find_if(puzzles_.begin(), puzzles_.end(), [&](const Puzzle& p) { return p.name == name; });
        open(*it);
        line("key back");
        wait(0.6);
        // Restarting empties the board; the second pause then leaves through the list button
        // without saving, so the model forgets the board altogether.
        line("tap popMc.reGameBtn");
        wait(0.6);
        if (level_ == 0 || level_ == 25) line("tap tipMc.skipbtn"), wait(0.1);
        line("key back");
        wait(0.6);
        line("tap popMc.listBtn");
        wait(0.6);
        savedHere_.erase(name);
        savedCells_.erase(name);
    }
    void settings()
    {
        // The settings button is on the main screen, and closing the dialog leaves the game there,
        // so at_ stays right.
        toMain();
        line("tap mainScean.settingMc");
        wait(0.3);
        // Each switch is tapped with a chance of one in three; the resulting settings are not
        // tracked, as no later step depends on them.
        for (const char* s : {"SetMc.autoCheckBtn", "SetMc.autoFillBtn", "SetMc.bgmBtn", "SetMc.effectSoundBtn"})
            if (uniform(0, 2) == 0) line(std::string("tap ") + s), wait(0.2);
        line("tap SetMc.exitSetBtn");
        wait(0.3);
    }
    void turnPages()
    {
        const int k = uniform(0, tg::kCategoryCount - 1);
        // An empty category would make the range below run from 0 to -1.
        if (categorySize_[k] == 0) return;
        toPage(k, uniform(0, categorySize_[k] - 1));
    }

    std::vector<Puzzle> puzzles_;
    std::vector<Piece> pieces_;
    std::mt19937_64 rng_;
    std::ostringstream out_;
    // Has to change together with any line that changes the screen, or the paths tapped afterwards
    // would not be showing.
    At at_ = At::Main;
    int category_ = -1;
    int level_ = 0;
    bool reviewVisited_ = false;
    std::set<std::string> solved_;
    std::map<std::string, json> savedCells_;
    // Names here are also in savedCells_; solving or restarting a puzzle removes it from both.
    std::set<std::string> savedHere_;
    std::array<int, 10> pageArr_{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, 10> categorySize_{};
    std::set<std::string> piecesSolved_;  // "picture:index"
    std::set<std::string> savedBig_;      // the pieces' board names
    int bigPage_ = 1;
};

// Where a random script starts. Each way in is a few taps from the main
// screen (a piece of the sheet's stored page may be solved already: that
// script stops at its tap, which the soak counts apart).
const std::vector<std::string>& startingScreens()
{
    // The marks {c}, {m} and {p} stand for a category, a puzzle slot and a piece, and
    // randomScript() fills them in. The empty entry stays on the main screen.
    static const std::vector<std::string> screens = {
        "",
        "tap mainScean.startBtn\nwait 0.6\n",
        "tap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.normalBtn\nwait 0.6\n",
        "tap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.normalBtn\nwait 0.6\ntap SMALL_LIST_SCEAN.list{c}\nwait 0.6\n",
        "tap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.normalBtn\nwait 0.6\ntap SMALL_LIST_SCEAN.list{c}\nwait "
        "0.6\ntap Detail_LIST_SCEAN.m{m}\nwait 0.3\n",
        "tap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.BigBtn\nwait 0.6\n",  // the big-picture sheet
        "tap mainScean.startBtn\nwait 0.6\ntap select_SCEAN.BigBtn\nwait 0.6\ntap BIT_DETAIL_LIST_SCEAN.{p}\nwait 0.3\n",
        "tap mainScean.settingMc\nwait 0.3\n",
        "tap mainScean.collectBtn\nwait 0.5\n",
        "tap mainScean.howBtn\nwait 0.5\n",
        "tap mainScean.introBtn\nwait 0.3\n",
    };
    return screens;
}

// Builds the whole script from the seed: a start screen, then the given number of events. It keeps
// no model of the game, so taps may hit anything or nothing.
std::string randomScript(std::uint64_t seed, int events)
{
    std::mt19937_64 rng(seed);
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto coord = [&](int lo, int hi) { return std::to_string(uniform(lo, hi)); };
    std::string start = startingScreens()[static_cast<std::size_t>(uniform(0, int(startingScreens().size()) - 1))];
    // All three numbers are drawn even if the chosen start uses none of them, so the choice of
    // screen does not change how many draws come before the events.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{c}", std::to_string(uniform(0, 9))},
                                     {"{m}", std::to_string(uniform(0, 14))},
                                     {"{p}", std::to_string(uniform(0, 63))}})
        if (const auto at = start.find(key); at != std::string::npos) start.replace(at, key.size(), value);
    std::ostringstream out;
    out << "wait 1\ntap 288 512\nwait 2\n" << start;
    static const char* keys[] = {"back", "left", "right", "up", "down", "space", "enter", "escape"};
    for (int i = 0; i < events; ++i) {
        // Of ten equal chances, taps get three, strokes and keys two each, and swipes, longer
        // waits and short pauses one each.
        switch (uniform(0, 9)) {
        case 0: case 1: case 2: out << "tap " << coord(0, 575) << ' ' << coord(0, 1023) << '\n'; break;
        case 3: case 4: {  // a stroke, mostly over where the board lies
            out << "down " << coord(40, 540) << ' ' << coord(300, 900) << '\n';
            // A stroke has 1 to 12 moves; they may leave the area it began in, so drags off the
            // board are tried too.
            for (int n = uniform(1, 12); n > 0; --n) out << "move " << coord(0, 575) << ' ' << coord(250, 950) << '\n';
            out << "up " << coord(0, 575) << ' ' << coord(250, 950) << '\n';
            break;
        }
        case 5: case 6: out << "key " << keys[uniform(0, 7)] << '\n'; break;
        case 7: out << "swipe " << (uniform(0, 1) ? "left" : "right") << '\n'; break;
        case 8: out << "wait " << uniform(1, 30) / 10.0 << '\n'; break;
        default: out << "wait 0.05\n"; break;
        }
    }
    out << "dump -\n";
    return out.str();
}

int usage()
{
    std::fputs("usage: tg-soak state STORE_DIR ASSETS_DIR | check BEFORE.json AFTER.json ASSETS_DIR\n"
               "       | play STATE.json ASSETS_DIR SEED | random SEED EVENTS\n",
               stderr);
    return 2;
}

// Ends the program with status 2 on bad input, so a missing or damaged file is not taken for an
// unsound kill, which gives 1.
json readJson(const fs::path& p)
{
    json j = json::parse(readFile(p), nullptr, false);
    if (j.is_discarded()) {
        std::fprintf(stderr, "tg-soak: %s is not JSON\n", p.c_str());
        std::exit(2);
    }
    return j;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 3 && a[0] == "state") {
        std::cout << storeState(a[1], a[2]).dump() << '\n';
        return 0;
    }
    if (a.size() == 4 && a[0] == "check") return check(readJson(a[1]), readJson(a[2]), a[3]);
    if (a.size() == 4 && a[0] == "play") {
        // The pictures are loaded afresh for each run, and the script is limited to six actions.
        Player player(readJson(a[1]), puzzlesOf(a[2]), piecesOf(a[2]), std::stoull(a[3]));
        std::cout << player.script(6);
        return 0;
    }
    if (a.size() == 3 && a[0] == "random") {
        std::cout << randomScript(std::stoull(a[1]), std::stoi(a[2]));
        return 0;
    }
    return usage();
}
