/*
 * Keeps pixels in cairo ARGB32 image surfaces, where colours are stored multiplied by their alpha,
 * while callers pass and read plain 0xAARRGGBB values. Single pixels and fills go through the two
 * conversions below, whereas copies between bitmaps move the stored form untouched. Code that
 * writes pixel memory directly flushes the surface first and marks it dirty afterwards, so that
 * cairo's own drawing and these writes see each other's results. Once a bitmap is disposed its
 * surface is null and its size 0, and the methods that touch pixels test for that first. The
 * display object at the end shows such a surface and asks for a repaint when its bitmap or
 * smoothing is replaced.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tg {

namespace {
// Adding 127 before dividing by 255 rounds to the nearest value. For 0x80FF0000, alpha is 128 and
// red becomes (255 * 128 + 127) / 255 = 128, so 0x80800000 is stored. Alpha 0 drops the colour
// altogether, which is why a transparent pixel reads back as 0.
std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 0) return 0;
    if (a == 255) return argb;
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}
// Reverses premultiply as far as 8 bits allow: the stored red 128 at alpha 128 gives (128 * 255 +
// 64) / 128 = 255. Low alphas lose colour: at alpha 1 a channel of 100 is stored as 0 and one of
// 200 as 1, which reads back as 255. The cap at 255 keeps a channel larger than its alpha from
// spilling into the neighbouring byte.
std::uint32_t unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}
} // namespace

// Sizes below 1 are raised to 1, so a new bitmap has at least one pixel.
BitmapData::BitmapData(int w, int h, std::uint32_t fill)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h))),
      width_(std::max(1, w)), height_(std::max(1, h)) {
    // Cairo hands out new image surfaces cleared to transparent, so a fill of 0 needs no work.
    if (fill != 0) fillRect(0, 0, width_, height_, fill);
}

// Takes over the caller's reference without adding one, so the caller must not destroy the surface
// afterwards. It has to be an ARGB32 image surface, because the pixel code assumes 4 bytes per
// pixel.
BitmapData::BitmapData(cairo_surface_t* adopted)
    : surface_(adopted), width_(cairo_image_surface_get_width(adopted)), height_(cairo_image_surface_get_height(adopted)) {}

BitmapData::~BitmapData() { dispose(); }

// Can be called repeatedly: the pointer is cleared, so the destructor's later call finds nothing
// to release. Cairo counts references, so a pattern or context still using the surface keeps it
// alive until it lets go.
void BitmapData::dispose() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    width_ = height_ = 0;
}

std::shared_ptr<BitmapData> BitmapData::loadPng(const std::filesystem::path& file) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    // Cairo reports a failed load through the status of a surface object, not a null pointer, and
    // that object still has to be destroyed.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "tumblegrid: cannot read picture %s: %s\n", file.c_str(),
                     cairo_status_to_string(cairo_surface_status(png)));
        cairo_surface_destroy(png);
        return nullptr;
    }
    // The adopting constructor is private, out of reach of std::make_shared, hence the plain new.
    if (cairo_image_surface_get_format(png) == CAIRO_FORMAT_ARGB32) return std::shared_ptr<BitmapData>(new BitmapData(png));
    // RGB24 and other formats: convert so every bitmap is ARGB32.
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    // The new surface starts transparent, so painting the picture over it gives the picture's own
    // pixels, with alpha 255 where the source format has none.
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return std::shared_ptr<BitmapData>(new BitmapData(argb));
}

bool BitmapData::savePng(const std::filesystem::path& file) const {
    if (!surface_) return false;
    // Finishes pending cairo drawing so that the file holds the current pixels.
    cairo_surface_flush(surface_);
    const cairo_status_t st = cairo_surface_write_to_png(surface_, file.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "tumblegrid: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(st));
        return false;
    }
    return true;
}

// Cloning a disposed bitmap gives a transparent 1 by 1 bitmap, not null, because the constructor
// raises the size and copyPixels finds no source.
std::shared_ptr<BitmapData> BitmapData::clone() const { return copyRect(0, 0, width_, height_); }

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    // Rows are stride bytes apart, which may be more than 4 * width, so the row offset must come
    // from cairo.
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t p;
    std::memcpy(&p, row + 4 * x, 4);
    return unpremultiply(p);
}

// Replaces the pixel without blending, so a half transparent colour also overwrites an opaque one.
// Positions outside are ignored.
void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cairo_surface_flush(surface_);
    unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    const std::uint32_t p = premultiply(argb);
    std::memcpy(row + 4 * x, &p, 4);
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
}

void BitmapData::fillRect(int x, int y, int w, int h, std::uint32_t argb) {
    if (!surface_) return;
    // Clips by corners: x = -2 with w = 5 fills columns 0 to 2. An empty or negative size leaves
    // x1 <= x0 or y1 <= y0 and changes nothing.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x1 <= x0 || y1 <= y0) return;
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const std::uint32_t p = premultiply(argb);
    for (int yy = y0; yy < y1; ++yy) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + yy * stride);
        std::fill(row + x0, row + x1, p);
    }
    cairo_surface_mark_dirty(surface_);
}

// A start below zero on one side moves the start on the other side by the same amount and shrinks
// the size, so the remaining pixels keep their places. With sx = -3, dx = 0 and w = 10, dx becomes
// 3, w becomes 7 and sx becomes 0. Transparent source pixels also overwrite the destination, as
// nothing is blended.
void BitmapData::copyPixels(const BitmapData& src, int sx, int sy, int w, int h, int dx, int dy) {
    if (!surface_ || !src.surface_) return;
    // Clip to the source, then to the destination.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    // Both starts are now at least 0, which leaves the far edges. A start beyond an edge makes the
    // size negative, and the next check returns.
    w = std::min({w, src.width_ - sx, width_ - dx});
    h = std::min({h, src.height_ - sy, height_ - dy});
    if (w <= 0 || h <= 0) return;
    cairo_surface_flush(src.surface_);
    cairo_surface_flush(surface_);
    const unsigned char* s = cairo_image_surface_get_data(src.surface_);
    unsigned char* d = cairo_image_surface_get_data(surface_);
    const int ss = cairo_image_surface_get_stride(src.surface_), ds = cairo_image_surface_get_stride(surface_);
    for (int row = 0; row < h; ++row)
        std::memcpy(d + (dy + row) * ds + 4 * dx, s + (sy + row) * ss + 4 * sx, static_cast<size_t>(4 * w));
    cairo_surface_mark_dirty(surface_);
}

// The result keeps the requested size even where the rectangle leaves this bitmap; those parts
// stay transparent.
std::shared_ptr<BitmapData> BitmapData::copyRect(int sx, int sy, int w, int h) const {
    auto out = std::make_shared<BitmapData>(w, h);
    out->copyPixels(*this, sx, sy, w, h, 0, 0);
    return out;
}

void BitmapData::draw(DisplayObject& obj, const Matrix& m, std::optional<std::uint32_t> tint) {
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_);
    // Cairo's fields run xx, yx, xy, yy, x0, y0, so the order a, b, c, d, tx, ty maps x to a * x +
    // c * y + tx.
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    if (tint) {
        // The subtree is first drawn into a group of its own, so overlapping children merge into
        // one opacity before the tint goes through it. Painting the tint per child would make
        // overlaps denser.
        cairo_push_group(cr);
        paintSubtree(cr, obj);
        // The group's pattern is placed for the matrix it was drawn under: mask
        // under that same matrix, or a scaled drawing lands at its unscaled size.
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_set_source_rgb(cr, ((*tint >> 16) & 0xFF) / 255.0, ((*tint >> 8) & 0xFF) / 255.0, (*tint & 0xFF) / 255.0);
        cairo_mask(cr, shape);
        // Popping the group handed over a reference, which is released here.
        cairo_pattern_destroy(shape);
    } else {
        paintSubtree(cr, obj);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}

// Invalidates even when the same bitmap is set again. Editing a BitmapData's pixels does not
// notify the objects showing it, so this call also serves to request their repaint.
void Bitmap::setBitmapData(std::shared_ptr<BitmapData> d) {
    data_ = std::move(d);
    invalidate();
}

void Bitmap::setSmoothing(bool s) {
    if (smoothing_ == s) return;
    smoothing_ = s;
    invalidate();
}

// Without a bitmap, or with a disposed one, the bounds are empty, matching drawSelf, which then
// paints nothing.
Rect Bitmap::selfBounds() const {
    if (!data_ || !data_->surface()) return {};
    return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

void Bitmap::drawSelf(cairo_t* cr) {
    if (!data_ || !data_->surface()) return;
    cairo_set_source_surface(cr, data_->surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source; a new source
    // would start with cairo's default filter.
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
    cairo_fill(cr);
}

} // namespace tg
