#include "platform/backends/sdl_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/XInput2.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <cairo.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/native_app.h"
#include "platform/sound.h"

namespace tg {

namespace {
const char* keyName(SDL_Keycode k) {
    switch (k) {
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_SPACE: return "space";
    case SDLK_RETURN: case SDLK_KP_ENTER: return "enter";
    case SDLK_x: return "x";
    case SDLK_z: return "z";
    case SDLK_y: return "y";
    case SDLK_h: return "h";
    default: return nullptr;
    }
}

PointerButton button(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return PointerButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
    return PointerButton::Left;
}

} // namespace

// The window's pixels in memory shared with the X server: cairo draws in
// them and a present asks the server to copy the damaged rectangles, without
// waiting for it. SDL's own present waits for a round trip every time.
class X11Frame {
public:
    // Null when the display cannot share memory with us (another machine, no
    // MIT-SHM, a visual cairo does not draw, an attach the server refuses).
    static std::unique_ptr<X11Frame> make(Display* d, Window win, int w, int h);
    ~X11Frame();
    X11Frame(const X11Frame&) = delete;
    X11Frame& operator=(const X11Frame&) = delete;

    unsigned char* pixels() const { return reinterpret_cast<unsigned char*>(image_->data); }
    int stride() const { return image_->bytes_per_line; }
    void put(const std::vector<SDL_Rect>& rects);
    // Returns once the server has read the last put, so the pixels may change.
    void settle();

private:
    X11Frame(Display* d, Window win) : d_(d), win_(win) {}
    bool attach();
    // The server has handled the last put: every reply, event or error read
    // since (its completion event among them, whoever read it) says so.
    bool putDone() const { return static_cast<long>(LastKnownRequestProcessed(d_) - lastPut_) >= 0; }

    Display* d_;
    Window win_;
    GC gc_ = nullptr;
    XImage* image_ = nullptr;
    XShmSegmentInfo seg_{0, -1, reinterpret_cast<char*>(-1), True};
    bool attached_ = false, inFlight_ = false;
    unsigned long lastPut_ = 0;
};

namespace {
// An attach the server refuses comes back as an error later on; it is
// caught by a handler set for the one round trip that follows the attach.
unsigned long shmAttachRequest = 0;
bool shmAttachRefused = false;
XErrorHandler handlerBeforeAttach = nullptr;
int onAttachError(Display* d, XErrorEvent* e) {
    if (e->serial == shmAttachRequest) {
        shmAttachRefused = true;
        return 0;
    }
    return handlerBeforeAttach ? handlerBeforeAttach(d, e) : 0;
}

// Memory can be shared only with a server on this machine.
bool localConnection(Display* d) {
    sockaddr_storage a{};
    socklen_t n = sizeof a;
    return ::getsockname(ConnectionNumber(d), reinterpret_cast<sockaddr*>(&a), &n) == 0 && a.ss_family == AF_UNIX;
}
} // namespace

std::unique_ptr<X11Frame> X11Frame::make(Display* d, Window win, int w, int h) {
    if (!XShmQueryExtension(d) || !localConnection(d)) return nullptr;
    XWindowAttributes wa;
    if (!XGetWindowAttributes(d, win, &wa) || wa.depth != 24 || wa.visual->red_mask != 0xFF0000 ||
        wa.visual->green_mask != 0xFF00 || wa.visual->blue_mask != 0xFF)
        return nullptr;
    std::unique_ptr<X11Frame> f(new X11Frame(d, win));
    f->image_ = XShmCreateImage(d, wa.visual, wa.depth, ZPixmap, nullptr, &f->seg_, w, h);
    // cairo's RGB24: one 32-bit word a pixel in the machine's byte order, rows unpadded.
    const int nativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    if (!f->image_ || f->image_->bits_per_pixel != 32 || f->image_->byte_order != nativeOrder ||
        f->stride() != cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w))
        return nullptr;
    if (!f->attach()) return nullptr;
    f->gc_ = XCreateGC(d, win, 0, nullptr);
    return f;
}

