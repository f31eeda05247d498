// puzzlegen: builds the small-puzzle catalogue and the puzzle sheet.
//
// Inputs: hand-drawn 5x5 puzzles (text), a list of picks (category, size,
// emoji) rendered from the pinned emoji SVG set, and the CLDR annotations for
// the Korean, Japanese and English titles. Each candidate is reduced to its
// grid (area averaging, alpha threshold, small palette), optionally has one or
// two palette classes made transparent so the filled cells show inner
// structure, and is repaired by at most 5% of its cells until it has exactly
// one solution reachable by line logic. Candidates that cannot be repaired are
// dropped. Output is deterministic.
#include "puzzle_io.h"
#include "solver/solver.h"

#include <cairo.h>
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

struct Options {
    std::string npm, picks, hand, outXml, outSheet, reportPath;
    int jobs = 4;
};

// ---------- small helpers ----------

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<std::string> splitWs(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string w;
    while (ss >> w) out.push_back(w);
    return out;
}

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

std::string utf8Encode(const std::vector<uint32_t>& cps) {
    std::string s;
    for (uint32_t cp : cps) {
        if (cp < 0x80) {
            s += char(cp);
        } else if (cp < 0x800) {
            s += char(0xc0 | (cp >> 6));
            s += char(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            s += char(0xe0 | (cp >> 12));
            s += char(0x80 | ((cp >> 6) & 0x3f));
            s += char(0x80 | (cp & 0x3f));
        } else {
            s += char(0xf0 | (cp >> 18));
            s += char(0x80 | ((cp >> 12) & 0x3f));
            s += char(0x80 | ((cp >> 6) & 0x3f));
            s += char(0x80 | (cp & 0x3f));
        }
    }
    return s;
}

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

bool fileExists(const std::string& p) {
    std::ifstream f(p);
    return bool(f);
}

uint32_t parseColour(const std::string& s) {
    std::string h = s[0] == '#' ? s.substr(1) : s;
    return 0xff000000u | uint32_t(std::stoul(h, nullptr, 16));
}

int colourDist2(uint32_t a, uint32_t b) {
    int dr = int((a >> 16) & 255) - int((b >> 16) & 255);
    int dg = int((a >> 8) & 255) - int((b >> 8) & 255);
    int db = int(a & 255) - int(b & 255);
    return dr * dr + dg * dg + db * db;
}

// Titles are joined with commas in the catalogue, so none may hold one.
std::string cleanTitle(std::string t) {
    for (char& c : t)
        if (c == ',') c = ' ';
    return trim(t);
}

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
    std::string titles[3];  // ko, ja, en
    std::vector<uint32_t> colours;  // ARGB per cell, 0 empty
    std::string source;             // for the report
    std::string note;
    int edits = 0;
    double difficulty = 0;
};

Grid gridOfColours(int size, const std::vector<uint32_t>& px) {
    Grid g(size, size);
    for (size_t i = 0; i < px.size(); ++i) g.cells[i] = px[i] != 0;
    return g;
}

bool goodPuzzle(const Grid& g) {
    solver::Report r = solver::analyse(g);
    return r.verdict == solver::Verdict::Unique && r.lineSolvable;
}

