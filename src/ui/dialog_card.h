#pragma once
// The dialog card of the kit: a scrim, a paper panel with the title on its
// ribbon, a few lines of text and a column of named buttons. Its frame says
// which variant it shows. The root's plain cards (tips, intro, ending) are
// made of it.
#include <functional>
#include <memory>
#include <string>

#include "ui/widgets.h"
#include "platform/clip.h"

namespace tg {

class DialogCard : public Clip {
public:
    DialogCard(std::string name, int frame, std::string title, double panelY = 250);
    // Adds a button below the previous one.
    std::shared_ptr<Button> addButton(const std::string& name, const std::string& label,
                                   std::function<void()> onClick);
    // A few lines of text under the title; buttons added later go below it.
    void setBody(const std::string& text);

private:
    void fitPanel();
    double nextY_;
    double panelY_;
    double panelH_ = 300;
    std::shared_ptr<PaintedLayer> panel_;
};

} // namespace tg
