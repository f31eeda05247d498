#include "pixelate.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace tg::bigpic {

namespace {

int dist2(Rgb a, int r, int g, int b) {
    const int dr = int((a >> 16) & 0xFF) - r, dg = int((a >> 8) & 0xFF) - g, db = int(a & 0xFF) - b;
    return dr * dr + dg * dg + db * db;
}

Rgb nearest(const std::vector<Rgb>& palette, int r, int g, int b) {
    Rgb best = palette.empty() ? 0 : palette[0];
    int bestD = std::numeric_limits<int>::max();
    for (Rgb c : palette) {
        const int d = dist2(c, r, g, b);
        if (d < bestD) bestD = d, best = c;
    }
    return best;
}

}  // namespace

Picture pixelate(Canvas& canvas, double threshold) {
    Picture pic;
    pic.width = canvas.cellsW();
    pic.height = canvas.cellsH();
    const size_t n = size_t(pic.width) * size_t(pic.height);
    pic.argb.assign(n, 0);
    pic.coverage.assign(n, 0.f);
    pic.ink.assign(n, 0);
    const uint32_t* px = canvas.pixels();
    const int stride = canvas.stride();
    const int ss = canvas.superSample();
    const std::vector<Rgb>& palette = canvas.palette();

    std::vector<Rgb> present;
    for (int cy = 0; cy < pic.height; ++cy) {
        for (int cx = 0; cx < pic.width; ++cx) {
            // Premultiplied sums give the area average of the painted colour.
            long sa = 0, sr = 0, sg = 0, sb = 0;
            present.clear();
            for (int y = cy * ss; y < (cy + 1) * ss; ++y) {
                for (int x = cx * ss; x < (cx + 1) * ss; ++x) {
                    const uint32_t p = px[size_t(y) * size_t(stride) + size_t(x)];
                    const int a = int(p >> 24);
                    if (a == 0) continue;
                    sa += a;
                    sr += (p >> 16) & 0xFF;
                    sg += (p >> 8) & 0xFF;
                    sb += p & 0xFF;
                    if (a == 255) {
                        const Rgb c = p & 0xFFFFFF;
                        if (std::find(present.begin(), present.end(), c) == present.end()) present.push_back(c);
                    }
                }
            }
            const size_t i = size_t(cy) * size_t(pic.width) + size_t(cx);
            pic.coverage[i] = float(double(sa) / (255.0 * ss * ss));
            if (sa == 0) continue;
            const int r = int(sr * 255 / sa), g = int(sg * 255 / sa), b = int(sb * 255 / sa);
            // Snap to colours really painted in this cell, so an edge between
            // two colours never turns into an unrelated third one.
            pic.ink[i] = nearest(present.empty() ? palette : present, r, g, b);
            if (pic.coverage[i] >= threshold) pic.argb[i] = 0xFF000000u | pic.ink[i];
        }
    }
    // Cells with no paint at all borrow the nearest painted colour, for repairs.
    for (int cy = 0; cy < pic.height; ++cy) {
        for (int cx = 0; cx < pic.width; ++cx) {
            const size_t i = size_t(cy) * size_t(pic.width) + size_t(cx);
            if (pic.coverage[i] > 0) continue;
            Rgb best = palette.empty() ? 0x808080 : palette[0];
            for (int rad = 1; rad < std::max(pic.width, pic.height); ++rad) {
                bool found = false;
                for (int dy = -rad; dy <= rad && !found; ++dy) {
                    for (int dx = -rad; dx <= rad && !found; ++dx) {
                        const int x = cx + dx, y = cy + dy;
                        if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) continue;
                        const size_t j = size_t(y) * size_t(pic.width) + size_t(x);
                        if (pic.coverage[j] > 0) best = pic.ink[j], found = true;
                    }
                }
                if (found) break;
            }
            pic.ink[i] = best;
        }
    }
    return pic;
}

bool writePng(const Picture& pic, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Pixels are either 0 or opaque, so premultiplication changes nothing.
    for (int y = 0; y < pic.height; ++y)
        std::memcpy(data + size_t(y) * size_t(stride), &pic.argb[size_t(y) * size_t(pic.width)], size_t(pic.width) * 4);
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

bool readPng(const std::string& path, Picture& pic) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_surface_flush(s);
        pic.width = cairo_image_surface_get_width(s);
        pic.height = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const size_t n = size_t(pic.width) * size_t(pic.height);
        pic.argb.assign(n, 0);
        pic.coverage.assign(n, 0.f);
        pic.ink.assign(n, 0);
        for (int y = 0; y < pic.height; ++y)
            std::memcpy(&pic.argb[size_t(y) * size_t(pic.width)], data + size_t(y) * size_t(stride), size_t(pic.width) * 4);
        for (size_t i = 0; i < n; ++i) {
            pic.coverage[i] = pic.argb[i] ? 1.f : 0.f;
            pic.ink[i] = pic.argb[i] & 0xFFFFFF;
        }
    }
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace tg::bigpic