bool X11Frame::attach() {
    seg_.shmid = ::shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height, IPC_CREAT | 0600);
    if (seg_.shmid < 0) return false;
    seg_.shmaddr = image_->data = static_cast<char*>(::shmat(seg_.shmid, nullptr, 0));
    seg_.readOnly = True; // the server only reads our pixels
    if (seg_.shmaddr != reinterpret_cast<char*>(-1)) {
        shmAttachRefused = false;
        handlerBeforeAttach = XSetErrorHandler(onAttachError);
        shmAttachRequest = NextRequest(d_);
        attached_ = XShmAttach(d_, &seg_) != 0;
        XSync(d_, False);
        XSetErrorHandler(handlerBeforeAttach);
        attached_ = attached_ && !shmAttachRefused;
    }
    // Marked for removal now, the segment goes when both sides have let go, even after a crash.
    ::shmctl(seg_.shmid, IPC_RMID, nullptr);
    return attached_;
}

X11Frame::~X11Frame() {
    if (attached_) XShmDetach(d_, &seg_);
    if (gc_) XFreeGC(d_, gc_);
    if (image_) {
        image_->data = nullptr; // the segment is not the image's to free
        XDestroyImage(image_);
    }
    if (seg_.shmaddr != reinterpret_cast<char*>(-1)) ::shmdt(seg_.shmaddr);
    XFlush(d_);
}

void X11Frame::put(const std::vector<SDL_Rect>& rects) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const SDL_Rect& r = rects[i];
        // The server handles requests in order: the last put's completion says all are done.
        const bool last = i + 1 == rects.size();
        if (last) lastPut_ = NextRequest(d_);
        XShmPutImage(d_, win_, gc_, image_, r.x, r.y, r.x, r.y, r.w, r.h, last ? True : False);
    }
    inFlight_ = !rects.empty();
    XFlush(d_);
}

void X11Frame::settle() {
    if (!inFlight_) return;
    inFlight_ = false;
    if (putDone()) return;
    XEventsQueued(d_, QueuedAfterReading); // whatever the server has sent by now
    // Not yet: a round trip, which cannot miss an event SDL may have taken.
    if (!putDone()) XSync(d_, False);
}

// The stage is drawn by cairo in memory, so the window needs no GPU renderer:
// only the damaged rectangles are copied into the window's own surface and
// sent to the display. A software GL present of the whole window per frame
// costs far more than the drawing itself.
SdlWindow::SdlWindow(Runtime& rt, SDL_Window* w) : rt_(rt), window_(w) {}

WindowMemory placeWindow(const std::optional<WindowMemory>& remembered, const std::vector<SDL_Rect>& screens,
                         int defaultW, int defaultH) {
    const SDL_Rect first = screens.empty() ? SDL_Rect{0, 0, defaultW, defaultH} : screens.front();
    const auto fitted = [](int w, int h, const SDL_Rect& on) {
        return std::pair{std::min(w, on.w), std::min(h, on.h)};
    };
    if (remembered) {
        const SDL_Rect want{remembered->x, remembered->y, remembered->width, remembered->height};
        for (const SDL_Rect& s : screens) {
            SDL_Rect meet;
            if (SDL_IntersectRect(&want, &s, &meet) != SDL_TRUE) continue;
            if (4LL * meet.w * meet.h < std::min(1LL * want.w * want.h, 1LL * s.w * s.h)) continue;
            const auto [w, h] = fitted(want.w, want.h, s);
            const int x = std::clamp(want.x, s.x, s.x + s.w - w), y = std::clamp(want.y, s.y, s.y + s.h - h);
            return {x, y, w, h, remembered->fullscreen};
        }
    }
    const auto [w, h] = fitted(defaultW, defaultH, first);
    return {first.x + (first.w - w) / 2, first.y + (first.h - h) / 2, w, h, remembered && remembered->fullscreen};
}

std::unique_ptr<SdlWindow> SdlWindow::openRemembered(Runtime& rt, int width, int height) {
    std::vector<SDL_Rect> screens;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) screens.push_back(r);
    }
    const WindowMemory at = placeWindow(loadWindowMemory(rt.configDir()), screens, width, height);
    auto win = open(rt, at.width, at.height, at.x, at.y);
    if (win && at.fullscreen) win->toggleFullscreen();
    return win;
}

WindowMemory SdlWindow::memory() const {
    WindowMemory m;
    m.fullscreen = fullscreen_;
    if (fullscreen_) {
        m.x = windowedX_;
        m.y = windowedY_;
        m.width = windowedW_;
        m.height = windowedH_;
    } else {
        SDL_GetWindowPosition(window_, &m.x, &m.y);
        SDL_GetWindowSize(window_, &m.width, &m.height);
    }
    return m;
}

