// puzzlegen: builds the small-puzzle catalogue and the puzzle sheet.
//
// Inputs: hand-drawn puzzles (hand.txt), and the picks (picks.txt):
// a category, a size, a picture from one of the pinned artwork sets and its
// three hand-edited titles. Each picture is rendered, reduced to cells,
// judged by the recognisability gate and repaired into a fair puzzle by the
// content library (src/content); this file only renders, chooses and writes.
// Output is deterministic.
#include "cairo_ptr.h"
#include "content/answer.h"
#include "content/gate.h"
#include "content/reduce.h"
#include "content/repair.h"
#include "puzzle_io.h"
#include "solver/solver.h"

#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace tg;
using solver::Grid;

namespace {

// Turns two text lists into one packed picture and an XML index of it. main fills these paths and
// hands them to run, which reads both lists, stops if a drawing fails checkHand, and lets worker
// threads turn each Pick into a Candidate through Artwork::svg, render and the content library.
// Both sources end as Puzzle values, which run orders by category and size, checks once more and
// thins of near twins before layout gives them rectangles. From there the puzzle list and the
// rectangle list are matched by index, so neither may be reordered alone.
struct Options {
    std::string npm, picks, hand, outXml, outSheet, reportPath;
    int jobs = 4;
};

// The npos test comes first because a blank string has no first or last character to measure from.
// Such a line becomes "", which readHand takes as the end of a block and readPicks skips.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Empty pieces in the middle are kept, but getline yields nothing after a final separator: "a,,c"
// gives three pieces and "a,b," only two. The callers' check for exactly three titles therefore
// also refuses a line whose last title is missing.
std::vector<std::string> splitOn(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, sep)) out.push_back(part);
    return out;
}

std::vector<std::string> splitWs(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string w;
    while (ss >> w) out.push_back(w);
    return out;
}

// The lead byte gives the length and its own payload bits, and each following byte adds six more.
// For e2 9d a4 the length is 3 and cp goes 0x2, 0x9d, 0x2764. The test against s.size() keeps a
// sequence cut off at the end of the string from reading past it.
std::vector<uint32_t> utf8Codepoints(const std::string& s) {
    std::vector<uint32_t> cps;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1f : n == 3 ? c & 0x0f : c & 0x07;
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
        cps.push_back(cp);
        i += n;
    }
    return cps;
}

// Lower-case hex without padding, joined by '-', is how Artwork::svg looks up an emoji file: code
// points 1f468, 200d and 1f33e give "1f468-200d-1f33e".
std::string hexName(const std::vector<uint32_t>& cps) {
    std::string s;
    char buf[16];
    for (uint32_t cp : cps) {
        std::snprintf(buf, sizeof buf, "%x", cp);
        if (!s.empty()) s += '-';
        s += buf;
    }
    return s;
}

// The alpha byte is forced to ff, so "#ffd23f" becomes 0xffffd23f and even black is not 0. That
// matters because 0 means an empty cell in Puzzle::colours and "not given" in Pick::ink.
uint32_t parseColour(const std::string& s) {
    std::string h = !s.empty() && s[0] == '#' ? s.substr(1) : s;
    return 0xff000000u | uint32_t(std::stoul(h, nullptr, 16));
}

// Working character by character means the '&' of an entity just added is not escaped again. The
// apostrophe needs no entity because run puts the text in a double-quoted attribute.
std::string xmlEscape(const std::string& s) {
    std::string o;
    for (char c : s) {
        switch (c) {
            case '&': o += "&amp;"; break;
            case '<': o += "&lt;"; break;
            case '>': o += "&gt;"; break;
            case '"': o += "&quot;"; break;
            default: o += c;
        }
    }
    return o;
}

// ---------- puzzles ----------

struct Puzzle {
    std::string category;
    int size = 0;
    std::string titles[3];          // ko, ja, en
    std::vector<uint32_t> colours;  // ARGB per cell, 0 empty
    std::string source;             // for the report
    std::string note;
    double difficulty = 0;
    // Set while the puzzle is built and then measured again in run from the final cells; the
    // closing summary takes its medians from that second value.
    int passes = 0;
    int line = 0;                   // where it was written, for messages
};

// The answer is derived from the colours, row by row, with any nonzero colour counting as filled.
// px must not hold more than size * size entries, since the index is not checked against the grid.
Grid gridOfColours(int size, const std::vector<uint32_t>& px) {
    Grid g(size, size);
    for (size_t i = 0; i < px.size(); ++i) g.cells[i] = px[i] != 0;
    return g;
}

