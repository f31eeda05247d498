// contact-sheet: review pictures for the content at a glance. One PNG per
// category with every puzzle twice (the bare answer in one ink, then the
// colour picture), size by size, with its titles in the three languages
// under it; and one PNG per big picture with its piece grid (grey pieces are
// solved at once by the game).
//   tumblegrid-contact-sheet --xml picross.xml --sheet thema.png --out DIR [--category m3] [--size 15]
//   tumblegrid-contact-sheet --big FILE.png --piece N --out DIR
#include "review_draw.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace tg;

namespace {

// Fills one square of side s with a packed 0xAARRGGBB colour. Cairo wants channels from 0 to 1, so
// each byte is shifted down and divided by 255: 0xff2b2b2b gives alpha 1 and 43/255, about 0.17,
// for red, green and blue.
void cell(cairo_t* cr, double x, double y, double s, uint32_t argb) {
    double a = (argb >> 24) / 255.0;
    cairo_set_source_rgba(cr, ((argb >> 16) & 255) / 255.0, ((argb >> 8) & 255) / 255.0, (argb & 255) / 255.0, a);
    cairo_rectangle(cr, x, y, s, s);
    cairo_fill(cr);
}

// The answer's ink: dark, as the player's filled cells are.
constexpr uint32_t kInk = 0xff2b2b2b;

// Writes one PNG per category that has a matching puzzle. An empty onlyCat and an onlySize of 0
// switch their filters off. Filters that match nothing leave byCat empty, so no file is written
// and the result is still 0; a failed load or write gives 1.
int catalogue(const std::string& xml, const std::string& sheetPath, const std::string& out, const std::string& onlyCat,
              int onlySize) {
    std::string err;
    std::vector<content::CatalogueRow> rows = content::loadCatalogue(xml, err);
    content::Image sheet;
    if (rows.empty() || !content::loadPng(sheetPath, sheet, err)) {
        std::fprintf(stderr, "contact-sheet: %s\n", err.c_str());
        return 1;
    }
    // Category, then size, then catalogue order.
    std::map<std::string, std::map<int, std::vector<const content::CatalogueRow*>>> byCat;
    // The groups hold pointers into rows, so rows must not grow or be reordered until the last
    // sheet is drawn.
    for (const auto& r : rows)
        if ((onlyCat.empty() || r.pixelCategory == onlyCat) && (!onlySize || r.rect.w == onlySize))
            byCat[r.pixelCategory][r.rect.w].push_back(&r);
    // Every picture is drawn 120 px wide whatever its size, two side by side,
    // over its size and three titles: English, Korean, Japanese.
    const double side = 120, tileW = 2 * side + 16, tileH = side + 62, headH = 30;
    const int perRow = 5;
    for (auto& [cat, sizes] : byCat) {
        // The surface needs its height before anything is drawn, so this sum repeats the steps y
        // takes below; change both together. The division rounds up: 11 puzzles make (11 + 4) / 5
        // = 3 rows of 182 px, plus 30 for the size heading.
        double H = 8;
        for (auto& [size, list] : sizes) H += headH + double((list.size() + perRow - 1) / perRow) * tileH;
        content::Surface s = content::makeSurface(int(perRow * tileW + 8), int(H));
        content::Context cr = content::makeContext(s);
        cairo_set_source_rgb(cr.get(), 0.98, 0.95, 0.88);
        cairo_paint(cr.get());
        double y = 4;
        for (auto& [size, list] : sizes) {
            cairo_set_source_rgb(cr.get(), 0.1, 0.1, 0.1);
            char head[64];
            std::snprintf(head, sizeof head, "%s  %dx%d  (%zu)", cat.c_str(), size, size, list.size());
            content::drawText(cr.get(), 8, y + 4, head, "Sans Bold 13");
            y += headH;
            for (size_t i = 0; i < list.size(); ++i) {
                const content::CatalogueRow& r = *list[i];
                // Tiles fill from left to right, then down. With i = 7 the tile is in column 2 of
                // row 1, so x0 = 2 * 256 + 8 = 520 and y0 is 182 px below y.
                const double x0 = double(i % perRow) * tileW + 8, y0 = y + double(i / perRow) * tileH;
                content::drawRegion(cr.get(), sheet, r.rect, x0, y0, side, kInk);
                content::drawRegion(cr.get(), sheet, r.rect, x0 + side + 4, y0, side, 0);
                cairo_set_source_rgb(cr.get(), 0.1, 0.1, 0.1);
                // Titles are stored as Korean, Japanese, English. A missing Korean title falls
                // back to titleLabel, the other two to a question mark.
                const std::string& ko = r.titles.size() > 0 ? r.titles[0] : r.titleLabel;
                const std::string& ja = r.titles.size() > 1 ? r.titles[1] : "?";
                const std::string& en = r.titles.size() > 2 ? r.titles[2] : "?";
                double ty = y0 + side + 2;
                // The value drawText returns moves ty down, so a title that takes more room pushes
                // the next ones lower instead of being overprinted.
                ty += content::drawText(cr.get(), x0, ty, en + "  \u00b7 " + r.uniqueMapName, "Sans Bold 9", tileW - 12);
                ty += content::drawText(cr.get(), x0, ty, ko, "Sans 9", tileW - 12);
                content::drawText(cr.get(), x0, ty, ja, "Sans 9", tileW - 12);
            }
            y += double((list.size() + perRow - 1) / perRow) * tileH;
        }
        // The size goes into the name only when it was filtered: m3.png for the whole category,
        // m3-15.png for size 15.
        std::string file = out + "/" + cat + (onlySize ? "-" + std::to_string(onlySize) : "") + ".png";
        if (!content::writePng(s.get(), file, "contact-sheet")) return 1;
    }
    return 0;
}

// piece must be above zero, which main checks: with a step of 0 the grid loops below would never
// end.
int bigPicture(const std::string& path, int piece, const std::string& out) {
    std::string err;
    content::Image img;
    if (!content::loadPng(path, img, err)) {
        std::fprintf(stderr, "contact-sheet: %s\n", err.c_str());
        return 1;
    }
    const int px = 8;
    content::Surface s = content::makeSurface(img.width * px, img.height * px);
    content::Context cr = content::makeContext(s);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    // A cell whose value is 0 is skipped and leaves the white paper showing.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y)) cell(cr.get(), x * px, y * px, px, img.at(x, y));
    // Only whole pieces get a frame. At a height of 50 and a piece of 15, py takes 0, 15 and 30,
    // and the last 5 rows stay unframed.
    for (int py = 0; py + piece <= img.height; py += piece)
        for (int pxx = 0; pxx + piece <= img.width; pxx += piece) {
            content::Rect r{pxx, py, piece, piece};
            // The grey is laid over the finished cells at 45 percent, so the picture still shows
            // through.
            if (!content::pieceCounts(img, r)) {
                cairo_set_source_rgba(cr.get(), 0.5, 0.5, 0.5, 0.45);
                cairo_rectangle(cr.get(), pxx * px, py * px, piece * px, piece * px);
                cairo_fill(cr.get());
            }
            cairo_set_source_rgb(cr.get(), 0.15, 0.15, 0.15);
            cairo_set_line_width(cr.get(), 2);
            // Cairo centres a stroke on its path. Moving the path in by 1 px keeps the 2 px line
            // inside its own piece, so the next piece's grey cannot cover half of it.
            cairo_rectangle(cr.get(), pxx * px + 1, py * px + 1, piece * px - 2, piece * px - 2);
            cairo_stroke(cr.get());
        }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path
    // as the name.
    std::string base = path.substr(path.find_last_of('/') + 1);
    return content::writePng(s.get(), out + "/big-" + base, "contact-sheet") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string xml, sheet, big, out = ".", category;
    int piece = 0, size = 0;
    // Options are read as name and value pairs; the bound keeps argv[i + 1] in range.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--xml") xml = v;
        else if (a == "--sheet") sheet = v;
        else if (a == "--big") big = v;
        else if (a == "--piece") piece = std::atoi(v.c_str());
        else if (a == "--out") out = v;
        else if (a == "--category") category = v;
        else if (a == "--size") size = std::atoi(v.c_str());
        else {
            std::fprintf(stderr, "contact-sheet: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    // -1 means neither mode had all its arguments, which leads to the usage text. A --piece that
    // is not a number becomes 0 and ends there too. If both modes are complete, the big picture
    // wins.
    int rc = -1;
    if (!big.empty() && piece > 0) rc = bigPicture(big, piece, out);
    else if (!xml.empty() && !sheet.empty()) rc = catalogue(xml, sheet, out, category, size);
    if (rc >= 0) {
        // Both modes have returned by now, so their contexts and surfaces are gone before the font
        // caches are released.
        content::releaseFontCaches();
        return rc;
    }
    std::fprintf(stderr,
                 "usage: tumblegrid-contact-sheet --xml picross.xml --sheet thema.png --out DIR [--category mN] [--size N]\n"
                 "       tumblegrid-contact-sheet --big FILE.png --piece N --out DIR\n");
    return 2;
}
