// Vector drawing surface for composing scenes. Scenes draw in a 0..100 wide
// design space (height in proportion to the picture), so one scene reads the
// same at every picture size. Anything not painted stays transparent; painting
// with kHole cuts a transparent hole (windows, clouds, snow).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tg::bigpic {

using Rgb = uint32_t;                  // 0xRRGGBB
constexpr Rgb kHole = 0xFFFFFFFFu;     // not a colour: erase to transparent

struct Pt {
    double x, y;
};

class Canvas {
public:
    // cellsW x cellsH picture cells, each rendered as superSample^2 pixels.
    Canvas(int cellsW, int cellsH, int superSample);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    double width() const { return 100.0; }
    double height() const { return 100.0 * cellsH_ / cellsW_; }
    int cellsW() const { return cellsW_; }
    int cellsH() const { return cellsH_; }
    int superSample() const { return ss_; }
    // Design units per picture cell: thin parts should be at least this wide.
    double cell() const { return 100.0 / cellsW_; }

    void rect(double x, double y, double w, double h, Rgb c);
    void roundRect(double x, double y, double w, double h, double r, Rgb c);
    void circle(double cx, double cy, double r, Rgb c);
    void ellipse(double cx, double cy, double rx, double ry, Rgb c, double angle = 0);
    void poly(std::initializer_list<Pt> pts, Rgb c);
    void poly(const std::vector<Pt>& pts, Rgb c);
    void line(double x1, double y1, double x2, double y2, double width, Rgb c);
    void polyline(const std::vector<Pt>& pts, double width, Rgb c);
    // Ring segment (arcs are in degrees, 0 = east, clockwise since y points down).
    void arcBand(double cx, double cy, double rIn, double rOut, double a0, double a1, Rgb c);
    void pie(double cx, double cy, double r, double a0, double a1, Rgb c);

    // Pixels of the high-resolution render: premultiplied ARGB, row-major.
    const uint32_t* pixels();
    int stride() const;  // in pixels
    const std::vector<Rgb>& palette() const { return palette_; }

private:
    void finish(Rgb c);
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int cellsW_, cellsH_, ss_;
    std::vector<Rgb> palette_;
};

}  // namespace tg::bigpic
