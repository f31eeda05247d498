// A steady drag for the window benchmarks: presses the left button at the top
// of a circle, sweeps the pointer round it at an exact number of motion events
// a second, then releases. Every event moves the pointer (alternate events sit
// one pixel outwards), so slow sweeps at high rates are not merged away.
//   tg-pointer-sweep CX CY RADIUS EVENTS_PER_S SECONDS [SECONDS_PER_TURN [hover]]
// Coordinates are the X screen's; `hover` sweeps without pressing. Prints the
// events sent and the time taken.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numbers>
#include <string>

namespace {

double arg(char** argv, int i) {
    char* end = nullptr;
    const double v = std::strtod(argv[i], &end);
    if (!end || *end || !std::isfinite(v)) {
        std::fprintf(stderr, "tg-pointer-sweep: not a number: %s\n", argv[i]);
        std::exit(2);
    }
    return v;
}

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

void sleepUntil(double at) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(at);
    t.tv_nsec = static_cast<long>((at - static_cast<double>(t.tv_sec)) * 1e9);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6 || argc > 8 || (argc == 8 && std::string(argv[7]) != "hover")) {
        std::fprintf(stderr, "usage: tg-pointer-sweep CX CY RADIUS EVENTS_PER_S SECONDS [SECONDS_PER_TURN [hover]]\n");
        return 2;
    }
    const bool press = argc != 8;
    const double cx = arg(argv, 1), cy = arg(argv, 2), r = arg(argv, 3), rate = arg(argv, 4), secs = arg(argv, 5);
    const double turn = argc >= 7 ? arg(argv, 6) : 3.0;
    if (rate <= 0 || secs <= 0 || turn <= 0) {
        std::fprintf(stderr, "tg-pointer-sweep: rate, seconds and turn must be positive\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "tg-pointer-sweep: cannot open the display\n");
        return 1;
    }
    auto at = [&](double t, long i) {
        const double a = 2 * std::numbers::pi * t / turn - std::numbers::pi / 2;
        const double rr = r + static_cast<double>(i % 2);
        return std::pair<int, int>{static_cast<int>(std::lround(cx + rr * std::cos(a))),
                                   static_cast<int>(std::lround(cy + rr * std::sin(a)))};
    };
    auto [x0, y0] = at(0, 0);
    XTestFakeMotionEvent(dpy, -1, x0, y0, 0);
    if (press) XTestFakeButtonEvent(dpy, 1, True, 0);
    XSync(dpy, False);
    const long total = std::lround(rate * secs);
    const double start = now();
    for (long i = 1; i <= total; ++i) {
        const double due = start + static_cast<double>(i) / rate;
        sleepUntil(due);
        auto [x, y] = at(due - start, i);
        XTestFakeMotionEvent(dpy, -1, x, y, 0);
        XFlush(dpy);
    }
    const double took = now() - start;
    if (press) XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
    XCloseDisplay(dpy);
    std::printf("%ld events in %.2f s\n", total, took);
    return 0;
}