// ---------- hand-drawn ----------
// Blocks separated by blank lines:
//   m1 병아리,ひよこ,Chick
//   Y=#ffd23f K=#3b2a20
//   .YY..   (5, 10, 15 or 20 rows of as many cells; '.' empty, letters
//            from the palette line)
bool readHand(const std::string& path, std::vector<Puzzle>& out, std::string& err) {
    std::ifstream in(path);
    if (!in) {
        err = "cannot read " + path;
        return false;
    }
    const std::string file = path.substr(path.find_last_of('/') + 1);
    std::vector<std::string> block;
    int lineNo = 0, blockStart = 0;
    // Turns the collected lines into one Puzzle and empties the block for the next. An empty block
    // is a success, so several blank lines in a row do no harm.
    auto flush = [&]() -> bool {
        if (block.empty()) return true;
        auto where = [&](int k) { return path + ":" + std::to_string(blockStart + k) + ": "; };
        // The first row's length sets the size, and the line count must agree with it: a 10x10
        // puzzle is 12 lines, header and palette included. With fewer than three lines there is no
        // row to measure, so size stays 0 and the block is refused.
        const int size = block.size() > 2 ? int(block[2].size()) : 0;
        if ((size != 5 && size != 10 && size != 15 && size != 20) || int(block.size()) != 2 + size) {
            err = where(0) + "a puzzle is a header, a palette and 5, 10, 15 or 20 rows of as many cells";
            return false;
        }
        Puzzle p;
        p.size = size;
        p.line = blockStart;
        size_t sp = block[0].find(' ');
        p.category = block[0].substr(0, sp);
        std::vector<std::string> t = splitOn(sp == std::string::npos ? "" : block[0].substr(sp + 1), ',');
        if (t.size() != 3) {
            err = where(0) + "three titles, Korean,Japanese,English";
            return false;
        }
        for (int i = 0; i < 3; ++i) p.titles[i] = trim(t[size_t(i)]);
        std::map<char, uint32_t> pal;
        for (const std::string& e : splitWs(block[1])) {
            if (e.size() < 3 || e[1] != '=') {
                err = where(1) + "palette entries look like Y=#ffd23f";
                return false;
            }
            pal[e[0]] = parseColour(e.substr(2));
        }
        for (int r = 0; r < size; ++r) {
            const std::string& row = block[size_t(2 + r)];
            if (int(row.size()) != size) {
                err = where(2 + r) + "rows are " + std::to_string(size) + " cells";
                return false;
            }
            for (char c : row) {
                // count is asked before pal[c] is used below, because operator[] on a map would
                // add a missing letter with colour 0 and the cell would pass as empty.
                if (c != '.' && !pal.count(c)) {
                    err = where(2 + r) + "colour letter not in palette";
                    return false;
                }
                p.colours.push_back(c == '.' ? 0 : pal[c]);
            }
        }
        p.source = file + ":" + std::to_string(blockStart);
        out.push_back(std::move(p));
        block.clear();
        return true;
    };
    std::string line;
    while (std::getline(in, line)) {
        ++lineNo;
        line = trim(line);
        if (!line.empty() && line[0] == '#') continue;
        if (line.empty()) {
            if (!flush()) return false;
            continue;
        }
        // Remembers the line of the header, so where(k) can name the k-th line of the block in a
        // message.
        if (block.empty()) blockStart = lineNo;
        block.push_back(line);
    }
    // The last block may end with the file instead of a blank line, so it is handled here.
    return flush();
}

