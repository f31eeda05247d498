// tumblegrid-solver: checks that shipped puzzles have exactly one solution
// and can be solved by line logic alone.
#include "puzzle_io.h"
#include "content/gate.h"
#include "content/repair.h"
#include "solver/solver.h"

#include <algorithm>
#include <map>

#include <cstdio>
#include <cstring>
#include <string>

using namespace tg;

namespace {

// Returns 2 so that main can return it directly, keeping bad arguments apart from exit status 1,
// which means a failed check or an unreadable input.
int usage() {
    std::fprintf(stderr,
                 "usage: tumblegrid-solver check --catalogue FILE.xml --sheet FILE.png\n"
                 "       tumblegrid-solver check --picture FILE.png --piece N\n");
    return 2;
}

// Prints one line and returns true when the grid is unique and line-solvable.
bool report(const std::string& name, const solver::Grid& g) {
    solver::Report r = solver::analyse(g);
    // A unique answer is not enough: the solver's solution must also equal the grid it was given,
    // cell for cell.
    bool ok = r.verdict == solver::Verdict::Unique && r.lineSolvable && r.solution == g;
    std::printf("%s %dx%d %s line-solvable=%s difficulty=%.1f%s\n", name.c_str(), g.width, g.height,
                solver::verdictName(r.verdict), r.lineSolvable ? "yes" : "no", r.difficulty, ok ? "" : " FAIL");
    return ok;
}

// The figures the recognisability gate holds the catalogue to, per size:
// how full the answers are, how far apart the nearest two are, and how many
// rounds of line logic they need; and how many puzzles each category has.
void gateFigures(const std::vector<content::CatalogueRow>& rows, const content::Image& img) {
    // The grids entries point into the caller's rows, so that vector must stay unchanged while
    // these are in use. Once fill and passes are sorted, their indexes no longer match grids.
    struct Size {
        std::vector<double> fill;
        std::vector<int> passes;
        std::vector<std::pair<const content::CatalogueRow*, solver::Grid>> grids;
    };
    std::map<int, Size> sizes;
    std::map<std::string, std::map<int, int>> perCategory;
    solver::LineState st;
    for (const content::CatalogueRow& row : rows) {
        // Rows outside the sheet are already counted as failures in main; here they are left out
        // so that gridOf gets only rectangles within the image.
        if (!content::rectInside(row.rect, img.width, img.height)) continue;
        solver::Grid g = content::gridOf(img, row.rect);
        Size& s = sizes[row.rect.w];
        s.fill.push_back(double(g.filledCount()) / double(g.cells.size()));
        content::unknownAfterLineSolve(g, st);
        // Read before the next puzzle reuses st. The move of g comes after this because the fill
        // and the line solve both need the grid.
        s.passes.push_back(st.passes);
        s.grids.emplace_back(&row, std::move(g));
        ++perCategory[row.pixelCategory][row.rect.w];
    }
    std::printf("gate figures:\n");
    // A size gets its entry only when a puzzle is added to it, so the division and the front and
    // back calls below never meet an empty vector.
    for (auto& [size, s] : sizes) {
        std::sort(s.fill.begin(), s.fill.end());
        std::sort(s.passes.begin(), s.passes.end());
        double mean = 0;
        for (double f : s.fill) mean += f;
        mean /= double(s.fill.size());
        // Starts at the full distance of 1, so a size with a single puzzle prints 100% and no
        // names. On a tie the first pair found stays.
        double nearest = 1;
        std::string pair;
        for (size_t i = 0; i < s.grids.size(); ++i)
            for (size_t j = i + 1; j < s.grids.size(); ++j) {
                const double d = content::answerDistance(s.grids[i].second, s.grids[j].second);
                if (d < nearest) nearest = d, pair = s.grids[i].first->uniqueMapName + "/" + s.grids[j].first->uniqueMapName;
            }
        // The median takes the upper middle of an even count: passes 2, 3, 5, 9 give index 2, so
        // 5.
        std::printf("  %dx%d: %zu puzzles, fill %.0f%%..%.0f%% (mean %.0f%%), nearest two differ in %.0f%% (%s), "
                    "line passes median %d (%d..%d)\n",
                    size, size, s.fill.size(), 100 * s.fill.front(), 100 * s.fill.back(), 100 * mean, 100 * nearest,
                    pair.c_str(), s.passes[s.passes.size() / 2], s.passes.front(), s.passes.back());
    }
    // m cannot be const, since m[5] and the like insert a zero for a size the category lacks.
    // Other sizes count in the total only.
    for (auto& [cat, m] : perCategory) {
        int total = 0;
        for (auto& [size, n] : m) total += n;
        std::printf("  %-3s %d puzzles (5:%d 10:%d 15:%d 20:%d)\n", cat.c_str(), total, m[5], m[10], m[15], m[20]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "check") != 0) return usage();
    std::string catalogue, sheet, picture;
    // Zero stands for no size given. atoi also yields 0 for text that is not a number, so both end
    // in usage.
    int piece = 0;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // Each option takes a value, so a last argument with nothing after it is refused before
        // its name is looked at.
        if (i + 1 >= argc) return usage();
        if (a == "--catalogue") catalogue = argv[++i];
        else if (a == "--sheet") sheet = argv[++i];
        else if (a == "--picture") picture = argv[++i];
        else if (a == "--piece") piece = std::atoi(argv[++i]);
        else return usage();
    }
    std::string err;
    int failures = 0, total = 0;
    if (!catalogue.empty() && !sheet.empty() && picture.empty()) {
        std::vector<content::CatalogueRow> rows = content::loadCatalogue(catalogue, err);
        content::Image img;
        // The test of err comes first, so a catalogue error is printed as it is and the sheet is
        // not loaded.
        if (!err.empty() || !content::loadPng(sheet, img, err)) {
            std::fprintf(stderr, "%s\n", err.c_str());
            return 1;
        }
        for (const content::CatalogueRow& row : rows) {
            ++total;
            if (!content::rectInside(row.rect, img.width, img.height)) {
                std::printf("%s %s outside the sheet FAIL\n", row.uniqueMapName.c_str(), row.dataRectangle.c_str());
                ++failures;
                continue;
            }
            failures += !report(row.uniqueMapName, content::gridOf(img, row.rect));
        }
        // Figures are for reading only and do not change the exit status.
        gateFigures(rows, img);
    } else if (!picture.empty() && piece > 0 && catalogue.empty() && sheet.empty()) {
        content::Image img;
        if (!content::loadPng(picture, img, err)) {
            std::fprintf(stderr, "%s\n", err.c_str());
            return 1;
        }
        // Whole pieces only, which keeps each rectangle below inside the picture: a width of 25
        // with piece 10 would leave 5 columns over.
        if (img.width % piece || img.height % piece) {
            std::printf("%s %dx%d is not a whole number of %d-cell pieces FAIL\n", picture.c_str(), img.width,
                        img.height, piece);
            return 1;
        }
        // Pieces are numbered from 0, row by row from the top left.
        int cols = img.width / piece, index = 0;
        for (int y = 0; y < img.height; y += piece)
            for (int x = 0; x < img.width; x += piece, ++index) {
                content::Rect r{x, y, piece, piece};
                // Column comes before row: with 3 columns, index 4 is named "piece 4 (1,1)".
                std::string name = "piece " + std::to_string(index) + " (" + std::to_string(index % cols) + "," +
                                   std::to_string(index / cols) + ")";
                // Skipped pieces stay out of the total, yet the loop header still advances index,
                // so later pieces keep their numbers.
                if (!content::pieceCounts(img, r)) {
                    std::printf("%s %dx%d under a quarter filled, solved at once\n", name.c_str(), piece, piece);
                    continue;
                }
                ++total;
                failures += !report(name, content::gridOf(img, r));
            }
    } else {
        return usage();
    }
    std::printf("%d checked, %d failed\n", total, failures);
    // Returns 1 rather than the count, because POSIX keeps only the low 8 bits of an exit status
    // and 256 failures would read as success.
    return failures ? 1 : 0;
}
