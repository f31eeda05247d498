#pragma once
// HowToDesc, the lesson (the root's howMc): nine pages laid over the board in
// its how-to mode; its frame is its page. Pages 1 to 3 explain, their text
// typing itself out at 30 ms a character, and page 3 ends with a hamster
// pointing at the grid and asking to practise. Pages 4 to 8 each ask for one
// line of the practice picture and notice, at the end of every stroke on the
// board ("howto"), the moment it is right. Page 9 closes the lesson; the
// board's own completion brings the result screen, whatever the page.
//
// It reaches the root only through its LessonHost; the hamsters it shows are
// handed to it by the root, which owns the hamster art.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clip.h"
#include "platform/clock.h"
#include "platform/event.h"
#include "platform/text_field.h"
#include "tutorial/lesson_art.h"
#include "tutorial/lesson_rules.h"
#include "ui/widgets.h"

namespace tg {

class LessonHost;
class Stage;

// The hamsters of the lesson.
struct LessonArt {
    DisplayPtr teacher;                   // idles beside the texts
    std::shared_ptr<Clip> practicePrompt; // 176 frames: points at the grid (page 3)
};

class HowToDesc : public Clip {
public:
    static constexpr double kTypeInterval = 0.03;  // seconds a character
    static constexpr double kLastStepDelay = 1.0;  // page 8 to page 9
    static constexpr int kPromptFrames = 176;

    HowToDesc(LessonHost& host, LessonArt art);
    ~HowToDesc() override;

    // --- the parts, by their names -------------------------------------------
    std::shared_ptr<TextField> myTextField; // pages 1 to 3, typed
    std::shared_ptr<TextField> cmtTxt;      // pages 4 to 9: the task, then the praise
    std::shared_ptr<TextField> lastTxt;     // the practice prompt
    std::shared_ptr<Button> nextBtn, eraseBtn, keysBtn;
    std::shared_ptr<lesson::PointerArrow> arrowBtn;  // at the cross button
    std::shared_ptr<lesson::PointerArrow> arrowBtn2; // at the fill button
    std::shared_ptr<Clip> practicePrompt;
    DisplayPtr keysCard;

    // --- the fields --------------------------------------------------------------
    std::string typewriterText; // the page's text in the player's language
    int counter = 0;            // characters of it typed so far
    lesson::Marks myMap;        // the board's marks at the last stroke
    const std::array<std::string_view, lesson::kSide>& checkMyMap = lesson::kCheckMyMap;
    bool typing() const { return delayTimer_ && delayTimer_->running(); }

    // --- the handlers -------------------------------------------------------------
    void howToFn();         // "howto": a stroke on the board ended
    void nextFn();          // nextBtn
    void delaynextFrame();  // the delayed step of page 8
    void eraseFN();         // eraseBtn: the root closes the lesson
    void addCharackter();   // a tick of the typing timer
    void removedFromStageHandler();
    // A key went to the board: the Keys card steps aside to show what it did.
    // The keys play the board on every page, the typing going on meanwhile,
    // and reach the lesson as strokes do ("howto").
    void boardKeyPlayed();

private:
    void buildPanels();
    void buildTexts();
    void buildButtons();
    void place(const DisplayPtr& o, Point at) { o->setPosition(at.x, at.y); }
    void showPage(int page);
    void explainPage(int page);
    void practicePage(int page);
    void startTyping(int page);
    void stopTyping();
    void showArrow(lesson::PointerArrow& arrow, bool shown);
    void highlightLines(int page);
    void toggleKeys();
    std::string pageText(int page) const;
    // A text in the player's language, as the fields show it.
    std::string shown(const LangText& text) const;

    LessonHost& host_;
    Lang lang_;
    DisplayPtr teacher_;
    std::shared_ptr<PaintedLayer> explainCard_, coachBar_, ruleExample_, highlight_, promptBubble_;
    std::vector<Rect> highlighted_;
    std::unique_ptr<Timer> delayTimer_;
    std::vector<std::size_t> typeStops_; // byte offset after each character
    std::weak_ptr<Stage> stage_; // the stage may go first, with the whole scene
    ListenerId howtoListener_ = 0;
    std::string stepKey_;
    bool alive_ = true;
};

} // namespace tg
