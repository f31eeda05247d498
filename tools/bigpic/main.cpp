// tg-bigpic: composes the big pictures, reduces them to cells, makes every
// piece a fair puzzle and writes the PNGs the big-picture sheet loads.
//
//   tg-bigpic --out DIR [--preview DIR] [--sheet DIR] [--only FILE] [--threads N] [--no-deepen]
//   tg-bigpic --check DIR [--sheet DIR]   verify shipped files without changing them:
//                                         each as the code draws it, every played piece fair
// --preview writes a zoomed look with the piece grid; --sheet the picture as
// the big-picture sheet shows it; --no-deepen (into a scratch folder) shows
// the figures the drawing reaches without the deepening flips.
#include "dressing.h"
#include "figures.h"
#include "pieces.h"
#include "pixelate.h"
#include "scenes.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

using namespace tg::bigpic;

namespace {

// A zoomed look at the picture over the sheet's cream with the piece grid:
// each piece framed by how it fares as a puzzle (red: no fair puzzle, blue:
// solved at once, orange: outside 30-75% filled, purple: two passes or fewer)
// and labelled with its fill and line-solver passes.
void writePreview(const Picture& pic, int side, const std::vector<PieceReport>& reps, const std::string& path) {
    const int z = 8;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pic.width * z, pic.height * z);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1.0, 0xF6 / 255.0, 0xE4 / 255.0);
    cairo_paint(cr);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const uint32_t p = pic.at(x, y);
            if (!p) continue;
            cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
            cairo_rectangle(cr, x * z, y * z, z, z);
            cairo_fill(cr);
        }
    const std::vector<PieceFigure> figs = pieceFigures(pic, side);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    for (size_t i = 0; i < reps.size(); ++i) {
        const PieceReport& r = reps[i];
        const PieceFigure& f = figs[i];
        const int pct = f.filled * 100 / (side * side);
        double cr_ = 0.2, cg = 0.2, cb = 0.2, a = 0.35, lw = 1;
        if (!r.solvable) cr_ = 1, cg = 0, cb = 0, a = 1, lw = 3;
        else if (!f.played) cr_ = 0.1, cg = 0.4, cb = 1, a = 0.9, lw = 3;
        else if (pct < 30 || pct > 75) cr_ = 1, cg = 0.55, cb = 0, a = 1, lw = 3;
        else if (f.passes <= 2) cr_ = 0.6, cg = 0.1, cb = 0.8, a = 1, lw = 3;
        cairo_set_source_rgba(cr, cr_, cg, cb, a);
        cairo_set_line_width(cr, lw);
        cairo_rectangle(cr, r.col * side * z + lw / 2, r.row * side * z + lw / 2, side * z - lw, side * z - lw);
        cairo_stroke(cr);
        char label[32];
        std::snprintf(label, sizeof label, "%d%% p%d", pct, f.passes);
        const double tx = r.col * side * z + 4, ty = r.row * side * z + 13;
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_rectangle(cr, tx - 2, ty - 11, 58, 14);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, tx, ty);
        cairo_show_text(cr, label);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// The picture as the big-picture sheet shows it: 458 px across, unsmoothed,
// with its white outline, on the sheet's cream panel.
void writeSheetView(const Picture& pic, const std::string& path) {
    const int maxW = 458, margin = 24;
    const double scale = std::round(double(maxW) / std::max(pic.width, pic.height) * 100) / 100;
    const int w = int(pic.width * scale), h = int(pic.height * scale);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w + 2 * margin, h + 2 * margin);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0xF7 / 255.0, 0xE6 / 255.0, 0xC4 / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1.0, 0xF6 / 255.0, 0xE4 / 255.0);
    cairo_rectangle(cr, margin, margin, w, h);
    cairo_fill(cr);
    cairo_surface_flush(s);
    uint32_t* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pic.at(std::min(pic.width - 1, int(x / scale)), std::min(pic.height - 1, int(y / scale)));
            if (p) data[size_t(y + margin) * size_t(stride) + size_t(x + margin)] = p;
        }
    cairo_surface_mark_dirty(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, margin - 1, margin - 1, w + 2, h + 2);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// Fill percentages of the pieces, row by row; "." marks a piece solved at
// once, "+" one over 75%, "-" one under 30%.
void printGrid(const Picture& pic, int side) {
    const std::vector<PieceFigure> figs = pieceFigures(pic, side);
    const int cols = pic.width / side;
    for (size_t i = 0; i < figs.size(); ++i) {
        const int pct = figs[i].filled * 100 / (side * side);
        const char mark = !figs[i].played ? '.' : pct > 75 ? '+' : pct < 30 ? '-' : ' ';
        std::printf("%3d%c", pct, mark);
        if (int(i % size_t(cols)) == cols - 1) std::printf("\n");
    }
}

struct Totals {
    int pieces = 0, qualifying = 0, repaired = 0, deepened = 0, failed = 0;
};

void printLine(const std::string& name, const std::vector<PieceReport>& reps, int fillPercent, Totals& t) {
    int q = 0, rep = 0, fail = 0, edits = 0, deepened = 0;
    for (const PieceReport& r : reps) {
        q += r.qualifies;
        rep += r.edits > 0;
        edits += r.edits;
        fail += !r.solvable;
        deepened += r.deepened;
    }
    std::printf("%-11s pieces %3zu qualifying %3d repaired %3d (%d cells, deepened %d) failed %d fill %d%%\n",
                name.c_str(), reps.size(), q, rep, edits, deepened, fail, fillPercent);
    for (const PieceReport& r : reps)
        if (!r.solvable) std::printf("  unsolvable piece (%d,%d) filled %d\n", r.col, r.row, r.filled);
    t.pieces += int(reps.size());
    t.qualifying += q;
    t.repaired += rep;
    t.deepened += deepened;
    t.failed += fail;
}

