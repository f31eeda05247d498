// quiz: the blind four-choice test of whether a puzzle reads as its title.
// Each item shows only a puzzle's black-and-white answer and four English
// titles of the same category and size, A to D in shuffled order. The sheets
// go to one folder, the answer key to another, so reviewers never see it.
//   tumblegrid-quiz make --xml picross.xml --sheet thema.png --sheets DIR --key FILE [--seed N]
//   tumblegrid-quiz score --key FILE --answers FILE [--answers FILE ...]
//   tumblegrid-quiz preview --xml picross.xml --sheet thema.png --out FILE.png [--category m1]
// An answers file has one line per item: its number and a letter, "Q012 C".
#include "puzzle_io.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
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

void text(cairo_t* cr, double x, double y, const std::string& s, const char* font) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, fd);
    pango_layout_set_text(layout, s.c_str(), -1);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(fd);
    g_object_unref(layout);
}

// The answer alone: filled cells black, no colour to give the picture away.
void drawAnswer(cairo_t* cr, const content::Image& sheet, const content::Rect& r, double gx, double gy, double side) {
    const double px = side / r.w;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, gx, gy, side, side);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if (sheet.at(r.x + x, r.y + y) != 0) {
                cairo_rectangle(cr, gx + x * px, gy + y * px, px, px);
                cairo_fill(cr);
            }
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, gx + 0.5, gy + 0.5, side - 1, side - 1);
    cairo_stroke(cr);
}

bool loadContent(const std::string& xml, const std::string& sheetPath, std::vector<content::CatalogueRow>& rows,
                 content::Image& sheet) {
    std::string err;
    rows = content::loadCatalogue(xml, err);
    if (rows.empty() || !content::loadPng(sheetPath, sheet, err)) {
        std::fprintf(stderr, "quiz: %s\n", err.c_str());
        return false;
    }
    return true;
}

struct Item {
    const content::CatalogueRow* row;
    std::vector<std::string> choices;  // four English titles
    int answer = 0;                    // index of the right one
};

std::string english(const content::CatalogueRow& r) { return r.titles.size() > 2 ? r.titles[2] : r.titleLabel; }

