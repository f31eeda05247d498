// tumblegrid-effects OUTDIR [PREVIEWDIR]: paints fire.png, fireclear.png and
// how.png into OUTDIR. With PREVIEWDIR it also writes enlarged previews on a
// backdrop, for looking at the frames.
#include <cstdio>
#include <filesystem>

#include "sheets.h"

namespace {

namespace fs = std::filesystem;
using namespace tg::fx;

// The sheet over a card-coloured backdrop with cell borders, scaled up.
bool writePreview(const Surface& sheet, int cell, double scale, const fs::path& path) {
    const int w = cairo_image_surface_get_width(sheet.get());
    const int h = cairo_image_surface_get_height(sheet.get());
    // A fractional size is cut down to whole pixels. The 5 px lesson picture at scale 40 gives 200
    // px.
    Surface out = makeSurface(static_cast<int>(w * scale), static_cast<int>(h * scale));
    Context cr = makeContext(out);
    cairo_set_source_rgb(cr.get(), 0.30, 0.24, 0.20);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_surface(cr.get(), sheet.get(), 0, 0);
    // Nearest keeps enlarged pixels as sharp squares. The filter belongs to the source pattern, so
    // it has to be set after the source is chosen.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_NEAREST);
    cairo_paint(cr.get());
    cairo_set_source_rgba(cr.get(), 1, 1, 1, 0.25);
    // Widths are scaled too, so 1 / scale comes out as one pixel in the preview.
    cairo_set_line_width(cr.get(), 1.0 / scale);
    // The bound includes w, which adds the closing border. Both loops only collect lines; the
    // single stroke below draws them.
    for (int x = 0; x <= w; x += cell) cairo_move_to(cr.get(), x, 0), cairo_line_to(cr.get(), x, h);
    for (int y = 0; y <= h; y += cell) cairo_move_to(cr.get(), 0, y), cairo_line_to(cr.get(), w, y);
    cairo_stroke(cr.get());
    return writePng(out, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTDIR [PREVIEWDIR]\n", argv[0]);
        return 2;
    }
    const fs::path outDir = argv[1];
    std::error_code ec;
    // With ec this reports failure without throwing. The code is not looked at: a directory that
    // could not be made shows up as a failed write below.
    fs::create_directories(outDir, ec);

    const char* why = nullptr;
    // Checked before anything is painted, so an unfair lesson leaves the existing files untouched.
    if (!lessonPictureIsFair(&why)) {
        std::fprintf(stderr, "%s\n", why);
        return 1;
    }
    const Surface fire = paintBurstSheet();
    const Surface fireClear = paintFireworkSheet();
    const Surface how = paintLessonPicture();
    // The writes stop at the first failure, and sheets already written stay in place.
    if (!writePng(fire, outDir / "fire.png") || !writePng(fireClear, outDir / "fireclear.png") ||
        !writePng(how, outDir / "how.png")) {
        std::fprintf(stderr, "cannot write into %s\n", outDir.c_str());
        return 1;
    }
    if (argc == 3) {
        const fs::path prev = argv[2];
        fs::create_directories(prev, ec);
        // The second argument is the spacing of the borders. The lesson picture has one pixel per
        // cell, hence 1.
        if (!writePreview(fire, kBurstLayout.cellSize, 1.0, prev / "fire-preview.png") ||
            !writePreview(fireClear, kFireworkLayout.cellSize, 0.6, prev / "fireclear-preview.png") ||
            !writePreview(how, 1, 40.0, prev / "how-preview.png")) {
            std::fprintf(stderr, "cannot write previews into %s\n", prev.c_str());
            return 1;
        }
    }
    return 0;
}
