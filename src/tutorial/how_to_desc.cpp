/*
 * Runs the lesson as a clip whose frame number is the page. The constructor builds the panels,
 * texts and buttons once; each page turn then goes through gotoAndStop to showPage, which shows,
 * hides and moves those same parts for an explaining or a practice page. Explaining pages type
 * their text by a timer, while practice pages wait for the "howto" event, read the board's marks
 * from the host and act on the reaction to them. The timer, the stage listener and the delayed
 * calls hold a bare this, so removedFromStageHandler must end them before the object goes.
 */
#include "tutorial/how_to_desc.h"

#include <algorithm>
#include <cstdint>

#include "game/tutorial_hosts.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "tutorial/lesson_texts.h"
#include "tutorial/text_breaks.h"
#include "ui/theme.h"

namespace tg {

namespace th = theme;
using namespace lesson;

namespace {

constexpr double kTextSize = 23, kCommentSize = 21, kSmallestText = 15;

// Byte offsets just after each UTF-8 character of `s`: the typewriter adds a
// whole character (a Hangul syllable, a kana) at a time.
// A word joiner comes with the character before it, so it costs no tick.
std::vector<std::size_t> characterStops(const std::string& s)
{
    // The bytes 61 C3 A9, an "a" and an accented "e", give the stops 1 and 3: C3 is followed by a
    // continuation byte, so it ends no character. A character before a joiner gets no stop of its
    // own; the one after the joiner takes in both.
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto next = static_cast<unsigned char>(i + 1 < s.size() ? s[i + 1] : 0);
        const bool endsCharacter = i + 1 == s.size() || (next & 0xC0) != 0x80;
        if (endsCharacter && s.compare(i + 1, kWordJoiner.size(), kWordJoiner) != 0) stops.push_back(i + 1);
    }
    return stops;
}

// The largest size up to `size` at which `text` fits the box's height.
void fitText(TextField& field, const std::string& text, double size, double height)
{
    // Starts from the given size each time, so a long text does not leave the next one small. It
    // goes down in steps of 1 and gives up at kSmallestText, even if the text is still too high.
    TextFormat f = field.format();
    f.size = size;
    field.setFormat(f);
    field.setText(text);
    while (field.textHeight() > height && f.size > kSmallestText) {
        f.size -= 1;
        field.setFormat(f);
    }
}

Rect toRect(const StageBox& b) { return {b.x, b.y, b.width, b.height}; }

std::shared_ptr<Button> smallPill(const char* name, const Rect& at, const char* label, bool primary, Lang lang)
{
    // The button is painted from its own origin and then moved into place. The painter keeps the
    // label's pointer, not a copy, so the characters must end in a null and outlive the button.
    auto b = std::make_shared<Button>(name, Rect{0, 0, at.width, at.height},
                                      [label, primary, lang](cairo_t* cr, const Rect& r, ButtonState s) {
                                          paintSmallPill(cr, r, label, primary, s == ButtonState::Pressed, lang);
                                      });
    b->setPosition(at.x, at.y);
    return b;
}

} // namespace

// The object's address in stepKey_ gives each living lesson its own key, so cancelling one
// lesson's delayed calls leaves another's alone. The language is read once here and kept for the
// lesson's whole life.
HowToDesc::HowToDesc(LessonHost& host, LessonArt art)
    : Clip(kPages, "howMc"), host_(host), lang_(host.gLanguageMode()), teacher_(std::move(art.teacher)),
      stepKey_("HowToDesc.delaynextFrame@" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))
{
    practicePrompt = std::move(art.practicePrompt);
    stop();
    buildPanels();
    buildTexts();
    buildButtons();
    delayTimer_ = std::make_unique<Timer>(host_.runtime().clock(), kTypeInterval, 0);
    delayTimer_->onTick = [this] { addCharackter(); };
    stage_ = host_.runtime().stagePtr();
    howtoListener_ = host_.runtime().stage().addEventListener("howto", [this](Event&) { howToFn(); });
    // Set after the parts are built, because showPage uses most of them without a null check.
    onFrame = [this](Clip&, int page) { showPage(page); };
    gotoAndStop(1);
}

HowToDesc::~HowToDesc() { removedFromStageHandler(); }

