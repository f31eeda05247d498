#pragma once
// A plain dialog the root opens where the finished overlay of another part of
// the game is not in the scene yet: a scrim, a panel with a title and a column
// of named buttons. Its frame says which variant it shows.
#include <functional>
#include <memory>
#include <string>

#include "app/widgets.h"
#include "platform/clip.h"

namespace tg {

class StandInDialog : public Clip {
public:
    StandInDialog(std::string name, int frame, std::string title, double panelY = 250);
    // Adds a button below the previous one.
    std::shared_ptr<TapButton> addButton(const std::string& name, const std::string& label,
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
