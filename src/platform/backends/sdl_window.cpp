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

// The stage is drawn by cairo in memory, so the window needs no GPU renderer:
// only the damaged rectangles are copied into the window's own surface and
// sent to the display. A software GL present of the whole window per frame
// costs far more than the drawing itself.
struct Sdl {
    SDL_Window* window = nullptr;
    SDL_Surface* windowSurface = nullptr; // owned by the window
    SDL_Surface* frame = nullptr;         // our pixels, seen by SDL
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int pixelW = 0, pixelH = 0;
    double scale = 1, offX = 0, offY = 0;

    ~Sdl() {
        dropSurface();
        if (window) SDL_DestroyWindow(window);
    }
    void dropSurface() {
        if (frame) SDL_FreeSurface(frame);
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        frame = nullptr;
        cr = nullptr;
        surface = nullptr;
    }
    // Matches the drawing surface to the window's pixel size and letterboxes the stage in it.
    bool resize() {
        SDL_Surface* ws = SDL_GetWindowSurface(window);
        if (!ws || ws->w <= 0 || ws->h <= 0) return false;
        if (ws == windowSurface && ws->w == pixelW && ws->h == pixelH && surface) return false;
        dropSurface();
        windowSurface = ws;
        pixelW = ws->w;
        pixelH = ws->h;
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelW, pixelH);
        frame = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface), pixelW, pixelH, 32,
                                                   cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_RGB888);
        cr = cairo_create(surface);
        scale = std::min(pixelW / Stage::kWidth, pixelH / Stage::kHeight);
        offX = std::floor((pixelW - Stage::kWidth * scale) / 2);
        offY = std::floor((pixelH - Stage::kHeight * scale) / 2);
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
        if (!frame) return;
        cairo_surface_flush(surface);
        std::vector<SDL_Rect> rects;
        if (all) {
            rects.push_back({0, 0, pixelW, pixelH});
        } else {
            for (const Rect& a : areas) {
                const int x0 = std::max(0, static_cast<int>(std::floor(offX + a.x * scale)));
                const int y0 = std::max(0, static_cast<int>(std::floor(offY + a.y * scale)));
                const int x1 = std::min(pixelW, static_cast<int>(std::ceil(offX + a.right() * scale)));
                const int y1 = std::min(pixelH, static_cast<int>(std::ceil(offY + a.bottom() * scale)));
                if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
            }
        }
        for (SDL_Rect r : rects) {
            SDL_Rect dst = r;
            SDL_BlitSurface(frame, &r, windowSurface, &dst);
        }
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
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

