#pragma once
// What a second start on a store already in use shows: the loading cover with
// a short word, and nothing else. It never opens the store.
#include <memory>

#include "platform/runtime.h"

namespace tg {

class LoadingCover;

class StoreBusyGame : public Game {
public:
    ~StoreBusyGame() override;
    void start(Runtime& rt) override;
    DisplayObject& root() override;
    nlohmann::json dump() override { return {{"storeBusy", true}}; }

    std::shared_ptr<LoadingCover> cover() const { return cover_; }

private:
    std::shared_ptr<LoadingCover> cover_;
};

} // namespace tg
