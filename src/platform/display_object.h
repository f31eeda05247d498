#pragma once
// The display tree: every visible thing is a DisplayObject with a position,
// scale, opacity and children. Objects are shared_ptr-owned by their parent.
#include <cairo.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/geometry.h"

namespace tg {

class Stage;
class DisplayObject;
using DisplayPtr = std::shared_ptr<DisplayObject>;

// Bumped whenever anything visible changes; the stage compares it to skip idle frames.
std::uint64_t displayEpoch();
// Bumped when what wants frame ticks may have changed: a clip told to play or
// stop, a subtree paused, an object added or removed.
std::uint64_t framesEpoch();
void framesChanged();

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    explicit DisplayObject(std::string n) : name(std::move(n)) {}
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    std::string name;

    // --- properties -------------------------------------------------------
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double px, double py);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    double rotation() const { return rotation_; } // degrees, clockwise
    void setRotation(double deg);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool mouseChildren() const { return mouseChildren_; }
    // A paused subtree gets no frame ticks or enterFrame events: clips hold
    // their frame. A screen parked off the stage pauses, so an idle game idles.
    bool framesPaused() const { return framesPaused_; }
    void setFramesPaused(bool p);
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // --- tree ---------------------------------------------------------------
    DisplayObject* parent() const { return parent_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayPtr>& children() const { return children_; }
    DisplayPtr childAt(int index) const;
    DisplayPtr addChild(DisplayPtr child);
    // Same, keeping the child's own type: `auto clip = root->addChild(make<Clip>(3));`
    template <class T> std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChild(DisplayPtr(child));
        return child;
    }
    DisplayPtr addChildAt(DisplayPtr child, int index);
    DisplayPtr removeChild(const DisplayPtr& child);
    DisplayPtr removeChild(DisplayObject* child);
    void removeChildren();
    void removeFromParent();
    bool contains(const DisplayObject* o) const; // o is this or a descendant
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayPtr& child, int index);
    DisplayPtr getChildByName(const std::string& n) const;
    // What one part of a dotted path names below this object: the child of
    // that name, unless a component answers for names of deeper parts it owns.
    virtual DisplayPtr childForPath(const std::string& part) const { return getChildByName(part); }
    // Follows "a.b.c" through childForPath.
    DisplayPtr findByPath(const std::string& dottedPath) const;
    template <class T> std::shared_ptr<T> child(const std::string& n) const {
        return std::dynamic_pointer_cast<T>(getChildByName(n));
    }
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }

    // --- coordinates ----------------------------------------------------------
    Matrix localMatrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds of this object and its visible children in the space of `space`
    // (nullptr: the stage / global space).
    Rect getBounds(const DisplayObject* space = nullptr) const;
    bool hitTestObject(const DisplayObject& other) const;
    // Stage-coordinate point inside this object's content (self or children).
    bool hitTestPoint(double stageX, double stageY) const;

    // --- events ----------------------------------------------------------------
    ListenerId addEventListener(std::string type, Listener fn);
    // A listener that receives the concrete event type.
    template <class E, class F> ListenerId on(std::string type, F fn) {
        return addEventListener(std::move(type), [fn = std::move(fn)](Event& e) {
            if (auto* ce = dynamic_cast<E*>(&e)) fn(*ce);
        });
    }
    bool removeEventListener(ListenerId id) { return listeners_.remove(id); }
    void removeEventListeners(const std::string& type) { listeners_.removeAll(type); }
    bool hasEventListener(const std::string& type) const { return listeners_.has(type); }
    // Sends ev to this object and, when it bubbles, to each ancestor.
    void dispatchEvent(Event& ev);
    void dispatchEvent(const std::string& type) { Event e(type); dispatchEvent(e); }

    // --- dragging -----------------------------------------------------------------
    // The object follows the pointer until stopDrag; `bounds` (parent space) limits its position.
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();

    // --- drawing ---------------------------------------------------------------
    // Content of this object alone, in local coordinates.
    virtual Rect selfBounds() const { return {}; }
    // Paints this object's own content in local coordinates (children are drawn after).
    virtual void drawSelf(cairo_t*) {}
    // True when drawSelf keeps to the device pixels its bounds cover (fills
    // snapped to whole pixels, no antialiased edge): a repaint of it then
    // needs no margin around them.
    virtual bool drawsOnWholePixels() const { return false; }
    // Point in local coordinates over this object's own content. Hits keep
    // inside selfBounds(): hit testing skips subtrees by their bounds.
    virtual bool hitTestLocal(Point p) const { return selfBounds().contains(p.x, p.y); }
    // Called once per stage frame while on stage (clips advance here).
    virtual void frameTick() {}
    // True while the object needs frame ticks to animate (a playing clip).
    // When the answer changes, call framesChanged().
    virtual bool wantsFrames() const { return false; }
    // Marks the object's look as changed so the stage repaints it.
    void invalidate();

    // Keeps what this object and its children draw as pixels at the screen's
    // own scale, so a repaint over it copies them instead of drawing again.
    // For parts that cost much to draw and rarely change; any change in the
    // subtree draws it afresh. `opaque`: the object covers its bounds with
    // solid colour, so its picture is copied rather than blended.
    void setCacheAsBitmap(bool on, bool opaque = false);
    bool cacheAsBitmap() const { return bitmapCache_ != nullptr; }
    // For content that changes without invalidate() (it sends its own small
    // damage to the stage): kept pictures of it and its ancestors are drawn afresh.
    void pictureChanged() {
        staleCaches(this);
        staleHitBoxes();
    }

    // Render bookkeeping (used by the stage renderer).
    struct RenderCache {
        Rect lastGlobalBounds;
        bool dirty = true;
    };
    RenderCache& renderCache() { return cache_; }

