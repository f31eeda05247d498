/*
 * Shows short messages in one reusable text bubble, which goes on the stage for each message and
 * comes off through a timed call. toast() looks up a table row and hands its text and time to
 * say(), which does the showing; growHide() ends it. isToast, toastIndex and toastY record what
 * was put up.
 */
#include "app/toasts.h"

#include "app/toast_table.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "ui/theme.h"

namespace tg {

namespace th = theme;

namespace {

BubbleStyle toastStyle()
{
    BubbleStyle style;
    style.text.family = "나눔고딕";
    style.text.size = 20;
    style.text.color = th::toastText.rgb();
    style.text.bold = false;
    style.text.align = TextAlign::Center;
    style.fill = th::toastFace.rgb();
    style.fillAlpha = 1.0;
    style.radius = th::toastRadius;
    style.inset = th::toastInset;
    style.maxWidth = th::toastWrap;
    style.arrow = BubbleStyle::Arrow::None;
    style.shadow = false;
    return style;
}

} // namespace

Toasts::Toasts(Runtime& rt, Lang language) : rt_(rt), language_(language), calls_(rt.clock(), "Toasts")
{
    commentMcTip = std::make_shared<TextBubble>(toastStyle());
    commentMcTip->name = "commentMcTip";
}

Toasts::~Toasts()
{
    if (commentMcTip) commentMcTip->removeFromParent();
}

void Toasts::toast(int index, double y)
{
    if (index < 0 || index >= kToastCount) return;
    const ToastRow& row = ToastArray()[static_cast<std::size_t>(index)];
    say(std::string(row.forLanguage(language_)), row.time, y);
    // say() sets toastIndex to -1, so the row is recorded only after it returns.
    toastIndex = index;
}

void Toasts::say(const std::string& text, double seconds, double y)
{
    // The pending hide of the earlier message is dropped, or it would take the new one down early.
    if (isToast) calls_.cancel("growHide");
    commentMcTip->removeFromParent();
    rt_.stage().addChild(commentMcTip);
    commentMcTip->setText(text);
    // Measured after setText(), then centred and shifted 20 to the right.
    commentMcTip->setPosition((th::stageWidth - commentMcTip->fullWidth()) / 2 + 20, y);
    commentMcTip->show();
    toastIndex = -1;
    toastY = y;
    calls_.after(seconds, "growHide", [this] { growHide(); });
    isToast = true;
}

void Toasts::growHide()
{
    isToast = false;
    toastIndex = -1;
    commentMcTip->removeFromParent();
}

} // namespace tg