// Opens the window at about 85% of the display's height; false (and a word
// on stderr) when there is no display to draw in.
bool openWindow(Sdl& sdl) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Our pixels come from cairo: the window surface should be plain shared memory, not a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tumblegrid: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    int winH = 870;
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.h > 0) winH = static_cast<int>(dm.h * 0.85);
    const int winW = static_cast<int>(std::lround(winH * Stage::kWidth / Stage::kHeight));
    sdl.window = SDL_CreateWindow("Tumblegrid", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl.window) {
        std::fprintf(stderr, "tumblegrid: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    if (!SDL_GetWindowSurface(sdl.window)) {
        std::fprintf(stderr, "tumblegrid: cannot draw in the window: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    return true;
}

// The frame loop: one thread, one clock, and render on change.
class FrameLoop {
public:
    FrameLoop(Runtime& rt, Sdl& sdl) : rt_(rt), sdl_(sdl), last_(SDL_GetTicks64()) {}

    void run() {
        while (!rt_.native().quitRequested()) {
            const int timeout = sleepFor();
            SDL_Event ev;
            bool got = timeout < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, timeout);
            while (got) {
                handle(ev);
                // One input event is one turn: what it changed in the store goes to disk now.
                rt_.endTurn();
                got = SDL_PollEvent(&ev);
            }
            step();
        }
        rt_.endTurn();
    }

private:
    static constexpr double kMinPresentInterval = 1.0 / 60.0;

    // Milliseconds to sleep until input arrives, a timer falls due or the next
    // animation frame (-1: until input).
    int sleepFor() const {
        int timeout = -1;
        const bool animating = rt_.stage().animating();
        const auto due = rt_.clock().untilNextDue();
        if (animating || (due && *due <= 0.0)) {
            timeout = static_cast<int>(std::ceil(std::max(0.0, rt_.frameInterval() - frameDebt_) * 1000.0));
        } else if (due) {
            timeout = static_cast<int>(std::ceil(*due * 1000.0));
        }
        // A repaint held back by the present cap is due too.
        if (heldBack_) {
            const double since = (SDL_GetTicks64() - lastPresent_) / 1000.0;
            const int wait = static_cast<int>(std::ceil(std::max(0.0, kMinPresentInterval - since) * 1000.0));
            timeout = timeout < 0 ? wait : std::min(timeout, wait);
        }
        return timeout;
    }

    void handle(const SDL_Event& ev) {
        switch (ev.type) {
        case SDL_QUIT: rt_.native().requestQuit(); break;
        case SDL_WINDOWEVENT: windowEvent(ev.window.event); break;
        case SDL_MOUSEBUTTONDOWN: {
            const Point p = sdl_.toStage(ev.button.x, ev.button.y);
            rt_.stage().pointerDown(p.x, p.y, button(ev.button.button));
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            const Point p = sdl_.toStage(ev.button.x, ev.button.y);
            rt_.stage().pointerUp(p.x, p.y, button(ev.button.button));
            break;
        }
        case SDL_MOUSEMOTION: {
            const Point p = sdl_.toStage(ev.motion.x, ev.motion.y);
            rt_.stage().pointerMove(p.x, p.y);
            break;
        }
        case SDL_KEYDOWN: key(ev.key.keysym.sym); break;
        default: break;
        }
    }

    void windowEvent(Uint8 e) {
        if (e == SDL_WINDOWEVENT_FOCUS_LOST || e == SDL_WINDOWEVENT_MINIMIZED)
            rt_.native().notifyDeactivate();
        else if (e == SDL_WINDOWEVENT_FOCUS_GAINED || e == SDL_WINDOWEVENT_RESTORED)
            rt_.native().notifyActivate();
        else if (e == SDL_WINDOWEVENT_SIZE_CHANGED || e == SDL_WINDOWEVENT_EXPOSED)
            full_ = true;
    }

    void key(SDL_Keycode k) {
        if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) {
            rt_.native().pressBack();
        } else if (k == SDLK_F11) {
            fullscreen_ = !fullscreen_;
            SDL_SetWindowFullscreen(sdl_.window, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        } else if (const char* name = keyName(k)) {
            rt_.stage().keyDown(name);
        }
    }

    void step() {
        const Uint64 now = SDL_GetTicks64();
        const double elapsed = (now - last_) / 1000.0;
        last_ = now;
        // Time always moves on in real time; clips step once per frame interval.
        rt_.clock().advance(elapsed);
        frameDebt_ += elapsed;
        if (frameDebt_ >= rt_.frameInterval()) {
            frameDebt_ = std::fmod(frameDebt_, rt_.frameInterval());
            if (rt_.stage().animating()) rt_.stage().tickFrame();
        }
        rt_.sound().pump();
        rt_.endTurn();
        if (sdl_.resize()) full_ = true;
        heldBack_ = false;
        if (!full_ && !rt_.stage().needsRender()) return;
        // A fast mouse sends hundreds of moves a second; the screen only
        // needs to show them at the display's pace.
        const Uint64 at = SDL_GetTicks64();
        if (!full_ && (at - lastPresent_) / 1000.0 < kMinPresentInterval) {
            heldBack_ = true;
            return;
        }
        const auto areas = rt_.stage().render(sdl_.cr, full_);
        sdl_.present(areas, full_);
        lastPresent_ = at;
        full_ = false;
    }

    Runtime& rt_;
    Sdl& sdl_;
    Uint64 last_;
    double frameDebt_ = 0;
    bool full_ = true;
    bool fullscreen_ = false;
    Uint64 lastPresent_ = 0;
    bool heldBack_ = false;
};

} // namespace

int runSdlWindow(Runtime& rt, Game& game) {
    Sdl sdl;
    if (!openWindow(sdl)) return 1;
    rt.native().setKeepAwakeHook([](bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    game.start(rt);
    FrameLoop(rt, sdl).run();
    // SDL_Quit is left to main, after the sound (which shares SDL) has gone.
    return 0;
}

} // namespace tg
