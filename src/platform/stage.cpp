#include "platform/stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace tg {

Stage::Stage() {
    name = "stage";
    isStage_ = true;
}

Stage::~Stage() {
    // A later stage at this address must not take them for listed already.
    for (auto& w : listed_)
        if (DisplayPtr o = w.lock(); o && o->listedIn_ == this) o->listedIn_ = nullptr;
}

// ---------------------------------------------------------------- input

// `p` is the point in the space of o's parent; each level takes it into its
// own space once, rather than every object working out its whole chain.
DisplayObject* Stage::hitWalk(DisplayObject& o, Point p, DisplayObject* capture) {
    // Nothing in a subtree takes a hit outside its hit box (a hair wider, for
    // rounding between the two ways of mapping the point).
    const Rect& box = o.hitBox();
    if (box.empty() || !box.inflated(1e-6).contains(p.x, p.y)) return nullptr;
    const Point local = o.localMatrix().inverted().apply(p);
    // An object that keeps its children's events to itself captures hits below it.
    DisplayObject* cap = capture ? capture : (o.mouseChildren() ? nullptr : &o);
    // A captor that takes no events makes the whole subtree a miss.
    if (cap && !cap->mouseEnabled()) return nullptr;
    const auto& kids = o.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (DisplayObject* hit = hitWalk(**it, local, cap)) return hit;
    }
    if (o.hitTestLocal(local)) {
        if (cap) return cap->mouseEnabled() ? cap : nullptr;
        if (o.mouseEnabled()) return &o;
    }
    return nullptr;
}

DisplayPtr Stage::hitTarget(double x, double y) {
    const Point g = localMatrix().inverted().apply(Point{x, y});
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (DisplayObject* hit = hitWalk(**it, g, nullptr)) return hit->shared_from_this();
    }
    return shared_from_this();
}

void Stage::sendPointer(const DisplayPtr& target, const char* type, double x, double y, PointerButton b) {
    PointerEvent ev(type, x, y, b);
    ev.buttonDown = pressed_.has_value();
    target->dispatchEvent(ev);
}

void Stage::updateOver(const DisplayPtr& target, double x, double y) {
    DisplayPtr old = over_.lock();
    if (old == target) return;
    over_ = target;
    if (old) sendPointer(old, "mouseOut", x, y, PointerButton::Left);
    if (target) sendPointer(target, "mouseOver", x, y, PointerButton::Left);
}

void Stage::pointerDown(double x, double y, PointerButton b) {
    lastX_ = x;
    lastY_ = y;
    DisplayPtr t = hitTarget(x, y);
    updateOver(t, x, y);
    pressed_ = Press{t, x, y, b};
    sendPointer(t, "mouseDown", x, y, b);
}

void Stage::pointerMove(double x, double y) {
    lastX_ = x;
    lastY_ = y;
    if (drag_) {
        if (DisplayPtr o = drag_->obj.lock(); o && o->parent()) {
            Point p = o->parent()->globalToLocal({x, y});
            double nx = p.x - drag_->offX, ny = p.y - drag_->offY;
            if (drag_->bounds) {
                nx = std::clamp(nx, drag_->bounds->x, drag_->bounds->right());
                ny = std::clamp(ny, drag_->bounds->y, drag_->bounds->bottom());
            }
            o->setPosition(nx, ny);
        } else {
            drag_.reset();
        }
    }
    DisplayPtr t = hitTarget(x, y);
    updateOver(t, x, y);
    sendPointer(t, "mouseMove", x, y, pressed_ ? pressed_->button : PointerButton::Left);
}

void Stage::pointerUp(double x, double y, PointerButton b) {
    lastX_ = x;
    lastY_ = y;
    DisplayPtr t = hitTarget(x, y);
    const bool wasPressed = pressed_.has_value();
    Press press = wasPressed ? std::move(*pressed_) : Press{{}, x, y, b};
    pressed_.reset();
    sendPointer(t, "mouseUp", x, y, b);
    if (wasPressed) {
        // A click goes to the nearest object that saw both the press and the release.
        if (DisplayPtr down = press.target.lock()) {
            DisplayObject* common = down.get();
            while (common && !common->contains(t.get())) common = common->parent();
            if (common && common->onStage()) sendPointer(common->shared_from_this(), "click", x, y, b);
        }
        const double dx = x - press.x, dy = y - press.y;
        if (std::abs(dx) >= 80.0 && std::abs(dx) > 2.0 * std::abs(dy)) swipe(dx > 0 ? 1 : -1);
    }
}

