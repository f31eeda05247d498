#pragma once
// The desktop backend: one SDL window showing the stage letterboxed and sharp
// on HiDPI, repainting only what changed, sleeping until the next input or due timer.
#include <SDL.h>
#include <cairo.h>

typedef struct _XDisplay Display;

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop_config.h"
#include "platform/runtime.h"

namespace tg {

class X11Frame;

// What the window has done so far: stage repaints that drew something, and
// copies of them sent to the display.
struct WindowCounts {
    std::uint64_t paints = 0;
    std::uint64_t presents = 0;
    std::uint64_t rects = 0;  // rectangles sent over all presents
    std::uint64_t pixels = 0; // their area, in window pixels
};

class SdlWindow {
public:
    // Opens a window of that size on the stage of rt (SDL's video must be up).
    // Null, with the reason on stderr, when it cannot.
    static std::unique_ptr<SdlWindow> open(Runtime& rt, int width, int height, int x = SDL_WINDOWPOS_CENTERED,
                                           int y = SDL_WINDOWPOS_CENTERED);
    // Opens the window where the config folder remembers it (fitted to the
    // screens as they are now), full screen if it was; else `width` x
    // `height`, centred.
    static std::unique_ptr<SdlWindow> openRemembered(Runtime& rt, int width, int height);
    // Where the window is and how big, as the next start should restore it
    // (in full screen: the place it returns to).
    WindowMemory memory() const;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // One turn of the loop: sleeps until input, a due timer or the next
    // animation frame, handles what came, and brings the window up to date.
    void turn();
    void handle(const SDL_Event& ev);
    // Time moves on, clips step, and what changed is painted and shown.
    void update();
    // How long the loop may sleep, in milliseconds; -1 is until the next event.
    int sleepMs() const;
    // True when the loop sleeps on the display connection (X11), which can
    // watch one more file: `onReadable` runs when it has something to read.
    bool waitsOnDisplay() const { return x11_ != nullptr; }
    void watch(int fd, std::function<void()> onReadable) {
        wakeFd_ = fd;
        onWake = std::move(onReadable);
    }

    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    SDL_Window* window() const { return window_; }
    // The drawing surface in pixels, and the stage's scale in it.
    int pixelWidth() const { return pixelW_; }
    int pixelHeight() const { return pixelH_; }
    double scale() const { return scale_; }
    const WindowCounts& counts() const { return counts_; }
    // True when the window's pixels are memory shared with the X server and
    // presents put them there itself; false on SDL's own way.
    bool sharesPixelsWithX() const { return xframe_ != nullptr; }

    // Milliseconds of the loop's clock: SDL's, or one a test moves by hand.
    std::function<std::uint64_t()> ticks = [] { return SDL_GetTicks64(); };

private:
    SdlWindow(Runtime& rt, SDL_Window* w);
    void dropSurface();
    bool takeSurface();
    bool resize();
    Point toStage(int wx, int wy) const;
    void present(const std::vector<Rect>& areas);
    // Sleeps until an event is queued or the timeout (ms, -1 none) passes; true when one is.
    bool wait(int timeout);

    Runtime& rt_;
    SDL_Window* window_;
    SDL_Surface* windowSurface_ = nullptr; // owned by the window
    SDL_Surface* frame_ = nullptr;         // our pixels, seen by SDL, when not drawn in the window's
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int pixelW_ = 0, pixelH_ = 0;
    double scale_ = 1, offX_ = 0, offY_ = 0;
    int windowedW_ = 0, windowedH_ = 0, windowedX_ = 0, windowedY_ = 0;

    Display* x11_ = nullptr;
    unsigned long x11Window_ = 0;
    bool tryX11Frame_ = false;        // until shared memory fails once
    std::unique_ptr<X11Frame> xframe_; // our pixels when they are shared with the X server
    int wakeFd_ = -1;
    bool lookAgain_ = false;
    std::function<void()> onWake;
    std::uint64_t last_ = 0, lastPresent_ = 0, lastInputAt_ = 0, inputGap_ = 1000;
    bool started_ = false;
    double frameDebt_ = 0;
    bool full_ = true, fullscreen_ = false, heldBack_ = false, animating_ = false, surfaceStale_ = false;
    WindowCounts counts_;
};

// A remembered window fitted to the screens' usable areas (screen
// coordinates): kept when a quarter of it (or of a smaller screen) lies on one screen,
// shrunk to fit that screen; else centred on the first screen at the
// default size (shrunk to fit too).
WindowMemory placeWindow(const std::optional<WindowMemory>& remembered, const std::vector<SDL_Rect>& screens,
                         int defaultW, int defaultH);

// Runs until the window closes, the game quits or the process is asked to
// end (SIGTERM, SIGINT). Returns the process status; `counts` gets what the
// window did, for the benchmarks.
int runSdlWindow(Runtime& rt, Game& game, WindowCounts* counts = nullptr);

} // namespace tg
