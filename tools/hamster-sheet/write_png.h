#pragma once
// Both sheet tools end the same way: write the picture, let the surface go, say why on failure.
#include <cairo.h>

#include <cstdio>
#include <string>

// Returns the tool's exit status: 0 when the PNG was written, 1 (with a stderr line) when not.
inline int writePngAndRelease(cairo_surface_t* surface, const std::string& out) {
    const cairo_status_t status = cairo_surface_write_to_png(surface, out.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "could not write %s: %s\n", out.c_str(), cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
