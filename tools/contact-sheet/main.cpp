// contact-sheet: review pictures for the content at a glance. One PNG per
// category with every puzzle twice (the bare answer in one ink, then the
// colour picture) over its size and English title, and one PNG per big
// picture with its piece grid (grey pieces are solved at once by the game).
//   tumblegrid-contact-sheet --xml picross.xml --sheet thema.png --out DIR
//   tumblegrid-contact-sheet --big FILE.png --piece N --out DIR
#include "puzzle_io.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tg;

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

void cell(cairo_t* cr, double x, double y, double s, uint32_t argb) {
    double a = (argb >> 24) / 255.0;
    cairo_set_source_rgba(cr, ((argb >> 16) & 255) / 255.0, ((argb >> 8) & 255) / 255.0, (argb & 255) / 255.0, a);
    cairo_rectangle(cr, x, y, s, s);
    cairo_fill(cr);
}

void drawRegion(cairo_t* cr, const content::Image& img, const content::Rect& r, double x0, double y0, double px,
                bool ink) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x0, y0, r.w * px, r.h * px);
    cairo_fill(cr);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            uint32_t p = img.at(r.x + x, r.y + y);
            if (p == 0) continue;
            cell(cr, x0 + x * px, y0 + y * px, px, ink ? 0xff2b2b2b : p);
        }
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, r.w * px - 1, r.h * px - 1);
    cairo_stroke(cr);
}

bool write(cairo_surface_t* s, const std::string& path) {
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "contact-sheet: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

int catalogue(const std::string& xml, const std::string& sheetPath, const std::string& out) {
    std::string err;
    std::vector<content::CatalogueRow> rows = content::loadCatalogue(xml, err);
    content::Image sheet;
    if (rows.empty() || !content::loadPng(sheetPath, sheet, err)) {
        std::fprintf(stderr, "contact-sheet: %s\n", err.c_str());
        return 1;
    }
    std::map<std::string, std::vector<const content::CatalogueRow*>> byCat;
    for (const auto& r : rows) byCat[r.pixelCategory].push_back(&r);
    // Every picture is drawn 120 px wide whatever its size, two side by side.
    const double tileW = 260, tileH = 145, side = 120;
    const int perRow = 5;
    for (auto& [cat, list] : byCat) {
        int nRows = int((list.size() + perRow - 1) / perRow);
        int W = int(perRow * tileW), H = int(nRows * tileH) + 10;
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H));
        std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(s.get()));
        cairo_set_source_rgb(cr.get(), 0.98, 0.95, 0.88);
        cairo_paint(cr.get());
        for (size_t i = 0; i < list.size(); ++i) {
            const content::CatalogueRow& r = *list[i];
            double x0 = double(i % perRow) * tileW + 4, y0 = double(i / perRow) * tileH + 4;
            double p = side / r.rect.w;
            drawRegion(cr.get(), sheet, r.rect, x0, y0, p, true);
            drawRegion(cr.get(), sheet, r.rect, x0 + r.rect.w * p + 4, y0, p, false);
            cairo_set_source_rgb(cr.get(), 0.1, 0.1, 0.1);
            cairo_select_font_face(cr.get(), "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr.get(), 11);
            std::string label = std::to_string(r.rect.w) + " " + (r.titles.size() > 2 ? r.titles[2] : "?");
            cairo_move_to(cr.get(), x0, y0 + side + 14);
            cairo_show_text(cr.get(), label.c_str());
        }
        if (!write(s.get(), out + "/" + cat + ".png")) return 1;
    }
    return 0;
}

int bigPicture(const std::string& path, int piece, const std::string& out) {
    std::string err;
    content::Image img;
    if (!content::loadPng(path, img, err)) {
        std::fprintf(stderr, "contact-sheet: %s\n", err.c_str());
        return 1;
    }
    const int px = 8;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> s(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width * px, img.height * px));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(s.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y)) cell(cr.get(), x * px, y * px, px, img.at(x, y));
    for (int py = 0; py + piece <= img.height; py += piece)
        for (int pxx = 0; pxx + piece <= img.width; pxx += piece) {
            content::Rect r{pxx, py, piece, piece};
            if (!content::pieceCounts(img, r)) {
                cairo_set_source_rgba(cr.get(), 0.5, 0.5, 0.5, 0.45);
                cairo_rectangle(cr.get(), pxx * px, py * px, piece * px, piece * px);
                cairo_fill(cr.get());
            }
            cairo_set_source_rgb(cr.get(), 0.15, 0.15, 0.15);
            cairo_set_line_width(cr.get(), 2);
            cairo_rectangle(cr.get(), pxx * px + 1, py * px + 1, piece * px - 2, piece * px - 2);
            cairo_stroke(cr.get());
        }
    std::string base = path.substr(path.find_last_of('/') + 1);
    return write(s.get(), out + "/big-" + base) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string xml, sheet, big, out = ".";
    int piece = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--xml") xml = v;
        else if (a == "--sheet") sheet = v;
        else if (a == "--big") big = v;
        else if (a == "--piece") piece = std::atoi(v.c_str());
        else if (a == "--out") out = v;
        else {
            std::fprintf(stderr, "contact-sheet: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    int rc = -1;
    if (!big.empty() && piece > 0) rc = bigPicture(big, piece, out);
    else if (!xml.empty() && !sheet.empty()) rc = catalogue(xml, sheet, out);
    if (rc >= 0) {
        // Labels go through cairo's font cache; release it so leak checkers
        // see a clean exit.
        cairo_debug_reset_static_data();
        FcFini();
        return rc;
    }
    std::fprintf(stderr,
                 "usage: tumblegrid-contact-sheet --xml picross.xml --sheet thema.png --out DIR\n"
                 "       tumblegrid-contact-sheet --big FILE.png --piece N --out DIR\n");
    return 2;
}
