#pragma once
// Renders the stage into an image the tests can read pixels from and save.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/stage.h"

namespace tg::testing {

class Shot {
public:
    explicit Shot(Stage& stage) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 576, 1024);
        cairo_t* cr = cairo_create(surface_);
        stage.render(cr, true);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
    }
    ~Shot() { cairo_surface_destroy(surface_); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    // 0xRRGGBB of an opaque pixel (the stage paints no background, so alpha is ignored).
    std::uint32_t rgb(int x, int y) const {
        const auto* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
    // How many pixels differ from `other`.
    long diff(const Shot& other) const {
        long n = 0;
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 576; ++x) n += rgb(x, y) != other.rgb(x, y);
        return n;
    }
    // How many distinct colours a coarse sample finds (a blank image has 1).
    int colours() const {
        std::vector<std::uint32_t> seen;
        for (int y = 0; y < 1024; y += 7)
            for (int x = 0; x < 576; x += 7) {
                const auto c = rgb(x, y);
                if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
                if (seen.size() > 50) return 50;
            }
        return static_cast<int>(seen.size());
    }
    void save(const std::filesystem::path& file) const { cairo_surface_write_to_png(surface_, file.c_str()); }

private:
    cairo_surface_t* surface_;
};

// Where screenshots go (looked at by hand; not compared).
inline std::filesystem::path shotDir() {
    auto d = std::filesystem::path(TG_BINARY_DIR) / "screens-shots";
    std::filesystem::create_directories(d);
    return d;
}

// A tap at the centre of an object through real hit testing.
inline void tapCentre(Stage& stage, const DisplayObject& o) {
    const Rect b = o.getBounds(nullptr);
    const Point c = b.centre();
    stage.pointerDown(c.x, c.y);
    stage.pointerUp(c.x, c.y);
}

} // namespace tg::testing
