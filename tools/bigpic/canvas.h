// Vector drawing surface for composing scenes. Scenes draw in a 0..100 wide
// design space (height in proportion to the picture), so one scene reads the
// same at every picture size. Anything not painted stays transparent and the
// sheet's panel shows through; painting with kHole cuts a transparent hole.
//
// Each primitive is one object unless it is drawn inside a Group. A colour may
// carry style bits: kOutline gives the object a one-cell outline in a darker
// shade wherever it meets something behind it (or the open panel); kPaper
// leaves the inside open, so only that outline shows. A puzzle piece's answer
// is every painted cell, so outlines and open insides are what give a piece
// its shape.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tg::bigpic {

using Rgb = uint32_t;  // 0xRRGGBB, style bits above
constexpr Rgb kHole = 0xFFFFFFFFu;  // not a colour: erase to transparent
constexpr Rgb kOutline = 0x01000000u;
constexpr Rgb kPaper = 0x02000000u;
constexpr Rgb kRgbMask = 0x00FFFFFFu;

// The darker shade an outlined object's edge is drawn in.
constexpr Rgb shade(Rgb c) {
    return Rgb(((c >> 16) & 0xFF) * 58 / 100 << 16 | ((c >> 8) & 0xFF) * 50 / 100 << 8 | (c & 0xFF) * 50 / 100);
}

// Outlined in a darker shade of the fill.
constexpr Rgb ol(Rgb c) { return c | kOutline; }
// Open inside, outlined in `line`.
constexpr Rgb paper(Rgb line) { return line | kOutline | kPaper; }

struct Pt {
    double x, y;
};

// One painted thing: its colour with style bits, and the object it belongs to
// (objects are numbered in drawing order, so a higher number lies in front).
struct Ink {
    Rgb colour = 0;
    int object = 0;
    Rgb line = 0;  // outline colour; 0 for the darker shade of the fill
};

class Canvas {
public:
    // cellsW x cellsH picture cells, each rendered as superSample^2 samples.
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

    // While a Group lives, everything drawn is one object: its parts get no
    // outlines between them.
    class Group {
    public:
        explicit Group(Canvas& c) : c_(c) { c_.beginGroup(); }
        ~Group() { c_.endGroup(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        Canvas& c_;
    };

    // Outline colour for what is drawn from now on (0: a darker shade of each fill).
    void setLine(Rgb line) { line_ = line; }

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

    // Samples of the render, row-major: an index into inks(), 0 for nothing.
    const uint32_t* samples();
    int stride() const;  // in samples
    const std::vector<Ink>& inks() const { return inks_; }

private:
    void beginGroup();
    void endGroup();
    void finish(Rgb c);
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int cellsW_, cellsH_, ss_;
    int objects_ = 0;
    int groupDepth_ = 0;
    Rgb line_ = 0;
    std::vector<Ink> inks_{Ink{}};
};

}  // namespace tg::bigpic
