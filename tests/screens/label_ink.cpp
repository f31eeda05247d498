#include "label_ink.h"

#include <dlfcn.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/bitmap.h"
#include "platform/text_field.h"
#include "ui/theme.h"

namespace tg::testing {
namespace {

struct RawLabel {
    std::string text;
    Rect ink;                    // device space of `target`
    cairo_surface_t* target;
};

std::vector<RawLabel>* gRecording = nullptr;

Rect inkToDevice(cairo_t* cr, const Rect& r) {
    double xs[4] = {r.x, r.right(), r.x, r.right()}, ys[4] = {r.y, r.y, r.bottom(), r.bottom()};
    for (int i = 0; i < 4; ++i) cairo_user_to_device(cr, &xs[i], &ys[i]);
    const double l = *std::min_element(xs, xs + 4), t = *std::min_element(ys, ys + 4);
    return {l, t, *std::max_element(xs, xs + 4) - l, *std::max_element(ys, ys + 4) - t};
}

} // namespace
} // namespace tg::testing

// Every text the game draws goes through here: this test program's own
// definition stands in front of the library's, notes where the ink falls,
// then draws as usual.
extern "C" void pango_cairo_show_layout(cairo_t* cr, PangoLayout* layout) {
    using Show = void (*)(cairo_t*, PangoLayout*);
    static const Show real = reinterpret_cast<Show>(dlsym(RTLD_NEXT, "pango_cairo_show_layout"));
    if (tg::testing::gRecording && pango_layout_get_text(layout) && *pango_layout_get_text(layout)) {
        PangoRectangle ink;
        pango_layout_get_extents(layout, &ink, nullptr);
        double x = 0, y = 0;
        if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x, &y);
        const tg::Rect local{x + ink.x / double(PANGO_SCALE), y + ink.y / double(PANGO_SCALE),
                             ink.width / double(PANGO_SCALE), ink.height / double(PANGO_SCALE)};
        if (!local.empty())
            tg::testing::gRecording->push_back(
                {pango_layout_get_text(layout), tg::testing::inkToDevice(cr, local), cairo_get_target(cr)});
    }
    real(cr, layout);
}

namespace tg::testing {
namespace {

void forEachShownObject(DisplayObject& o, const std::function<void(DisplayObject&)>& fn) {
    if (!o.visible()) return;
    fn(o);
    for (const auto& c : o.children()) forEachShownObject(*c, fn);
}

std::string describeInk(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f x %.1f)", r.x, r.y, r.width, r.height);
    return buf;
}

std::string describeInk(const DrawnLabel& l) { return "\"" + l.text + "\" " + describeInk(l.ink); }

std::string objectPath(const DisplayObject& o) {
    std::string p = o.name.empty() ? "?" : o.name;
    for (const DisplayObject* a = o.parent(); a && a->parent(); a = a->parent())
        p = (a->name.empty() ? "?" : a->name) + "." + p;
    return p;
}

} // namespace

std::vector<DrawnLabel> drawnLabels(Stage& stage) {
    std::vector<RawLabel> raw;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(theme::stageWidth),
                                                          static_cast<int>(theme::stageHeight));
    cairo_t* cr = cairo_create(surface);
    gRecording = &raw;
    stage.render(cr, true);
    gRecording = nullptr;
    cairo_destroy(cr);

    std::vector<DrawnLabel> out;
    for (const RawLabel& r : raw) {
        DrawnLabel l{r.text, r.ink, {}, {}};
        if (r.target != surface) {
            // Painted into a picture a bitmap keeps: it shows where that bitmap stands, if anywhere.
            bool shown = false;
            forEachShownObject(stage, [&](DisplayObject& o) {
                auto* b = dynamic_cast<Bitmap*>(&o);
                if (!b || !b->bitmapData() || b->bitmapData()->surface() != r.target) return;
                l.ink = o.globalMatrix().apply(r.ink);
                shown = true;
            });
            if (!shown) continue;
        }
        const Point c = l.ink.centre();
        forEachShownObject(stage, [&](DisplayObject& o) {
            if (dynamic_cast<TextField*>(&o) || &o == &stage) return;
            const Rect self = o.selfBounds();
            if (self.empty()) return;
            const Rect g = o.globalMatrix().apply(self);
            if (!g.contains(c.x, c.y)) return;
            l.card = objectPath(o);
            l.cardBox = g;
        });
        out.push_back(l);
    }
    cairo_surface_destroy(surface);
    return out;
}

std::vector<std::string> layoutFaults(const std::vector<DrawnLabel>& labels) {
    // Antialiasing may reach half a pixel past the ink box; that shows nothing.
    constexpr double slack = 0.5;
    const auto inside = [](const Rect& in, const Rect& box) {
        return in.x >= box.x - slack && in.y >= box.y - slack && in.right() <= box.right() + slack &&
               in.bottom() <= box.bottom() + slack;
    };
    const Rect stageBox{0, 0, theme::stageWidth, theme::stageHeight};
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const DrawnLabel& l = labels[i];
        if (!inside(l.ink, stageBox)) faults.push_back(describeInk(l) + " reaches past the stage edge");
        if (l.card.empty())
            faults.push_back(describeInk(l) + " sits on no card");
        else if (!inside(l.ink, l.cardBox))
            faults.push_back(describeInk(l) + " spills out of " + l.card + " " + describeInk(l.cardBox));
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (l.ink.inflated(-slack).intersects(labels[j].ink.inflated(-slack)))
                faults.push_back(describeInk(l) + " overlaps " + describeInk(labels[j]));
    }
    return faults;
}

} // namespace tg::testing