bool Stage::keyDown(const std::string& key, bool shift, bool ctrl) {
    KeyEvent ev("keyDown", key, shift, ctrl);
    dispatchEvent(ev);
    return ev.consumed;
}

void Stage::fileDropped(const std::string& path) {
    FileDropEvent ev(path);
    dispatchEvent(ev);
}

void Stage::keyUp(const std::string& key) {
    KeyEvent ev("keyUp", key);
    dispatchEvent(ev);
}

void Stage::swipe(int offsetX) {
    SwipeEvent ev(offsetX);
    dispatchEvent(ev);
}

void Stage::beginDrag(DisplayPtr o, bool lockCenter, std::optional<Rect> bounds) {
    Drag d{o, 0, 0, bounds};
    if (!lockCenter && o->parent()) {
        const Point p = o->parent()->globalToLocal({lastX_, lastY_});
        d.offX = p.x - o->x();
        d.offY = p.y - o->y();
    }
    drag_ = d;
}

void Stage::endDrag(DisplayObject* o) {
    if (drag_ && drag_->obj.lock().get() == o) drag_.reset();
}

// ---------------------------------------------------------------- frames

namespace {
void gatherOnStage(DisplayObject& o, std::vector<DisplayPtr>& out) {
    for (const auto& c : o.children()) {
        if (c->framesPaused()) continue;
        out.push_back(c);
        gatherOnStage(*c, out);
    }
}
} // namespace

void Stage::tickFrame() {
    // A tick may end a clip's play or start one.
    framesChanged();
    std::vector<DisplayPtr> all;
    gatherOnStage(*this, all);
    for (auto& o : all) {
        if (!o->onStage()) continue; // removed by an earlier tick this frame
        o->frameTick();
        if (o->hasEventListener("enterFrame")) o->dispatchEvent("enterFrame");
    }
    if (hasEventListener("enterFrame")) dispatchEvent("enterFrame");
}

namespace {
// Asked once per turn of the window's loop, over the whole tree: no string built per object.
const std::string kEnterFrame = "enterFrame";

bool anyAnimating(const DisplayObject& o) {
    if (o.hasEventListener(kEnterFrame)) return true;
    for (const auto& c : o.children()) {
        if (c->framesPaused()) continue;
        if (c->wantsFrames() || anyAnimating(*c)) return true;
    }
    return false;
}
} // namespace

bool Stage::animating() const {
    // Asked at every turn of the window's loop: the walk is done again only
    // when something it looks at may have changed (not at every repaint of a drag).
    const std::array<std::uint64_t, 2> key{framesEpoch(), listenersEpoch()};
    if (key != animatingKey_) {
        animatingKey_ = key;
        animating_ = anyAnimating(*this);
    }
    return animating_;
}

// ---------------------------------------------------------------- rendering

bool Stage::needsRender() const {
    return firstRender_ || renderedEpoch_ != displayEpoch() || !pendingDamage_.empty();
}

void Stage::addDamage(const Rect& r) {
    if (!r.empty()) pendingDamage_.push_back(r);
}

void Stage::objectLeaving(DisplayObject& o) {
    addDamage(o.renderCache().lastGlobalBounds);
    if (drag_ && o.contains(drag_->obj.lock().get())) drag_.reset();
}

void Stage::refreshBounds(DisplayObject& o, const Matrix& parent, bool parentShown) {
    const Matrix m = parent * o.localMatrix();
    const bool shown = parentShown && o.visible() && o.alpha() > 0.0;
    Rect r = shown ? m.apply(o.selfBounds()) : Rect{};
    for (const auto& c : o.children()) {
        refreshBounds(*c, m, shown);
        r = r.united(c->renderCache().lastGlobalBounds);
    }
    o.renderCache().lastGlobalBounds = r;
    o.renderCache().dirty = false;
}