protected:
    virtual void onAddedToParent() {}

private:
    friend class Stage;
    friend void paintSubtree(cairo_t*, DisplayObject&, std::span<const Rect>);
    void attachTo(DisplayObject* parent);
    void detach();
    // A property changed (position, scale, opacity, shown): the stage repaints,
    // and cached ancestors draw afresh; the object's own cache stays good.
    void moved();
    // Cached pictures from `from` up to the stage draw afresh.
    static void staleCaches(DisplayObject* from);
    // Where this subtree can take hits, in its parent's space (empty when
    // hidden), worked out again only after something in it changed.
    const Rect& hitBox();
    // This object's hit box and those of its ancestors are worked out afresh.
    void staleHitBoxes();
    // Puts the object on its stage's list for the next render, which looks at
    // listed objects and their ancestors only.
    void listForRender();
    struct BitmapCache;
    // Objects kept as opaque pictures, on a stage or not.
    static const std::vector<DisplayObject*>& opaquePictures();
    void trackOpaquePicture();
    // Paints the cached picture (built first when needed) with cr's current
    // transform; false when that transform cannot use one (rotation, skew).
    bool paintCached(cairo_t* cr);

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, mouseEnabled_ = true, mouseChildren_ = true, framesPaused_ = false;
    DisplayObject* parent_ = nullptr;
    std::vector<DisplayPtr> children_;
    ListenerList listeners_;
    RenderCache cache_;
    BitmapCache* bitmapCache_ = nullptr; // owned
    Stage* listedIn_ = nullptr; // the stage whose render list holds this object
    bool isStage_ = false;
    Rect hitBox_;
    // A stale box has stale ancestors, so marking stops at the first stale one.
    bool hitBoxStale_ = true;
};

// A plain container (no content of its own).
class Container : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
};

// Paints an object's content and its visible children, without the object's own
// transform. With `cull` (stage-space areas), subtrees whose last rendered bounds
// meet none of them are skipped.
void paintSubtree(cairo_t* cr, DisplayObject& o, std::span<const Rect> cull = {});

template <class T, class... A> std::shared_ptr<T> make(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

} // namespace tg
