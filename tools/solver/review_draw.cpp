/*
 * Draws text and puzzle regions on a cairo context and saves a surface as a PNG. drawRegion leaves
 * the source colour at its frame's grey, and drawText uses whatever colour is set, so set the
 * colour again between the two. releaseFontCaches belongs at the very end, when no cairo or Pango
 * object is alive.
 */
#include "review_draw.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cstdio>

namespace tg::content {

double drawText(cairo_t* cr, double x, double y, const std::string& s, const char* font, double maxWidth) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, fd);
    pango_layout_set_text(layout, s.c_str(), -1);
    if (maxWidth > 0) {
        // Pango measures widths in 1/PANGO_SCALE units, not pixels.
        pango_layout_set_width(layout, int(maxWidth * PANGO_SCALE));
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(fd);
    g_object_unref(layout);
    return h;
}

void drawRegion(cairo_t* cr, const Image& img, const Rect& r, double x0, double y0, double side, uint32_t ink) {
    const double px = side / r.w;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x0, y0, side, side);
    cairo_fill(cr);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            const uint32_t p = img.at(r.x + x, r.y + y);
            if (p == 0) continue;
            // The top byte of `ink` is its opacity, so opaque black is 0xFF000000; plain 0 selects
            // the pixel's own colour.
            const uint32_t c = ink ? ink : p;
            cairo_set_source_rgba(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0,
                                  (c >> 24) / 255.0);
            cairo_rectangle(cr, x0 + x * px, y0 + y * px, px, px);
            cairo_fill(cr);
        }
    cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
    cairo_set_line_width(cr, 1);
    // Half-pixel offsets put the one-pixel line squarely on whole pixels, inside the square.
    cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, side - 1, side - 1);
    cairo_stroke(cr);
}

bool writePng(cairo_surface_t* s, const std::string& path, const char* tool) {
    cairo_surface_flush(s);
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, path.c_str());
        return false;
    }
    return true;
}

void releaseFontCaches() {
    // The order matters: Pango's font map holds cairo fonts, and both hold Fontconfig data, so
    // FcFini comes last.
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace tg::content
