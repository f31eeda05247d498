#pragma once
// The pop-up dialog: pause (frame 1), game over (frame 2) and exit (frame 3)
// on one clip. Its buttons call the root, which removes the dialog.
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/text_field.h"
#include "ui/widgets.h"

namespace tg {

class DialogHost;
class ReviewHost;
class Runtime;

// "market://details?id=" followed by the store identifier.
std::string storePageLink(const std::string& storeIdentifier);
// Opens the app's page in the store; false when no handler took the link
// (the opener has said so on stderr; the game goes on).
bool openStorePage(Runtime& rt, const std::string& storeIdentifier);

class Pop : public StateClip {
public:
    static constexpr const char* kName = "popMc";
    enum Frame { Pause = 1, GameOver = 2, Exit = 3 };

    explicit Pop(DialogHost& root);

    // Shows dialog `frame` and replays its appearing animation.
    void show(int frame);
    // Detaches the buttons' handlers (the root calls it as the dialog leaves).
    void detachHandlers();

    void eraseFn();
    void reGameFn();
    void listFn();
    void callSave();
    void reGameFn2();
    void listFn2();
    void exitBtnFn();
    void reviewBtnFn();
    void eraseFn2();

    std::shared_ptr<Clip> mc; // the appearing animation of the panel
    std::shared_ptr<TextField> txt;
    std::shared_ptr<Button> eraseBtn, reGameBtn, listBtn, saveBtn, exitBtn, reviewBtn;

    static Rect panelRect(int frame);

private:
    void layout(int frame);
    void wire();
    DialogHost& root_;
    std::shared_ptr<Sprite> scrim_;
};

// The review prompt, one clip per language: frame 1 asks, frames 2 and 3 follow
// a yes or a no; each has `yesBtn` and `noBtn`.
class ReplayPrompt : public StateClip {
public:
    static constexpr const char* kName = "replayMc";
    ReplayPrompt(ReviewHost& root, Lang lang);

    void yesFn();
    void noFn();
    // Closes the prompt through the root; 1 records the review.
    void erasePop(int flag = 0);
    Lang language() const { return lang_; }

    std::shared_ptr<Button> yesBtn, noBtn;
    static Rect panelRect();

private:
    ReviewHost& root_;
    Lang lang_;
    std::shared_ptr<Sprite> art_;
};

class ReplayEn : public ReplayPrompt {
public:
    explicit ReplayEn(ReviewHost& root) : ReplayPrompt(root, Lang::eng) {}
};
class ReplayJa : public ReplayPrompt {
public:
    explicit ReplayJa(ReviewHost& root) : ReplayPrompt(root, Lang::jp) {}
};
class ReplayKo : public ReplayPrompt {
public:
    explicit ReplayKo(ReviewHost& root) : ReplayPrompt(root, Lang::kor) {}
};

// The prompt for the player's language: Korean for 1, Japanese for 2, English otherwise.
std::shared_ptr<ReplayPrompt> makeReplayPrompt(ReviewHost& root);

} // namespace tg