// ---------- hand-drawn 5x5 ----------
// Blocks separated by blank lines:
//   m1 병아리,ひよこ,Chick
//   Y=#ffd23f K=#3b2a20
//   .YY..   (five rows; '.' empty, letters from the palette line)
bool readHand(const std::string& path, std::vector<Puzzle>& out, std::string& err) {
    std::ifstream in(path);
    if (!in) {
        err = "cannot read " + path;
        return false;
    }
    std::vector<std::string> block;
    int lineNo = 0, blockStart = 0;
    auto flush = [&]() -> bool {
        if (block.empty()) return true;
        if (block.size() != 7) {
            err = path + ":" + std::to_string(blockStart) + ": a puzzle is a header, a palette and 5 rows";
            return false;
        }
        Puzzle p;
        p.size = 5;
        size_t sp = block[0].find(' ');
        p.category = block[0].substr(0, sp);
        std::stringstream ts(block[0].substr(sp + 1));
        std::string t;
        for (int i = 0; i < 3 && std::getline(ts, t, ','); ++i) p.titles[i] = trim(t);
        std::map<char, uint32_t> pal;
        for (const std::string& e : splitWs(block[1])) {
            if (e.size() < 3 || e[1] != '=') {
                err = path + ":" + std::to_string(blockStart + 1) + ": palette entries look like Y=#ffd23f";
                return false;
            }
            pal[e[0]] = parseColour(e.substr(2));
        }
        for (int r = 0; r < 5; ++r) {
            const std::string& row = block[size_t(2 + r)];
            if (row.size() != 5) {
                err = path + ":" + std::to_string(blockStart + 2 + r) + ": rows are 5 cells";
                return false;
            }
            for (char c : row) {
                if (c == '.') {
                    p.colours.push_back(0);
                } else if (pal.count(c)) {
                    p.colours.push_back(pal[c]);
                } else {
                    err = path + ":" + std::to_string(blockStart + 2 + r) + ": colour letter not in palette";
                    return false;
                }
            }
        }
        p.source = "hand:" + std::to_string(blockStart);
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
        if (block.empty()) blockStart = lineNo;
        block.push_back(line);
    }
    return flush();
}

// ---------- emoji picks ----------

struct Pick {
    std::string category;
    int size = 0;
    std::string emoji;
    std::string drop = "auto";  // auto | none | #rrggbb[,#rrggbb]
    std::string titleOverride;  // ko|ja|en
    double threshold = 0.5;     // alpha coverage for a filled cell
    bool shapeReads = false;    // blob=ok: the outline alone is the picture (a heart)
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
        size_t hash = line.find(" #");
        if (hash != std::string::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> w = splitWs(line);
        if (w.size() < 3) {
            err = path + ":" + std::to_string(n) + ": expected CATEGORY SIZE EMOJI [options]";
            return false;
        }
        Pick p;
        p.category = w[0];
        p.size = std::atoi(w[1].c_str());
        p.emoji = w[2];
        p.line = n;
        for (size_t i = 3; i < w.size(); ++i) {
            if (w[i].rfind("drop=", 0) == 0) p.drop = w[i].substr(5);
            else if (w[i].rfind("title=", 0) == 0) p.titleOverride = w[i].substr(6);
            else if (w[i].rfind("alpha=", 0) == 0) p.threshold = std::atof(w[i].c_str() + 6);
            else if (w[i] == "blob=ok") p.shapeReads = true;
            else {
                err = path + ":" + std::to_string(n) + ": unknown option " + w[i];
                return false;
            }
        }
        if (p.size != 10 && p.size != 15 && p.size != 20) {
            err = path + ":" + std::to_string(n) + ": emoji puzzles are 10, 15 or 20 cells";
            return false;
        }
        out.push_back(p);
    }
    return true;
}

struct Annotations {
    nlohmann::json lang[3];  // ko, ja, en

    bool load(const std::string& npm, std::string& err) {
        const char* codes[3] = {"ko", "ja", "en"};
        for (int i = 0; i < 3; ++i) {
            std::string p = npm + "/cldr-annotations-full/annotations/" + codes[i] + "/annotations.json";
            std::ifstream f(p);
            if (!f) {
                err = "cannot read " + p;
                return false;
            }
            lang[i] = nlohmann::json::parse(f)["annotations"]["annotations"];
        }
        return true;
    }

    std::string name(int li, const std::string& emoji) const {
        std::vector<uint32_t> cps = utf8Codepoints(emoji);
        std::vector<uint32_t> bare;
        for (uint32_t c : cps)
            if (c != 0xfe0f) bare.push_back(c);
        for (const std::string& key : {emoji, utf8Encode(bare)}) {
            auto it = lang[li].find(key);
            if (it != lang[li].end() && it->contains("tts")) return (*it)["tts"][0].get<std::string>();
        }
        return "";
    }
};

std::string capitalise(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
    return s;
}

