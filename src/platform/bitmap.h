#pragma once
// BitmapData: 32-bit ARGB pixels (0xAARRGGBB, un-premultiplied in the API;
// a fully transparent pixel reads 0). Bitmap: a display object showing one.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/display_object.h"

namespace tg {

class BitmapData {
public:
    BitmapData(int width, int height, std::uint32_t fillArgb = 0);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // nullptr (and a stderr line naming the file) when it cannot be read.
    static std::shared_ptr<BitmapData> loadPng(const std::filesystem::path& file);
    bool savePng(const std::filesystem::path& file) const;
    std::shared_ptr<BitmapData> clone() const;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t getPixel32(int x, int y) const; // 0 outside
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(int x, int y, int w, int h, std::uint32_t argb);
    // Copies a rectangle of src (clipped to both bitmaps) to (dx, dy), replacing pixels.
    void copyPixels(const BitmapData& src, int sx, int sy, int w, int h, int dx, int dy);
    // A new bitmap holding a rectangle of this one (pixels outside read 0).
    std::shared_ptr<BitmapData> copyRect(int sx, int sy, int w, int h) const;
    // Paints a display object (with its children) over this bitmap; `tint` (0xRRGGBB)
    // recolours what is drawn while keeping its opacity.
    void draw(DisplayObject& obj, const Matrix& m = {}, std::optional<std::uint32_t> tint = std::nullopt);
    // Frees the pixels; the bitmap then reads as 0 by 0.
    void dispose();

    cairo_surface_t* surface() const { return surface_; }
    // Call after drawing into surface() directly with cairo.
    void markDirty() const { if (surface_) cairo_surface_mark_dirty(surface_); }

private:
    explicit BitmapData(cairo_surface_t* adopted);
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0, height_ = 0;
};

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);
    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> d);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s);
    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_ = false;
};

} // namespace tg
