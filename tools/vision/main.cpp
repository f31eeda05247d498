// Writes a PNG as seen with protanopia, deuteranopia and tritanopia (full
// severity), and in lightness only, beside the original, for looking at:
//   tumblegrid-vision IN.png OUT_PREFIX   ->  OUT_PREFIX-protanopia.png, ...
#include <cairo.h>

#include <cstdio>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "ui/colour_vision.h"

using namespace tg;

namespace {
// Writes one simulated copy of `src` and prints its path only if the write succeeded. The source
// is only read, so main can pass the same surface for each picture.
bool writeSeen(cairo_surface_t* src, const std::string& out, Vision v, bool lightnessOnly) {
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(src);
    const unsigned char* in = cairo_image_surface_get_data(src);
    unsigned char* o = cairo_image_surface_get_data(dst);
    // Rows are stepped by each surface's own stride, in bytes, since the two need not be equal.
    const int si = cairo_image_surface_get_stride(src), so = cairo_image_surface_get_stride(dst);
    std::map<std::uint32_t, std::uint32_t> seen; // screenshots have few colours
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            std::memcpy(&p, in + y * si + 4 * x, 4);
            // Dropping the top byte also makes equal colours share one key in `seen`, whatever
            // that byte held.
            p &= 0xFFFFFF; // screenshots are opaque
            auto it = seen.find(p);
            // Each distinct colour is worked out once per call. The map can't outlive the call,
            // because its results depend on `v` and `lightnessOnly`.
            if (it == seen.end()) {
                Colour c = simulateVision(Colour::hex(p), v);
                if (lightnessOnly) {
                    const double l = luminance(c);
                    // The sRGB transfer curve: a straight line up to 0.0031308, a power above it.
                    // A luminance of 0.5 gives about 0.735, and the cast cuts 187.5 to 187.
                    const auto g = static_cast<std::uint8_t>(255 * (l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055));
                    c = {g, g, g, 1.0};
                }
                it = seen.emplace(p, c.rgb()).first;
            }
            std::memcpy(o + y * so + 4 * x, &it->second, 4);
        }
    cairo_surface_mark_dirty(dst);
    const bool ok = cairo_surface_write_to_png(dst, out.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(dst);
    if (ok) std::printf("%s\n", out.c_str());
    return ok;
}
} // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage; 1 means the input could not be read or a picture could not be
    // written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: tumblegrid-vision IN.png OUT_PREFIX\n");
        return 2;
    }
    cairo_surface_t* src = cairo_image_surface_create_from_png(argv[1]);
    if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "tumblegrid-vision: cannot read %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    const std::string prefix = argv[2];
    // writeSeen stands before `&& ok`, so the remaining pictures are still written after one
    // fails.
    for (Vision v : kVisions)
        if (v != Vision::Typical) ok = writeSeen(src, prefix + "-" + visionName(v) + ".png", v, false) && ok;
    // Typical vision serves here, so that only the lightness step changes the colours.
    ok = writeSeen(src, prefix + "-lightness.png", Vision::Typical, true) && ok;
    cairo_surface_destroy(src);
    return ok ? 0 : 1;
}