struct Rendered {
    int size = 0;
    std::vector<double> coverage;      // per cell, 0..1
    std::vector<int> cls;              // per cell palette class, -1 none
    std::vector<uint32_t> classColour; // opaque ARGB
    std::vector<double> classShare;    // share of the opaque area
};

struct RsvgDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

bool render(const std::string& svgPath, int size, double threshold, Rendered& out, std::string& err) {
    GError* gerr = nullptr;
    std::unique_ptr<RsvgHandle, RsvgDeleter> h(rsvg_handle_new_from_file(svgPath.c_str(), &gerr));
    if (!h) {
        err = svgPath + ": " + (gerr ? gerr->message : "cannot load");
        if (gerr) g_error_free(gerr);
        return false;
    }
    const int cell = 16, R = size * cell;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surf;
    auto draw = [&](const RsvgRectangle& vp) {
        surf.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, R, R));
        std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surf.get()));
        if (!rsvg_handle_render_document(h.get(), cr.get(), &vp, &gerr)) {
            err = svgPath + ": " + (gerr ? gerr->message : "cannot render");
            if (gerr) g_error_free(gerr);
            return false;
        }
        cairo_surface_flush(surf.get());
        return true;
    };
    if (!draw(RsvgRectangle{0, 0, double(R), double(R)})) return false;
    const unsigned char* data = cairo_image_surface_get_data(surf.get());
    int stride = cairo_image_surface_get_stride(surf.get());
    auto px = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x]; };

    // The artwork sits inside a margin of its own; a grid cell is too
    // precious to spend on it, so the drawing is scaled to fill the square
    // (its longer side edge to edge, centred the other way).
    int x0 = R, y0 = R, x1 = -1, y1 = -1;
    for (int y = 0; y < R; ++y)
        for (int x = 0; x < R; ++x)
            if ((px(x, y) >> 24) >= 16) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) {
        err = svgPath + ": nothing drawn";
        return false;
    }
    const double side = std::max(x1 - x0 + 1, y1 - y0 + 1);
    if (side < R * 0.97) {
        const double scale = R / side, cx = (x0 + x1 + 1) / 2.0, cy = (y0 + y1 + 1) / 2.0;
        if (!draw(RsvgRectangle{-(cx - side / 2) * scale, -(cy - side / 2) * scale, R * scale, R * scale})) return false;
        data = cairo_image_surface_get_data(surf.get());
        stride = cairo_image_surface_get_stride(surf.get());
    }

    // Palette: the artwork is flat-coloured, so opaque pixels carry its fill
    // colours exactly. Merge near colours, then fold rare ones into the nearest.
    std::map<uint32_t, long> hist;
    for (int y = 0; y < R; ++y)
        for (int x = 0; x < R; ++x) {
            uint32_t p = px(x, y);
            if ((p >> 24) == 255) ++hist[p];
        }
    std::vector<std::pair<long, uint32_t>> byCount;
    long opaque = 0;
    for (auto& [c, n] : hist) byCount.push_back({-n, c}), opaque += n;
    std::sort(byCount.begin(), byCount.end());
    std::vector<uint32_t> colours;
    std::vector<long> counts;
    std::map<uint32_t, int> classOf;
    for (auto& [negN, c] : byCount) {
        int best = -1, bestD = 40 * 40;
        for (size_t k = 0; k < colours.size(); ++k) {
            int d = colourDist2(c, colours[k]);
            if (d < bestD) bestD = d, best = int(k);
        }
        if (best < 0 && -negN * 100 >= opaque) {  // at least 1% of the artwork
            colours.push_back(c);
            counts.push_back(0);
            best = int(colours.size()) - 1;
        }
        if (best < 0) {  // rare colour: nearest class
            int bd = 1 << 30;
            for (size_t k = 0; k < colours.size(); ++k) {
                int d = colourDist2(c, colours[k]);
                if (d < bd) bd = d, best = int(k);
            }
        }
        if (best < 0) continue;
        classOf[c] = best;
        counts[size_t(best)] += -negN;
    }
    if (colours.empty()) {
        err = svgPath + ": no opaque colour";
        return false;
    }
    int dominant = int(std::max_element(counts.begin(), counts.end()) - counts.begin());

    out.size = size;
    out.coverage.assign(size_t(size * size), 0);
    out.cls.assign(size_t(size * size), -1);
    out.classColour = colours;
    out.classShare.clear();
    for (long n : counts) out.classShare.push_back(double(n) / double(opaque));
    std::vector<double> score(colours.size());
    for (int cy = 0; cy < size; ++cy)
        for (int cx = 0; cx < size; ++cx) {
            long alpha = 0;
            std::fill(score.begin(), score.end(), 0.0);
            for (int y = cy * cell; y < (cy + 1) * cell; ++y)
                for (int x = cx * cell; x < (cx + 1) * cell; ++x) {
                    uint32_t p = px(x, y);
                    alpha += p >> 24;
                    if ((p >> 24) == 255) score[size_t(classOf[p])] += 1;
                }
            size_t i = size_t(cy * size + cx);
            out.coverage[i] = double(alpha) / (255.0 * cell * cell);
            if (out.coverage[i] < threshold) continue;
            // Small features (eyes, stripes) would vanish under the main
            // colour by plain majority, so the main colour is weighed down.
            int best = -1;
            double bs = 0;
            for (size_t k = 0; k < score.size(); ++k) {
                double s = score[k] * (int(k) == dominant ? 0.6 : 1.0);
                if (s > bs) bs = s, best = int(k);
            }
            if (best < 0) best = dominant;
            out.cls[i] = best;
        }
    return true;
}