void Stage::list(DisplayObject& o) {
    // A stage that is not rendered (a headless run between screenshots) must
    // not hold on to objects long gone: their entries go when the list grows.
    if (listed_.size() >= listedLimit_) {
        std::erase_if(listed_, [this](const std::weak_ptr<DisplayObject>& w) {
            const DisplayPtr p = w.lock();
            return !p || p->listedIn_ != this;
        });
        listedLimit_ = std::max<size_t>(1024, 2 * listed_.size());
    }
    listed_.push_back(o.weak_from_this());
}

// Records what the render must do for one listed object: the top-most
// changed object on its chain, or else the chain's bounds to unite again.
void Stage::visitListed(DisplayObject& o) {
    chain_.clear();
    for (DisplayObject* p = &o; p; p = p->parent_) chain_.push_back(p);
    if (chain_.back() != this) return; // no longer on this stage
    Matrix m{};
    bool shown = visible();
    for (size_t i = chain_.size() - 1; i-- > 0;) {
        DisplayObject* a = chain_[i];
        if (a->cache_.dirty) {
            if (topCount_ == tops_.size()) tops_.emplace_back();
            Top& t = tops_[topCount_++];
            t.o = a;
            t.parent = m;
            t.shown = shown;
            t.path.clear();
            for (size_t j = chain_.size() - 1; j-- > i;) t.path.push_back(chain_[j + 1]->childIndex(chain_[j]));
            return;
        }
        m = m * a->localMatrix();
        shown = shown && a->visible() && a->alpha() > 0.0;
        ups_.push_back({chain_.size() - 1 - i, a, m, shown});
    }
}

namespace {
bool wholePixelSubtree(const DisplayObject& o) {
    if (!o.drawsOnWholePixels()) return false;
    for (const auto& c : o.children())
        if (!wholePixelSubtree(*c)) return false;
    return true;
}
} // namespace

// The damage of every change since the last render: the old and new bounds
// of each changed subtree, taken in tree order; the bounds of their
// ancestors are united again, deepest first.
void Stage::collectDamage(std::vector<Rect>& damage, std::vector<Rect>& exact) {
    visiting_.swap(listed_);
    topCount_ = 0;
    ups_.clear();
    for (auto& w : visiting_) {
        DisplayPtr o = w.lock();
        if (!o || o->listedIn_ != this) continue;
        o->listedIn_ = nullptr;
        visitListed(*o);
    }
    visiting_.clear();
    const auto tops = std::span(tops_).first(topCount_);
    std::sort(tops.begin(), tops.end(), [](const Top& a, const Top& b) { return a.path < b.path; });
    for (size_t i = 0; i < tops.size(); ++i) {
        Top& t = tops[i];
        if (i > 0 && tops[i - 1].o == t.o) continue;
        auto& cache = t.o->renderCache();
        std::vector<Rect>& to = wholePixelSubtree(*t.o) ? exact : damage;
        to.push_back(cache.lastGlobalBounds);
        refreshBounds(*t.o, t.parent, t.shown);
        to.push_back(cache.lastGlobalBounds);
    }
    std::sort(ups_.begin(), ups_.end(), [](const Up& a, const Up& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.o < b.o;
    });
    for (size_t i = 0; i < ups_.size(); ++i) {
        const Up& u = ups_[i];
        if (i > 0 && ups_[i - 1].o == u.o) continue;
        Rect r = u.shown ? u.m.apply(u.o->selfBounds()) : Rect{};
        for (const auto& c : u.o->children()) r = r.united(c->renderCache().lastGlobalBounds);
        u.o->renderCache().lastGlobalBounds = r;
    }
}

