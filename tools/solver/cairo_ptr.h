// Owning handles for cairo surfaces and contexts, so every early return of
// the content tools releases what it made.
#pragma once

#include <cairo.h>

#include <memory>

namespace tg::content {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

inline Surface makeSurface(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}
inline Context makeContext(const Surface& s) { return Context(cairo_create(s.get())); }

}  // namespace tg::content