// Empty cells not reachable from the border through empty cells: eyes,
// windows, holes. They are what make the filled cells read as a picture.
int interiorEmpty(const Grid& g) {
    int w = g.width, h = g.height;
    std::vector<uint8_t> seen(size_t(w * h), 0);
    std::vector<int> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && !g.at(x, y)) {
                seen[size_t(y * w + x)] = 1;
                stack.push_back(y * w + x);
            }
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        int x = i % w, y = i / w;
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int d = 0; d < 4; ++d) {
            int nx = x + dx[d], ny = y + dy[d];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            int j = ny * w + nx;
            if (seen[size_t(j)] || g.at(nx, ny)) continue;
            seen[size_t(j)] = 1;
            stack.push_back(j);
        }
    }
    int n = 0;
    for (int i = 0; i < w * h; ++i) n += !g.cells[size_t(i)] && !seen[size_t(i)];
    return n;
}

// A solid lump with no holes and no notches reads as "a blob" on the board
// whatever the colours say (a round fruit, an egg): such answers are dropped.
bool isBlob(const Grid& g) {
    if (interiorEmpty(g) > 0) return false;
    int filled = g.filledCount(), gaps = 0;
    int x0 = g.width, x1 = -1, y0 = g.height, y1 = -1;
    for (int y = 0; y < g.height; ++y) {
        int a = -1, b = -1;
        for (int x = 0; x < g.width; ++x)
            if (g.at(x, y)) {
                if (a < 0) a = x;
                b = x;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        if (a >= 0)
            for (int x = a; x <= b; ++x) gaps += !g.at(x, y);
    }
    for (int x = 0; x < g.width; ++x) {
        int a = -1, b = -1;
        for (int y = 0; y < g.height; ++y)
            if (g.at(x, y)) {
                if (a < 0) a = y;
                b = y;
            }
        if (a >= 0)
            for (int y = a; y <= b; ++y) gaps += !g.at(x, y);
    }
    if (x1 < 0) return true;
    double solidity = double(filled) / double((x1 - x0 + 1) * (y1 - y0 + 1));
    return solidity > 0.7 && gaps * 25 < g.width * g.height;
}

int lonelyCells(const Grid& g) {
    int n = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (!g.at(x, y)) continue;
            bool nb = (x > 0 && g.at(x - 1, y)) || (x + 1 < g.width && g.at(x + 1, y)) ||
                      (y > 0 && g.at(x, y - 1)) || (y + 1 < g.height && g.at(x, y + 1));
            n += !nb;
        }
    return n;
}