int make(const std::string& xml, const std::string& sheetPath, const std::string& outDir, const std::string& keyPath,
         unsigned seed) {
    std::vector<content::CatalogueRow> rows;
    content::Image sheet;
    if (!loadContent(xml, sheetPath, rows, sheet)) return 1;
    std::mt19937 rng(seed);
    auto pick = [&](size_t n) { return size_t(rng() % n); };
    std::map<std::pair<std::string, int>, std::vector<const content::CatalogueRow*>> groups;
    std::map<int, std::vector<const content::CatalogueRow*>> bySize;
    for (const auto& r : rows) groups[{r.pixelCategory, r.rect.w}].push_back(&r), bySize[r.rect.w].push_back(&r);

    // Wrong choices come from the same category and size; a group of fewer
    // than four borrows from the same size elsewhere.
    std::vector<Item> items;
    for (const auto& r : rows) {
        std::vector<const content::CatalogueRow*> pool;
        for (auto* o : groups[{r.pixelCategory, r.rect.w}])
            if (o != &r) pool.push_back(o);
        std::vector<const content::CatalogueRow*> wrong;
        while (wrong.size() < 3 && !pool.empty()) {
            size_t k = pick(pool.size());
            wrong.push_back(pool[k]);
            pool.erase(pool.begin() + long(k));
        }
        std::vector<const content::CatalogueRow*> spare;
        for (auto* o : bySize[r.rect.w])
            if (o->pixelCategory != r.pixelCategory) spare.push_back(o);
        while (wrong.size() < 3 && !spare.empty()) {
            size_t k = pick(spare.size());
            wrong.push_back(spare[k]);
            spare.erase(spare.begin() + long(k));
        }
        Item it{&r, {english(r)}, 0};
        for (auto* w : wrong) it.choices.push_back(english(*w));
        std::shuffle(it.choices.begin(), it.choices.end(), rng);
        it.answer = int(std::find(it.choices.begin(), it.choices.end(), english(r)) - it.choices.begin());
        items.push_back(std::move(it));
    }
    // Shuffled within each size, so neither the catalogue order nor the
    // category gives an answer away; one size per sheet.
    std::map<int, std::vector<size_t>> order;
    for (size_t i = 0; i < items.size(); ++i) order[items[i].row->rect.w].push_back(i);
    std::ofstream key(keyPath);
    if (!key) {
        std::fprintf(stderr, "quiz: cannot write %s\n", keyPath.c_str());
        return 1;
    }
    key << "# item\tanswer\tsize\tcategory\tpuzzle\ttitle\n";
    const int perRow = 4, perSheet = 12;
    const double cellW = 300, cellH = 340, side = 200;
    int number = 0, sheetNo = 0;
    for (auto& [size, list] : order) {
        std::shuffle(list.begin(), list.end(), rng);
        for (size_t s = 0; s < list.size(); s += perSheet) {
            const size_t count = std::min<size_t>(perSheet, list.size() - s);
            const int nRows = int((count + perRow - 1) / perRow);
            std::unique_ptr<cairo_surface_t, SurfaceDeleter> surf(
                cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(perRow * cellW), int(nRows * cellH + 50)));
            std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surf.get()));
            cairo_set_source_rgb(cr.get(), 1, 1, 1);
            cairo_paint(cr.get());
            char head[96];
            std::snprintf(head, sizeof head, "Sheet %02d  -  %dx%d puzzles", ++sheetNo, size, size);
            cairo_set_source_rgb(cr.get(), 0, 0, 0);
            text(cr.get(), 12, 10, head, "Sans Bold 16");
            for (size_t k = 0; k < count; ++k) {
                const Item& it = items[list[s + k]];
                const double x0 = double(k % perRow) * cellW + 20, y0 = double(k / perRow) * cellH + 50;
                char id[16];
                std::snprintf(id, sizeof id, "Q%03d", ++number);
                cairo_set_source_rgb(cr.get(), 0, 0, 0);
                text(cr.get(), x0, y0, id, "Sans Bold 13");
                drawAnswer(cr.get(), sheet, it.row->rect, x0, y0 + 22, side);
                const double gy = y0 + 22;
                for (int c = 0; c < 4 && c < int(it.choices.size()); ++c) {
                    cairo_set_source_rgb(cr.get(), 0, 0, 0);
                    text(cr.get(), x0, gy + side + 6 + 22 * c, std::string(1, char('A' + c)) + "  " + it.choices[size_t(c)],
                         "Sans 12");
                }
                key << id << '\t' << char('A' + it.answer) << '\t' << size << '\t' << it.row->pixelCategory << '\t'
                    << it.row->uniqueMapName << '\t' << english(*it.row) << '\n';
            }
            char file[64];
            std::snprintf(file, sizeof file, "/sheet-%02d.png", sheetNo);
            if (cairo_surface_write_to_png(surf.get(), (outDir + file).c_str()) != CAIRO_STATUS_SUCCESS) {
                std::fprintf(stderr, "quiz: cannot write %s%s\n", outDir.c_str(), file);
                return 1;
            }
        }
    }
    std::printf("quiz: %d items on %d sheets in %s; key in %s\n", number, sheetNo, outDir.c_str(), keyPath.c_str());
    return 0;
}

