// MapPicross's other two ways to paint and the desktop keyboard: the keypad
// (cursor, arrows with hold-to-repeat, its own fill and mark buttons, the
// continuous toggles), the drag pointer (handle and pointer strokes), and
// the keys. The rules they follow live in the board's pure layer (keypad.h,
// drag_pointer.h, key_commands.h, BoardGame); this file only wires them.
#include <algorithm>

#include "board/board_pieces.h"
#include "board/key_commands.h"
#include "board/keypad_view.h"
#include "board/map_picross.h"
#include "board/pointer_view.h"
#include "game/board_host.h"
#include "data/game_data.h"
#include "platform/clock.h"
#include "platform/runtime.h"
#include "platform/sprite.h"
#include "platform/stage.h"
#include "ui/widgets.h"

namespace tg {

namespace {

// A held arrow steps again after this long, then at this beat.
constexpr double kRepeatDelay = 0.5;
constexpr double kRepeatInterval = 0.2;

} // namespace

// ------------------------------------------------------------------ press listeners

void MapPicross::PressListener::drop()
{
    if (auto o = on.lock()) o->removeEventListener(id);
    on.reset();
    id = 0;
}

MapPicross::PressListener MapPicross::listenOnStage(const char* type, std::function<void(PointerEvent&)> fn)
{
    DisplayObject* target = stage() ? static_cast<DisplayObject*>(stage()) : this;
    PressListener l;
    l.on = target->shared_from_this();
    l.id = target->addEventListener(type, [fn = std::move(fn)](Event& ev) {
        if (auto* pe = dynamic_cast<PointerEvent*>(&ev)) fn(*pe);
    });
    return l;
}

// ------------------------------------------------------------------ set-up

void MapPicross::buildKeypad()
{
    keyPadMc_ = std::make_shared<KeyPadMc>([this] { return root_.gLanguageMode(); });
    const BoardLayout& l = boardLayout(BoardMetrics{}, theme::stageWidth);
    keyPadMc_->setPosition(l.keypad.x, l.keypad.y);
    keyPadMc_->setVisible(false);
    addChild(keyPadMc_);
    for (Arrow a : {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right})
        keyPadMc_->arrowButton(a)->addEventListener("mouseDown", [this, a](Event&) { mouseDownHandler(a); });
    keyPadMc_->clickBtn->addEventListener("mouseDown", [this](Event&) { downStatusFn(); });
    keyPadMc_->clickBtn->onClick = [this] { clickBtnUpFn2(); };
    keyPadMc_->checkBlockBtn->addEventListener("mouseDown", [this](Event&) { downStatusFn2(); });
    keyPadMc_->checkBlockBtn->onClick = [this] { checkBlickBtnFn2(); };
    keyPadMc_->ck1->onClick = [this] { onClickHandler1(); };
    keyPadMc_->ck2->onClick = [this] { onClickHandler2(); };

    Clock& clock = root_.runtime().clock();
    Longtimer_ = std::make_unique<Timer>(clock, kRepeatDelay, 1);
    Longtimer_->onTick = [this] {
        radioshow();
        pad_.setPaddStatus(true);
        movePadTimerFn2();
        if (padUp_.id) temePadTimer_->start(); // still held, and the game goes on
    };
    temePadTimer_ = std::make_unique<Timer>(clock, kRepeatInterval, 0);
    temePadTimer_->onTick = [this] { movePadTimerFn2(); };
}

void MapPicross::buildPointer()
{
    dragPointer_ = std::make_shared<ZOOMNAV>();
    dragPointer_->setVisible(false);
    addChild(dragPointer_);
    placePointer(pointerTip_);
    dragPointer_->moveMc->addEventListener("mouseDown", [this](Event& e) {
        if (auto* pe = dynamic_cast<PointerEvent*>(&e)) moveDown(*pe);
    });
    dragPointer_->clickMc->addEventListener("mouseDown", [this](Event& e) {
        if (auto* pe = dynamic_cast<PointerEvent*>(&e)) clickDown(*pe, false);
    });
    dragPointer_->checkMc->addEventListener("mouseDown", [this](Event& e) {
        if (auto* pe = dynamic_cast<PointerEvent*>(&e)) clickDown(*pe, true);
    });
}

// ------------------------------------------------------------------ the keypad

void MapPicross::mouseDownHandler(Arrow arrow)
{
    if (!game_.loaded()) return;
    pad_.setArrowMc(arrow);
    radioshow();
    pad_.setPaddStatus(true);
    movePadTimerFn2();
    // Held, the arrow repeats until it is let go anywhere (or the game is lost).
    stopRepeat();
    if (game_.finished()) return;
    Longtimer_->start();
    padUp_ = listenOnStage("mouseUp", [this](PointerEvent&) { stopRepeat(); });
}

bool MapPicross::movePadTimerFn2()
{
    if (!game_.loaded() || !pad_.arrowMc()) return false;
    pad_.step(*pad_.arrowMc(), game_.width(), game_.height());
    showCursor();
    switch (pad_.continuous()) {
    case Continuous::Fill: return padPaint(false);
    case Continuous::Mark: return padPaint(true);
    case Continuous::Off: break;
    }
    return false;
}

bool MapPicross::repeating() const { return Longtimer_->running() || temePadTimer_->running(); }

void MapPicross::stopRepeat()
{
    if (Longtimer_) Longtimer_->reset();
    if (temePadTimer_) temePadTimer_->reset();
    padUp_.drop();
}

void MapPicross::showCursor()
{
    const CellPos p = pad_.lastPoint();
    barColor(p);
    drawCursorSquare(p);
}

void MapPicross::downStatusFn()
{
    keyPadMc_->clickBtn->gotoAndStop(2);
    keyPadMc_->checkBlockBtn->gotoAndStop(1);
}

void MapPicross::downStatusFn2()
{
    keyPadMc_->clickBtn->gotoAndStop(1);
    keyPadMc_->checkBlockBtn->gotoAndStop(2);
}

void MapPicross::clickBtnUpFn2() { padPaint(false); }

void MapPicross::checkBlickBtnFn2() { padPaint(true); }

bool MapPicross::padPaint(bool mark)
{
    // The board's own buttons show the mode too, so they follow it.
    selectMode(mark);
    if (!pad_.paddStatus() || !game_.loaded() || game_.finished()) return false;
    endKeyStroke();
    const CellPos p = pad_.lastPoint();
    const Cell before = game_.grid().at(p);
    const Outcome out = game_.paintCell(p, mark);
    lastIntent_ = intentOf(before, game_.grid().at(p), mark);
    applyOutcome(out);
    if (effectsOn()) root_.playSound("clickSound", 1.0);
    return true;
}

void MapPicross::onClickHandler1() { padToggle(Continuous::Fill); }

void MapPicross::onClickHandler2() { padToggle(Continuous::Mark); }

void MapPicross::padToggle(Continuous which)
{
    const bool fill = which == Continuous::Fill;
    Button& mine = fill ? *keyPadMc_->ck1 : *keyPadMc_->ck2;
    Button& other = fill ? *keyPadMc_->ck2 : *keyPadMc_->ck1;
    Button& myButton = fill ? *keyPadMc_->clickBtn : *keyPadMc_->checkBlockBtn;
    Button& otherButton = fill ? *keyPadMc_->checkBlockBtn : *keyPadMc_->clickBtn;
    const bool otherWasOn = pad_.continuous() != Continuous::Off && pad_.continuous() != which;
    if (pad_.toggle(which)) {
        root_.toast(6);
        mine.gotoAndStop(2);
        myButton.gotoAndStop(2);
        if (otherWasOn) {
            other.gotoAndStop(1);
            otherButton.gotoAndStop(1);
        }
    } else {
        mine.gotoAndStop(1);
        myButton.gotoAndStop(1);
    }
}

void MapPicross::radioInit()
{
    pad_.radioInit();
    keyPadMc_->ck1->gotoAndStop(1);
    keyPadMc_->ck2->gotoAndStop(1);
    keyPadMc_->showToggles(false);
    keyPadMc_->clickBtn->gotoAndStop(checkedMode_ ? 1 : 2);
    keyPadMc_->checkBlockBtn->gotoAndStop(checkedMode_ ? 2 : 1);
}

void MapPicross::radioshow()
{
    // The toggles stand under the arrows' layout; the keyboard's arrows in
    // the other modes leave them hidden.
    if (keyPadMc_->layout() == 2) keyPadMc_->showToggles(true);
}

// ------------------------------------------------------------------ the drag pointer

void MapPicross::placePointer(Point tip)
{
    pointerTip_ = tip;
    dragPointer_->setPosition(gridX + tip.x, gridY + tip.y);
}

void MapPicross::movePadTimerFn()
{
    if (!game_.loaded()) return;
    pad_.moveTo(cellUnderPointer(pointerTip_, game_.metrics().size, game_.width(), game_.height()));
    showCursor();
}

void MapPicross::moveDown(PointerEvent& e)
{
    if (!game_.loaded() || pointerDrag_ != PointerDrag::None) return;
    const Point finger = toGrid(e.stageX, e.stageY);
    grab_ = {finger.x - pointerTip_.x, finger.y - pointerTip_.y};
    pointerDrag_ = PointerDrag::Handle;
    pointerMove_ = listenOnStage("mouseMove", [this](PointerEvent& ev) { pointerFollow(ev); });
    pointerUp_ = listenOnStage("mouseUp", [this](PointerEvent& ev) { pointerRelease(ev); });
}

void MapPicross::clickDown(PointerEvent& e, bool mark)
{
    if (!game_.loaded() || pointerDrag_ != PointerDrag::None) return;
    endKeyStroke();
    selectMode(mark);
    // Branches a stepped-back history even when the stroke is cancelled later.
    if (!game_.beginStroke()) return;
    pointerMark_ = mark;
    const Point finger = toGrid(e.stageX, e.stageY);
    grab_ = {finger.x - pointerTip_.x, finger.y - pointerTip_.y};
    pointerDrag_ = PointerDrag::Stroke;
    dragPointer_->txt->setText("1");
    dragPointer_->txt->show();
    const double size = game_.metrics().size;
    pointerStroke_.begin(pointerTip_, size, game_.width(), game_.height());
    barColor(pointerStroke_.start());
    drawOutline(pointerStroke_.start(), pointerStroke_.start());
    pointerMove_ = listenOnStage("mouseMove", [this](PointerEvent& ev) { pointerFollow(ev); });
    pointerUp_ = listenOnStage("mouseUp", [this](PointerEvent& ev) { pointerRelease(ev); });
}

void MapPicross::pointerFollow(PointerEvent& e)
{
    const Point finger = toGrid(e.stageX, e.stageY);
    const Point tip{finger.x - grab_.x, finger.y - grab_.y};
    if (pointerDrag_ == PointerDrag::Handle) {
        placePointer(confinePointer(tip));
        movePadTimerFn();
        return;
    }
    if (pointerDrag_ != PointerDrag::Stroke) return;
    placePointer(tip); // a stroke's pointer follows the finger without bounds
    const PointerStroke::Step step = pointerStroke_.move(tip, game_.metrics().size, game_.width(), game_.height());
    const std::string count = std::to_string(step.count);
    if (dragPointer_->txt->text() != count) dragPointer_->txt->setText(count);
    if (step.redraw) {
        barColor(step.end);
        drawOutline(pointerStroke_.start(), step.end);
    }
}

void MapPicross::pointerRelease(PointerEvent& e)
{
    const PointerDrag was = pointerDrag_;
    pointerFollow(e);
    stopPointerDrag();
    if (was != PointerDrag::Stroke) return;
    const auto segment = pointerStroke_.release(pointerTip_);
    if (!segment) {
        clearOutline();
        guideMCHide();
        return;
    }
    // No paint sound and no "howto": those belong to strokes on the grid.
    applyStrokeAt(segment->first, segment->second, pointerMark_);
}

void MapPicross::stopPointerDrag()
{
    pointerMove_.drop();
    pointerUp_.drop();
    pointerDrag_ = PointerDrag::None;
    if (dragPointer_) dragPointer_->txt->hide();
}

void MapPicross::applyStrokeAt(CellPos start, CellPos end, bool mark)
{
    if (!pad_.paddStatus()) clearOutline();
    applyOutcome(game_.applyStroke(start, end, mark));
}

void MapPicross::strokeEnded() { dispatchOnStage("howto"); }

// ------------------------------------------------------------------ the keyboard

void MapPicross::keyDown(const std::string& key, bool shift, bool ctrl)
{
    if (!game_.loaded()) return;
    const KeyCommand cmd = keyCommand(key, shift, ctrl);
    if (cmd.action != KeyAction::StrokeMove) endKeyStroke();
    switch (cmd.action) {
    case KeyAction::None: return;
    case KeyAction::Move: arrowKey(cmd.arrow); return;
    case KeyAction::StrokeMove: keyStrokeStep(cmd.arrow); return;
    case KeyAction::Fill:
    case KeyAction::Mark: {
        const bool mark = cmd.action == KeyAction::Mark;
        // The keys paint where the cursor stands, shown or not yet.
        pad_.setPaddStatus(true);
        showCursor();
        mark ? downStatusFn2() : downStatusFn();
        // A key's paint is a stroke of one cell: the lesson hears of it as of a tap.
        if (padPaint(mark)) strokeEnded();
        return;
    }
    case KeyAction::Undo: backPFN(); return;
    case KeyAction::Redo: nextPFN(); return;
    case KeyAction::Hint: hintFn(); return;
    }
}

void MapPicross::keyUp(const std::string& key)
{
    if (key == "shift") endKeyStroke();
}

void MapPicross::arrowKey(Arrow arrow)
{
    // As the keypad's arrow, with the system's own key repeat instead of ours.
    pad_.setArrowMc(arrow);
    radioshow();
    pad_.setPaddStatus(true);
    // With a continuous toggle on, the step paints a cell, as a tap would.
    if (movePadTimerFn2()) strokeEnded();
}

void MapPicross::keyStrokeStep(Arrow arrow)
{
    pad_.setArrowMc(arrow);
    pad_.setPaddStatus(true);
    if (!game_.keyStrokeOpen() && game_.beginKeyStroke(keyStrokeIntent(lastIntent_, checkedMode_))) {
        // The stroke starts where the cursor stands.
        const Outcome first = game_.keyStrokeCell(pad_.lastPoint());
        applyOutcome(first);
        if (!first.repaint.empty() && effectsOn()) root_.playSound("clickSound", 1.0);
    }
    pad_.step(arrow, game_.width(), game_.height());
    showCursor();
    const Outcome out = game_.keyStrokeCell(pad_.lastPoint());
    applyOutcome(out);
    if (!out.repaint.empty() && effectsOn()) root_.playSound("clickSound", 1.0);
}

void MapPicross::endKeyStroke()
{
    if (!game_.keyStrokeOpen()) return;
    applyOutcome(game_.endKeyStroke());
    // Shift let go (or another action) is the keyboard stroke's release.
    strokeEnded();
}

} // namespace tg
