#pragma once
// Tip, the tip pages (the root's tipMc): a small panel of three pages, each a
// question and its answer on the board's handling, shown over the board to
// beginners. Frame 1 sets it up and passes at once; frames 2, 3 and 4 are
// the pages. It stays until its skip button or the back key removes it.
#include <array>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/text_field.h"
#include "tutorial/tip_movie.h"
#include "tutorial/tip_texts.h"
#include "ui/widgets.h"

namespace tg {

class TipHost;

class Tip : public Clip {
public:
    static constexpr Rect kPanel{40, 150, 496, 720};

    explicit Tip(TipHost& host);
    ~Tip() override;

    std::shared_ptr<TextField> txt1; // the question
    std::shared_ptr<TextField> txt2; // the answer; lets touches through
    std::shared_ptr<Button> leftBtn, rightBtn, skipbtn;
    std::shared_ptr<TipMovie> mc;

    int gLanguageMode = 0; // the root's, copied once
    std::array<std::string, 2 * tips::kTipCount> kor, jp, eng;

    void leftEn() { prevFrame(); }
    void rightEn() { nextFrame(); }
    void skipEn();
    void removedFromStageHandler();

private:
    void build();
    void showPage(int frame);

    TipHost& host_;
    std::shared_ptr<PaintedLayer> panel_;
};

} // namespace tg
