/*
 * Turns an oversampled canvas into one pixel per cell, and moves such pictures to and from PNG
 * files. The passes of pixelate must keep their order: the first counts samples to settle each
 * cell's coverage and main ink, the second compares neighbouring cells for outlines and open
 * insides, and the third gives cells still without ink the nearest painted colour from the
 * finished pixels. A filled cell is non-zero in argb, while ink holds a colour for open cells too,
 * for use if they are filled later.
 */
#include "pixelate.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace tg::bigpic {

Picture pixelate(Canvas& canvas, double threshold) {
    return pixelate(canvas, std::vector<float>(size_t(canvas.cellsW()) * size_t(canvas.cellsH()), float(threshold)));
}

Picture pixelate(Canvas& canvas, const std::vector<float>& thresholds) {
    Picture pic;
    const int w = canvas.cellsW(), h = canvas.cellsH();
    pic.width = w;
    pic.height = h;
    const size_t n = size_t(w) * size_t(h);
    pic.argb.assign(n, 0);
    pic.coverage.assign(n, 0.f);
    pic.ink.assign(n, 0);
    const uint32_t* px = canvas.samples();
    const int stride = canvas.stride();
    const int ss = canvas.superSample();
    const std::vector<Ink>& inks = canvas.inks();

    // The ink most of each painted cell shows; 0 where the cell stays open.
    std::vector<uint32_t> cellInk(n, 0), major(n, 0);
    std::vector<std::pair<uint32_t, int>> tally;
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            tally.clear();
            int painted = 0;
            for (int y = cy * ss; y < (cy + 1) * ss; ++y)
                for (int x = cx * ss; x < (cx + 1) * ss; ++x) {
                    const uint32_t k = px[size_t(y) * size_t(stride) + size_t(x)] & kRgbMask;
                    if (k == 0) continue;
                    ++painted;
                    auto it = std::find_if(tally.begin(), tally.end(), [k](const auto& t) { return t.first == k; });
                    if (it == tally.end()) tally.push_back({k, 1});
                    else ++it->second;
                }
            const size_t i = size_t(cy) * size_t(w) + size_t(cx);
            // All inks count towards coverage, but only the most frequent gives the colour: of 16
            // samples, 5 of ink 3 and 4 of ink 7 give 9 / 16 = 0.5625, so at threshold 0.5 the
            // cell is filled with ink 3.
            pic.coverage[i] = float(painted) / float(ss * ss);
            if (tally.empty()) continue;
            // Ties go to the ink drawn last: it lies in front.
            const auto best = std::max_element(tally.begin(), tally.end(), [](const auto& a, const auto& b) {
                return a.second != b.second ? a.second < b.second : a.first < b.first;
            });
            // Kept below the threshold too, so a cell left open still has a colour of its own if a
            // repair fills it.
            major[i] = best->first;
            if (pic.coverage[i] >= thresholds[i]) cellInk[i] = best->first;
        }

    auto objectAt = [&](int x, int y) { return cellInk[size_t(y) * size_t(w) + size_t(x)] ? inks[cellInk[size_t(y) * size_t(w) + size_t(x)]].object : 0; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const uint32_t k = cellInk[i] ? cellInk[i] : major[i];
            if (!k) continue;
            const Ink& ink = inks[k];
            const Rgb rgb = ink.colour & kRgbMask;
            // An edge cell meets something behind it or the open panel; the
            // frame of the picture is no edge.
            bool edge = false;
            const int nb[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            // Strictly less means that only the object in front is outlined: where object 5
            // touches object 3, the cell of 5 becomes an edge and the cell of 3 does not. Open
            // cells count as object 0.
            for (const auto& p : nb)
                if (p[0] >= 0 && p[1] >= 0 && p[0] < w && p[1] < h && objectAt(p[0], p[1]) < ink.object) edge = true;
            const bool outlined = ink.colour & kOutline, open = ink.colour & kPaper;
            const Rgb line = ink.line ? ink.line : open ? rgb : shade(rgb);
            pic.ink[i] = outlined && (edge || open) ? line : rgb;
            if (!cellInk[i] || (open && !edge)) continue;
            pic.argb[i] = 0xFF000000u | pic.ink[i];
        }
    // Open cells with no ink of their own borrow the nearest painted colour, for repairs.
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            const size_t i = size_t(cy) * size_t(w) + size_t(cx);
            if (pic.ink[i]) continue;
            Rgb best = 0x808080;
            // The square grows until it meets a painted cell, so distance is the larger of the x
            // and y offsets, and within one square the first hit in row order wins. With nothing
            // painted the grey stays.
            for (int rad = 1; rad < std::max(w, h); ++rad) {
                bool found = false;
                for (int dy = -rad; dy <= rad && !found; ++dy)
                    for (int dx = -rad; dx <= rad && !found; ++dx) {
                        const int x = cx + dx, y = cy + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h) continue;
                        // Reads argb and not ink, so borrowed colours never spread to further
                        // cells.
                        const uint32_t p = pic.argb[size_t(y) * size_t(w) + size_t(x)];
                        if (p) best = p & kRgbMask, found = true;
                    }
                if (found) break;
            }
            pic.ink[i] = best;
        }
    return pic;
}

bool writePng(const Picture& pic, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    // Cairo needs a flush before its pixels are touched directly and a dirty mark afterwards.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are copied one by one because the stride may be longer than width * 4 bytes.
    const int stride = cairo_image_surface_get_stride(s);
    // Pixels are either 0 or opaque, so premultiplication changes nothing.
    for (int y = 0; y < pic.height; ++y)
        std::memcpy(data + size_t(y) * size_t(stride), &pic.argb[size_t(y) * size_t(pic.width)], size_t(pic.width) * 4);
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

// A file that fails to load leaves pic unchanged.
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
            // The painted share is not in the file, so coverage is 1 or 0; both lie 0.5 away from
            // one half, and a repair ranked by it falls back on cell order.
            pic.coverage[i] = pic.argb[i] ? 1.f : 0.f;
            pic.ink[i] = pic.argb[i] & 0xFFFFFF;
        }
    }
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace tg::bigpic
