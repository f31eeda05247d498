#pragma once
// The puzzle being played and its road: launching a small puzzle, a
// big-picture piece or the lesson onto the board, saving and restarting it,
// and finishing it (level, saved board, solved marks, the board's fade and
// the result screen). What the session shows on it moves through the
// navigator; the data change through GameData.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scheduled_calls.h"
#include "data/game_data.h"
#include "platform/bitmap.h"

namespace tg {

class Shell;
class Navigator;
class MapPicross;
class SLISTcopy;
class BIGSCEAN;
class MyBtn;
struct BigPiece;
class RESULT;
class HeadMC;
class Button;

// The family of the open puzzle; isMapMODE spells it "", "S", "B" or, for
// one of the player's own pictures, "P".
enum class PuzzleKind : char { None = 0, Small = 'S', Big = 'B', Mine = 'P' };

class PlaySession {
public:
    // What the road moves and draws on, and what it asks of the root.
    struct Scene {
        Navigator& nav;
        std::shared_ptr<MapPicross> board;  // mapPicross
        std::shared_ptr<SLISTcopy> pages;   // Detail_LIST_SCEAN
        std::shared_ptr<BIGSCEAN> sheet;    // BIT_DETAIL_LIST_SCEAN
        std::shared_ptr<RESULT> result;     // ResultMc
        std::shared_ptr<HeadMC> header;     // headMC
        std::shared_ptr<Button> backBtn;
        std::shared_ptr<Button> backMenuBtn;
        std::function<void()> CompletePercent; // recount the categories and show the counts
        std::function<void()> FireClearStart;  // the fireworks of a completed big picture
        std::function<void()> totalCompleteOpen; // the ending check
    };

    PlaySession(Shell& shell, Scene scene);

    // --- launch ---------------------------------------------------------------
    // A small puzzle, cut out of the puzzle sheet (from thumbnail `indexOnPage`).
    void SMapSelect(MapEntry& entry, int indexOnPage, const BitmapData& sheet);
    // A piece of a big picture, as the sheet cut it out; an almost empty piece
    // counts as solved at once.
    void BMapSelect(const BigPiece& piece, BigMapEntry& entry);
    // One of the player's own pictures: fresh, or resumed from its saved board.
    void PictureSelect(std::shared_ptr<BitmapData> picture, const std::string& title, const SavedBoard* saved);
    // The lesson's board: the built-in picture on a fresh grid.
    void HowToMapSelect(const std::string& lessonTitle);
    // The same puzzle again, from a fresh grid.
    void redrawMap();
    // Restart: the saved board goes, then redrawMap.
    void reloadPop();
    // The board clears and is parked.
    void refreshMap();
    bool checkPossiblePuzzle(const BitmapData& picture) const;

    // --- saved boards --------------------------------------------------------------
    void saveD();       // the live small board
    void forBigsaveD(); // the live big-picture piece
    void ArragneSLOT_ARRAY();
    void ArragneSLOT_BIG_ARRAY();

    // --- finish ------------------------------------------------------------------------
    void displayFn();  // "NEMOEND": level, saved board, solved mark; the result 1 s later
    void displayFn2();
    // What a solved picture of the player's changes (it raises no level).
    std::function<void()> onPictureSolved;
    // A solved board is waiting for its result.
    bool resultPending() const { return calls_.pending("displayFn2"); }
    void onCompleteEnd();
    void correctStatus();
    void correctStatusBIG();
    // Fades the board out over 0.3 s, then onCompleteEnd.
    void fadeBoardThenComplete();
    // The result screen fades in and draws the picture (it reports back itself).
    void showResult(const std::shared_ptr<BitmapData>& picture);
    // The way back to the list, on the result screen.
    void placeBackMenuOnResult();

    // --- the puzzle (the root's current-puzzle fields) ------------------------------------
    PuzzleKind kind = PuzzleKind::None;
    std::string_view isMapMODE() const;
    std::shared_ptr<MapEntry> SelectedObj;
    int SelectedITEM = -1; // the thumbnail's place on its page
    std::shared_ptr<BigMapEntry> SelectedBIGData;
    int SelectedBtn = -1;  // the piece's index, row by row from 0
    std::string SelectedBtnName;
    std::string Map_Title;
    std::shared_ptr<BitmapData> mapBmd;
    int rw = 10, rh = 10;
    PlayerGrid picrossMapDataArray;
    std::shared_ptr<BitmapData> howBmd;

    // The live board's grid, lives and hints (the stored ones when no board is loaded).
    void liveState(PlayerGrid& grid, int& lives, int& hints);

private:
    void putBoardOnScreen();
    void loadBoard(bool resumed);
    void setPencilOnThumbnail(bool on);
    // The open piece's button, while the sheet shows its picture.
    MyBtn* pieceOnSheet() const;

    Shell& shell_;
    GameData& data_;
    Scene scene_;
    int bigPieceCount_ = 0;
    ScheduledCalls calls_;
};

} // namespace tg
