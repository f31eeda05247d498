// Renders a contact sheet of the hamsters for art review: one row per hamster,
// one column per sampled frame of the character timeline, plus the locked-slot
// silhouette.
//
//   tg-hamster-sheet OUT.png [--scale S] [--frames F,F,...] [--ids I,I,...] [--columns N]
//
// With --columns the chosen hamsters are laid out N to a row at one frame
// (the first of --frames), which is handy to judge them side by side.
#include "write_png.h"
#include "hamsters/hamster_art.h"
#include "hamsters/hamster_profiles.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A null label means the heading is made from the frame number.
struct Column {
    int frame;  // 0 = silhouette
    const char* label;
};

const std::vector<Column> kDefaultColumns = {
    {1, "rest"},        {31, "blink"},      {68, "ear"},        {144, "look"},       {252, "tilt"},
    {384, "hop"},       {418, "eat 0.3s"},  {440, "eat 1.2s"},  {459, "eat 2.0s"},   {476, "eat 2.7s"},
    {496, "heart 0.5s"}, {514, "heart 1.2s"}, {531, "heart 1.9s"}, {0, "locked"},
};

// Splits at commas: "1,68,0" gives 1, 68 and 0, and an empty string gives an empty list. Text that
// is not a number becomes 0, which as a frame stands for the silhouette.
std::vector<int> parseList(const std::string& s) {
    std::vector<int> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(std::atoi(item.c_str()));
    return out;
}

// Draws text centred between x and x + w, with y as its top edge, and leaves the context's source
// brown.
void label(cairo_t* cr, const std::string& text, double x, double y, double w, double size, bool bold) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(bold ? "Sans Bold" : "Sans");
    // An absolute size is in pixels, not points, so the text fits the pixel sums of the layout
    // whatever the font resolution is.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // Centring needs a width to centre in. Longer text wraps onto a further line.
    pango_layout_set_width(layout, int(w * PANGO_SCALE));
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, 0.36, 0.25, 0.18);
    pango_cairo_show_layout(cr, layout);
    // The layout keeps its own copy of the font description, so this one can go first.
    pango_font_description_free(font);
    g_object_unref(layout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [--scale S] [--frames F,...] [--ids I,...] [--columns N]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    double scale = 1.5;
    std::vector<Column> columns = kDefaultColumns;
    std::vector<int> ids;
    int perRow = 0;
    // Options after the output path come in pairs, and the bound keeps argv[i + 1] in range.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--scale") scale = std::atof(value.c_str());
        else if (key == "--ids") ids = parseList(value);
        else if (key == "--columns") perRow = std::atoi(value.c_str());
        else if (key == "--frames") {
            // The given frames replace the default columns rather than adding to them.
            columns.clear();
            for (int f : parseList(value)) columns.push_back({f, nullptr});
        } else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    // Without --ids every hamster from 1 to kHamsterKinds is shown.
    if (ids.empty())
        for (int id = 1; id <= tg::kHamsterKinds; ++id) ids.push_back(id);
    // Checked after all options are read. A scale that is not a number is read as 0 and stops
    // here, as does an empty frame list.
    if (scale <= 0.0 || columns.empty()) {
        std::fprintf(stderr, "bad scale or frames\n");
        return 2;
    }

    const double cellW = tg::kHamsterBounds.width * scale + 16;
    // The height runs from the top of the heart to the bottom of the body, so frames with a heart
    // fit as well; the fixed 30 px hold the margin and the caption.
    const double cellH = (tg::kHamsterBounds.y + tg::kHamsterBounds.height - tg::kHamsterHeartTop) * scale + 30;
    // Side by side there are no row or column headings, so their space shrinks to nothing.
    const double headW = perRow > 0 ? 0 : 120, headH = perRow > 0 ? 0 : 26;
    const int cols = perRow > 0 ? perRow : int(columns.size());
    // Rounds up so that a part-filled last row gets its space: 10 hamsters at 4 to a row make (10
    // + 3) / 4 = 3 rows.
    const int rows = perRow > 0 ? int((ids.size() + perRow - 1) / perRow) : int(ids.size());
    const int width = int(headW + cols * cellW), height = int(headH + rows * cellH);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1.0, 0.965, 0.9);
    cairo_paint(cr);

    // Draws one card with its top left corner at x, y. It uses the sizes above by reference, and
    // an empty caption draws no text.
    auto cell = [&](double x, double y, int id, int frame, const std::string& caption) {
        cairo_set_source_rgb(cr, 1.0, 0.985, 0.95);
        cairo_rectangle(cr, x + 3, y + 3, cellW - 6, cellH - 6);
        cairo_fill(cr);
        cairo_save(cr);
        // Puts the hamster's origin at the card's middle and low enough that the heart's top lands
        // 6 px under the card's top edge. The restore below undoes the move before the caption is
        // placed in sheet coordinates.
        cairo_translate(cr, x + cellW / 2, y + (-tg::kHamsterHeartTop) * scale + 6);
        if (frame > 0) tg::paintHamster(cr, id, tg::poseAt(frame), scale);
        else tg::paintHamsterSilhouette(cr, id, scale);
        cairo_restore(cr);
        if (!caption.empty()) label(cr, caption, x, y + cellH - 22, cellW, 12, false);
    };

    if (perRow > 0) {
        for (size_t i = 0; i < ids.size(); ++i) {
            // An id without a profile gives null; the caption then shows the number alone.
            const tg::HamsterProfile* p = tg::hamsterProfile(ids[i]);
            // Only the first column's frame is used here: frame 1 by default, else the first of
            // --frames.
            cell((i % perRow) * cellW, (i / perRow) * cellH, ids[i], columns[0].frame,
                 std::to_string(ids[i]) + " " + (p ? std::string(p->name.eng) : ""));
        }
    } else {
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string text = columns[c].label ? columns[c].label : "frame " + std::to_string(columns[c].frame);
            label(cr, text, headW + c * cellW, 5, cellW, 13, true);
        }
        for (size_t r = 0; r < ids.size(); ++r) {
            const tg::HamsterProfile* p = tg::hamsterProfile(ids[r]);
            // Number and name make two lines of 14 px, so starting 16 px above the row's middle
            // roughly centres them.
            label(cr, std::to_string(ids[r]) + "\n" + (p ? std::string(p->name.eng) : ""), 0, headH + r * cellH + cellH / 2 - 16,
                  headW, 14, true);
            for (size_t c = 0; c < columns.size(); ++c) cell(headW + c * cellW, headH + r * cellH, ids[r], columns[c].frame, "");
        }
    }

    // The context goes before the surface it draws on is handed over. The surface must not be used
    // after the next call, whose result becomes the exit code.
    cairo_destroy(cr);
    return writePngAndRelease(surface, out);
}