void HowToDesc::buildPanels()
{
    const Rect stage{0, 0, th::stageWidth, th::stageHeight};
    highlight_ = std::make_shared<PaintedLayer>("highlight", stage,
                                                [this](cairo_t* cr, const Rect&) { paintLineHighlight(cr, highlighted_); });
    // This painter and those of the coach bar and the rule example read currentFrame() as they
    // draw, so the page code has to invalidate them on a page change.
    explainCard_ = std::make_shared<PaintedLayer>(
        "explainCard", kExplainCard, [this](cairo_t* cr, const Rect& r) { paintExplainCard(cr, r, currentFrame()); },
        true);
    coachBar_ = std::make_shared<PaintedLayer>(
        "coachBar", kCoachBar, [this](cairo_t* cr, const Rect& r) { paintCoachBar(cr, r, currentFrame()); }, true);
    ruleExample_ = std::make_shared<PaintedLayer>(
        "ruleExample", kRuleExample, [this](cairo_t* cr, const Rect& r) { paintRuleExample(cr, r, currentFrame()); });
    promptBubble_ = std::make_shared<PaintedLayer>("promptBubble", kPromptBubble, paintPromptBubble);
    for (const DisplayPtr& p : {DisplayPtr(highlight_), DisplayPtr(explainCard_), DisplayPtr(coachBar_),
                                DisplayPtr(ruleExample_)})
        addChild(p);
    if (teacher_) {
        teacher_->setMouseEnabled(false);
        teacher_->setMouseChildren(false);
        addChild(teacher_);
    }
    if (practicePrompt) {
        practicePrompt->name = "practicePrompt";
        practicePrompt->setMouseEnabled(false);
        practicePrompt->setMouseChildren(false);
        practicePrompt->stop();
        place(practicePrompt, kTeacherOnCard);
        practicePrompt->setScale(kTeacherOnCardScale);
        // Its last frame holds and asks the player to practise.
        practicePrompt->setFrameScript(kPromptFrames, [this](Clip& c) {
            c.stop();
            // buildTexts creates lastTxt after this script is installed, so the clip must stay
            // stopped until explainPage plays it.
            lastTxt->setText(std::string(kPrompt.forLanguage(lang_)));
            promptBubble_->setVisible(true);
        });
        addChild(practicePrompt);
    }
    addChild(promptBubble_);
}

void HowToDesc::buildTexts()
{
    myTextField = makeTextField("myTextField", th::fontFor({th::displayFamilies, kTextSize, false}, lang_), th::cocoa,
                                TextAlign::Left, kExplainText.width, Wrap::Words);
    cmtTxt = makeTextField("cmtTxt", th::fontFor({th::displayFamilies, kCommentSize, false}, lang_), th::cocoa,
                           TextAlign::Left, kCoachText.width, Wrap::Words);
    // The prompt is written in one language of two, whatever the player's: it
    // picks its face by its own text.
    lastTxt = makeTextField("lastTxt", {th::displayFamilies, 24, false}, th::cocoa, TextAlign::Centre,
                            kPromptBubble.width - 24);
    // fitText reads the format back and changes just its size, so the line spacing set here lasts
    // and counts in the heights it measures.
    for (auto* t : {myTextField.get(), cmtTxt.get()}) {
        TextFormat f = t->format();
        f.lineSpacing = 4;
        t->setFormat(f);
    }
    place(myTextField, {kExplainText.x, kExplainText.y});
    place(cmtTxt, {kCoachText.x, kCoachText.y});
    place(lastTxt, {kPromptBubble.x + 12, kPromptBubble.y + 12});
    for (const DisplayPtr& t : {DisplayPtr(lastTxt), DisplayPtr(myTextField), DisplayPtr(cmtTxt)}) addChild(t);
}

void HowToDesc::buildButtons()
{
    nextBtn = smallPill("nextBtn", kNextOnCard, kNext.forLanguage(lang_).data(), true, lang_);
    nextBtn->onClick = [this] { nextFn(); };
    keysBtn = smallPill("keysBtn", kKeysButton, kKeysLabel.forLanguage(lang_).data(), false, lang_);
    keysBtn->onClick = [this] { toggleKeys(); };
    eraseBtn = makeRoundIconButton("eraseBtn", IconId::Cross, kCloseSize);
    eraseBtn->onClick = [this] { eraseFN(); };
    arrowBtn = std::make_shared<PointerArrow>("arrowBtn");
    arrowBtn2 = std::make_shared<PointerArrow>("arrowBtn2");
    keysCard = std::make_shared<PaintedLayer>("keysCard", Rect{0, 0, th::stageWidth, th::stageHeight},
                                              [this](cairo_t* cr, const Rect&) { paintKeysCard(cr, kKeysCard, lang_); },
                                              true);
    // The card can be clicked only while it shows, so toggling here closes it. The note added
    // below is its child and hides with it.
    keysCard->addEventListener("click", [this](Event&) { toggleKeys(); });
    auto note = makeTextField("keysNote", th::fontFor(th::fontCaption, lang_), th::cocoaSoft, TextAlign::Centre,
                              kKeysCard.width - 72, Wrap::Words);
    note->setText(shown(kKeysNote));
    place(note, {kKeysCard.x + 36, kKeysCard.y + kKeyRowsTop + kKeyRows.size() * kKeyRowStep + 2});
    keysCard->addChild(note);
    keysCard->setVisible(false);
    for (const DisplayPtr& b : {DisplayPtr(nextBtn), DisplayPtr(keysBtn), DisplayPtr(eraseBtn), DisplayPtr(arrowBtn),
                                DisplayPtr(arrowBtn2), keysCard})
        addChild(b);
    // showArrow tells the arrows apart by address, so arrowBtn must be set by now. Besides hiding
    // them, these calls stop them playing.
    showArrow(*arrowBtn, false);
    showArrow(*arrowBtn2, false);
}

