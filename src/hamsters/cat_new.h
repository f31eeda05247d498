#pragma once
// The new-hamster notice: the newly unlocked hamster with a congratulation
// and a one-line announcement, and a jingle. The root makes it, adds it on
// top of the scene, shows frame k of catMc for hamster k, and drops it when
// the notice's OK button calls eraseNewCat.
#include <memory>
#include <string>

#include "hamsters/collect_cat.h"
#include "ui/widgets.h"
#include "platform/clip.h"
#include "platform/text_field.h"

namespace tg {

class HamsterHost;

// The picture of the notice: frame k shows hamster k, hopping for joy.
class CatPicture : public Clip {
public:
    static constexpr double kScale = 1.7;
    CatPicture();
    Rect selfBounds() const override;
    void drawSelf(cairo_t* cr) override;
    // The picture hops and shows hearts over and over while the notice is up.
    void frameTick() override;
    bool wantsFrames() const override { return true; }

private:
    int phase_ = 0;
};

// The notice's words. The congratulation is four lines in a pet's voice; the
// Korean congratulation and announcement are drawn into the notice's art.
inline constexpr Tri kNoticeTitle{"새 친구!", "新しいなかま！", "A new friend!"};
inline constexpr Tri kNoticeCongrats{"레벨 업 축하해요, 주인님!\n이제 저도 돌봐 주세요.\n앞으로도 같이 힘내요!\n(우리 마을에 새 식구가 생겼어요!)",
                                     "レベルアップおめでとう、ご主人さま！\nこれからはお世話もよろしくね。\nこの調子でがんばって！\n（新しいなかまが引っ越してきたよ！）",
                                     "Hooray, you've levelled up, dear keeper!\nNow you can look after me too.\nLet's keep going together!\n(A new friend has joined the town!)"};
inline constexpr Tri kNoticeAnnounce{"새 햄스터 친구가 이사 왔어요!", "新しいハムスターがやってきました！", "A new hamster has moved in!"};

class CatNew : public Container {
public:
    static constexpr Rect kPanel{36, 140, 504, 760};
    static constexpr Rect kAnnounceBox{76, 520, 424, 56};
    static constexpr Rect kCongratsBox{76, 590, 424, 170};

    explicit CatNew(HamsterHost& root);

    std::shared_ptr<CatPicture> catMc;
    std::shared_ptr<TextField> txt, txt2;
    std::shared_ptr<PaintedLayer> bgBtn, bgBtn2;
    std::shared_ptr<Button> okBtn;

    // The congratulation (four lines) and the announcement, per language.
    const std::string jp, eng, jp2, eng2;

    void removeFn();
    // Shows hamster k (1..15) in the picture.
    void showCat(int k) { catMc->gotoAndStop(k); }

private:
    HamsterHost& root_;
};

} // namespace tg
