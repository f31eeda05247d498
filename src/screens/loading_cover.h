#pragma once
// The cover over everything while the game starts; it also carries the word
// when the puzzle catalogue could not be read, since the game cannot go on.
#include <memory>
#include <string>

#include "ui/widgets.h"

namespace tg {

class LoadingCover : public Container {
public:
    explicit LoadingCover(Lang lang);
    // Replaces the loading word with a message that stays.
    void showProblem(const std::string& text);
    std::shared_ptr<TextField> message;
};

} // namespace tg