// ------------------------------------------------------------------ pages

std::string HowToDesc::pageText(int page) const
{
    // Pages count from 1 and the table from 0, so page must be at least 1.
    return shown(kPageTexts[static_cast<std::size_t>(page - 1)]);
}

std::string HowToDesc::shown(const LangText& text) const
{
    return keepWords(text.forLanguage(lang_), lang_);
}

void HowToDesc::showPage(int page)
{
    keysCard->setVisible(false);
    explainCard_->invalidate();
    coachBar_->invalidate();
    if (page < kFirstPracticePage)
        explainPage(page);
    else
        practicePage(page);
    highlightLines(page);
}

void HowToDesc::explainPage(int page)
{
    for (const DisplayPtr& o : {DisplayPtr(explainCard_), DisplayPtr(myTextField), DisplayPtr(nextBtn),
                                DisplayPtr(keysBtn), DisplayPtr(eraseBtn)})
        o->setVisible(true);
    for (const DisplayPtr& o : {DisplayPtr(coachBar_), DisplayPtr(cmtTxt)}) o->setVisible(false);
    ruleExample_->setVisible(page > 1);
    ruleExample_->invalidate();
    place(nextBtn, {kNextOnCard.x, kNextOnCard.y});
    place(eraseBtn, kCardClose);
    // Page 3 ends with the pointing hamster and its prompt.
    const bool prompt = page == 3 && practicePrompt;
    // The prompt clip stands where the teacher does, so one of them gives way: the teacher on page
    // 3, the prompt on pages 1 and 2. Without a prompt clip the teacher stays on page 3 as well.
    if (teacher_) {
        teacher_->setVisible(!prompt);
        place(teacher_, kTeacherOnCard);
        teacher_->setScale(kTeacherOnCardScale);
    }
    // Emptied here and filled again by the prompt's last frame, so the bubble stays away until the
    // hamster has finished pointing.
    lastTxt->setText("");
    promptBubble_->setVisible(false);
    if (practicePrompt) {
        practicePrompt->setVisible(prompt);
        if (prompt) practicePrompt->gotoAndPlay(1);
    }
    startTyping(page);
}

void HowToDesc::practicePage(int page)
{
    // A page can be left while its text is still typing; without this the timer would go on
    // filling the hidden field.
    stopTyping();
    for (const DisplayPtr& o : {DisplayPtr(explainCard_), DisplayPtr(myTextField), DisplayPtr(keysBtn),
                                DisplayPtr(ruleExample_), DisplayPtr(lastTxt), DisplayPtr(promptBubble_)})
        o->setVisible(false);
    // If the clip ran on, its last frame would bring the prompt bubble back over the practice
    // page.
    if (practicePrompt) {
        practicePrompt->stop();
        practicePrompt->setVisible(false);
    }
    for (const DisplayPtr& o : {DisplayPtr(coachBar_), DisplayPtr(cmtTxt)}) o->setVisible(true);
    if (teacher_) {
        teacher_->setVisible(true);
        place(teacher_, kTeacherOnBar);
        teacher_->setScale(kTeacherOnBarScale);
    }
    place(nextBtn, {kNextOnBar.x, kNextOnBar.y});
    place(eraseBtn, kBarClose);
    fitText(*cmtTxt, pageText(page), kCommentSize, kCoachText.height);
    nextBtn->setVisible(false);
    eraseBtn->setVisible(page < kPages);
    // Page 5 hides the first arrow, page 6 hides it and shows the second, and the last page hides
    // both. The other practice pages leave the arrows as they stand.
    if (page == 5 || page == 6 || page == kPages) showArrow(*arrowBtn, false);
    if (page == 6) showArrow(*arrowBtn2, true);
    if (page == kPages) showArrow(*arrowBtn2, false);
}

void HowToDesc::highlightLines(int page)
{
    highlighted_.clear();
    const Rect grid = toRect(host_.howToPart(HowToPart::Grid));
    if (!grid.empty()) {
        // Line indices count from 0: with the grid at y 100 and cells 30 high, row 2 is a band
        // from 160 to 190. An empty grid rectangle gives no bands.
        const double cw = grid.width / kSide, ch = grid.height / kSide;
        for (const LineRef& l : practiceLines(page)) {
            if (l.axis == Axis::Row)
                highlighted_.push_back({grid.x, grid.y + l.index * ch, grid.width, ch});
            else
                highlighted_.push_back({grid.x + l.index * cw, grid.y, cw, grid.height});
        }
    }
    highlight_->invalidate();
}