std::unique_ptr<SdlWindow> SdlWindow::open(Runtime& rt, int width, int height, int x, int y) {
    SDL_Window* w = SDL_CreateWindow("Tumblegrid", x, y, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        std::fprintf(stderr, "tumblegrid: cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> win(new SdlWindow(rt, w));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(w, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        win->x11_ = info.info.x11.display;
        win->x11Window_ = info.info.x11.window;
        win->tryX11Frame_ = true;
        // SDL asks for raw pointer events over the whole screen, for a
        // relative mouse mode the game never uses; each move would cost the
        // X server and the game a second event.
        unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
        XIEventMask none{XIAllMasterDevices, sizeof mask, mask};
        XISelectEvents(win->x11_, DefaultRootWindow(win->x11_), &none, 1);
    }
    win->resize();
    if (!win->surface_) {
        std::fprintf(stderr, "tumblegrid: cannot draw in the window: %s\n", SDL_GetError());
        return nullptr;
    }
    return win;
}

SdlWindow::~SdlWindow() {
    dropSurface();
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::dropSurface() {
    if (frame_) SDL_FreeSurface(frame_);
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    xframe_.reset();
    frame_ = nullptr;
    cr_ = nullptr;
    surface_ = nullptr;
}

// Makes the drawing surface anew when the window's pixel size changed (or
// SDL made its surface anew); false when it is still the right one.
bool SdlWindow::takeSurface() {
    if (tryX11Frame_) {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(window_, &w, &h);
        if (w <= 0 || h <= 0) return false;
        surfaceStale_ = false;
        if (xframe_ && w == pixelW_ && h == pixelH_) return false;
        dropSurface();
        xframe_ = X11Frame::make(x11_, x11Window_, w, h);
        if (xframe_) {
            pixelW_ = w;
            pixelH_ = h;
            surface_ = cairo_image_surface_create_for_data(xframe_->pixels(), CAIRO_FORMAT_RGB24, w, h, xframe_->stride());
            return true;
        }
        tryX11Frame_ = false; // SDL's way from now on
    }
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws || ws->w <= 0 || ws->h <= 0) return false;
    // After a size change SDL makes the surface anew, maybe at the same
    // address: take it again whatever its address.
    if (!surfaceStale_ && ws == windowSurface_ && ws->w == pixelW_ && ws->h == pixelH_ && surface_) return false;
    surfaceStale_ = false;
    dropSurface();
    windowSurface_ = ws;
    pixelW_ = ws->w;
    pixelH_ = ws->h;
    // Where the window's own pixels are laid out as cairo's, cairo draws in
    // them; otherwise in a surface of ours that each present copies from.
    if (ws->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(ws) &&
        ws->pitch == cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, pixelW_)) {
        surface_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(ws->pixels), CAIRO_FORMAT_RGB24,
                                                       pixelW_, pixelH_, ws->pitch);
    } else {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelW_, pixelH_);
        frame_ = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface_), pixelW_, pixelH_, 32,
                                                    cairo_image_surface_get_stride(surface_), SDL_PIXELFORMAT_RGB888);
    }
    return true;
}

// Matches the drawing surface to the window's pixel size and letterboxes the stage in it.
bool SdlWindow::resize() {
    if (!takeSurface()) return false;
    cr_ = cairo_create(surface_);
    scale_ = std::min(pixelW_ / Stage::kWidth, pixelH_ / Stage::kHeight);
    offX_ = std::floor((pixelW_ - Stage::kWidth * scale_) / 2);
    offY_ = std::floor((pixelH_ - Stage::kHeight * scale_) / 2);
    cairo_set_source_rgb(cr_, 0.20, 0.16, 0.13); // letterbox bars
    cairo_paint(cr_);
    cairo_translate(cr_, offX_, offY_);
    cairo_scale(cr_, scale_, scale_);
    full_ = true;
    return true;
}

Point SdlWindow::toStage(int wx, int wy) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const double px = wx * static_cast<double>(pixelW_) / ww, py = wy * static_cast<double>(pixelH_) / wh;
    return {(px - offX_) / scale_, (py - offY_) / scale_};
}