int fillPercent(const Picture& pic) {
    size_t n = 0;
    for (uint32_t p : pic.argb) n += p != 0;
    return int(n * 100 / pic.argb.size());
}

// Verifies the shipped files: each is what the scene code draws now, byte
// for byte in its pixels, and every piece that opens on the board is a fair
// puzzle. Prints the puzzle figures of the shipped set.
int check(const std::string& dir, const std::string& sheet, int threads) {
    Totals t;
    std::map<int, Figures> figs;
    int bad = 0;
    for (const Scene& sc : scenes()) {
        Picture pic;
        if (!readPng(dir + "/" + sc.fileName, pic)) {
            std::printf("%s: cannot read\n", sc.fileName.c_str());
            ++bad;
            continue;
        }
        if (pic.width != sc.width || pic.height != sc.height) {
            std::printf("%s: %dx%d, expected %dx%d\n", sc.fileName.c_str(), pic.width, pic.height, sc.width, sc.height);
            ++bad;
            continue;
        }
        Picture fresh = renderScene(sc);
        checkAndRepair(fresh, sc.modeGrid, threads);
        if (fresh.argb != pic.argb) {
            std::printf("%s: differs from what tools/bigpic draws; run tools/bigpic/regen.sh\n", sc.fileName.c_str());
            ++bad;
        }
        std::vector<PieceReport> reps;
        for (int row = 0; row < pic.height / sc.modeGrid; ++row)
            for (int col = 0; col < pic.width / sc.modeGrid; ++col) {
                PieceReport r;
                r.col = col;
                r.row = row;
                const auto g = pieceGrid(pic, col, row, sc.modeGrid);
                r.filled = g.filledCount();
                r.qualifies = pieceQualifies(r.filled, sc.modeGrid * sc.modeGrid);
                r.solvable = !r.qualifies || fairPuzzle(g);
                reps.push_back(r);
            }
        printLine(sc.fileName, reps, fillPercent(pic), t);
        for (const PieceFigure& f : pieceFigures(pic, sc.modeGrid)) figs[sc.modeGrid].add(f);
        if (!sheet.empty()) writeSheetView(pic, sheet + "/" + sc.fileName);
    }
    std::printf("total pieces %d qualifying %d failed %d\n", t.pieces, t.qualifying, t.failed);
    printFigures(stdout, figs);
    return bad || t.failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, preview, sheet, only, checkDir;
    bool grid = false, deepen = true;
    int threads = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--out") out = next();
        else if (a == "--preview") preview = next();
        else if (a == "--sheet") sheet = next();
        else if (a == "--grid") grid = true;
        else if (a == "--no-deepen") deepen = false;
        else if (a == "--only") only = next();
        else if (a == "--threads") threads = std::atoi(next().c_str());
        else if (a == "--check") checkDir = next();
        else {
            std::fprintf(stderr, "usage: tg-bigpic --out DIR [--preview DIR] [--sheet DIR] [--grid] [--only FILE] [--threads N] [--no-deepen] | --check DIR [--sheet DIR]\n");
            return 2;
        }
    }
    if (!checkDir.empty()) return check(checkDir, sheet, threads);
    if (out.empty()) {
        std::fprintf(stderr, "tg-bigpic: --out DIR is required\n");
        return 2;
    }
    Totals t;
    std::map<int, Figures> figs;
    for (const Scene& sc : scenes()) {
        if ((!only.empty() && only != sc.fileName) || !sc.draw) continue;
        RenderReport rr;
        Picture pic = renderScene(sc, &rr);
        const auto reps = checkAndRepair(pic, sc.modeGrid, threads, deepen);
        printLine(sc.fileName, reps, fillPercent(pic), t);
        for (const PieceFigure& f : pieceFigures(pic, sc.modeGrid)) figs[sc.modeGrid].add(f);
        if (grid) printGrid(pic, sc.modeGrid);
        {
            int under = 0, over = 0, once = 0;
            for (const PieceFigure& f : pieceFigures(pic, sc.modeGrid)) {
                const int cells = f.side * f.side;
                once += !f.played;
                under += f.played && f.filled * 100 < 30 * cells;
                over += f.played && f.filled * 100 > 75 * cells;
            }
            std::printf("%-11s outside 30-75%%: %d under, %d over; %d at once; dressed %zu, cut %zu, rethresholded %d\n", "",
                        under, over, once, rr.dressed.size(), rr.cut.size(), rr.rethresholded);
        }
        if (!writePng(pic, out + "/" + sc.fileName)) {
            std::fprintf(stderr, "tg-bigpic: cannot write %s/%s\n", out.c_str(), sc.fileName.c_str());
            return 1;
        }
        if (!preview.empty()) writePreview(pic, sc.modeGrid, reps, preview + "/" + sc.fileName);
        if (!sheet.empty()) writeSheetView(pic, sheet + "/" + sc.fileName);
    }
    std::printf("total pieces %d qualifying %d repaired %d (deepened %d) failed %d\n", t.pieces, t.qualifying, t.repaired,
                t.deepened, t.failed);
    printFigures(stdout, figs);
    return t.failed ? 1 : 0;
}
