#include "label_ink.h"

#include <dlfcn.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/text_field.h"
#include "ui/theme.h"
#include "ui/widgets.h"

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

// What the object paints of its own, ink in stage coordinates.
std::vector<RawLabel> labelsPaintedBy(DisplayObject& o, cairo_surface_t* scratch) {
    // A painting kept as a picture paints its labels only when asked afresh.
    if (auto* kept = dynamic_cast<CachedPainting*>(&o)) kept->repaint();
    std::vector<RawLabel> raw;
    cairo_t* cr = cairo_create(scratch);
    const Matrix m = o.globalMatrix();
    const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    gRecording = &raw;
    o.drawSelf(cr);
    gRecording = nullptr;
    cairo_destroy(cr);
    // Painted into the object's own picture, in its local coordinates.
    for (RawLabel& r : raw)
        if (r.target != scratch) r.ink = m.apply(r.ink);
    return raw;
}

// The object a label drawn by `o` belongs to: `o` itself when it paints the
// label, else (a text field) the nearest object above it that paints.
const DisplayObject* ownerOf(const DisplayObject& o) {
    const DisplayObject* card = &o;
    while (card && (dynamic_cast<const TextField*>(card) || card->selfBounds().empty())) card = card->parent();
    return card && card->parent() ? card : nullptr;
}

} // namespace

std::vector<DrawnLabel> drawnLabels(Stage& stage) {
    std::vector<DisplayObject*> shown; // in drawing order
    forEachShownObject(stage, [&](DisplayObject& o) {
        if (&o != &stage) shown.push_back(&o);
    });
    // Each object paints alone, so every label is known by the object that
    // drew it, even one that strays off its card.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(theme::stageWidth),
                                                          static_cast<int>(theme::stageHeight));
    std::vector<DrawnLabel> out;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        for (const RawLabel& r : labelsPaintedBy(*shown[k], scratch)) {
            DrawnLabel l{r.text, r.ink, {}, {}};
            const DisplayObject* card = ownerOf(*shown[k]);
            // A text field laid over a sibling's painting sits on whatever was
            // drawn last under the middle of its ink.
            const Point c = l.ink.centre();
            for (std::size_t u = k; !card && u-- > 0;) {
                const DisplayObject& under = *shown[u];
                if (!dynamic_cast<const TextField*>(&under) && !under.selfBounds().empty() &&
                    under.globalMatrix().apply(under.selfBounds()).contains(c.x, c.y))
                    card = &under;
            }
            if (card) {
                l.card = objectPath(*card);
                l.cardBox = card->globalMatrix().apply(card->selfBounds());
            }
            out.push_back(l);
        }
    }
    cairo_surface_destroy(scratch);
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