// A drawing ships exactly as drawn, so it must already be a fair puzzle and,
// from 10x10 up, pass the gate (its subject is the drawing itself). When it
// is not line-solvable the message shows the cells a repair would change.
bool checkHand(Puzzle& p, std::string& err) {
    const Grid g = gridOfColours(p.size, p.colours);
    const solver::Report r = solver::analyse(g);
    const std::string where = p.source + " (" + p.titles[2] + "): ";
    if (r.verdict != solver::Verdict::Unique || !r.lineSolvable) {
        err = where + "not unique and line-solvable";
        // The repair works on a copy. It is used only to suggest changes in the message, and the
        // drawing is refused either way.
        Grid fixed = g;
        const content::Repair rep = content::repair(fixed, {}, content::repairBudget(p.size));
        if (rep.ok) {
            err += "; it would be with these cells changed (column,row from 1):";
            // Flips are row-by-row cell indices. In a 10x10 puzzle, 23 is printed as 4,3: 23 % 10
            // + 1 is the column and 23 / 10 + 1 the row.
            for (int i : rep.flips) err += " " + std::to_string(i % p.size + 1) + "," + std::to_string(i / p.size + 1);
            err += "\n";
            for (int y = 0; y < p.size; ++y) {
                err += "    ";
                for (int x = 0; x < p.size; ++x) {
                    const bool flipped = std::find(rep.flips.begin(), rep.flips.end(), y * p.size + x) != rep.flips.end();
                    // The sketch shows the repaired grid: '+' is a cell the repair filled, '-' one
                    // it emptied, while '#' and '.' are cells it left alone.
                    err += fixed.at(x, y) ? (flipped ? '+' : '#') : (flipped ? '-' : '.');
                }
                err += "\n";
            }
        }
        return false;
    }
    // The gate reads a grid together with the cells of a picture. A drawing has no separate
    // picture, so one is made from the drawing itself: filled cells have full coverage and class
    // 0, empty ones no coverage and class -1.
    content::Cells drawn;
    drawn.size = p.size;
    for (uint8_t v : g.cells) drawn.coverage.push_back(v ? 1.0 : 0.0), drawn.paletteClass.push_back(v ? 0 : -1);
    const content::Reading reading = content::read(g, drawn);
    // A 5x5 skips the gate, but its reading is still needed for the fill percentage in the note.
    if (p.size >= 10) {
        const std::string why = content::gate(reading);
        if (!why.empty()) {
            err = where + why;
            return false;
        }
    }
    p.difficulty = r.difficulty;
    solver::LineState st;
    content::unknownAfterLineSolve(g, st);
    p.passes = st.passes;
    char note[96];
    std::snprintf(note, sizeof note, "drawn by hand, %.0f%% filled, %d passes", 100.0 * reading.fill, p.passes);
    p.note = note;
    return true;
}

// ---------- picks ----------

struct Pick {
    std::string category;
    int size = 0;
    std::string set, name;  // artwork set (tw, mdi, gi, fe) and the picture's name in it
    std::string titles[3];
    std::string drop = "auto";  // twemoji colours left empty: auto | none | #rrggbb[,#rrggbb]
    double cut = 0;             // fixed coverage threshold; 0 tries several
    uint32_t ink = 0;           // colour of a one-colour picture; 0: the category's
    bool lumpReads = false;     // lump=ok: the outline alone is the picture (a heart)
    bool flip = false;          // flip=x: mirrored left to right (faces the other way)
    int line = 0;
};

