#pragma once
// The stage drawn at a window's scale, for comparing repaints pixel for pixel.
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/stage.h"

namespace tg::testing_screens {

// A surface of the stage at `scale`, as the window shows it: letterboxed with an offset.
struct ScaledScreen {
    explicit ScaledScreen(double scale)
        : w(static_cast<int>(Stage::kWidth * scale) + 7), h(static_cast<int>(Stage::kHeight * scale) + 5),
          surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)), cr(cairo_create(surface)) {
        cairo_set_source_rgb(cr, 0.2, 0.16, 0.13);
        cairo_paint(cr);
        cairo_translate(cr, 3, 2);
        cairo_scale(cr, scale, scale);
    }
    ~ScaledScreen() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    ScaledScreen(const ScaledScreen&) = delete;
    ScaledScreen& operator=(const ScaledScreen&) = delete;
    int w, h;
    cairo_surface_t* surface;
    cairo_t* cr;
};

// How many pixels differ (in a channel by more than `tolerance`) and the
// first of them, or "" when the two screens agree.
inline std::string firstDifference(ScaledScreen& a, ScaledScreen& b, int tolerance = 0) {
    cairo_surface_flush(a.surface);
    cairo_surface_flush(b.surface);
    const int stride = cairo_image_surface_get_stride(a.surface);
    const unsigned char* pa = cairo_image_surface_get_data(a.surface);
    const unsigned char* pb = cairo_image_surface_get_data(b.surface);
    int count = 0;
    std::string first;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            std::uint32_t va, vb;
            std::memcpy(&va, pa + y * stride + 4 * x, 4);
            std::memcpy(&vb, pb + y * stride + 4 * x, 4);
            if ((va & 0xFFFFFF) == (vb & 0xFFFFFF)) continue;
            bool near = true;
            for (int shift = 0; shift < 24; shift += 8)
                near = near && std::abs(static_cast<int>((va >> shift) & 0xFF) - static_cast<int>((vb >> shift) & 0xFF)) <= tolerance;
            if (near) continue;
            if (count++ == 0) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "(%d, %d): %06X vs %06X", x, y, va & 0xFFFFFF, vb & 0xFFFFFF);
                first = buf;
            }
        }
    return count ? std::to_string(count) + " pixels differ, first at " + first : "";
}

} // namespace tg::testing_screens