void HowToDesc::showArrow(PointerArrow& arrow, bool shown)
{
    const HowToPart part = &arrow == arrowBtn.get() ? HowToPart::MarkButton : HowToPart::FillButton;
    const Rect target = toRect(host_.howToPart(part));
    // A button in the margin left of the grid is pointed at from its right;
    // any other from below.
    const Rect grid = toRect(host_.howToPart(HowToPart::Grid));
    // The comparison allows 1 unit of overlap: with the grid at x 200, a button ending at 201
    // counts as left of it and one ending at 202 does not.
    if (!target.empty())
        arrow.pointTo(target, target.right() <= grid.x + 1 ? PointerArrow::Points::Left : PointerArrow::Points::Up);
    // A host that gives no rectangle for the button keeps the arrow hidden, even when shown is
    // true.
    arrow.setVisible(shown && !target.empty());
    if (arrow.visible())
        arrow.play();
    else
        arrow.stop();
}

void HowToDesc::toggleKeys() { keysCard->setVisible(!keysCard->visible()); }

// Hides rather than toggles, so a second key does not bring the card back.
void HowToDesc::boardKeyPlayed() { keysCard->setVisible(false); }

// ------------------------------------------------------------------ typing

void HowToDesc::startTyping(int page)
{
    typewriterText = pageText(page);
    // The size the whole text fits at, then the field starts empty.
    fitText(*myTextField, typewriterText, kTextSize, kExplainText.height);
    myTextField->setText("");
    typeStops_ = characterStops(typewriterText);
    counter = 0;
    delayTimer_->reset();
    delayTimer_->start();
}

void HowToDesc::stopTyping()
{
    // The timer no longer exists once removedFromStageHandler has run, hence the check.
    if (delayTimer_) delayTimer_->stop();
}

void HowToDesc::addCharackter()
{
    // counter is a count, so the stop to use sits at counter - 1. With stops 1 and 3 the first
    // tick shows 1 byte; the second shows 3 and ends the typing in that same tick. An empty text
    // ends at its first tick.
    if (counter < static_cast<int>(typeStops_.size())) {
        ++counter;
        myTextField->setText(typewriterText.substr(0, typeStops_[static_cast<std::size_t>(counter - 1)]));
    }
    if (counter >= static_cast<int>(typeStops_.size())) stopTyping();
}

// ------------------------------------------------------------------ handlers

void HowToDesc::howToFn()
{
    myMap = host_.howToMarks();
    const Reaction r = howToReaction(currentFrame(), myMap);
    if (r.showNext) nextBtn->setVisible(true);
    // A negative comment leaves the text on the bar as it is.
    if (r.comment >= 0)
        fitText(*cmtTxt, shown(kComments[static_cast<std::size_t>(r.comment)]), kCommentSize, kCoachText.height);
    if (r.showArrow) showArrow(*arrowBtn, true);
    if (r.hideArrow2) showArrow(*arrowBtn2, false);
    // Each stroke with both lines right asks for its own step; past the last
    // page a step changes nothing.
    if (r.nextPageLater) host_.runtime().clock().delayedCall(kLastStepDelay, [this] { delaynextFrame(); }, stepKey_);
}

void HowToDesc::nextFn()
{
    // The page turn ends in showPage, which on a practice page hides this button again until a
    // reaction asks for it.
    if (currentFrame() < kPages) gotoAndStop(currentFrame() + 1);
}

void HowToDesc::delaynextFrame()
{
    // Runs from the clock, so the page may have changed since the stroke that asked for it; the
    // step is taken from the page shown now.
    if (currentFrame() < kPages) gotoAndStop(currentFrame() + 1);
}

void HowToDesc::eraseFN() { host_.erasehowMcPop(); }

void HowToDesc::removedFromStageHandler()
{
    // Lets the work run once: after an earlier call, the one from the destructor returns here.
    if (!alive_) return;
    alive_ = false;
    // Destroys the timer, unlike the reset() that startTyping calls on the Timer itself.
    delayTimer_.reset();
    if (auto stage = stage_.lock()) stage->removeEventListener(howtoListener_);
    // The destructor comes through here too, so the host and its runtime must outlive the lesson.
    host_.runtime().clock().cancelDelayedCalls(stepKey_);
    if (practicePrompt) practicePrompt->stop();
    arrowBtn->stop();
    arrowBtn2->stop();
}

} // namespace tg
