#pragma once
// The game the backends run: builds AppRoot on the runtime's stage.
#include <filesystem>
#include <memory>

#include "platform/runtime.h"

namespace tg {

class AppRoot;

class TumblegridGame : public Game {
public:
    TumblegridGame() = default;
    // Takes the root off the stage while the runtime it uses is still alive.
    ~TumblegridGame() override;
    void start(Runtime& rt) override;
    DisplayObject& root() override;
    nlohmann::json dump() override;
    std::optional<Point> boardCellCentre(int col, int row) override;

    AppRoot* appRoot() const { return root_.get(); }
    // A picture to make into a puzzle and open as the game starts (size 0: from its detail).
    void openPictureAtStart(std::filesystem::path file, int size)
    {
        picture_ = std::move(file);
        pictureSize_ = size;
    }

private:
    std::shared_ptr<AppRoot> root_;
    std::filesystem::path picture_;
    int pictureSize_ = 0;
};

std::unique_ptr<Game> makeTumblegridGame();

} // namespace tg
