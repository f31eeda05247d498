#pragma once
// Sprite: a display object with a vector drawing command list.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display_object.h"

namespace tg {

class BitmapData;

class Graphics {
public:
    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1.0);
    // Fills with a bitmap drawn without smoothing (each pixel a solid square).
    void beginBitmapFill(std::shared_ptr<const BitmapData> bmp, Matrix m = {}, bool repeat = false, bool smooth = false);
    void endFill();
    void lineStyle(double width, std::uint32_t rgb = 0, double alpha = 1.0); // width 0: no stroke
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double radius);
    void drawCircle(double cx, double cy, double r);
    void drawEllipse(double x, double y, double w, double h);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // Custom painting (e.g. a widget painter) inside the given local bounds.
    void paint(Rect bounds, std::function<void(cairo_t*)> fn);

    Rect bounds() const { return bounds_; }
    bool empty() const { return ops_.empty(); }
    void render(cairo_t* cr) const;
    bool hit(Point p) const; // inside a filled shape's box

    std::function<void()> onChange; // set by the owning sprite

    struct Fill { bool on = false; std::uint32_t rgb = 0; double alpha = 1; std::shared_ptr<const BitmapData> bmp; Matrix m; bool repeat = false; bool smooth = false; };
    struct Line { double width = 0; std::uint32_t rgb = 0; double alpha = 1; };
    struct Shape {
        enum Kind { RectK, RoundK, CircleK, EllipseK, PathK, CustomK } kind = RectK;
        double a = 0, b = 0, c = 0, d = 0, r = 0;
        std::vector<Point> pts;
        Fill fill;
        Line line;
        std::function<void(cairo_t*)> custom;
    };

private:

    void add(Shape s);
    void changed();

    std::vector<Shape> ops_;
    Fill fill_;
    Line line_;
    Rect bounds_;
    std::vector<Rect> fillBoxes_;
};

class Sprite : public DisplayObject {
public:
    Sprite();
    explicit Sprite(std::string n);
    Graphics graphics;
    Rect selfBounds() const override { return graphics.bounds(); }
    void drawSelf(cairo_t* cr) override { graphics.render(cr); }
    bool hitTestLocal(Point p) const override { return graphics.hit(p); }
};

} // namespace tg
