// Paints the game's desktop icon: a hamster of the yard standing over a small
// picross grid with a heart solved on it, as vector art. One drawing gives
// every size, so the PNGs and the SVG always agree.
//
//   tg-icon DIR            writes tumblegrid-48.png, -128.png, -256.png and tumblegrid.svg
//   tg-icon --check DIR    exits 1 when the files in DIR differ from what it paints
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "hamsters/hamster_art.h"
#include "ui/path.h"
#include "ui/theme.h"

namespace {

namespace fs = std::filesystem;
namespace th = tg::theme;

// Everything below is placed in a square of 256 units, and paintIcon scales it to the wanted size.
// For the 48-pixel icon the factor is 48 / 256 = 0.1875.
constexpr double kSide = 256; // the drawing's own units
constexpr int kPngSizes[] = {48, 128, 256};
// One string per row and one character per cell, read as kHeart[row][column], where '#' is a
// filled cell.
constexpr const char* kHeart[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};

void paintTile(cairo_t* cr) {
    tg::path::rrect(cr, 8, 8, kSide - 16, kSide - 16, 52);
    // The gradient runs from y 8 to 248, exactly the height of the tile. Cairo wants colour parts
    // from 0 to 1, hence the division of the theme's values by 255.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, kSide - 8);
    const tg::Colour top = th::honeyLight, bottom = th::honey;
    cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, g);
    // Filling with preserve keeps the rounded path, so the stroke below outlines the same shape.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern since cairo_set_source, so ours can be
    // dropped here.
    cairo_pattern_destroy(g);
    tg::setSource(cr, th::honeyDeep);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

// The board: paper, a heart of filled cells, dark grid lines.
void paintGrid(cairo_t* cr) {
    // The cells cover x 114 to 234 and y 24 to 144. With the margin of 8 the paper spans 106 to
    // 242 across, which stays inside the tile's right edge at 248.
    const double x = 114, y = 24, cell = 24, side = 5 * cell;
    tg::path::rrect(cr, x - 8, y - 8, side + 16, side + 16, 16);
    tg::setSource(cr, th::paper);
    cairo_fill_preserve(cr);
    tg::setSource(cr, th::woodDeep);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    tg::setSource(cr, th::cocoa);
    // The cells are gathered into one path and filled together after the loop, so neighbours leave
    // no pale seams when the icon is scaled down. Row 0, ".#.#.", adds squares at x 138 and 186.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (kHeart[r][c] == '#') cairo_rectangle(cr, x + c * cell, y + r * cell, cell, cell);
    cairo_fill(cr);
    tg::setSource(cr, th::lineGridColor);
    cairo_set_line_width(cr, 2.5);
    // Five cells need six lines each way, so the loop includes 5.
    for (int i = 0; i <= 5; ++i) {
        cairo_move_to(cr, x + i * cell, y);
        cairo_line_to(cr, x + i * cell, y + side);
        cairo_move_to(cr, x, y + i * cell);
        cairo_line_to(cr, x + side, y + i * cell);
    }
    cairo_stroke(cr);
}

// Draws the whole icon at the given width in pixels, back to front: tile, board, hamster. Both the
// PNG and the SVG route come through here, and save and restore give the caller its transform
// back.
void paintIcon(cairo_t* cr, double pixels) {
    cairo_save(cr);
    cairo_scale(cr, pixels / kSide, pixels / kSide);
    paintTile(cr);
    paintGrid(cr);
    // The first companion, resting with happy eyes, in front of the board.
    tg::HamsterPose pose;
    pose.eyeHappy = 1.0;
    pose.blush = 0.6;
    // Moves the origin for the hamster. This comes after the tile and board, which are placed from
    // the corner of the square.
    cairo_translate(cr, 80, 176);
    tg::paintHamster(cr, 1, pose, 1.15);
    cairo_restore(cr);
}

// The caller owns the returned surface and must destroy it. The flush finishes pending drawing,
// which cairo requires before samePixels reads the pixel memory directly.
cairo_surface_t* paintPng(int size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    paintIcon(cr, size);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// Cairo calls this with each chunk of the SVG it produces, and closure is the string from
// paintSvg. The chunks are not terminated by a zero, so the length has to be passed on.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string paintSvg() {
    std::string out;
    cairo_surface_t* s = cairo_svg_surface_create_for_stream(appendTo, &out, kSide, kSide);
    cairo_svg_surface_restrict_to_version(s, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(s);
    paintIcon(cr, kSide);
    cairo_destroy(cr);
    // Finishing makes cairo send the rest of the document through appendTo, so out is complete
    // only after this call.
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
    return out;
}

std::string pngName(int size) { return "tumblegrid-" + std::to_string(size) + ".png"; }

// A file that cannot be opened reads as an empty string, which never equals a painted SVG, so
// check reports a missing file as a difference.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Pixels, not bytes: another zlib may pack the same picture differently.
bool samePixels(cairo_surface_t* painted, const fs::path& file) {
    cairo_surface_t* shipped = cairo_image_surface_create_from_png(file.c_str());
    // Cairo returns an error surface, not null, for a missing or broken PNG, so the status is
    // tested before the size. A PNG that loads in another format, such as one without alpha,
    // counts as different.
    bool same = cairo_surface_status(shipped) == CAIRO_STATUS_SUCCESS &&
                cairo_image_surface_get_width(shipped) == cairo_image_surface_get_width(painted) &&
                cairo_image_surface_get_height(shipped) == cairo_image_surface_get_height(painted) &&
                cairo_image_surface_get_format(shipped) == CAIRO_FORMAT_ARGB32;
    if (same) {
        const int h = cairo_image_surface_get_height(painted), stride = cairo_image_surface_get_stride(painted);
        // Equal strides make the row layout the same, so one memcmp covers the picture. At 48
        // pixels that is 48 rows of 192 bytes.
        same = stride == cairo_image_surface_get_stride(shipped) &&
               std::memcmp(cairo_image_surface_get_data(painted), cairo_image_surface_get_data(shipped),
                           std::size_t(h) * stride) == 0;
    }
    cairo_surface_destroy(shipped);
    return same;
}

// The SVG first: cairo numbers the ids it writes by the surfaces made so far.
int check(const fs::path& dir) {
    // A mismatch sets the status but does not stop the run, so each differing file gets its own
    // line.
    int status = 0;
    if (readAll(dir / "tumblegrid.svg") != paintSvg()) {
        std::fprintf(stderr, "tg-icon: %s differs from the drawing (run tools/icon/regen.sh)\n",
                     (dir / "tumblegrid.svg").c_str());
        status = 1;
    }
    for (int size : kPngSizes) {
        cairo_surface_t* s = paintPng(size);
        if (!samePixels(s, dir / pngName(size))) {
            std::fprintf(stderr, "tg-icon: %s differs from the drawing (run tools/icon/regen.sh)\n",
                         (dir / pngName(size)).c_str());
            status = 1;
        }
        cairo_surface_destroy(s);
    }
    return status;
}

int write(const fs::path& dir) {
    std::error_code ec;
    // The error code overload does not throw. If the directory could not be made, opening the SVG
    // in it fails and is reported below.
    fs::create_directories(dir, ec);
    // The SVG is painted before the PNGs, in the same order as in check. Swapping them here would
    // change the ids and make check see a difference.
    if (!(std::ofstream(dir / "tumblegrid.svg", std::ios::binary) << paintSvg())) {
        std::fprintf(stderr, "tg-icon: cannot write %s\n", (dir / "tumblegrid.svg").c_str());
        return 1;
    }
    for (int size : kPngSizes) {
        cairo_surface_t* s = paintPng(size);
        const cairo_status_t st = cairo_surface_write_to_png(s, (dir / pngName(size)).c_str());
        // The surface is released before the result is looked at, so the early return does not
        // leak it.
        cairo_surface_destroy(s);
        if (st != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "tg-icon: cannot write %s\n", (dir / pngName(size)).c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--check") return check(argv[2]);
    // A leading dash is refused as a directory, so "tg-icon --check" without DIR prints the usage
    // and does not write into a folder named "--check".
    if (argc == 2 && argv[1][0] != '-') return write(argv[1]);
    std::fprintf(stderr, "usage: tg-icon DIR | tg-icon --check DIR\n");
    return 2;
}
