#pragma once
// The road of the player's own pictures: a picture dropped on the window
// (or given on the command line) is read, made into a fair puzzle, kept in
// "My pictures" and opened on the board; the list opens from the mode
// screen's corner. Playing one is like playing any small puzzle, except that
// its saved board and its solved mark stay with the picture, and solving it
// raises no level and touches no category.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/navigator.h"
#include "data/my_pictures.h"

namespace tg {

class Shell;
class PlaySession;
class MapPicross;
class HeadMC;
class Store;

class PictureRoad {
public:
    struct Scene {
        Navigator& nav;
        PlaySession& play;
        std::shared_ptr<MapPicross> board;
        std::shared_ptr<HeadMC> header;
        std::function<void(const std::string&)> say;  // a short message over the screen
        std::function<DisplayPtr()> makeList;         // the list overlay
    };

    PictureRoad(Shell& shell, Scene scene);

    // The store has been read: the stored pictures are taken, and a picture
    // that came before is handled now.
    void load(Store* store);
    bool loaded() const { return loaded_; }

    // A picture the player gives. `size` is 10, 15 or 20, or 0 to choose it.
    // A refusal is said on screen (and on stderr for the command line).
    void take(const std::filesystem::path& file, int size, bool fromCommandLine);

    void openList();
    void closeList();
    // Entry `index` of the list on the board, from the screen under the list.
    void openEntry(int index);

    // While one of the player's pictures is on the board.
    void saveBoard();
    void forgetBoard();
    void solved();
    // Back from the board or its result to the list, over the screen it came from.
    void backToList();

    const MyPictureList& list() const { return pictures_.list(); }
    nlohmann::json dumpJson() const;

private:
    bool canOpenNow() const;
    void launch(int index);
    void refuse(const std::string& says, const std::string& why, bool fromCommandLine);

    Shell& shell_;
    Scene scene_;
    MyPictures pictures_;
    bool loaded_ = false;
    struct Pending {
        std::filesystem::path file;
        int size;
        bool fromCommandLine;
    };
    std::optional<Pending> pending_;
    std::string current_;  // the entry on the board, until play goes back to the list
    GameMode origin_ = GameMode::modeScean;
};

} // namespace tg