int unknownAfterLineSolve(const Grid& g, solver::LineState& st) {
    st.width = g.width;
    st.height = g.height;
    st.cells.assign(g.cells.size(), solver::Cell::Unknown);
    solver::LineResult r = solver::lineSolve(solver::rowClues(g), solver::columnClues(g), st);
    if (r == solver::LineResult::Solved) return 0;
    int n = 0;
    for (solver::Cell c : st.cells) n += c == solver::Cell::Unknown;
    return r == solver::LineResult::Contradiction ? int(g.cells.size()) : n;
}

// Greedy repair: while line solving gets stuck, flip the stuck cell that lets
// it settle the most cells, preferring cells on an edge of the shape so the
// picture changes least. Returns the number of flips, or -1 past the budget.
int repair(Grid& g, int budget, std::vector<int>& flipped) {
    solver::LineState st;
    int edits = 0;
    int unknown = unknownAfterLineSolve(g, st);
    while (unknown > 0) {
        if (edits >= budget) return -1;
        std::vector<int> cand, edge;
        for (int i = 0; i < int(g.cells.size()); ++i) {
            if (st.cells[size_t(i)] != solver::Cell::Unknown) continue;
            cand.push_back(i);
            int x = i % g.width, y = i / g.width;
            bool v = g.cells[size_t(i)];
            bool onEdge = (x > 0 && g.at(x - 1, y) != v) || (x + 1 < g.width && g.at(x + 1, y) != v) ||
                          (y > 0 && g.at(x, y - 1) != v) || (y + 1 < g.height && g.at(x, y + 1) != v);
            if (onEdge) edge.push_back(i);
        }
        const std::vector<int>& pool = edge.empty() ? cand : edge;
        const size_t maxTrials = 48;
        size_t step = std::max<size_t>(1, pool.size() / maxTrials);
        int best = -1, bestUnknown = 1 << 30;
        solver::LineState trial;
        for (size_t k = 0; k < pool.size(); k += step) {
            int i = pool[k];
            g.cells[size_t(i)] ^= 1;
            int u = unknownAfterLineSolve(g, trial);
            g.cells[size_t(i)] ^= 1;
            if (u < bestUnknown) bestUnknown = u, best = i;
            if (u == 0) break;
        }
        g.cells[size_t(best)] ^= 1;
        flipped.push_back(best);
        ++edits;
        unknown = unknownAfterLineSolve(g, st);
    }
    return edits;
}

struct Candidate {
    Pick pick;
    std::string svg;
    bool ok = false;
    Puzzle puzzle;
    std::string why;
};