bool readPicks(const std::string& path, std::vector<Pick>& out, std::string& err) {
    std::ifstream in(path);
    if (!in) {
        err = "cannot read " + path;
        return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        auto fail = [&](const std::string& why) {
            err = path + ":" + std::to_string(n) + ": " + why;
            return false;
        };
        // A comment after the data needs a space before its '#'. This is what lets "ink=#3b2a20"
        // or "drop=#ffffff,#000000" through uncut, as the '#' there follows '=' or ','.
        size_t hash = line.find(" #");
        if (hash != std::string::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> w = splitWs(line);
        if (w.size() < 4) return fail("expected CATEGORY SIZE SET:NAME KO|JA|EN [options]");
        Pick p;
        p.category = w[0];
        // atoi gives 0 for text that is not a number, which the size check at the end of the loop
        // body then refuses.
        p.size = std::atoi(w[1].c_str());
        size_t colon = w[2].find(':');
        if (colon == std::string::npos) return fail("the picture is SET:NAME (tw, mdi, gi or fe)");
        p.set = w[2].substr(0, colon);
        p.name = w[2].substr(colon + 1);
        if (p.set != "tw" && p.set != "mdi" && p.set != "gi" && p.set != "fe") return fail("unknown set " + p.set);
        std::vector<std::string> t = splitOn(w[3], '|');
        if (t.size() != 3) return fail("titles are KO|JA|EN with _ for a space");
        for (int i = 0; i < 3; ++i) {
            // Fields are split at white space, so a title has to carry its spaces as '_' until
            // this point. Commas are refused just below because run joins the three titles with
            // commas in one attribute.
            std::replace(t[size_t(i)].begin(), t[size_t(i)].end(), '_', ' ');
            p.titles[i] = trim(t[size_t(i)]);
            if (p.titles[i].empty() || p.titles[i].find(',') != std::string::npos)
                return fail("a title is not empty and holds no comma");
        }
        p.line = n;
        for (size_t i = 4; i < w.size(); ++i) {
            // rfind with start position 0 can match only at the beginning, so it serves as a
            // "starts with" test. A later option of the same kind replaces an earlier one.
            if (w[i].rfind("drop=", 0) == 0) p.drop = w[i].substr(5);
            else if (w[i].rfind("cut=", 0) == 0) p.cut = std::atof(w[i].c_str() + 4);
            else if (w[i].rfind("ink=", 0) == 0) p.ink = parseColour(w[i].substr(4));
            else if (w[i] == "lump=ok") p.lumpReads = true;
            else if (w[i] == "flip=x") p.flip = true;
            else return fail("unknown option " + w[i]);
        }
        if (p.size != 10 && p.size != 15 && p.size != 20) return fail("pictures are 10, 15 or 20 cells");
        out.push_back(p);
    }
    return true;
}

// ---------- artwork ----------

// One-colour icon sets in Iconify's JSON form: each icon is the body of an
// SVG drawn on a fixed canvas.
struct IconSet {
    nlohmann::json icons, aliases;
    int width = 24, height = 24;

    bool load(const std::string& path, std::string& err) {
        std::ifstream f(path);
        if (!f) {
            err = "cannot read " + path;
            return false;
        }
        nlohmann::json j = nlohmann::json::parse(f);
        icons = j["icons"];
        aliases = j.value("aliases", nlohmann::json::object());
        width = j.value("width", 24);
        height = j.value("height", 24);
        return true;
    }

    // The whole SVG document of an icon, or "" when the set lacks it.
    std::string svg(std::string name) const {
        // Counts mirrorings by parity: an alias that flips an icon which is itself flipped leaves
        // it the right way round.
        bool hflip = false;
        // An alias may point to another alias, so the name is followed up to four steps. The limit
        // also ends the walk when aliases form a loop; a name still not found among the icons then
        // gives "".
        for (int hops = 0; hops < 4 && !icons.contains(name) && aliases.contains(name); ++hops) {
            const auto& a = aliases[name];
            hflip ^= a.value("hFlip", false);
            name = a["parent"].get<std::string>();
        }
        if (!icons.contains(name)) return "";
        const auto& ic = icons[name];
        const int w = ic.value("width", width), h = ic.value("height", height);
        hflip ^= ic.value("hFlip", false);
        std::string body = ic["body"].get<std::string>();
        // Mirrors within the canvas: scaling by -1 sends x to -x and the shift brings it back, so
        // on a canvas 24 wide x = 3 lands at 21. The width must be the icon's own, which may
        // differ from the set's default.
        if (hflip) body = "<g transform=\"translate(" + std::to_string(w) + " 0) scale(-1 1)\">" + body + "</g>";
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" color=\"#000000\" viewBox=\"0 0 " + std::to_string(w) +
               " " + std::to_string(h) + "\">" + body + "</svg>";
    }
};

struct Artwork {
    std::string npm;
    IconSet mdi, gi, fe;

    // The && chain stops at the first set that fails to load, so err still holds that set's
    // message.
    bool load(std::string& err) {
        return mdi.load(npm + "/@iconify-json/mdi/icons.json", err) &&
               gi.load(npm + "/@iconify-json/game-icons/icons.json", err) &&
               fe.load(npm + "/@iconify-json/fluent-emoji-high-contrast/icons.json", err);
    }

    // The SVG text of a pick's picture, or "" with a reason.
    std::string svg(const Pick& p, std::string& why) const {
        // An emoji name may carry the variation selector fe0f while its file name does not. The
        // name is tried as written and then without it: "2764-fe0f.svg" first, then "2764.svg".
        if (p.set == "tw") {
            std::vector<uint32_t> cps = utf8Codepoints(p.name), bare;
            for (uint32_t c : cps)
                if (c != 0xfe0f) bare.push_back(c);
            for (const auto& v : {cps, bare}) {
                std::ifstream f(npm + "/@twemoji/svg/" + hexName(v) + ".svg");
                if (f) return std::string(std::istreambuf_iterator<char>(f), {});
            }
            why = "no such emoji";
            return "";
        }
        // readPicks lets through four set names and tw is handled above, so what is neither mdi
        // nor gi here is fe.
        const IconSet& set = p.set == "mdi" ? mdi : p.set == "gi" ? gi : fe;
        std::string s = set.svg(p.name);
        if (s.empty()) why = "no such icon in " + p.set;
        return s;
    }
};

// An RsvgHandle is a GObject with a reference count, so it is released with g_object_unref, not
// with delete.
struct RsvgDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

// Renders the SVG into a square of `side` pixels, unpremultiplied.
bool render(const std::string& svg, int side, bool flip, content::Bitmap& out, std::string& err) {
    GError* gerr = nullptr;
    std::unique_ptr<RsvgHandle, RsvgDeleter> h(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerr));
    if (!h) {
        err = gerr ? gerr->message : "cannot load";
        if (gerr) g_error_free(gerr);
        return false;
    }
    content::Surface surf = content::makeSurface(side, side);
    {
        content::Context cr = content::makeContext(surf);
        // Cairo applies the later call to the coordinates first: x is negated and then moved right
        // by side, so with side 480 a point at 100 is drawn at 380. The viewport below can stay
        // the same for both directions.
        if (flip) {
            cairo_translate(cr.get(), side, 0);
            cairo_scale(cr.get(), -1, 1);
        }
        RsvgRectangle vp{0, 0, double(side), double(side)};
        if (!rsvg_handle_render_document(h.get(), cr.get(), &vp, &gerr)) {
            err = gerr ? gerr->message : "cannot render";
            if (gerr) g_error_free(gerr);
            return false;
        }
    }
    // Cairo may still hold pending drawing, so the surface is flushed before its memory is read
    // directly. By now the inner scope has also released the drawing context.
    cairo_surface_flush(surf.get());
    const unsigned char* data = cairo_image_surface_get_data(surf.get());
    // Rows are reached through the stride in bytes, as cairo chooses the row length and it need
    // not be side * 4.
    const int stride = cairo_image_surface_get_stride(surf.get());
    out = content::Bitmap(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            uint32_t p = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x];
            uint32_t a = p >> 24;
            // A fully transparent pixel has no colour to recover, and dividing by its alpha below
            // would be a division by zero.
            if (a == 0) continue;
            uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Cairo stores colours already multiplied by alpha; this undoes it, and adding a / 2
            // rounds to the nearest value. With a = 128, a stored 64 becomes (64 * 255 + 64) / 128
            // = 128. Opaque pixels need no change.
            if (a != 255) r = (r * 255 + a / 2) / a, g = (g * 255 + a / 2) / a, b = (b * 255 + a / 2) / a;
            out.at(x, y) = a << 24 | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
        }
    return true;
}

