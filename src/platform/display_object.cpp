/*
 * Links objects into a tree, places, measures and paints them, and passes events from an object up
 * to its ancestors. A change of place, scale, opacity or visibility goes through moved(), a change
 * of look through invalidate(); both raise the display epoch, mark kept pictures and hit boxes
 * stale up the parent chain, and list the object with its stage. paintSubtree() later walks down
 * the tree and copies a kept picture through paintCached() where there is one. Matrices, bounds
 * and the stage are found by walking parent_ on demand, so their results depend on where the
 * object is attached. The epochs and the picture bookkeeping are globals shared by all trees.
 */
#include "platform/display_object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/stage.h"

namespace tg {

namespace {
std::uint64_t g_epoch = 1;
int g_cachedObjects = 0; // objects with a cached picture: none, no walk up the tree
// Plain pointers that own nothing; the destructor takes its object out through
// trackOpaquePicture().
std::vector<DisplayObject*> g_opaquePictures;
}


std::uint64_t displayEpoch() { return g_epoch; }

namespace {
std::uint64_t g_framesEpoch = 1;
}
std::uint64_t framesEpoch() { return g_framesEpoch; }
void framesChanged() { ++g_framesEpoch; }

void DisplayObject::setFramesPaused(bool p) {
    if (framesPaused_ == p) return;
    framesPaused_ = p;
    framesChanged();
}

// Pixels of one object and its subtree, with the transform they were drawn for. The object's own
// opacity is not in them: paintCached() applies it while copying.
struct DisplayObject::BitmapCache {
    cairo_surface_t* surface = nullptr;
    bool stale = true;
    bool opaque = false;
    // The device transform it was drawn for: scale, and where within a pixel
    // the object's origin fell; and the picture's place from the pixel the origin is in.
    double xx = 0, yy = 0, fx = 0, fy = 0;
    int ox = 0, oy = 0;
    ~BitmapCache() {
        if (surface) cairo_surface_destroy(surface);
    }
};

const std::vector<DisplayObject*>& DisplayObject::opaquePictures() { return g_opaquePictures; }

// Brings the global list in line with the object's present state, so it can be called after any
// change and repeated calls add no duplicate.
void DisplayObject::trackOpaquePicture() {
    const bool opaque = bitmapCache_ && bitmapCache_->opaque;
    const auto it = std::find(g_opaquePictures.begin(), g_opaquePictures.end(), this);
    if (opaque && it == g_opaquePictures.end()) g_opaquePictures.push_back(this);
    if (!opaque && it != g_opaquePictures.end()) g_opaquePictures.erase(it);
}

// Children can outlive this object through other shared pointers, so their parent_ is cleared.
// bitmapCache_ must be null before trackOpaquePicture() runs, as that is what makes it drop this
// object from the list.
DisplayObject::~DisplayObject() {
    for (auto& c : children_) c->parent_ = nullptr;
    if (bitmapCache_) --g_cachedObjects;
    delete bitmapCache_;
    bitmapCache_ = nullptr;
    trackOpaquePicture();
}

void DisplayObject::staleCaches(DisplayObject* from) {
    if (g_cachedObjects == 0) return;
    for (DisplayObject* o = from; o; o = o->parent_)
        if (o->bitmapCache_) o->bitmapCache_->stale = true;
}

void DisplayObject::invalidate() {
    cache_.dirty = true;
    ++g_epoch;
    staleCaches(this);
    staleHitBoxes();
    listForRender();
}

// Starts at the parent, unlike invalidate(): the object's own picture holds neither its position
// nor its opacity, and paintCached() notices a new scale by itself.
void DisplayObject::moved() {
    cache_.dirty = true;
    ++g_epoch;
    staleCaches(parent_);
    staleHitBoxes();
    listForRender();
}

// Does nothing in a tree whose root is not a stage. listedIn_ keeps an object from being listed
// twice with the same stage.
void DisplayObject::listForRender() {
    DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    if (!root->isStage_ || listedIn_ == root) return;
    listedIn_ = static_cast<Stage*>(root);
    listedIn_->list(*this);
}

void DisplayObject::staleHitBoxes() {
    hitBoxStale_ = true;
    // From the parent on even when this box was stale already: it may have
    // just been added to a parent whose box is not.
    for (DisplayObject* o = parent_; o && !o->hitBoxStale_; o = o->parent_) o->hitBoxStale_ = true;
}

// Rebuilds stale boxes from the children up and returns the stored one otherwise. A hidden object
// gets an empty box without asking its children, which may stay stale beneath it; setVisible()
// marks it stale again when it is shown.
const Rect& DisplayObject::hitBox() {
    if (!hitBoxStale_) return hitBox_;
    hitBoxStale_ = false;
    hitBox_ = {};
    if (!visible_) return hitBox_;
    Rect r = selfBounds();
    for (const auto& c : children_) r = r.united(c->hitBox());
    hitBox_ = localMatrix().apply(r);
    return hitBox_;
}

void DisplayObject::setCacheAsBitmap(bool on, bool opaque) {
    if (on && bitmapCache_) bitmapCache_->opaque = opaque;
    if (on == cacheAsBitmap()) {
        trackOpaquePicture();
        return;
    }
    if (on) {
        bitmapCache_ = new BitmapCache;
        bitmapCache_->opaque = opaque;
        ++g_cachedObjects;
    } else {
        delete bitmapCache_;
        bitmapCache_ = nullptr;
        --g_cachedObjects;
    }
    trackOpaquePicture();
    invalidate();
}

// Splits the origin into a whole pixel and a fraction: x0 = 10.25 gives baseX 10 and fx 0.25, and
// -0.25 gives -1 and 0.75. A move by whole pixels leaves the fraction as it was, so the same
// picture is copied to a new place. Returning true means the object is dealt with, even if nothing
// was drawn.
bool DisplayObject::paintCached(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Mirrored and zero scales are turned down here too, and the caller then draws the object the
    // ordinary way.
    if (m.xy != 0.0 || m.yx != 0.0 || m.xx <= 0.0 || m.yy <= 0.0) return false;
    BitmapCache& c = *bitmapCache_;
    const double baseX = std::floor(m.x0), baseY = std::floor(m.y0);
    const double fx = m.x0 - baseX, fy = m.y0 - baseY;
    if (c.stale || !c.surface || c.xx != m.xx || c.yy != m.yy || c.fx != fx || c.fy != fy) {
        if (c.surface) cairo_surface_destroy(c.surface);
        c.surface = nullptr;
        const Matrix toDevice{m.xx, 0, 0, m.yy, fx, fy};
        // Antialiased edges reach a pixel past the bounds; an opaque picture
        // keeps to the pixels it covers whole.
        const Rect exact = toDevice.apply(getBounds(this));
        // An opaque picture spanning 2.3 to 7.8 across starts at ceil 3 and ends at floor 7, so it
        // is 4 pixels wide and has no partly covered edge.
        const Rect box = c.opaque ? Rect{std::ceil(exact.x), std::ceil(exact.y),
                                         std::floor(exact.right()) - std::ceil(exact.x),
                                         std::floor(exact.bottom()) - std::ceil(exact.y)}
                                  : exact.inflated(2.0).snappedOut();
        // Cleared before painting, so a change reported while the subtree draws marks the picture
        // stale again instead of being lost.
        c.stale = false;
        c.xx = m.xx;
        c.yy = m.yy;
        c.fx = fx;
        c.fy = fy;
        // With no surface kept, the test above fails again at the next paint and the bounds are
        // measured anew, so content that appears later is found.
        if (box.empty()) return true;
        c.ox = static_cast<int>(box.x);
        c.oy = static_cast<int>(box.y);
        // RGB24 has no alpha, so a pixel the object leaves unpainted would come out black rather
        // than see-through.
        c.surface = cairo_image_surface_create(c.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                               static_cast<int>(box.width), static_cast<int>(box.height));
        cairo_t* pc = cairo_create(c.surface);
        // Shifts the drawing so that the box's corner lands on pixel 0,0: with fx 0.25 and box.x
        // -2 the origin falls at 2.25.
        cairo_matrix_t pm{m.xx, 0, 0, m.yy, fx - box.x, fy - box.y};
        cairo_set_matrix(pc, &pm);
        // No cull areas are passed: the picture serves later repaints as well, so it must be
        // complete.
        paintSubtree(pc, *this);
        cairo_destroy(pc);
    }
    if (!c.surface) return true;
    cairo_save(cr);
    // The pixels are already at device scale; with the identity matrix and whole-number offsets
    // they are copied one to one, without resampling.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, c.surface, baseX + c.ox, baseY + c.oy);
    if (alpha_ < 1.0)
        cairo_paint_with_alpha(cr, alpha_);
    else
        cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

namespace {
template <class T> bool assign(T& field, T v) {
    if (field == v) return false;
    field = v;
    return true;
}
} // namespace

void DisplayObject::setX(double v) { if (assign(x_, v)) moved(); }
void DisplayObject::setY(double v) { if (assign(y_, v)) moved(); }
void DisplayObject::setPosition(double px, double py) { setX(px); setY(py); }
void DisplayObject::setScaleX(double v) { if (assign(scaleX_, v)) moved(); }
void DisplayObject::setScaleY(double v) { if (assign(scaleY_, v)) moved(); }
void DisplayObject::setRotation(double v) { if (assign(rotation_, v)) moved(); }
// Clamped before comparing, so setting 1.5 on an object already at 1 counts as no change.
void DisplayObject::setAlpha(double v) { if (assign(alpha_, std::clamp(v, 0.0, 1.0))) moved(); }
void DisplayObject::setVisible(bool v) { if (assign(visible_, v)) moved(); }

DisplayPtr DisplayObject::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

DisplayPtr DisplayObject::addChild(DisplayPtr child) { return addChildAt(std::move(child), numChildren()); }

// Takes the child from its old parent first; the `child` parameter keeps it alive meanwhile.
// invalidate() has to follow attachTo(), because it reaches the new ancestors and the stage
// through parent_. onAddedToParent() runs last, when the tree is complete.
DisplayPtr DisplayObject::addChildAt(DisplayPtr child, int index) {
    if (!child || child.get() == this) return child;
    if (child->parent_ == this) { // re-adding moves it to the new index
        setChildIndex(child, std::min(index, numChildren() - 1));
        return child;
    }
    child->removeFromParent();
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->attachTo(this);
    framesChanged();
    child->invalidate();
    child->onAddedToParent();
    return child;
}

void DisplayObject::attachTo(DisplayObject* p) { parent_ = p; }

// The stage must be told while parent_ is still set, since stage() finds it by walking up.
void DisplayObject::detach() {
    if (Stage* s = stage()) s->objectLeaving(*this);
    parent_ = nullptr;
}

DisplayPtr DisplayObject::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const DisplayPtr& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    DisplayPtr keep = *it;
    keep->detach();
    // Searched for again because `it` would not survive a change to children_ during detach().
    children_.erase(std::find(children_.begin(), children_.end(), keep));
    framesChanged();
    // The marking is done on this object, as the removed child no longer has a way up to the
    // stage.
    ++g_epoch;
    staleCaches(this);
    staleHitBoxes();
    listForRender(); // its bounds shrink

    return keep;
}

DisplayPtr DisplayObject::removeChild(const DisplayPtr& child) { return removeChild(child.get()); }

void DisplayObject::removeChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

// If the parent held the last reference, this object is destroyed before the call returns, so
// nothing here may touch members afterwards.
void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

bool DisplayObject::contains(const DisplayObject* o) const {
    for (; o; o = o->parent_) if (o == this) return true;
    return false;
}

int DisplayObject::childIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i) if (children_[static_cast<size_t>(i)].get() == child) return i;
    return -1;
}

