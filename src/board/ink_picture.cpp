#include "board/ink_picture.h"

#include <cmath>

#include "board/grid_marks.h"

namespace tg {

UnderlayView::UnderlayView(std::string name, std::weak_ptr<DisplayObject> underlay) : underlay_(std::move(underlay))
{
    this->name = std::move(name);
    setMouseEnabled(false);
}

void UnderlayView::setArea(const Rect& r)
{
    if (area_ == r) return;
    area_ = r;
    invalidate();
}

void UnderlayView::drawSelf(cairo_t* cr) { paintUnder(cr, area_); }

void UnderlayView::paintUnder(cairo_t* cr, const Rect& area) const
{
    auto under = underlay_.lock();
    if (!under || area.empty()) return;
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    // The underlay's space in this object's, through the stage.
    const Matrix m = globalMatrix().inverted() * under->globalMatrix();
    const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &cm);
    paintSubtree(cr, *under);
    cairo_restore(cr);
}

TintedInk::TintedInk(std::function<void(cairo_t*)> paint, std::function<std::uint64_t()> version)
    : paint_(std::move(paint)), version_(std::move(version))
{
}

TintedInk::~TintedInk()
{
    if (surface_) cairo_surface_destroy(surface_);
}

void TintedInk::setArea(const Rect& r)
{
    if (area_ == r) return;
    area_ = r;
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
}

cairo_surface_t* TintedInk::pictureFor(const cairo_matrix_t& m, double fx, double fy)
{
    const std::uint64_t v = version_();
    if (surface_ && m.xx == xx_ && m.yy == yy_ && fx == fx_ && fy == fy_ && v == drawnVersion_) return surface_;
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    xx_ = m.xx;
    yy_ = m.yy;
    fx_ = fx;
    fy_ = fy;
    drawnVersion_ = v;
    const Rect box = Matrix{m.xx, 0, 0, m.yy, fx, fy}.apply(area_).snappedOut();
    if (box.empty()) return nullptr;
    ox_ = static_cast<int>(box.x);
    oy_ = static_cast<int>(box.y);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(box.width), static_cast<int>(box.height));
    cairo_t* pc = cairo_create(surface_);
    const cairo_matrix_t pm{m.xx, 0, 0, m.yy, fx - box.x, fy - box.y};
    cairo_set_matrix(pc, &pm);
    paint_(pc);
    cairo_destroy(pc);
    cairo_surface_flush(surface_);
    ++builds_;
    return surface_;
}

bool TintedInk::paintBand(cairo_t* cr, const Rect& band, Point offset)
{
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0.0 || m.yx != 0.0 || m.xx <= 0.0 || m.yy <= 0.0 || area_.empty()) return false;
    // Where the scene's origin falls on the device, split into whole pixels and the rest.
    // Worked out from each band's own place, it differs between bands by
    // rounding: a picture drawn a millionth of a pixel apart is the same picture.
    const auto settle = [](double v) { return std::round(v * 65536.0) / 65536.0; };
    const double sx = settle(m.x0 - offset.x * m.xx), sy = settle(m.y0 - offset.y * m.yy);
    const double baseX = std::floor(sx), baseY = std::floor(sy);
    cairo_surface_t* pic = pictureFor(m, sx - baseX, sy - baseY);
    if (!pic) return true;
    // The band on whole device pixels, as a box fill rounds it.
    const Rect box = devicePixelBox(cr, band);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, pic, baseX + ox_, baseY + oy_);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
    cairo_restore(cr);
    return true;
}

} // namespace tg