// Areas are whole pixels of our surface already (the stage works them out in device space).
void SdlWindow::present(const std::vector<Rect>& areas) {
    if (!surface_) return;
    cairo_surface_flush(surface_);
    std::vector<SDL_Rect> rects;
    if (full_) {
        rects.push_back({0, 0, pixelW_, pixelH_});
    } else {
        const Rect all{0, 0, static_cast<double>(pixelW_), static_cast<double>(pixelH_)};
        for (const Rect& a : areas) {
            const Rect r = a.intersected(all);
            if (r.empty()) continue;
            rects.push_back({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                             static_cast<int>(r.height)});
        }
    }
    if (rects.empty()) return;
    if (xframe_) {
        xframe_->put(rects);
    } else {
        if (frame_) {
            for (SDL_Rect r : rects) {
                SDL_Rect dst = r;
                SDL_BlitSurface(frame_, &r, windowSurface_, &dst);
            }
        }
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }
    ++counts_.presents;
    counts_.rects += rects.size();
    for (const SDL_Rect& r : rects) counts_.pixels += static_cast<std::uint64_t>(r.w) * static_cast<std::uint64_t>(r.h);
}

namespace {
// True when a window manager runs on the X display (it names its check window on the root).
bool hasWindowManager(Display* d) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, AnyPropertyType, &type, &format,
                                          &count, &after, &data) == Success &&
                       type != None && count > 0;
    if (data) XFree(data);
    return found;
}
} // namespace

void SdlWindow::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (fullscreen_) {
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    }
    // Without a window manager (a bare X server) nobody acts on a full-screen
    // request, yet SDL would take the window for desktop-sized: cover the
    // screen by moving and sizing the window instead, which X does at once.
    if (x11_ && !hasWindowManager(x11_)) {
        SDL_Rect screen{0, 0, 0, 0};
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen);
        SDL_SetWindowBordered(window_, fullscreen_ ? SDL_FALSE : SDL_TRUE);
        if (fullscreen_) {
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
        } else {
            SDL_SetWindowSize(window_, windowedW_, windowedH_);
            SDL_SetWindowPosition(window_, windowedX_, windowedY_);
        }
        XSync(x11_, False);
        resize();
        full_ = true;
        return;
    }
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Nothing may give the window its old size back or say that the size
    // changed: ask for it, and take the new size now.
    if (!fullscreen_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w != windowedW_ || h != windowedH_) SDL_SetWindowSize(window_, windowedW_, windowedH_);
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        if (x != windowedX_ || y != windowedY_) SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
    resize();
    full_ = true;
}

void SdlWindow::handle(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_QUIT: rt_.native().requestQuit(); break;
    case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_MINIMIZED)
            rt_.native().notifyDeactivate();
        else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || ev.window.event == SDL_WINDOWEVENT_RESTORED)
            rt_.native().notifyActivate();
        else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            surfaceStale_ = full_ = true;
        else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED)
            full_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN: {
        const Point p = toStage(ev.button.x, ev.button.y);
        rt_.stage().pointerDown(p.x, p.y, button(ev.button.button));
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        const Point p = toStage(ev.button.x, ev.button.y);
        rt_.stage().pointerUp(p.x, p.y, button(ev.button.button));
        break;
    }
    case SDL_MOUSEMOTION: {
        const Point p = toStage(ev.motion.x, ev.motion.y);
        rt_.stage().pointerMove(p.x, p.y);
        break;
    }
    case SDL_KEYDOWN:
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_BACKSPACE || ev.key.keysym.sym == SDLK_AC_BACK) {
            rt_.native().pressBack();
        } else if (ev.key.keysym.sym == SDLK_F11) {
            toggleFullscreen();
        } else if (const char* k = keyName(ev.key.keysym.sym)) {
            // Held keys repeat as the system sets it.
            const Uint16 mod = ev.key.keysym.mod;
            rt_.stage().keyDown(k, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0);
        }
        break;
    case SDL_DROPFILE:
        if (ev.drop.file) {
            rt_.stage().fileDropped(ev.drop.file);
            SDL_free(ev.drop.file);
        }
        break;
    case SDL_KEYUP:
        if (ev.key.keysym.sym == SDLK_LSHIFT || ev.key.keysym.sym == SDLK_RSHIFT) rt_.stage().keyUp("shift");
        break;
    default: break;
    }
}

namespace {
// A fast mouse sends hundreds of moves a second; the screen only needs to
// show them at the display's pace.
constexpr std::uint64_t kMinPresentMs = 16;
// While input streams in (events less than kInputStreamMs apart), it is
// taken in batches a game frame apart (the game's clock runs at 24 frames a
// second); the first event after a pause is taken at once.
constexpr std::uint64_t kInputBatchMs = 40;
constexpr std::uint64_t kInputStreamMs = 50;
} // namespace

