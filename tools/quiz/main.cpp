// quiz: the blind four-choice test of whether a puzzle reads as its title.
// Each item shows only a puzzle's black-and-white answer and four English
// titles of the same category and size, A to D in shuffled order. The sheets
// go to one folder, the answer key to another, so reviewers never see it.
//   tumblegrid-quiz make --xml picross.xml --sheet thema.png --sheets DIR --key FILE [--seed N]
//   tumblegrid-quiz score --key FILE --answers FILE [--answers FILE ...]
// An answers file has one line per item: its number and a letter, "Q012 C".
// (For every answer of a category with its titles, see tools/contact-sheet.)
#include "quiz.h"
#include "review_draw.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace tg;

namespace {

std::string english(const content::CatalogueRow& r) { return r.titles.size() > 2 ? r.titles[2] : r.titleLabel; }

// How an item of one size is laid out. Cells stay about 20 px or more at
// every size, so a 20x20 answer reads at the sheet's own scale.
struct Layout {
    int perRow, perSheet;
    double side;
};
Layout layoutFor(int size) {
    if (size <= 10) return {4, 12, 220};
    if (size <= 15) return {3, 9, 330};
    return {3, 9, 400};
}

int make(const std::string& xml, const std::string& sheetPath, const std::string& outDir, const std::string& keyPath,
         unsigned seed) {
    std::string err;
    const std::vector<content::CatalogueRow> rows = content::loadCatalogue(xml, err);
    content::Image sheet;
    if (rows.empty() || !content::loadPng(sheetPath, sheet, err)) {
        std::fprintf(stderr, "quiz: %s\n", err.c_str());
        return 1;
    }
    std::vector<quiz::Entry> entries;
    for (const auto& r : rows) entries.push_back({r.pixelCategory, r.rect.w, english(r)});
    std::mt19937 rng(seed);
    const std::vector<quiz::Item> items = quiz::makeItems(entries, rng);

    // Shuffled within each size, so neither the catalogue order nor the
    // category gives an answer away; one size per sheet.
    std::map<int, std::vector<size_t>> order;
    for (size_t i = 0; i < items.size(); ++i) order[entries[items[i].entry].size].push_back(i);
    std::ofstream key(keyPath);
    if (!key) {
        std::fprintf(stderr, "quiz: cannot write %s\n", keyPath.c_str());
        return 1;
    }
    key << "# item\tanswer\tsize\tcategory\tpuzzle\ttitle\n";
    int number = 0, sheetNo = 0;
    for (auto& [size, list] : order) {
        const Layout lay = layoutFor(size);
        const double cellW = lay.side + 80, cellH = lay.side + 130;
        std::shuffle(list.begin(), list.end(), rng);
        for (size_t s = 0; s < list.size(); s += size_t(lay.perSheet)) {
            const size_t count = std::min<size_t>(size_t(lay.perSheet), list.size() - s);
            const int nRows = int((count + size_t(lay.perRow) - 1) / size_t(lay.perRow));
            content::Surface surf = content::makeSurface(int(lay.perRow * cellW), int(nRows * cellH + 50));
            content::Context cr = content::makeContext(surf);
            cairo_set_source_rgb(cr.get(), 1, 1, 1);
            cairo_paint(cr.get());
            char head[96];
            std::snprintf(head, sizeof head, "Sheet %02d  -  %dx%d puzzles", ++sheetNo, size, size);
            cairo_set_source_rgb(cr.get(), 0, 0, 0);
            content::drawText(cr.get(), 12, 10, head, "Sans Bold 16");
            for (size_t k = 0; k < count; ++k) {
                const quiz::Item& it = items[list[s + k]];
                const content::CatalogueRow& row = rows[it.entry];
                const double x0 = double(k % size_t(lay.perRow)) * cellW + 20;
                const double y0 = double(k / size_t(lay.perRow)) * cellH + 50;
                char id[16];
                std::snprintf(id, sizeof id, "Q%03d", ++number);
                cairo_set_source_rgb(cr.get(), 0, 0, 0);
                content::drawText(cr.get(), x0, y0, id, "Sans Bold 13");
                const double gy = y0 + 22;
                content::drawRegion(cr.get(), sheet, row.rect, x0, gy, lay.side, 0xff1a1a1a);
                for (size_t c = 0; c < it.choices.size(); ++c) {
                    cairo_set_source_rgb(cr.get(), 0, 0, 0);
                    content::drawText(cr.get(), x0, gy + lay.side + 6 + 24 * double(c),
                                      std::string(1, char('A' + c)) + "  " + it.choices[c], "Sans 13", cellW - 30);
                }
                key << id << '\t' << char('A' + it.answer) << '\t' << size << '\t' << row.pixelCategory << '\t'
                    << row.uniqueMapName << '\t' << english(row) << '\n';
            }
            char file[64];
            std::snprintf(file, sizeof file, "/sheet-%02d.png", sheetNo);
            if (!content::writePng(surf.get(), outDir + file, "quiz")) return 1;
        }
    }
    std::printf("quiz: %d items on %d sheets in %s; key in %s\n", number, sheetNo, outDir.c_str(), keyPath.c_str());
    return 0;
}

int score(const std::string& keyPath, const std::vector<std::string>& answerPaths) {
    std::ifstream key(keyPath);
    if (!key) {
        std::fprintf(stderr, "quiz: cannot read %s\n", keyPath.c_str());
        return 1;
    }
    std::vector<std::ifstream> files;
    for (const std::string& path : answerPaths) {
        files.emplace_back(path);
        if (!files.back()) {
            std::fprintf(stderr, "quiz: cannot read %s\n", path.c_str());
            return 1;
        }
    }
    std::vector<std::istream*> answers;
    for (auto& f : files) answers.push_back(&f);
    const quiz::Score s = quiz::score(key, answers);
    if (s.about.empty()) {
        std::fprintf(stderr, "quiz: no key in %s\n", keyPath.c_str());
        return 1;
    }
    int all = 0, good = 0;
    for (auto& [size, n] : s.asked) {
        const int p = s.passed.count(size) ? s.passed.at(size) : 0;
        std::printf("%dx%d: %d of %d passed (%.1f%%)\n", size, size, p, n, 100.0 * p / n);
        all += n, good += p;
    }
    std::printf("all: %d of %d passed (%.1f%%)\n", good, all, 100.0 * good / std::max(1, all));
    for (auto& [id, n] : s.misses) std::printf("miss %s x%d\t%s\n", id.c_str(), n, s.about.at(id).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "", xml, sheet, out, key;
    std::vector<std::string> answers;
    unsigned seed = 14;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--xml") xml = v;
        else if (a == "--sheet") sheet = v;
        else if (a == "--sheets") out = v;
        else if (a == "--key") key = v;
        else if (a == "--answers") answers.push_back(v);
        else if (a == "--seed") seed = unsigned(std::atoi(v.c_str()));
        else {
            std::fprintf(stderr, "quiz: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    int rc = -1;
    if (mode == "make" && !xml.empty() && !sheet.empty() && !out.empty() && !key.empty()) rc = make(xml, sheet, out, key, seed);
    if (mode == "score" && !key.empty() && !answers.empty()) rc = score(key, answers);
    if (rc >= 0) {
        content::releaseFontCaches();
        return rc;
    }
    std::fprintf(stderr,
                 "usage: tumblegrid-quiz make --xml picross.xml --sheet thema.png --sheets DIR --key FILE [--seed N]\n"
                 "       tumblegrid-quiz score --key FILE --answers FILE [--answers FILE ...]\n");
    return 2;
}
