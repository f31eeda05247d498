#pragma once
// The root of the display tree: routes pointer and key input, runs frame
// ticks, and repaints only what changed since the last frame.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display_object.h"

namespace tg {

class Stage : public DisplayObject {
public:
    static constexpr double kWidth = 576.0;
    static constexpr double kHeight = 1024.0;

    Stage();
    ~Stage() override;

    double width() const { return kWidth; }
    double height() const { return kHeight; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }
    std::uint32_t backgroundColor = 0xFFFDF6E8;

    // --- stage events (named, sender does not know the receiver) ---------------
    void dispatch(const std::string& type) { dispatchEvent(type); }

    // --- input, in stage coordinates ----------------------------------------------
    void pointerDown(double x, double y, PointerButton b = PointerButton::Left);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y, PointerButton b = PointerButton::Left);
    // Sends "keyDown"; true when a listener consumed it.
    bool keyDown(const std::string& key, bool shift = false, bool ctrl = false);
    // Sends "keyUp" (the game listens only for Shift being let go).
    void keyUp(const std::string& key);
    void swipe(int offsetX);
    // Sends "fileDrop" with the file's path.
    void fileDropped(const std::string& path);
    // Top-most interactive object under a stage point (the stage itself when none).
    DisplayPtr hitTarget(double x, double y);
    bool pointerIsDown() const { return pressed_.has_value(); }

    // --- frames ------------------------------------------------------------------
    // One frame: clips advance and "enterFrame" listeners run.
    void tickFrame();
    // Something on stage animates frame by frame (a playing clip or an enterFrame listener).
    bool animating() const;

    // --- rendering -----------------------------------------------------------------
    // True when something changed since the last render.
    bool needsRender() const;
    // Repaints what changed (everything when `full`) into cr, which must already carry
    // the stage-to-device transform. Returns the repainted areas in device pixels
    // (whole pixels of cr's surface; the same as stage coordinates at scale 1).
    std::vector<Rect> render(cairo_t* cr, bool full = false);
    void addDamage(const Rect& r);

    // Used by DisplayObject.
    void objectLeaving(DisplayObject& o);
    // o changed (or lost a child) since the last render.
    void list(DisplayObject& o);
    void beginDrag(DisplayPtr o, bool lockCenter, std::optional<Rect> bounds);
    void endDrag(DisplayObject* o);

private:
    // Areas of objects that draw on whole pixels go to `exact`.
    void collectDamage(std::vector<Rect>& damage, std::vector<Rect>& exact);
    void visitListed(DisplayObject& o);
    void refreshBounds(DisplayObject& o, const Matrix& parent, bool parentShown);
    DisplayObject* hitWalk(DisplayObject& o, Point inParent, DisplayObject* capture);
    void updateOver(const DisplayPtr& target, double x, double y);
    void sendPointer(const DisplayPtr& target, const char* type, double x, double y, PointerButton b);

    double frameRate_ = 24.0;
    mutable std::array<std::uint64_t, 2> animatingKey_{};
    mutable bool animating_ = false;
    std::uint64_t renderedEpoch_ = 0;
    std::vector<Rect> pendingDamage_;
    bool firstRender_ = true;
    // Objects changed since the last render; a render visits only them and
    // their ancestors. The rest are scratch space kept between renders.
    std::vector<std::weak_ptr<DisplayObject>> listed_, visiting_;
    size_t listedLimit_ = 1024;
    // A changed object with no changed ancestor: its subtree's bounds are
    // worked out afresh. `path`: child indices from the stage, for tree order.
    struct Top { DisplayObject* o; Matrix parent; bool shown; std::vector<int> path; };
    std::vector<Top> tops_;
    size_t topCount_ = 0;
    // An ancestor of a change, whose bounds unite its children's afresh.
    struct Up { size_t depth; DisplayObject* o; Matrix m; bool shown; };
    std::vector<Up> ups_;
    std::vector<DisplayObject*> chain_;
    std::vector<Rect> exactDamage_;
    // Device areas that opaque pictures cover whole this render: no background under them.
    void opaqueCovers(const Matrix& toDevice);
    std::vector<Rect> covers_, cull_, unfilled_, damage_;

    struct Press { std::weak_ptr<DisplayObject> target; double x, y; PointerButton button; };
    std::optional<Press> pressed_;
    std::weak_ptr<DisplayObject> over_;
    struct Drag { std::weak_ptr<DisplayObject> obj; double offX, offY; std::optional<Rect> bounds; };
    std::optional<Drag> drag_;
    double lastX_ = 0, lastY_ = 0;
};

} // namespace tg
