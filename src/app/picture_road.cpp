/*
 * Turns a picture file into a kept puzzle and carries it between the list and the board. A picture
 * goes through take: it is decoded small, made into a puzzle, added to the list, then launched at
 * once or only announced, depending on what is on screen. Nothing is taken before load has run;
 * until then one request waits. launch notes the entry on the board and the screen it came from,
 * and saving, forgetting, solving and going back all work from those two notes.
 */
#include "app/picture_road.h"

#include <ctime>
#include <iostream>

#include "app/play_session.h"
#include "board/map_picross.h"
#include "content/picture_puzzle.h"
#include "data/game_data.h"
#include "game/shell.h"
#include "platform/bitmap.h"
#include "platform/picture_file.h"
#include "screens/header_strip.h"
#include "ui/my_pictures_words.h"

namespace tg {

namespace {
// The picture is shrunk to this longer side as it is decoded: enough pixels
// for every cell of a 20 x 20 grid to average a few dozen.
constexpr int kWorkingSide = 256;
// The screen the list was opened over stands here while its puzzle plays.
constexpr double kOriginAway = -2000;

// None shares the fallback only to complete the switch: take asks for words after a problem has
// been found.
const Tri& fileWords(PictureFileProblem p)
{
    switch (p) {
    case PictureFileProblem::CannotOpen: return words::pictureCannotOpen;
    case PictureFileProblem::TooLarge: return words::pictureTooLarge;
    case PictureFileProblem::Damaged: return words::pictureDamaged;
    case PictureFileProblem::NotAPicture:
    case PictureFileProblem::None: break;
    }
    return words::pictureNotAPicture;
}

// Made falls through to the general refusal but does not come from take, which asks only when the
// verdict is something else.
const Tri& verdictWords(content::PictureVerdict v)
{
    switch (v) {
    case content::PictureVerdict::Blank: return words::pictureBlank;
    case content::PictureVerdict::LowContrast: return words::pictureLowContrast;
    case content::PictureVerdict::Busy: return words::pictureBusy;
    case content::PictureVerdict::NoFairPuzzle:
    case content::PictureVerdict::Made: break;
    }
    return words::pictureNoPuzzle;
}

std::string today()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Four digits of year, two of month, two of day and two dashes make ten characters, so the
    // text and its terminator fit in 16 bytes.
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

} // namespace

PictureRoad::PictureRoad(Shell& shell, Scene scene) : shell_(shell), scene_(std::move(scene)) {}

void PictureRoad::load(Store* store)
{
    pictures_.load(store);
    loaded_ = true;
    if (!pending_) return;
    // The request is copied out before the reset because take receives the path by reference, and
    // a reference into pending_ would dangle. loaded_ is already true by now; otherwise take would
    // only park the request again.
    const Pending p = *pending_;
    pending_.reset();
    take(p.file, p.size, p.fromCommandLine);
}

// The two texts differ in audience: `says` is in the player's language for the screen, `why` is
// the technical reason for stderr.
void PictureRoad::refuse(const std::string& says, const std::string& why, bool fromCommandLine)
{
    if (fromCommandLine) std::cerr << "tumblegrid: --picture: " << why << "; no puzzle is made of it\n";
    scene_.say(says);
}

void PictureRoad::take(const std::filesystem::path& file, int size, bool fromCommandLine)
{
    if (!loaded_) {
        // Only one request is held, so a second early picture replaces the first.
        pending_ = Pending{file, size, fromCommandLine};
        return;
    }
    const Lang lang = shell_.gLanguageMode();
    const PictureFile f = readPictureFile(file, kWorkingSide);
    if (f.problem != PictureFileProblem::None) {
        refuse(fileWords(f.problem)(lang), file.string() + " is " + f.detail, fromCommandLine);
        return;
    }
    content::Bitmap small;
    small.width = f.smallWidth;
    small.height = f.smallHeight;
    small.pixels = f.pixels;
    const content::PicturePuzzle made = content::makePicturePuzzle(small, size);
    if (made.verdict != content::PictureVerdict::Made) {
        refuse(verdictWords(made.verdict)(lang), file.string() + ": " + made.why, fromCommandLine);
        return;
    }
    MyPicture e;
    e.date = today();
    // The size comes from the finished puzzle, not from the request, which may be 0.
    e.size = made.size;
    e.cells = made.colours;
    e.thumb = content::squareThumbnail(small, kMyPictureThumbSide).pixels;
    // The entry on the board stays whatever the limit says: its save or solve is still to come.
    pictures_.add(std::move(e), current_);
    // launch(0) relies on the picture just added standing first in the list.
    if (canOpenNow())
        launch(0);
    else
        scene_.say(words::myPictureKept(lang));
}

bool PictureRoad::canOpenNow() const
{
    // Only from a screen that is not a puzzle's or a result's, with nothing
    // over it: a board in play is never given up for a new picture.
    switch (scene_.nav.gameMode()) {
    case GameMode::mainScean:
    case GameMode::modeScean:
    case GameMode::normalScean:
    case GameMode::nlistScean:
    case GameMode::blistScean: break;
    default: return false;
    }
    // The list itself may be open, since launch closes it before the board comes up.
    for (int i = 0; i < kOverlayCount; ++i)
        if (const auto l = static_cast<Layer>(i); l != Layer::myPictures && scene_.nav.showing(l)) return false;
    return !scene_.nav.showing(Layer::SetMc);
}

void PictureRoad::openList()
{
    shell_.playSound("clickSound");
    scene_.nav.open(Layer::myPictures, scene_.makeList());
}

void PictureRoad::closeList() { scene_.nav.close(Layer::myPictures); }

void PictureRoad::openEntry(int index)
{
    // The size is cast to int so that a negative index is compared as a signed number; an index
    // outside the list does nothing.
    if (index >= 0 && index < int(list().size())) launch(index);
}

// The index must be valid here; openEntry checks it. The origin is noted before PictureSelect
// switches the game mode, or the way back would lead to the board itself.
void PictureRoad::launch(int index)
{
    const MyPicture& e = list()[std::size_t(index)];
    closeList();
    origin_ = scene_.nav.gameMode();
    current_ = e.uniqueMapName;
    auto picture = std::make_shared<BitmapData>(e.size, e.size);
    // The cells lie row by row: in a picture of size 10, the cell at x 3, y 2 is number 2 * 10 + 3
    // = 23.
    for (int y = 0; y < e.size; ++y)
        for (int x = 0; x < e.size; ++x) picture->setPixel32(x, y, e.cells[std::size_t(y * e.size + x)]);
    // The saved board is passed as a pointer into the list entry, which is enough because
    // PictureSelect reads it only during the call.
    scene_.play.PictureSelect(picture, words::myPictureTitled(shell_.gLanguageMode(), myPictureNumber(e)),
                              e.board ? &*e.board : nullptr);
    scene_.nav.place(scene_.nav.screenOf(origin_), kOriginAway);
    scene_.nav.mainScreenMoved();
}

void PictureRoad::saveBoard()
{
    // This grid is the fallback: liveState replaces it only when a board is loaded.
    PlayerGrid grid = scene_.play.picrossMapDataArray;
    int lives = 0, hints = 0;
    scene_.play.liveState(grid, lives, hints);
    pictures_.saveBoard(current_, SavedBoard{current_, grid, lives, hints, shell_.data().isCheckSave});
}

void PictureRoad::forgetBoard() { pictures_.forgetBoard(current_); }

// Like saving and forgetting, this finds the entry through current_, so it has to come before
// backToList empties it.
void PictureRoad::solved() { pictures_.markSolved(current_); }

// Undoes what launch did: the board is parked, and the screen and game mode noted in origin_
// return. The list is made anew rather than reused.
void PictureRoad::backToList()
{
    current_.clear();
    scene_.play.refreshMap();
    scene_.header->setVisible(true);
    scene_.nav.place(scene_.nav.screenOf(origin_), 0);
    scene_.nav.mainScreenMoved();
    scene_.nav.setGameMode(origin_);
    scene_.nav.open(Layer::myPictures, scene_.makeList());
}

nlohmann::json PictureRoad::dumpJson() const
{
    nlohmann::json entries = nlohmann::json::array();
    for (const MyPicture& e : list())
        entries.push_back({{"uniqueMapName", e.uniqueMapName}, {"title", words::myPictureTitled(shell_.gLanguageMode(), myPictureNumber(e))}, {"size", e.size},
                           {"complete", e.complete}, {"saved", e.board.has_value()}});
    return {{"count", list().size()}, {"entries", entries}, {"opened", current_.empty() ? nlohmann::json(nullptr) : nlohmann::json(current_)}};
}

} // namespace tg