void buildCandidate(Candidate& c, const Annotations& ann) {
    const Pick& p = c.pick;
    Rendered rd;
    std::string err;
    if (!render(c.svg, p.size, p.threshold, rd, err)) {
        c.why = err;
        return;
    }
    const int n = p.size * p.size;
    const int budget = n * 5 / 100;

    // Which palette classes become transparent.
    std::vector<std::vector<int>> options;
    std::vector<int> present;
    for (int k = 0; k < int(rd.classColour.size()); ++k)
        if (std::count(rd.cls.begin(), rd.cls.end(), k)) present.push_back(k);
    if (p.drop == "none") {
        options.push_back({});
    } else if (p.drop != "auto") {
        std::vector<int> opt;
        std::stringstream ss(p.drop);
        std::string col;
        while (std::getline(ss, col, ',')) {
            uint32_t want = parseColour(col);
            int best = 0, bd = 1 << 30;
            for (int k : present)
                if (colourDist2(rd.classColour[size_t(k)], want) < bd) bd = colourDist2(rd.classColour[size_t(k)], want), best = k;
            opt.push_back(best);
        }
        options.push_back(opt);
    } else {
        options.push_back({});
        for (size_t a = 0; a < present.size(); ++a) {
            options.push_back({present[a]});
            for (size_t b = a + 1; b < present.size(); ++b) options.push_back({present[a], present[b]});
        }
    }

    struct Scored {
        double rank;
        double base;
        std::vector<int> drop;
        Grid g;
    };
    std::vector<Scored> scored;
    int filled0 = 0;
    for (int v : rd.cls) filled0 += v >= 0;
    if (filled0 == 0) {
        c.why = "nothing filled";
        return;
    }
    solver::LineState st;
    for (const auto& opt : options) {
        Grid g(p.size, p.size);
        int removed = 0;
        for (int i = 0; i < n; ++i) {
            int k = rd.cls[size_t(i)];
            bool drop = k >= 0 && std::find(opt.begin(), opt.end(), k) != opt.end();
            removed += drop;
            g.cells[size_t(i)] = k >= 0 && !drop;
        }
        double fill = double(g.filledCount()) / n;
        double removedShare = double(removed) / filled0;
        bool forced = p.drop != "auto";
        if (!forced && (fill < 0.30 || fill > 0.75 || removedShare > 0.45)) continue;
        double structure = double(interiorEmpty(g)) / std::max(1, g.filledCount());
        double base = std::min(structure, 0.25) * 4 - std::fabs(fill - 0.52) * 1.5 - removedShare * 0.8 -
                      0.04 * lonelyCells(g);
        double u = double(unknownAfterLineSolve(g, st)) / n;
        scored.push_back({base - 2 * u, base, opt, g});
    }
    if (scored.empty()) {
        c.why = "no palette choice gives 30-75% filled";
        return;
    }
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.rank > b.rank; });

    double bestFinal = -1e9;
    int bestIdx = -1, bestEdits = 0;
    Grid bestGrid;
    bool sawBlob = false;
    for (size_t s = 0; s < scored.size() && s < 3; ++s) {
        Grid g = scored[s].g;
        std::vector<int> flips;
        int e = repair(g, budget, flips);
        if (e < 0) continue;
        double fill = double(g.filledCount()) / n;
        if (fill < 0.30 || fill > 0.75) continue;
        if (!p.shapeReads && isBlob(g)) {
            sawBlob = true;
            continue;
        }
        double fin = scored[s].base - 6.0 * e / n;
        if (fin > bestFinal) bestFinal = fin, bestIdx = int(s), bestEdits = e, bestGrid = g;
    }
    if (bestIdx < 0 && sawBlob) {
        c.why = "reads as a plain blob";
        return;
    }
    if (bestIdx < 0) {
        c.why = "cannot be made line-solvable within " + std::to_string(budget) + " edits";
        return;
    }

    Puzzle& out = c.puzzle;
    out.category = p.category;
    out.size = p.size;
    out.edits = bestEdits;
    out.source = p.emoji + " " + hexName(utf8Codepoints(p.emoji));
    char note[128];
    std::snprintf(note, sizeof note, "drop %zu class(es), %d edit(s), %.0f%% filled", scored[size_t(bestIdx)].drop.size(),
                  bestEdits, 100.0 * bestGrid.filledCount() / n);
    out.note = note;
    out.difficulty = solver::analyse(bestGrid).difficulty;
    out.colours.assign(size_t(n), 0);
    // Colour each filled cell with its palette class; a cell filled by the
    // repair that had no colour takes the most common colour around it.
    for (int i = 0; i < n; ++i) {
        if (!bestGrid.cells[size_t(i)]) continue;
        int k = rd.cls[size_t(i)];
        if (k >= 0) {
            out.colours[size_t(i)] = rd.classColour[size_t(k)];
            continue;
        }
        std::map<uint32_t, int> around;
        int x = i % p.size, y = i / p.size;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= p.size || ny >= p.size) continue;
                int kk = rd.cls[size_t(ny * p.size + nx)];
                if (kk >= 0) ++around[rd.classColour[size_t(kk)]];
            }
        uint32_t col = rd.classColour[0];
        int bn = 0;
        for (auto& [cc, cnt] : around)
            if (cnt > bn) bn = cnt, col = cc;
        out.colours[size_t(i)] = col;
    }
    // Near-white fills vanish on the game's pale boards and thumbnails; a
    // slightly greyer tone keeps them visible without changing the answer.
    for (uint32_t& col : out.colours) {
        if (!col) continue;
        int r = (col >> 16) & 255, g = (col >> 8) & 255, b = col & 255;
        if (r > 232 && g > 232 && b > 232)
            col = 0xff000000u | uint32_t(r * 86 / 100) << 16 | uint32_t(g * 88 / 100) << 8 | uint32_t(b * 92 / 100);
    }
    if (!p.titleOverride.empty()) {
        std::stringstream ss(p.titleOverride);
        std::string t;
        for (int i = 0; i < 3 && std::getline(ss, t, '|'); ++i) {
            std::replace(t.begin(), t.end(), '_', ' ');  // picks are split at spaces
            out.titles[i] = t;
        }
    } else {
        for (int li = 0; li < 3; ++li) out.titles[li] = ann.name(li, p.emoji);
        out.titles[2] = capitalise(out.titles[2]);
    }
    for (auto& t : out.titles) t = cleanTitle(t);
    for (auto& t : out.titles)
        if (t.empty()) {
            c.why = "no title";
            return;
        }
    c.ok = true;
}

