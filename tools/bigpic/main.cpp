// tg-bigpic: composes the big pictures, reduces them to cells, makes every
// piece a fair puzzle and writes the PNGs the big-picture sheet loads.
//
//   tg-bigpic --out DIR [--preview DIR] [--only FILE] [--threads N]
//   tg-bigpic --check DIR        verify shipped files without changing them
#include "pieces.h"
#include "pixelate.h"
#include "scenes.h"
#include "texture.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>

using namespace tg::bigpic;

namespace {

// A zoomed look at the picture over the sheet's cream, with the piece grid
// and the repaired cells ringed, for a person to judge the art.
void writePreview(const Picture& pic, int side, const std::vector<PieceReport>& reps, const std::string& path) {
    const int z = 8;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pic.width * z, pic.height * z);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.99, 0.95, 0.86);
    cairo_paint(cr);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const uint32_t p = pic.at(x, y);
            if (!p) continue;
            cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
            cairo_rectangle(cr, x * z, y * z, z, z);
            cairo_fill(cr);
        }
    cairo_set_line_width(cr, 1);
    for (const PieceReport& r : reps) {
        if (!r.qualifies) cairo_set_source_rgba(cr, 0.4, 0.4, 0.4, 0.35);
        else if (!r.solvable) cairo_set_source_rgba(cr, 1, 0, 0, 0.9);
        else cairo_set_source_rgba(cr, 0.2, 0.2, 0.2, 0.6);
        cairo_rectangle(cr, r.col * side * z + 0.5, r.row * side * z + 0.5, side * z - 1, side * z - 1);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

struct Totals {
    int pieces = 0, qualifying = 0, repaired = 0, failed = 0;
};

void printLine(const std::string& name, const std::vector<PieceReport>& reps, int fillPercent, Totals& t) {
    int q = 0, rep = 0, fail = 0, edits = 0, rethreshold = 0;
    for (const PieceReport& r : reps) {
        q += r.qualifies;
        rep += r.edits > 0;
        edits += r.edits;
        fail += !r.solvable;
        rethreshold += r.threshold != 0.5f;
    }
    std::printf("%-11s pieces %3zu qualifying %3d repaired %3d (%d cells, %d re-thresholded) failed %d fill %d%%\n",
                name.c_str(), reps.size(), q, rep, edits, rethreshold, fail, fillPercent);
    for (const PieceReport& r : reps)
        if (!r.solvable) std::printf("  unsolvable piece (%d,%d) filled %d\n", r.col, r.row, r.filled);
    t.pieces += int(reps.size());
    t.qualifying += q;
    t.repaired += rep;
    t.failed += fail;
}

int fillPercent(const Picture& pic) {
    size_t n = 0;
    for (uint32_t p : pic.argb) n += p != 0;
    return int(n * 100 / pic.argb.size());
}

int check(const std::string& dir) {
    Totals t;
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
    }
    std::printf("total pieces %d qualifying %d failed %d\n", t.pieces, t.qualifying, t.failed);
    return bad || t.failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, preview, only, checkDir;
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
        else if (a == "--only") only = next();
        else if (a == "--threads") threads = std::atoi(next().c_str());
        else if (a == "--check") checkDir = next();
        else {
            std::fprintf(stderr, "usage: tg-bigpic --out DIR [--preview DIR] [--only FILE] [--threads N] | --check DIR\n");
            return 2;
        }
    }
    if (!checkDir.empty()) return check(checkDir);
    if (out.empty()) {
        std::fprintf(stderr, "tg-bigpic: --out DIR is required\n");
        return 2;
    }
    Totals t;
    for (const Scene& sc : scenes()) {
        if (!only.empty() && only != sc.fileName) continue;
        Canvas canvas(sc.width, sc.height, 8);
        sc.draw(canvas);
        Picture pic = pixelate(canvas);
        textureFlatAreas(pic, sc.modeGrid);
        const auto reps = checkAndRepair(pic, sc.modeGrid, threads);
        printLine(sc.fileName, reps, fillPercent(pic), t);
        if (!writePng(pic, out + "/" + sc.fileName)) {
            std::fprintf(stderr, "tg-bigpic: cannot write %s/%s\n", out.c_str(), sc.fileName.c_str());
            return 1;
        }
        if (!preview.empty()) writePreview(pic, sc.modeGrid, reps, preview + "/" + sc.fileName);
    }
    std::printf("total pieces %d qualifying %d repaired %d failed %d\n", t.pieces, t.qualifying, t.repaired, t.failed);
    return t.failed ? 1 : 0;
}