// For the content's author, not the reviewers: every answer of one category
// with its English title, compact.
int preview(const std::string& xml, const std::string& sheetPath, const std::string& category, const std::string& out) {
    std::vector<content::CatalogueRow> rows;
    content::Image sheet;
    if (!loadContent(xml, sheetPath, rows, sheet)) return 1;
    std::vector<const content::CatalogueRow*> list;
    for (const auto& r : rows)
        if (category.empty() || r.pixelCategory == category) list.push_back(&r);
    const int perRow = 10;
    const double cellW = 130, cellH = 140, side = 110;
    const int nRows = int((list.size() + perRow - 1) / perRow);
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surf(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(perRow * cellW), int(std::max(1, nRows) * cellH)));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surf.get()));
    cairo_set_source_rgb(cr.get(), 0.92, 0.92, 0.92);
    cairo_paint(cr.get());
    for (size_t k = 0; k < list.size(); ++k) {
        const double x0 = double(k % perRow) * cellW + 8, y0 = double(k / perRow) * cellH + 4;
        drawAnswer(cr.get(), sheet, list[k]->rect, x0, y0, side);
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        text(cr.get(), x0, y0 + side + 1, std::to_string(list[k]->rect.w) + " " + english(*list[k]), "Sans 9");
    }
    return cairo_surface_write_to_png(surf.get(), out.c_str()) == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

int score(const std::string& keyPath, const std::vector<std::string>& answerPaths) {
    struct Key {
        char answer;
        int size;
        std::string rest;
    };
    std::map<std::string, Key> key;
    std::ifstream in(keyPath);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream ss(line);
        std::string id, ans, size;
        std::getline(ss, id, '\t');
        std::getline(ss, ans, '\t');
        std::getline(ss, size, '\t');
        std::string rest;
        std::getline(ss, rest);
        key[id] = {ans.empty() ? '?' : ans[0], std::atoi(size.c_str()), rest};
    }
    if (key.empty()) {
        std::fprintf(stderr, "quiz: no key in %s\n", keyPath.c_str());
        return 1;
    }
    std::map<int, int> asked, passed;
    std::map<std::string, int> misses;
    for (const std::string& path : answerPaths) {
        std::ifstream a(path);
        if (!a) {
            std::fprintf(stderr, "quiz: cannot read %s\n", path.c_str());
            return 1;
        }
        std::map<std::string, char> given;
        while (std::getline(a, line)) {
            std::stringstream ss(line);
            std::string id, letter;
            if (ss >> id >> letter && !letter.empty()) given[id] = char(std::toupper(letter[0]));
        }
        // An item left unanswered counts as a miss.
        for (auto& [id, k] : key) {
            ++asked[k.size];
            auto it = given.find(id);
            if (it != given.end() && it->second == k.answer) ++passed[k.size];
            else ++misses[id];
        }
    }
    int all = 0, good = 0;
    for (auto& [size, n] : asked) {
        std::printf("%dx%d: %d of %d passed (%.0f%%)\n", size, size, passed[size], n, 100.0 * passed[size] / n);
        all += n, good += passed[size];
    }
    std::printf("all: %d of %d passed (%.0f%%)\n", good, all, 100.0 * good / std::max(1, all));
    for (auto& [id, n] : misses) std::printf("miss %s x%d\t%s\n", id.c_str(), n, key[id].rest.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "", xml, sheet, out, key;
    std::vector<std::string> answers;
    std::string category, previewOut;
    unsigned seed = 14;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--xml") xml = v;
        else if (a == "--sheet") sheet = v;
        else if (a == "--sheets") out = v;
        else if (a == "--key") key = v;
        else if (a == "--answers") answers.push_back(v);
        else if (a == "--category") category = v;
        else if (a == "--out") previewOut = v;
        else if (a == "--seed") seed = unsigned(std::atoi(v.c_str()));
        else {
            std::fprintf(stderr, "quiz: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    int rc = -1;
    if (mode == "make" && !xml.empty() && !sheet.empty() && !out.empty() && !key.empty()) rc = make(xml, sheet, out, key, seed);
    if (mode == "preview" && !xml.empty() && !sheet.empty() && !previewOut.empty())
        rc = preview(xml, sheet, category, previewOut);
    if (mode == "score" && !key.empty() && !answers.empty()) rc = score(key, answers);
    if (rc >= 0) return rc;
    std::fprintf(stderr,
                 "usage: tumblegrid-quiz make --xml picross.xml --sheet thema.png --sheets DIR --key FILE [--seed N]\n"
                 "       tumblegrid-quiz score --key FILE --answers FILE [--answers FILE ...]\n");
    return 2;
}
