#include "platform/backends/sdl_window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/native_app.h"
#include "platform/sound.h"

namespace tg {

namespace {

struct Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int pixelW = 0, pixelH = 0;
    double scale = 1, offX = 0, offY = 0;

    ~Sdl() {
        dropSurface();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    void dropSurface() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        if (texture) SDL_DestroyTexture(texture);
        cr = nullptr;
        surface = nullptr;
        texture = nullptr;
    }
    // Matches the drawing surface to the window's pixel size and letterboxes the stage in it.
    bool resize() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (w <= 0 || h <= 0) return false;
        if (w == pixelW && h == pixelH && surface) return false;
        dropSurface();
        pixelW = w;
        pixelH = h;
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cr = cairo_create(surface);
        scale = std::min(w / Stage::kWidth, h / Stage::kHeight);
        offX = std::floor((w - Stage::kWidth * scale) / 2);
        offY = std::floor((h - Stage::kHeight * scale) / 2);
        cairo_set_source_rgb(cr, 0.20, 0.16, 0.13); // letterbox bars
        cairo_paint(cr);
        cairo_translate(cr, offX, offY);
        cairo_scale(cr, scale, scale);
        return true;
    }
    Point toStage(int wx, int wy) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        const double px = wx * static_cast<double>(pixelW) / ww, py = wy * static_cast<double>(pixelH) / wh;
        return {(px - offX) / scale, (py - offY) / scale};
    }
    void present(const std::vector<Rect>& areas, bool all) {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        if (all) {
            SDL_UpdateTexture(texture, nullptr, data, stride);
        } else {
            for (const Rect& a : areas) {
                const int x0 = std::max(0, static_cast<int>(std::floor(offX + a.x * scale)));
                const int y0 = std::max(0, static_cast<int>(std::floor(offY + a.y * scale)));
                const int x1 = std::min(pixelW, static_cast<int>(std::ceil(offX + a.right() * scale)));
                const int y1 = std::min(pixelH, static_cast<int>(std::ceil(offY + a.bottom() * scale)));
                if (x1 <= x0 || y1 <= y0) continue;
                SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
                SDL_UpdateTexture(texture, &r, data + y0 * stride + 4 * x0, stride);
            }
        }
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
};

const char* keyName(SDL_Keycode k) {
    switch (k) {
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_SPACE: return "space";
    case SDLK_RETURN: case SDLK_KP_ENTER: return "enter";
    default: return nullptr;
    }
}

PointerButton button(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return PointerButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
    return PointerButton::Left;
}

} // namespace

int runSdlWindow(Runtime& rt, Game& game) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tumblegrid: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    int winH = 870;
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.h > 0) winH = static_cast<int>(dm.h * 0.85);
    const int winW = static_cast<int>(std::lround(winH * Stage::kWidth / Stage::kHeight));
    Sdl sdl;
    sdl.window = SDL_CreateWindow("Tumblegrid", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl.window) {
        std::fprintf(stderr, "tumblegrid: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl.renderer) {
        std::fprintf(stderr, "tumblegrid: cannot draw in the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    rt.native().setKeepAwakeHook([](bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    game.start(rt);

    Uint64 last = SDL_GetTicks64();
    double frameDebt = 0;
    bool full = true;
    bool fullscreen = false;
    while (!rt.native().quitRequested()) {
        // Sleep until input arrives, a timer falls due or the next animation frame.
        int timeout = -1;
        const bool animating = rt.stage().animating();
        const auto due = rt.clock().untilNextDue();
        if (animating || (due && *due <= 0.0)) {
            timeout = static_cast<int>(std::ceil(std::max(0.0, rt.frameInterval() - frameDebt) * 1000.0));
        } else if (due) {
            timeout = static_cast<int>(std::ceil(*due * 1000.0));
        }
        SDL_Event ev;
        bool got = timeout < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, timeout);
        while (got) {
            switch (ev.type) {
            case SDL_QUIT: rt.native().requestQuit(); break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    rt.native().notifyDeactivate();
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    rt.native().notifyActivate();
                else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_EXPOSED)
                    full = true;
                break;
            case SDL_MOUSEBUTTONDOWN: {
                const Point p = sdl.toStage(ev.button.x, ev.button.y);
                rt.stage().pointerDown(p.x, p.y, button(ev.button.button));
                break;
            }
            case SDL_MOUSEBUTTONUP: {
                const Point p = sdl.toStage(ev.button.x, ev.button.y);
                rt.stage().pointerUp(p.x, p.y, button(ev.button.button));
                break;
            }
            case SDL_MOUSEMOTION: {
                const Point p = sdl.toStage(ev.motion.x, ev.motion.y);
                rt.stage().pointerMove(p.x, p.y);
                break;
            }
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_BACKSPACE || ev.key.keysym.sym == SDLK_AC_BACK) {
                    rt.native().pressBack();
                } else if (ev.key.keysym.sym == SDLK_F11) {
                    fullscreen = !fullscreen;
                    SDL_SetWindowFullscreen(sdl.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                } else if (const char* k = keyName(ev.key.keysym.sym)) {
                    rt.stage().keyDown(k);
                }
                break;
            default: break;
            }
            got = SDL_PollEvent(&ev);
        }
        const Uint64 now = SDL_GetTicks64();
        const double elapsed = (now - last) / 1000.0;
        last = now;
        // Time always moves on in real time; clips step once per frame interval.
        rt.clock().advance(elapsed);
        frameDebt += elapsed;
        if (frameDebt >= rt.frameInterval()) {
            frameDebt = std::fmod(frameDebt, rt.frameInterval());
            if (rt.stage().animating()) rt.stage().tickFrame();
        }
        rt.sound().pump();
        if (sdl.resize()) full = true;
        if (full || rt.stage().needsRender()) {
            const auto areas = rt.stage().render(sdl.cr, full);
            sdl.present(areas, full);
            full = false;
        }
    }
    // SDL_Quit is left to main, after the sound (which shares SDL) has gone.
    return 0;
}

} // namespace tg
