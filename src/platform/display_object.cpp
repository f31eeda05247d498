#include "platform/display_object.h"

#include <algorithm>
#include <numbers>

#include "platform/stage.h"

namespace tg {

namespace {
std::uint64_t g_epoch = 1;
}

std::uint64_t displayEpoch() { return g_epoch; }

DisplayObject::~DisplayObject() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObject::invalidate() {
    cache_.dirty = true;
    ++g_epoch;
}

namespace {
template <class T> bool assign(T& field, T v) {
    if (field == v) return false;
    field = v;
    return true;
}
} // namespace

void DisplayObject::setX(double v) { if (assign(x_, v)) invalidate(); }
void DisplayObject::setY(double v) { if (assign(y_, v)) invalidate(); }
void DisplayObject::setPosition(double px, double py) { setX(px); setY(py); }
void DisplayObject::setScaleX(double v) { if (assign(scaleX_, v)) invalidate(); }
void DisplayObject::setScaleY(double v) { if (assign(scaleY_, v)) invalidate(); }
void DisplayObject::setRotation(double v) { if (assign(rotation_, v)) invalidate(); }
void DisplayObject::setAlpha(double v) { if (assign(alpha_, std::clamp(v, 0.0, 1.0))) invalidate(); }
void DisplayObject::setVisible(bool v) { if (assign(visible_, v)) invalidate(); }

DisplayPtr DisplayObject::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

DisplayPtr DisplayObject::addChild(DisplayPtr child) { return addChildAt(std::move(child), numChildren()); }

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
    child->invalidate();
    child->onAddedToParent();
    return child;
}

void DisplayObject::attachTo(DisplayObject* p) { parent_ = p; }

void DisplayObject::detach() {
    if (Stage* s = stage()) s->objectLeaving(*this);
    parent_ = nullptr;
}

DisplayPtr DisplayObject::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const DisplayPtr& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    DisplayPtr keep = *it;
    keep->detach();
    children_.erase(std::find(children_.begin(), children_.end(), keep));
    ++g_epoch;
    return keep;
}

DisplayPtr DisplayObject::removeChild(const DisplayPtr& child) { return removeChild(child.get()); }

void DisplayObject::removeChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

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

void DisplayObject::setChildIndex(const DisplayPtr& child, int index) {
    const int cur = childIndex(child.get());
    if (cur < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (cur == index) return;
    DisplayPtr keep = child;
    children_.erase(children_.begin() + cur);
    children_.insert(children_.begin() + index, keep);
    keep->invalidate();
}

DisplayPtr DisplayObject::getChildByName(const std::string& n) const {
    for (const auto& c : children_) if (c->name == n) return c;
    return nullptr;
}

DisplayPtr DisplayObject::findByPath(const std::string& path) const {
    DisplayPtr cur;
    const DisplayObject* at = this;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        cur = at->getChildByName(part);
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
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

Matrix DisplayObject::localMatrix() const {
    return Matrix::translateScaleRotate(x_, y_, scaleX_, scaleY_, rotation_ * std::numbers::pi / 180.0);
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

namespace {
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
    std::vector<DisplayPtr> path;
    path.push_back(shared_from_this());
    if (ev.bubbles)
        for (DisplayObject* p = parent_; p; p = p->parent_) path.push_back(p->shared_from_this());
    ev.target = this;
    auto* pe = dynamic_cast<PointerEvent*>(&ev);
    for (auto& o : path) {
        ev.currentTarget = o.get();
        if (pe) {
            const Point l = o->globalToLocal({pe->stageX, pe->stageY});
            pe->localX = l.x;
            pe->localY = l.y;
        }
        o->listeners_.call(ev);
        if (ev.propagationStopped) break;
    }
}

void paintSubtree(cairo_t* cr, DisplayObject& o, const Rect* cullBox) {
    o.drawSelf(cr);
    for (const auto& c : o.children()) {
        if (!c->visible() || c->alpha() <= 0.0) continue;
        if (cullBox && !c->renderCache().lastGlobalBounds.intersects(*cullBox)) continue;
        cairo_save(cr);
        const Matrix m = c->localMatrix();
        cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cr, &cm);
        const bool group = c->alpha() < 1.0;
        if (group) cairo_push_group(cr);
        paintSubtree(cr, *c, cullBox);
        if (group) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, c->alpha());
        }
        cairo_restore(cr);
    }
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    if (Stage* s = stage()) s->beginDrag(shared_from_this(), lockCenter, bounds);
}

void DisplayObject::stopDrag() {
    if (Stage* s = stage()) s->endDrag(this);
}

} // namespace tg
