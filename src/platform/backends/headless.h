#pragma once
// The headless backend: the stage drawn into an offscreen surface, the clock
// moved only by the script's `wait`, input fed by the script's commands.
#include <cairo.h>

#include <filesystem>
#include <istream>
#include <string>

#include "platform/runtime.h"

namespace tg {

// A 576x1024 surface that keeps the last frame, so each render repaints only what changed.
class OffscreenScreen {
public:
    explicit OffscreenScreen(double scale = 1.0);
    ~OffscreenScreen();
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;
    // Brings the surface up to date; returns the number of repainted areas.
    size_t render(Stage& stage, bool full = false);
    bool savePng(const std::filesystem::path& file);
    cairo_surface_t* surface() const { return surface_; }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Runs a driver script (see the README's driver section). Returns the exit status:
// 0 after the last line, 2 on a bad line (line number and reason on stderr).
int runDriverScript(Runtime& rt, Game& game, std::istream& script);

} // namespace tg
