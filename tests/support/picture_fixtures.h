#pragma once
// Small picture files for the tests of the player's own pictures, drawn
// here: a sitting cat, dark on a light ground, pets on cluttered grounds,
// and files that are no picture.
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/pet_photos.h"

namespace tg::testing {

// A w x h PNG of a sitting cat (head, ears, body, tail) in `ink` on `ground`.
inline bool writeCatPng(const std::filesystem::path& file, int w = 400, int h = 320, double ink = 0.15,
                        double ground = 0.97)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, ground, ground, ground * 0.97);
    cairo_paint(cr);
    cairo_scale(cr, w, h);
    cairo_set_source_rgb(cr, ink, ink * 0.8, ink * 0.7);
    const auto ellipse = [cr](double cx, double cy, double rx, double ry) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    };
    ellipse(0.42, 0.30, 0.17, 0.15);
    ellipse(0.45, 0.66, 0.24, 0.27);
    for (double tip : {0.32, 0.52}) {
        cairo_move_to(cr, tip, 0.06);
        cairo_line_to(cr, tip - 0.09, 0.22);
        cairo_line_to(cr, tip + 0.09, 0.22);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 0.09);
    cairo_move_to(cr, 0.62, 0.86);
    cairo_curve_to(cr, 0.80, 0.84, 0.86, 0.70, 0.88, 0.58);
    cairo_stroke(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// A w x h PNG of one plain grey.
inline bool writePlainPng(const std::filesystem::path& file, int w, int h, double grey)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_paint(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

inline bool writeArgbPng(const std::filesystem::path& file, int w, int h, const std::vector<std::uint32_t>& px)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        std::copy_n(px.begin() + std::ptrdiff_t(y) * w, w, reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride));
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

inline bool writePetPng(const std::filesystem::path& file, const PetScene& s)
{
    return writeArgbPng(file, s.width, s.height, drawPetScene(s));
}

inline void writeText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

} // namespace tg::testing