// ---------- choosing an answer ----------

const std::map<std::string, uint32_t> kCategoryInk = {
    {"m1", 0xff9a6a3e}, {"m2", 0xffd9643a}, {"m3", 0xff4f9a4a}, {"m4", 0xffb0764a}, {"m5", 0xff5a74b0},
    {"m6", 0xffe09a2a}, {"m7", 0xff3a86c8}, {"m8", 0xffd05a7a}, {"m9", 0xffd04a3a}, {"m10", 0xffc98a4b},
};

// One pick and what became of it. puzzle is meaningful only when ok is true; otherwise why holds
// the reason run writes to the report.
struct Candidate {
    Pick pick;
    bool ok = false;
    Puzzle puzzle;
    std::string why;
};

// Runs on the worker threads: it reads the shared artwork and writes only to c. Each early return
// leaves ok false with a reason in why.
void buildCandidate(Candidate& c, const Artwork& art) {
    const Pick& p = c.pick;
    std::string svg = art.svg(p, c.why);
    if (svg.empty()) return;
    content::Bitmap pic;
    // The side is a whole multiple of each allowed size, so every cell covers a whole number of
    // pixels: 480 gives 48 per cell at size 10 and 32 at size 15, and size 20 uses 640, again 32
    // per cell.
    if (!render(svg, std::max(480, p.size * 32), p.flip, pic, c.why)) return;
    const content::Cells cells = content::reduce(pic, p.size);
    if (cells.palette.empty()) {
        c.why = "nothing drawn";
        return;
    }
    const bool mono = p.set != "tw";

    // Which colours may be left empty (twemoji only: the icons are one ink).
    content::AnswerSearch search;
    const int k = int(cells.palette.size());
    if (mono || p.drop == "none") {
        // Offers a single choice, that of leaving no colour empty.
        search.drops = {{}};
    } else if (p.drop != "auto") {
        // The colours named in the pick need not match the reduced palette exactly, so each is
        // replaced by the index of the nearest palette entry. On a tie the lower index stays,
        // because the comparison is strict. The palette has at least one entry here, so starting
        // from 0 is valid.
        std::vector<int> d;
        for (const std::string& col : splitOn(p.drop, ',')) {
            const uint32_t want = parseColour(col);
            int best = 0;
            for (int j = 1; j < k; ++j)
                if (content::colourDistance2(cells.palette[size_t(j)], want) <
                    content::colourDistance2(cells.palette[size_t(best)], want))
                    best = j;
            d.push_back(best);
        }
        search.drops = {d};
    } else {
        search.drops = content::everyDrop(k);
    }
    // Without a cut in the pick, the search keeps its own default list of thresholds.
    if (p.cut > 0) search.cuts = {p.cut};
    search.gate.lumpReads = p.lumpReads;
    const content::Answer best = content::chooseAnswer(cells, search);
    if (!best.ok) {
        c.why = best.why;
        return;
    }

    Puzzle& out = c.puzzle;
    out.category = p.category;
    out.size = p.size;
    out.line = p.line;
    out.source = p.set + ":" + p.name;
    for (int i = 0; i < 3; ++i) out.titles[i] = p.titles[i];
    const content::Reading r = content::read(best.grid, cells);
    char note[160];
    std::snprintf(note, sizeof note, "cut %.2f, %zu colour(s) empty, %zu cell(s) changed, %.0f%% filled, %d passes",
                  best.cut, best.drop.size(), best.repair.flips.size(), 100.0 * r.fill, best.repair.passes);
    out.note = note;
    const solver::Report rep = solver::analyse(best.grid);
    out.difficulty = rep.difficulty;
    out.passes = best.repair.passes;
    // A pick without its own ink takes the colour of its category, so that category must be a key
    // of kCategoryInk; at() throws for any other. The value reaches colourAnswer only for the
    // one-colour sets, and twemoji picks pass 0 instead.
    const uint32_t ink = p.ink ? p.ink : kCategoryInk.at(p.category);
    out.colours = content::colourAnswer(cells, best.grid, mono ? ink : 0);
    // Set last, so a candidate counts as usable only once its puzzle is complete.
    c.ok = true;
}