std::string findSvg(const std::string& npm, const std::string& emoji) {
    std::vector<uint32_t> cps = utf8Codepoints(emoji), bare;
    for (uint32_t c : cps)
        if (c != 0xfe0f) bare.push_back(c);
    for (const auto& v : {cps, bare}) {
        std::string p = npm + "/@twemoji/svg/" + hexName(v) + ".svg";
        if (fileExists(p)) return p;
    }
    return "";
}

// ---------- layout ----------

constexpr int kSheetWidth = 320;

// m1's first rows sit where the game's first rows expect them; everything
// else is packed on shelves of one size each, in catalogue order.
std::vector<content::Rect> layout(const std::vector<Puzzle>& all, int& sheetHeight) {
    std::vector<content::Rect> rects(all.size());
    std::vector<bool> placed(all.size(), false);
    int n5 = 0, n10 = 0, n15 = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const Puzzle& p = all[i];
        if (p.category != "m1") continue;
        if (p.size == 5 && n5 < 3) rects[i] = {5 * n5++, 0, 5, 5}, placed[i] = true;
        else if (p.size == 10 && 20 + 10 * (n10 + 1) <= kSheetWidth) rects[i] = {20 + 10 * n10++, 0, 10, 10}, placed[i] = true;
        else if (p.size == 15 && 15 * (n15 + 1) <= kSheetWidth) rects[i] = {15 * n15++, 10, 15, 15}, placed[i] = true;
    }
    int y = n15 ? 25 : 10, x = 0, shelf = 0, shelfSize = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (placed[i]) continue;
        int s = all[i].size;
        if (s != shelfSize || x + s > kSheetWidth) {
            y += shelf;
            x = 0;
            shelf = s;
            shelfSize = s;
        }
        rects[i] = {x, y, s, s};
        x += s;
    }
    sheetHeight = y + shelf;
    return rects;
}