// An opaque picture covers the whole pixels inside its bounds where it is
// drawn straight (no rotation) at full opacity under shown ancestors; one
// pixel less each side leaves room for rounding.
void Stage::opaqueCovers(const Matrix& toDevice) {
    covers_.clear();
    const auto straight = [](const Matrix& m) { return m.b == 0.0 && m.c == 0.0 && m.a > 0.0 && m.d > 0.0; };
    if (!straight(toDevice) || !visible()) return;
    for (DisplayObject* o : opaquePictures()) {
        const DisplayObject* p = o;
        for (; p->parent_; p = p->parent_)
            if (!p->visible() || p->alpha() < 1.0 || !straight(p->localMatrix())) break;
        if (p != this) continue;
        const Rect d = toDevice.apply(o->renderCache().lastGlobalBounds);
        const double l = std::ceil(d.x) + 1, t = std::ceil(d.y) + 1;
        const Rect c{l, t, std::floor(d.right()) - 1 - l, std::floor(d.bottom()) - 1 - t};
        if (!c.empty()) covers_.push_back(c);
    }
}

namespace {
// Areas that overlap (an object's old and new place a few pixels apart)
// become one where that adds no pixels: fewer boxes to clip, composite and
// send to the display. Many small areas cost more in clipping than one box
// around them.
void mergeAreas(std::vector<Rect>& areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i)
            for (size_t j = i + 1; j < areas.size() && !merged; ++j) {
                const Rect u = areas[i].united(areas[j]);
                if (u.width * u.height <= areas[i].width * areas[i].height + areas[j].width * areas[j].height) {
                    areas[i] = u;
                    areas.erase(areas.begin() + static_cast<long>(j));
                    merged = true;
                }
            }
    }
    Rect box;
    for (const Rect& a : areas) box = box.united(a);
    if (areas.size() > 12) areas.assign(1, box);
}
} // namespace

std::vector<Rect> Stage::render(cairo_t* cr, bool full) {
    // The two lists trade places, so neither is allocated afresh per render.
    std::vector<Rect>& damage = damage_;
    damage.swap(pendingDamage_);
    pendingDamage_.clear();
    const Rect stageRect{0, 0, kWidth, kHeight};
    exactDamage_.clear();
    collectDamage(damage, exactDamage_);
    if (full || firstRender_) {
        damage.assign(1, stageRect);
        exactDamage_.clear();
    }
    firstRender_ = false;
    renderedEpoch_ = displayEpoch();

    // Repaint areas are whole device pixels. A clip edge that falls inside a
    // pixel (any window scale but a whole number) would blend the background
    // into the old edge pixels at every repaint and leave faint seams.
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    const Matrix toDevice{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
    const Rect stageArea = toDevice.apply(stageRect).snappedOut();
    std::vector<Rect> areas;
    for (const Rect& r : damage) {
        // Antialiased edges reach a pixel past the bounds.
        Rect a = toDevice.apply(r.inflated(2.0)).inflated(1.0).snappedOut().intersected(stageArea);
        if (!a.empty()) areas.push_back(a);
    }
    for (const Rect& r : exactDamage_) {
        Rect a = toDevice.apply(r).snappedOut().intersected(stageArea);
        if (!a.empty()) areas.push_back(a);
    }
    if (areas.empty()) return areas;
    mergeAreas(areas);
    // What may paint into an area: objects within a device pixel of it.
    const Matrix toStage = toDevice.inverted();
    cull_.clear();
    for (const Rect& a : areas) cull_.push_back(toStage.apply(a.inflated(1.0)));
    // The background goes only where no opaque picture will cover it again.
    opaqueCovers(toDevice);
    unfilled_.clear();
    for (const Rect& a : areas)
        if (std::none_of(covers_.begin(), covers_.end(), [&](const Rect& c) { return c.intersected(a) == a; }))
            unfilled_.push_back(a);

    cairo_save(cr);
    cairo_identity_matrix(cr);
    for (const Rect& a : areas) cairo_rectangle(cr, a.x, a.y, a.width, a.height);
    cairo_clip(cr);
    const std::uint32_t bg = backgroundColor;
    cairo_set_source_rgb(cr, ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (unfilled_.size() == areas.size()) {
        cairo_paint(cr);
    } else {
        for (const Rect& a : unfilled_) cairo_rectangle(cr, a.x, a.y, a.width, a.height);
        cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_matrix(cr, &cm);
    paintSubtree(cr, *this, cull_);
    cairo_restore(cr);
    return areas;
}

} // namespace tg