// ---------- layout ----------

constexpr int kSheetWidth = 320;

// m1's first rows sit where the game's first rows expect them; everything
// else is packed on shelves of one size each, in catalogue order.
std::vector<content::Rect> layout(const std::vector<Puzzle>& all, int& sheetHeight) {
    // Rectangles share their index with the puzzles, whatever order they are placed in; run relies
    // on this when it copies the pixels.
    std::vector<content::Rect> rects(all.size());
    std::vector<bool> placed(all.size(), false);
    int n5 = 0, n10 = 0, n15 = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const Puzzle& p = all[i];
        if (p.category != "m1") continue;
        // The first three 5x5 go to x = 0, 5 and 10 in the top row. The 10x10 follow from x = 20,
        // and 30 of them fit up to the edge at 320. The 15x15 form a second row at y = 10, below
        // both, with room for 21. What does not fit, and every m1 puzzle of size 20, is left for
        // the shelves.
        if (p.size == 5 && n5 < 3) rects[i] = {5 * n5++, 0, 5, 5}, placed[i] = true;
        else if (p.size == 10 && 20 + 10 * (n10 + 1) <= kSheetWidth) rects[i] = {20 + 10 * n10++, 0, 10, 10}, placed[i] = true;
        else if (p.size == 15 && 15 * (n15 + 1) <= kSheetWidth) rects[i] = {15 * n15++, 10, 15, 15}, placed[i] = true;
    }
    // Shelves start below the fixed rows: at 25 when there is a row of 15x15 (10 + 15), otherwise
    // at 10.
    int y = n15 ? 25 : 10, x = 0, shelf = 0, shelfSize = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (placed[i]) continue;
        int s = all[i].size;
        // A new shelf opens when the size changes or the row is full. Sixteen 20x20 fill a shelf
        // exactly, since 300 + 20 is not more than 320, and the seventeenth starts the next. The
        // first puzzle also enters here, but shelf is still 0, so y does not move.
        if (s != shelfSize || x + s > kSheetWidth) {
            y += shelf;
            x = 0;
            shelf = s;
            shelfSize = s;
        }
        rects[i] = {x, y, s, s};
        x += s;
    }
    // y is the top of the last shelf, so its height is added. With no shelf used, this is just the
    // height of the fixed rows.
    sheetHeight = y + shelf;
    return rects;
}