// The index is the final position, counted with the child already taken out: moving A to 2 in A,
// B, C gives B, C, then B, C, A.
void DisplayObject::setChildIndex(const DisplayPtr& child, int index) {
    const int cur = childIndex(child.get());
    if (cur < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (cur == index) return;
    // `child` may refer to the very element of children_ that is erased next, so a copy is held.
    DisplayPtr keep = child;
    children_.erase(children_.begin() + cur);
    children_.insert(children_.begin() + index, keep);
    keep->invalidate();
}

DisplayPtr DisplayObject::getChildByName(const std::string& n) const {
    for (const auto& c : children_) if (c->name == n) return c;
    return nullptr;
}

// For "a.b" the first round looks up "a" below this object and the second looks up "b" below that
// result. One part without a match makes the whole result null.
DisplayPtr DisplayObject::findByPath(const std::string& path) const {
    DisplayPtr cur;
    const DisplayObject* at = this;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        cur = at->childForPath(part);
        if (!cur) return nullptr;
        at = cur.get();
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return cur;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->isStage_ ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

Matrix DisplayObject::localMatrix() const {
    return Matrix::translateScaleRotate(x_, y_, scaleX_, scaleY_, rotation_ * std::numbers::pi / 180.0);
}

// Each ancestor's matrix goes on the left, so a point passes through the object's own transform
// first and the root's last.
Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

namespace {
// `m` takes o's local space to the target space. Only children are tested for visibility, so a
// hidden object asked directly still reports its bounds.
Rect boundsIn(const DisplayObject& o, const Matrix& m) {
    Rect r = m.apply(o.selfBounds());
    for (const auto& c : o.children()) {
        if (!c->visible()) continue;
        r = r.united(boundsIn(*c, m * c->localMatrix()));
    }
    return r;
}
} // namespace

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix toSpace = globalMatrix();
    if (space) toSpace = space->globalMatrix().inverted() * toSpace;
    return boundsIn(*this, toSpace);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds().intersects(other.getBounds());
}

namespace {
bool hitsContent(const DisplayObject& o, Point global) {
    if (!o.visible()) return false;
    if (o.hitTestLocal(o.globalToLocal(global))) return true;
    for (const auto& c : o.children()) if (hitsContent(*c, global)) return true;
    return false;
}
} // namespace

bool DisplayObject::hitTestPoint(double sx, double sy) const { return hitsContent(*this, {sx, sy}); }

ListenerId DisplayObject::addEventListener(std::string type, Listener fn) {
    return listeners_.add(std::move(type), std::move(fn));
}

void DisplayObject::dispatchEvent(Event& ev) {
    // Keep every object on the path alive: a listener may remove it from the tree.
    std::array<DisplayPtr, 16> near;
    std::vector<DisplayPtr> far; // a path deeper than the game's trees
    size_t n = 0;
    // The path is fixed before the first listener runs, so moving objects in a listener does not
    // change who is called. shared_from_this() throws unless a shared_ptr owns the object.
    for (DisplayObject* p = this; p; p = ev.bubbles ? p->parent_ : nullptr) {
        if (n < near.size()) near[n] = p->shared_from_this();
        else far.push_back(p->shared_from_this());
        ++n;
    }
    ev.target = this;
    auto* pe = dynamic_cast<PointerEvent*>(&ev);
    for (size_t i = 0; i < n; ++i) {
        const DisplayPtr& o = i < near.size() ? near[i] : far[i - near.size()];
        // Only a listener reads the local point: none, no matrices.
        if (!o->listeners_.has(ev.type)) continue;
        ev.currentTarget = o.get();
        if (pe) {
            const Point l = o->globalToLocal({pe->stageX, pe->stageY});
            pe->localX = l.x;
            pe->localY = l.y;
        }
        o->listeners_.call(ev);
        // Checked between objects only: the remaining listeners of the current object still run
        // after one stops the event.
        if (ev.propagationStopped) break;
    }
}

namespace {
bool meetsAny(const Rect& bounds, std::span<const Rect> areas) {
    for (const Rect& a : areas)
        if (bounds.intersects(a)) return true;
    return false;
}
} // namespace

// The visibility, opacity and cull tests apply to children, never to `o` itself; a caller wanting
// those for `o` handles them.
void paintSubtree(cairo_t* cr, DisplayObject& o, std::span<const Rect> cull) {
    o.drawSelf(cr);
    for (const auto& c : o.children()) {
        if (!c->visible() || c->alpha() <= 0.0) continue;
        // Several small areas far apart are tested one by one, so what lies
        // between them is not drawn for nothing.
        if (!cull.empty() && !meetsAny(c->renderCache().lastGlobalBounds, cull)) continue;
        cairo_save(cr);
        const Matrix m = c->localMatrix();
        cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cr, &cm);
        if (c->bitmapCache_ && c->paintCached(cr)) {
            cairo_restore(cr);
            continue;
        }
        // A half-transparent child is drawn whole into a group and then faded once; otherwise its
        // overlapping parts would show through each other.
        const bool group = c->alpha() < 1.0;
        if (group) cairo_push_group(cr);
        paintSubtree(cr, *c, cull);
        if (group) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, c->alpha());
        }
        cairo_restore(cr);
    }
}

// Off a stage this does nothing, as the stage carries out the drag.
void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    if (Stage* s = stage()) s->beginDrag(shared_from_this(), lockCenter, bounds);
}

void DisplayObject::stopDrag() {
    if (Stage* s = stage()) s->endDrag(this);
}

} // namespace tg
