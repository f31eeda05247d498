/*
 * Runs the pop-up dialogs and the review prompt as clips whose frame number picks the content.
 * Pop::show moves to a frame, onFrame passes it to layout, which redraws the panel and restacks
 * the shared buttons, and mc then plays the panel's pop-in. Clicks go through the handlers set in
 * wire to the host. In ReplayPrompt the first answer only changes the frame and the second closes
 * the prompt through its host. Both classes hold their host by reference, so the host must outlive
 * them.
 */
#include "screens/pop_dialog.h"

#include <algorithm>

#include "game/dialog_hosts.h"
#include "platform/native_app.h"
#include "platform/runtime.h"
#include "platform/url_opener.h"
#include "ui/words.h"

namespace tg {

namespace th = theme;

namespace {

constexpr double kPanelWidth = 480;
constexpr double kButtonWidth = 360;
constexpr double kButtonGap = 14;
constexpr double kNoteHeight = 48;
constexpr double kHead = 64 + th::spaceM; // ribbon and the room under it
constexpr double kFoot = 44;
constexpr int kAppearFrames = 8;

const Rect kStage{0, 0, th::stageWidth, th::stageHeight};

// These counts size the panel, so they have to match the lists of buttons in layout: four for
// pause, two for game over, three for exit.
int buttonsOn(int frame) { return frame == Pop::Pause ? 4 : (frame == Pop::GameOver ? 2 : 3); }

Tri titleOf(int frame) {
    return frame == Pop::Pause ? words::paused : (frame == Pop::GameOver ? words::gameOver : words::exitTitle);
}

ButtonPainter pill(DialogHost& root, Tri label, ButtonKind kind, IconId icon) {
    // The painter asks for the language each time it draws, so a repaint is enough after a change.
    // It keeps a bare pointer to the host.
    DialogHost* r = &root;
    return [r, label, kind, icon](cairo_t* cr, const Rect& box, ButtonState s) {
        paintPillButton(cr, box, label(r->gLanguageMode()), kind, s, icon);
    };
}

// A dialog panel that pops in: scaled about its centre, from 0.9 to 1.
void appearStep(Clip& c, int frame) {
    // Frame 1 is the resting look at full size. The pop runs from frame 2 to 8 with t = (frame -
    // 2) / 6, and the curve slows towards the end: frame 5 gives t = 0.5, k = 0.75, scale 0.975
    // and alpha 0.875.
    const double t = frame <= 1 ? 1.0 : std::min(1.0, (frame - 2) / double(kAppearFrames - 2));
    const double k = 1 - (1 - t) * (1 - t);
    c.setScale(0.9 + 0.1 * k);
    c.setAlpha(0.5 + 0.5 * k);
}

} // namespace

std::string storePageLink(const std::string& storeIdentifier) { return "market://details?id=" + storeIdentifier; }

bool openStorePage(Runtime& rt, const std::string& storeIdentifier)
{
    return rt.urlOpener().open(storePageLink(storeIdentifier));
}

// ------------------------------------------------------------------------ Pop

Rect Pop::panelRect(int frame) {
    // The height is the sum of what layout stacks, so a change there has to be made here too.
    // Pause has no note and four buttons, which makes 3 * 14 = 42 of gaps.
    const int n = buttonsOn(frame);
    const double note = frame == Pause ? 0 : kNoteHeight + th::spaceS;
    const double h = kHead + note + n * th::buttonHeight + (n - 1) * kButtonGap + kFoot;
    return {(th::stageWidth - kPanelWidth) / 2, (th::stageHeight - h) / 2, kPanelWidth, h};
}

Pop::Pop(DialogHost& root) : StateClip(3, kName), root_(root) {
    // The scrim keeps taps from the screen under the dialog.
    scrim_ = make<Sprite>("scrim");
    scrim_->graphics.paint(kStage, [](cairo_t* cr) { paintScrim(cr, kStage); });
    addChild(scrim_);

    mc = make<Clip>(kAppearFrames, "mc");
    mc->onFrame = appearStep;
    mc->setFrameScript(kAppearFrames, [](Clip& c) { c.stop(); });
    addChild(mc);

    txt = makeTextField("txt", th::fontBody, th::cocoaSoft, TextAlign::Center, kPanelWidth - 2 * th::spaceL);
    addChild(txt);

    // No painter yet for these two: their label or kind differs between dialogs, so layout sets
    // it.
    eraseBtn = make<Button>("eraseBtn", Rect{0, 0, kButtonWidth, th::buttonHeight}, nullptr);
    reGameBtn = make<Button>("reGameBtn", Rect{0, 0, kButtonWidth, th::buttonHeight}, nullptr);
    listBtn = make<Button>("listBtn", Rect{0, 0, kButtonWidth, th::buttonHeight},
                                  pill(root_, words::list, ButtonKind::Secondary, IconId::List));
    saveBtn = make<Button>("saveBtn", Rect{0, 0, kButtonWidth, th::buttonHeight},
                                  pill(root_, words::save, ButtonKind::Secondary, IconId::Save));
    exitBtn = make<Button>("exitBtn", Rect{0, 0, kButtonWidth, th::buttonHeight},
                                  pill(root_, words::exit, ButtonKind::Secondary, IconId::Exit));
    reviewBtn = make<Button>("reviewBtn", Rect{0, 0, kButtonWidth, th::buttonHeight},
                                    pill(root_, words::review, ButtonKind::Secondary, IconId::Star));
    for (auto* b : {&eraseBtn, &reGameBtn, &listBtn, &saveBtn, &exitBtn, &reviewBtn}) addChild(*b);

    // Has to be set before the gotoAndStop below, which brings the first layout; until then two
    // buttons have no painter.
    onFrame = [this](Clip&, int frame) { layout(frame); };
    wire();
    gotoAndStop(Pause);
}

void Pop::show(int frame) {
    gotoAndStop(std::clamp(frame, 1, 3));
    // Starts at 2, the small end of the pop, because frame 1 is drawn at full size.
    mc->gotoAndPlay(2);
}

void Pop::layout(int frame) {
    const Rect panel = panelRect(frame);
    const Point centre = panel.centre();
    // The panel art, drawn about the clip's origin so the pop scales from its centre.
    mc->setPosition(centre.x, centre.y);
    mc->graphics.clear();
    // Centred on the origin, so the 480 wide panel runs from -240 to 240 and the scale in
    // appearStep grows it evenly to all sides.
    const Rect local{panel.x - centre.x, panel.y - centre.y, panel.width, panel.height};
    DialogHost* r = &root_;
    mc->graphics.paint(local, [r, local, frame](cairo_t* cr) {
        const Lang lang = r->gLanguageMode();
        paintDialogPanel(cr, local, titleOf(frame)(lang));
        if (frame != Pause) {
            const Tri note = frame == GameOver ? words::gameOverNote : words::exitNote;
            const Rect c = dialogContentRect(local);
            drawLabel(cr, note(lang), th::fontBody, {c.x, c.y, c.width, kNoteHeight}, th::cocoaSoft);
        }
    });

    txt->setVisible(frame == Pause);
    if (frame == Pause) txt->setText({});
    const Rect content = dialogContentRect(panel);
    txt->setPosition(content.x, content.y);

    // Which buttons this dialog has, top to bottom; the first is the main action.
    std::vector<std::shared_ptr<Button>> order;
    if (frame == Pause) {
        eraseBtn->setPainter(pill(root_, words::resume, ButtonKind::Primary, IconId::Play));
        reGameBtn->setPainter(pill(root_, words::restart, ButtonKind::Secondary, IconId::Restart));
        order = {eraseBtn, reGameBtn, listBtn, saveBtn};
    } else if (frame == GameOver) {
        reGameBtn->setPainter(pill(root_, words::restart, ButtonKind::Primary, IconId::Restart));
        order = {reGameBtn, listBtn};
    } else {
        eraseBtn->setPainter(pill(root_, words::keepPlaying, ButtonKind::Primary, IconId::Play));
        order = {eraseBtn, reviewBtn, exitBtn};
    }
    for (auto* b : {&eraseBtn, &reGameBtn, &listBtn, &saveBtn, &exitBtn, &reviewBtn}) (*b)->setVisible(false);
    // Starts under the note with the same room that panelRect counts. The buttons are children of
    // the dialog and not of mc, so they stand still at full size while the panel pops.
    double y = content.y + (frame == Pause ? 0 : kNoteHeight + th::spaceS);
    for (auto& b : order) {
        b->setVisible(true);
        b->setPosition((th::stageWidth - kButtonWidth) / 2, y);
        y += th::buttonHeight + kButtonGap;
    }
}

void Pop::wire() {
    // eraseBtn, reGameBtn and listBtn serve two dialogs each, so the frame at the time of the
    // click picks the action. The variants ending in 2 leave out the click sound.
    eraseBtn->onClick = [this] { currentFrame() == Exit ? eraseFn2() : eraseFn(); };
    reGameBtn->onClick = [this] { currentFrame() == GameOver ? reGameFn2() : reGameFn(); };
    listBtn->onClick = [this] { currentFrame() == GameOver ? listFn2() : listFn(); };
    saveBtn->onClick = [this] { callSave(); };
    exitBtn->onClick = [this] { exitBtnFn(); };
    reviewBtn->onClick = [this] { reviewBtnFn(); };
}

void Pop::detachHandlers() {
    // Nothing here puts the handlers back, since wire runs only in the constructor; a dialog
    // wanted again after this has to be a new Pop.
    for (auto* b : {&eraseBtn, &reGameBtn, &listBtn, &saveBtn, &exitBtn, &reviewBtn}) (*b)->onClick = nullptr;
}

void Pop::eraseFn() {
    root_.playSound("clickSound");
    root_.erasePop();
}

void Pop::reGameFn() {
    root_.playSound("clickSound");
    root_.reloadPop();
}

void Pop::listFn() {
    root_.playSound("clickSound");
    root_.goListPop();
}

void Pop::callSave() {
    root_.playSound("clickSound");
    root_.toast(5);
    // Mode "B" has a save of its own; any other value takes saveD. Either one has to return before
    // goListPop is called.
    if (root_.isMapMODE() == "B") root_.forBigsaveD();
    else root_.saveD();
    root_.goListPop();
}

void Pop::reGameFn2() { root_.reloadPop(); }
void Pop::listFn2() { root_.goListPop(); }
void Pop::exitBtnFn() { root_.runtime().native().requestQuit(); }
void Pop::reviewBtnFn() { openStorePage(root_.runtime(), root_.storeIdentifier()); }
void Pop::eraseFn2() { root_.erasePop(); }

// --------------------------------------------------------------- ReplayPrompt

namespace {
constexpr double kPromptTextHeight = 120;
constexpr double kPromptButtonWidth = 200;
} // namespace

Rect ReplayPrompt::panelRect() {
    // The constructor places the buttons by the same sum: 40, the text and a space lead down to
    // them. Their height and the foot complete the panel.
    const double h = 40 + kPromptTextHeight + th::spaceM + th::buttonHeight + kFoot;
    return {(th::stageWidth - kPanelWidth) / 2, (th::stageHeight - h) / 2, kPanelWidth, h};
}

ReplayPrompt::ReplayPrompt(ReviewHost& root, Lang lang) : StateClip(3, kName), root_(root), lang_(lang) {
    auto scrim = make<Sprite>("scrim");
    scrim->graphics.paint(kStage, [](cairo_t* cr) { paintScrim(cr, kStage); });
    addChild(scrim);

    art_ = make<Sprite>("art");
    addChild(art_);
    const Rect panel = panelRect();
    const double bw = kPromptButtonWidth;
    const double by = panel.y + 40 + kPromptTextHeight + th::spaceM;
    yesBtn = make<Button>("yesBtn", Rect{0, 0, bw, th::buttonHeight}, nullptr);
    noBtn = make<Button>("noBtn", Rect{0, 0, bw, th::buttonHeight}, nullptr);
    yesBtn->setPosition(th::stageWidth / 2 + th::spaceS, by);
    noBtn->setPosition(th::stageWidth / 2 - th::spaceS - bw, by);
    addChild(yesBtn);
    addChild(noBtn);
    yesBtn->onClick = [this] { yesFn(); };
    noBtn->onClick = [this] { noFn(); };

    onFrame = [this](Clip&, int frame) {
        const Tri ask = frame == 1 ? words::reviewAsk : (frame == 2 ? words::reviewAfterYes : words::reviewAfterNo);
        const Rect p = panelRect();
        art_->graphics.clear();
        // Everything the painter needs is copied in, so it doesn't depend on this. The language is
        // the one given at construction, unlike Pop, which asks its host at each draw.
        art_->graphics.paint(p, [p, ask, l = lang_](cairo_t* cr) {
            paintDialogPanel(cr, p, {});
            const Rect body{p.x + th::spaceL, p.y + 26 + th::spaceL, p.width - 2 * th::spaceL, 40};
            paintIcon(cr, IconId::Hamster, {p.centre().x - 26, body.y - 8, 52, 52}, th::honeyDeep);
            const Rect text{p.x + th::spaceL, body.bottom() + th::spaceS, p.width - 2 * th::spaceL,
                            kPromptTextHeight - 40 - th::spaceS};
            drawLabel(cr, ask(l), th::fontHeading, text, th::cocoa);
        });
        const bool first = frame == 1;
        yesBtn->setPainter([l = lang_, first](cairo_t* cr, const Rect& box, ButtonState s) {
            paintPillButton(cr, box, (first ? words::yes : words::sure)(l), ButtonKind::Primary, s);
        });
        noBtn->setPainter([l = lang_, first](cairo_t* cr, const Rect& box, ButtonState s) {
            paintPillButton(cr, box, (first ? words::no : words::later)(l), ButtonKind::Secondary, s);
        });
    };
    gotoAndStop(1);
}

void ReplayPrompt::yesFn() {
    // The first yes only moves on to frame 2. From frame 2 or 3 it closes the prompt with 1 and
    // opens the store, so a no followed by a yes ends there too.
    if (currentFrame() == 1) {
        gotoAndStop(2);
        return;
    }
    // The root removes the prompt; keep it (and what we need) alive until done.
    auto self = shared_from_this();
    Runtime& rt = root_.runtime();
    const std::string id = root_.storeIdentifier();
    erasePop(1);
    openStorePage(rt, id);
}

void ReplayPrompt::noFn() {
    // A first no moves on to frame 3; a later one, even after a yes, closes with 0 and opens no
    // store page.
    if (currentFrame() == 1) {
        gotoAndStop(3);
        return;
    }
    auto self = shared_from_this();
    erasePop(0);
}

void ReplayPrompt::erasePop(int flag) { root_.replayErase(flag); }

std::shared_ptr<ReplayPrompt> makeReplayPrompt(ReviewHost& root) {
    switch (root.gLanguageMode()) {
    case Lang::kor: return make<ReplayKo>(root);
    case Lang::jp: return make<ReplayJa>(root);
    // English leaves the switch for the return below it, which also serves a value outside the
    // three.
    case Lang::eng: break;
    }
    return make<ReplayEn>(root);
}

} // namespace tg