// Takes a copy because it sorts. For an even count the two middle values are averaged: 3, 5, 6, 9
// gives 5.5.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int run(const Options& o) {
    std::string err;
    std::vector<Puzzle> hand;
    std::vector<Pick> picks;
    Artwork art{o.npm, {}, {}, {}};
    if (!readHand(o.hand, hand, err) || !readPicks(o.picks, picks, err) || !art.load(err)) {
        std::fprintf(stderr, "puzzlegen: %s\n", err.c_str());
        return 1;
    }
    // The loop goes on after a failure, so one run reports every bad drawing before it stops.
    bool handOk = true;
    for (Puzzle& p : hand)
        if (!checkHand(p, err)) std::fprintf(stderr, "puzzlegen: %s\n", err.c_str()), handOk = false;
    if (!handOk) return 1;
    // rep is null when no report was asked for or the file could not be opened; each write to it
    // is therefore guarded.
    std::FILE* rep = o.reportPath.empty() ? nullptr : std::fopen(o.reportPath.c_str(), "w");

    std::vector<Candidate> cands(picks.size());
    for (size_t i = 0; i < picks.size(); ++i) cands[i].pick = picks[i];
    // Each thread takes the next free index, and the atomic increment ensures no index is taken
    // twice. cands has its full size before the threads start and is not resized, so the slots
    // stay put. Results are read by index after the join, so the thread count and timing do not
    // affect the output.
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, o.jobs); ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < cands.size();) buildCandidate(cands[i], art);
        });
    for (auto& th : pool) th.join();

    // Catalogue order: by category, then 5, 10, 15, 20; within a size the
    // easier puzzles come first, so a category warms up gently (the
    // hand-drawn 5x5 openers keep their written order).
    std::vector<Puzzle> all;
    int dropped = 0;
    for (int m = 1; m <= 10; ++m) {
        const std::string cat = "m" + std::to_string(m);
        for (const Puzzle& p : hand)
            if (p.category == cat && p.size == 5) all.push_back(p);
        for (int size : {10, 15, 20}) {
            std::vector<Puzzle> group;
            for (const Puzzle& p : hand)
                if (p.category == cat && p.size == size) group.push_back(p);
            for (Candidate& c : cands) {
                if (c.pick.category != cat || c.pick.size != size) continue;
                if (c.ok) {
                    group.push_back(c.puzzle);
                    continue;
                }
                ++dropped;
                if (rep)
                    std::fprintf(rep, "DROP picks.txt:%d %s %d %s:%s (%s): %s\n", c.pick.line, cat.c_str(), size,
                                 c.pick.set.c_str(), c.pick.name.c_str(), c.pick.titles[2].c_str(), c.why.c_str());
            }
            // The sort is stable, so puzzles of equal difficulty keep the order they were added
            // in: drawings first, then picks as listed.
            std::stable_sort(group.begin(), group.end(),
                             [](const Puzzle& a, const Puzzle& b) { return a.difficulty < b.difficulty; });
            all.insert(all.end(), group.begin(), group.end());
        }
    }

    // What every shipped puzzle must be: fair, and unlike the others of its
    // size. A near twin of an earlier puzzle is dropped and reported.
    std::vector<Puzzle> kept;
    solver::LineState passState;
    for (Puzzle& p : all) {
        // Judged again from the colours, since those are what goes into the sheet, and not from
        // the answer grid used while building. A failure here ends the whole run, whereas a near
        // twin only costs that one puzzle.
        const Grid g = gridOfColours(p.size, p.colours);
        const solver::Report r = solver::analyse(g);
        if (r.verdict != solver::Verdict::Unique || !r.lineSolvable) {
            std::fprintf(stderr, "puzzlegen: %s (%s) is not unique and line-solvable\n", p.titles[2].c_str(),
                         p.source.c_str());
            return 1;
        }
        content::unknownAfterLineSolve(g, passState);
        p.passes = passState.passes;
        // Points into kept, so it must be used before the push_back below, which may move the
        // elements. If several earlier puzzles are close enough, the last of them is the one
        // reported. Only equal sizes are compared.
        const Puzzle* twin = nullptr;
        for (const Puzzle& q : kept)
            if (q.size == p.size && content::answerDistance(g, gridOfColours(q.size, q.colours)) < 0.15) twin = &q;
        if (twin) {
            ++dropped;
            if (rep)
                std::fprintf(rep, "DROP %s %d %s (%s): within 15%% of %s\n", p.category.c_str(), p.size,
                             p.source.c_str(), p.titles[2].c_str(), twin->titles[2].c_str());
            continue;
        }
        kept.push_back(p);
    }
    all = std::move(kept);

    // One title, one puzzle, in every language.
    bool clash = false;
    for (int li = 0; li < 3; ++li) {
        std::map<std::string, std::string> seen;
        for (const Puzzle& p : all) {
            // emplace leaves an existing entry alone, so a clash names the first puzzle with that
            // title. All clashes in all three languages are printed before the run gives up.
            auto [it, fresh] = seen.emplace(p.titles[li], p.source);
            if (!fresh) {
                std::fprintf(stderr, "puzzlegen: title \"%s\" used by %s and %s\n", p.titles[li].c_str(),
                             it->second.c_str(), p.source.c_str());
                clash = true;
            }
        }
    }
    if (clash) return 1;

    int height = 0;
    std::vector<content::Rect> rects = layout(all, height);
    content::Image sheet;
    sheet.width = kSheetWidth;
    sheet.height = height;
    // Starts fully transparent, so areas of the sheet that no rectangle covers stay empty.
    sheet.pixels.assign(size_t(kSheetWidth) * size_t(height), 0);
    // Numbers run per size across all categories, giving names such as v1S10_1 and v1S10_2. A
    // puzzle added, dropped or moved therefore renames the later ones of its size.
    std::map<int, int> counter;
    std::ofstream xml(o.outXml, std::ios::binary);
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PicrossMap>\n";
    for (size_t i = 0; i < all.size(); ++i) {
        const Puzzle& p = all[i];
        const content::Rect& r = rects[i];
        for (int y = 0; y < p.size; ++y)
            for (int x = 0; x < p.size; ++x)
                sheet.pixels[size_t(r.y + y) * size_t(kSheetWidth) + size_t(r.x + x)] = p.colours[size_t(y * p.size + x)];
        std::string name = "v1S" + std::to_string(p.size) + "_" + std::to_string(++counter[p.size]);
        std::string title = p.titles[0] + "," + p.titles[1] + "," + p.titles[2];
        xml << "  <Map uniqueMapName=\"" << name << "\" pixelCategory=\"" << p.category << "\" dataRectangle=\"" << r.x
            << ", " << r.y << ", " << r.w << ", " << r.h << "\" titleLabel=\"" << xmlEscape(title)
            << "\" missionComplete=\"0\" baseColor=\"0\" extraItem1=\"\" extraItem2=\"\"/>\n";
        if (rep)
            std::fprintf(rep, "%s %s %s %s: %s\n", name.c_str(), p.category.c_str(), p.source.c_str(),
                         p.titles[2].c_str(), p.note.c_str());
    }
    xml << "</PicrossMap>\n";
    xml.close();
    if (!content::savePng(o.outSheet, sheet, err)) {
        std::fprintf(stderr, "puzzlegen: %s\n", err.c_str());
        return 1;
    }
    std::map<std::string, std::map<int, int>> perCat;
    std::map<int, std::vector<double>> passes;
    for (const Puzzle& p : all) ++perCat[p.category][p.size], passes[p.size].push_back(p.passes);
    std::printf("puzzlegen: %zu puzzles (%d dropped), sheet %dx%d\n", all.size(), dropped, kSheetWidth, height);
    // m is not const because m[5] and its neighbours add a 0 for a size the category lacks. The
    // total is summed before that.
    for (auto& [cat, m] : perCat) {
        int t = 0;
        for (auto& [s, k] : m) t += k;
        std::printf("  %-3s %d (5:%d 10:%d 15:%d 20:%d)\n", cat.c_str(), t, m[5], m[10], m[15], m[20]);
    }
    for (auto& [s, v] : passes) std::printf("  %dx%d: median %.1f line passes\n", s, s, median(v));
    if (rep) std::fclose(rep);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    // Options are read as name and value pairs, so the loop stops when no value is left. The exit
    // code is 2 for a wrong command line and 1 when run fails.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--npm") o.npm = v;
        else if (a == "--picks") o.picks = v;
        else if (a == "--hand") o.hand = v;
        else if (a == "--xml") o.outXml = v;
        else if (a == "--sheet") o.outSheet = v;
        else if (a == "--report") o.reportPath = v;
        else if (a == "--jobs") o.jobs = std::atoi(v.c_str());
        else {
            std::fprintf(stderr, "puzzlegen: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    // The report and the job count are optional. A job count of 0 or less still gets one thread,
    // as run raises it to 1.
    if (o.npm.empty() || o.picks.empty() || o.hand.empty() || o.outXml.empty() || o.outSheet.empty()) {
        std::fprintf(stderr,
                     "usage: tumblegrid-puzzlegen --npm NODE_MODULES --picks FILE --hand FILE --xml OUT.xml "
                     "--sheet OUT.png [--report FILE] [--jobs N]\n");
        return 2;
    }
    return run(o);
}