int SdlWindow::sleepMs() const {
    int timeout = -1;
    const auto due = rt_.clock().untilNextDue();
    if (animating_ || (due && *due <= 0.0)) {
        timeout = static_cast<int>(std::ceil(std::max(0.0, rt_.frameInterval() - frameDebt_) * 1000.0));
    } else if (due) {
        timeout = static_cast<int>(std::ceil(*due * 1000.0));
    }
    // A repaint held back by the present cap is due too.
    if (heldBack_) {
        const std::uint64_t since = ticks() - lastPresent_;
        const int wait = since >= kMinPresentMs ? 0 : static_cast<int>(kMinPresentMs - since);
        timeout = timeout < 0 ? wait : std::min(timeout, wait);
    }
    return timeout;
}

bool SdlWindow::wait(int timeout) {
    SDL_Event peek;
    if (!x11_) {
        if (timeout < 0) return SDL_WaitEvent(nullptr) == 1;
        return SDL_WaitEventTimeout(nullptr, timeout) == 1;
    }
    // On X11 the loop sleeps on the display connection itself: SDL's own
    // wait reads it several times over for every event it hands out.
    if (SDL_PeepEvents(&peek, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 || XEventsQueued(x11_, QueuedAlready) > 0)
        timeout = 0;
    // Another thread says it is pushing an event just before SDL queues it:
    // when the event was not there yet, look again a moment later.
    if (lookAgain_) timeout = timeout < 0 ? 1 : std::min(timeout, 1);
    const std::uint64_t until = ticks() + static_cast<std::uint64_t>(std::max(timeout, 0));
    for (;;) {
        pollfd fds[2] = {{ConnectionNumber(x11_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        const int n = ::poll(fds, wakeFd_ >= 0 ? 2 : 1, timeout);
        const bool woken = n > 0 && (fds[1].revents & POLLIN);
        if (woken && onWake) onWake();
        SDL_PumpEvents();
        const bool got = SDL_PeepEvents(&peek, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
        lookAgain_ = woken && !got;
        // The display may have sent what only the window wanted (a present's
        // completion): that is no reason to wake the game, sleep on.
        if (got || n <= 0 || woken || timeout == 0) return got;
        if (timeout > 0) {
            const std::uint64_t now = ticks();
            if (now >= until) return false;
            timeout = static_cast<int>(until - now);
        }
    }
}

void SdlWindow::turn() {
    int timeout = sleepMs();
    // A fast pointer sends up to a thousand moves a second, and every wake
    // costs more than the move itself.
    if (inputGap_ < kInputStreamMs) {
        const std::uint64_t since = ticks() - lastInputAt_;
        if (since < kInputBatchMs) {
            const int rest = static_cast<int>(kInputBatchMs - since);
            if (timeout < 0 || timeout > rest) {
                SDL_Delay(static_cast<Uint32>(rest));
                if (timeout > 0) timeout -= rest;
            }
        }
    }
    if (wait(timeout)) {
        const std::uint64_t at = ticks();
        inputGap_ = at - lastInputAt_;
        lastInputAt_ = at;
    } else {
        inputGap_ = kInputStreamMs;
    }
    // Everything queued was read by the wait; take it without reading again.
    SDL_Event ev, next;
    bool got = SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
    while (got) {
        const bool more = SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
        // Of a run of moves only the last one matters.
        if (!(more && ev.type == SDL_MOUSEMOTION && next.type == SDL_MOUSEMOTION)) {
            handle(ev);
            // One input event is one turn: what it changed in the store goes to disk now.
            rt_.endTurn();
        }
        ev = next;
        got = more;
    }
    update();
}

void SdlWindow::update() {
    const std::uint64_t now = ticks();
    if (!started_) {
        started_ = true;
        last_ = now;
    }
    const double elapsed = static_cast<double>(now - last_) / 1000.0;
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
    resize();
    // For the next sleep: one walk of the tree a turn.
    animating_ = rt_.stage().animating();
    heldBack_ = false;
    if (!full_ && !rt_.stage().needsRender()) return;
    if (!full_ && lastPresent_ != 0 && now - lastPresent_ < kMinPresentMs) {
        heldBack_ = true;
        return;
    }
    // The server may still be reading the last present's pixels.
    if (xframe_) xframe_->settle();
    const auto areas = rt_.stage().render(cr_, full_);
    if (!areas.empty() || full_) ++counts_.paints;
    present(areas);
    lastPresent_ = now;
    full_ = false;
}

namespace {

// SIGTERM and SIGINT end the game at once. SDL's own handlers only mark a
// quit that its event wait does not wake for, so the handler here writes to
// a pipe. A loop sleeping on the display connection watches that pipe, and
// events other threads push (the music's end) write to it too, since SDL
// cannot wake a wait it does not run; for any other loop a small thread
// turns a signal into a quit event.
class Wakeups {
public:
    Wakeups() {
        if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) return;
        writeFd_ = fds_[1];
        struct sigaction sa {};
        sa.sa_handler = [](int) {
            const int saved = errno;
            if (writeFd_ >= 0) [[maybe_unused]] auto n = ::write(writeFd_, "q", 1);
            errno = saved;
        };
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &sa, &oldTerm_);
        sigaction(SIGINT, &sa, &oldInt_);
    }
    ~Wakeups() {
        if (fds_[0] < 0) return;
        sigaction(SIGTERM, &oldTerm_, nullptr);
        sigaction(SIGINT, &oldInt_, nullptr);
        if (watching_) SDL_DelEventWatch(&Wakeups::pushed, this);
        if (thread_.joinable()) {
            [[maybe_unused]] auto n = ::write(fds_[1], "s", 1);
            thread_.join();
        }
        writeFd_ = -1;
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    Wakeups(const Wakeups&) = delete;
    Wakeups& operator=(const Wakeups&) = delete;

    int fd() const { return fds_[0]; }
    // Empties the pipe; true when a signal came.
    bool quitAsked() {
        char buf[64];
        bool quit = false;
        for (ssize_t n; (n = ::read(fds_[0], buf, sizeof buf)) > 0;)
            for (ssize_t i = 0; i < n; ++i) quit = quit || buf[i] == 'q';
        return quit;
    }
    // For a loop that sleeps on the display connection.
    void wakeOnPushedEvents() {
        if (fds_[0] < 0 || watching_) return;
        loopThread_ = SDL_ThreadID();
        SDL_AddEventWatch(&Wakeups::pushed, this);
        watching_ = true;
    }
    // For a loop that sleeps in SDL.
    void postQuitEvents() {
        if (fds_[0] < 0 || thread_.joinable()) return;
        thread_ = std::thread([this] {
            for (;;) {
                pollfd p{fds_[0], POLLIN, 0};
                if (::poll(&p, 1, -1) < 0 && errno != EINTR) return;
                char c = 0;
                while (::read(fds_[0], &c, 1) == 1) {
                    if (c == 's') return;
                    SDL_Event quit{};
                    quit.type = SDL_QUIT;
                    SDL_PushEvent(&quit);
                }
            }
        });
    }

private:
    static int SDLCALL pushed(void* self, SDL_Event*) {
        auto* w = static_cast<Wakeups*>(self);
        if (SDL_ThreadID() != w->loopThread_) [[maybe_unused]] auto n = ::write(w->fds_[1], "w", 1);
        return 1;
    }
    static inline volatile int writeFd_ = -1;
    int fds_[2] = {-1, -1};
    std::thread thread_;
    bool watching_ = false;
    SDL_threadID loopThread_ = 0;
    struct sigaction oldTerm_ {}, oldInt_ {};
};

} // namespace

int runSdlWindow(Runtime& rt, Game& game, WindowCounts* counts) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Our pixels come from cairo: the window surface should be plain shared memory, not a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tumblegrid: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    Wakeups wakeups;
    int winH = 870;
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.h > 0) winH = static_cast<int>(dm.h * 0.85);
    const int winW = static_cast<int>(std::lround(winH * Stage::kWidth / Stage::kHeight));
    auto win = SdlWindow::openRemembered(rt, winW, winH);
    if (!win) return 1;
    rt.native().setKeepAwakeHook([](bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    if (win->waitsOnDisplay()) {
        wakeups.wakeOnPushedEvents();
        win->watch(wakeups.fd(), [&] {
            if (wakeups.quitAsked()) rt.native().requestQuit();
        });
    } else {
        wakeups.postQuitEvents();
    }
    game.start(rt);
    win->update();
    while (!rt.native().quitRequested()) win->turn();
    rt.endTurn();
    saveWindowMemory(rt.configDir(), win->memory());
    if (counts) *counts = win->counts();
    // SDL_Quit is left to main, after the sound (which shares SDL) has gone.
    return 0;
}
} // namespace tg
