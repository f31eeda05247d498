#pragma once
#include <cairo.h>

#include <cstdint>

namespace tg {

// Sets a 0xRRGGBB colour with a separate opacity.
inline void setSourceRgb(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}
// Sets a 0xAARRGGBB colour.
inline void setSourceArgb(cairo_t* cr, std::uint32_t argb) {
    setSourceRgb(cr, argb & 0xFFFFFF, ((argb >> 24) & 0xFF) / 255.0);
}

} // namespace tg