int run(const Options& o) {
    std::string err;
    std::vector<Puzzle> hand;
    std::vector<Pick> picks;
    Annotations ann;
    if (!readHand(o.hand, hand, err) || !readPicks(o.picks, picks, err) || !ann.load(o.npm, err)) {
        std::fprintf(stderr, "puzzlegen: %s\n", err.c_str());
        return 1;
    }
    std::FILE* rep = o.reportPath.empty() ? nullptr : std::fopen(o.reportPath.c_str(), "w");

    std::vector<Candidate> cands(picks.size());
    std::map<std::string, int> seen;
    for (size_t i = 0; i < picks.size(); ++i) {
        cands[i].pick = picks[i];
        cands[i].svg = findSvg(o.npm, picks[i].emoji);
        if (seen.count(picks[i].emoji))
            std::fprintf(stderr, "puzzlegen: warning: %s picked twice (lines %d and %d)\n", picks[i].emoji.c_str(),
                         seen[picks[i].emoji], picks[i].line);
        seen[picks[i].emoji] = picks[i].line;
    }
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, o.jobs); ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < cands.size();) {
                if (cands[i].svg.empty()) {
                    cands[i].why = "no SVG for this emoji";
                    continue;
                }
                buildCandidate(cands[i], ann);
            }
        });
    for (auto& th : pool) th.join();

    // Catalogue order: by category, then 5, 10, 15, 20, each in file order.
    std::vector<Puzzle> all;
    std::set<std::string> answers;  // cells as text: one answer per puzzle
    int dropped = 0;
    for (int m = 1; m <= 10; ++m) {
        std::string cat = "m" + std::to_string(m);
        for (const Puzzle& p : hand) {
            if (p.category != cat) continue;
            if (!goodPuzzle(gridOfColours(5, p.colours))) {
                std::fprintf(stderr, "puzzlegen: hand puzzle %s (%s) is not unique and line-solvable\n",
                             p.titles[2].c_str(), p.source.c_str());
                ++dropped;
                continue;
            }
            all.push_back(p);
        }
        for (int size : {10, 15, 20}) {
            std::vector<Puzzle> group;
            for (Candidate& c : cands) {
                if (c.pick.category != cat || c.pick.size != size) continue;
                if (!c.ok) {
                    ++dropped;
                    if (rep) std::fprintf(rep, "DROP %s %d %s line %d: %s\n", cat.c_str(), size, c.pick.emoji.c_str(), c.pick.line, c.why.c_str());
                    continue;
                }
                // Two picks can reduce to the same cells (a rain cloud and a
                // snow cloud once their drops are left empty); keep the first.
                solver::Grid g = gridOfColours(size, c.puzzle.colours);
                if (!answers.insert(std::string(g.cells.begin(), g.cells.end())).second) {
                    ++dropped;
                    if (rep) std::fprintf(rep, "DROP %s %d %s line %d: same answer as an earlier puzzle\n", cat.c_str(), size, c.pick.emoji.c_str(), c.pick.line);
                    continue;
                }
                group.push_back(c.puzzle);
            }
            // Within a size the easier puzzles come first, so a category
            // warms up gently; equal ones keep the order of the picks.
            std::stable_sort(group.begin(), group.end(),
                             [](const Puzzle& a, const Puzzle& b) { return a.difficulty < b.difficulty; });
            all.insert(all.end(), group.begin(), group.end());
        }
    }

    int height = 0;
    std::vector<content::Rect> rects = layout(all, height);
    content::Image sheet;
    sheet.width = kSheetWidth;
    sheet.height = height;
    sheet.pixels.assign(size_t(kSheetWidth) * size_t(height), 0);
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
        if (rep) std::fprintf(rep, "%s %s %s %s: %s\n", name.c_str(), p.category.c_str(), p.source.c_str(), p.titles[2].c_str(), p.note.c_str());
    }
    xml << "</PicrossMap>\n";
    xml.close();
    if (!content::savePng(o.outSheet, sheet, err)) {
        std::fprintf(stderr, "puzzlegen: %s\n", err.c_str());
        return 1;
    }
    std::map<std::string, std::map<int, int>> perCat;
    for (const Puzzle& p : all) ++perCat[p.category][p.size];
    std::printf("puzzlegen: %zu puzzles (%d dropped), sheet %dx%d\n", all.size(), dropped, kSheetWidth, height);
    for (auto& [cat, m] : perCat) {
        int t = 0;
        for (auto& [s, k] : m) t += k;
        std::printf("  %s: %d (5:%d 10:%d 15:%d 20:%d)\n", cat.c_str(), t, m[5], m[10], m[15], m[20]);
    }
    if (rep) std::fclose(rep);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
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
    if (o.npm.empty() || o.picks.empty() || o.hand.empty() || o.outXml.empty() || o.outSheet.empty()) {
        std::fprintf(stderr,
                     "usage: tumblegrid-puzzlegen --npm NODE_MODULES --picks FILE --hand FILE --xml OUT.xml "
                     "--sheet OUT.png [--report FILE] [--jobs N]\n");
        return 2;
    }
    return run(o);
}
