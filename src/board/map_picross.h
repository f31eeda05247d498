#pragma once
// MapPicross: the playing board. One long-lived display component, reused for
// every puzzle: the root hands it a picture and a player grid (getDataMap), it
// draws the grid, clues, hearts and buttons, takes strokes, hints and undo,
// and tells the root on the stage ("NEMOEND", "NEMOHOWEND", "gameIngEnd",
// "howto"). The rules live in BoardGame; this class only shows them.
//
// Layout is in the board's own coordinates, which equal stage coordinates
// when the root puts the board at (0, 0).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/board_game.h"
#include "board/board_layout.h"
#include "board/life_row.h"
#include "board/stroke.h"
#include "platform/display_object.h"

namespace tg {

class BoardHost;
class BitmapData;
class Bitmap;
class Sprite;
class TextBubble;
class CellLayer;
class ClueStripView;
class Button;
class CounterLabel;
struct PointerEvent;

// The load options the root passes; only the background colour is read.
struct MapOptions {
    std::uint32_t baseColor = 0;
};

class MapPicross : public DisplayObject {
public:
    explicit MapPicross(BoardHost& root);
    ~MapPicross() override;

    // --- called by the root -------------------------------------------------
    // Loads a puzzle. `grid` is the player grid (all "N" for a new puzzle, or a
    // copy of a saved board): `col` rows of `row` codes. A grid that does not
    // fit the picture, or holds a code other than N/S/C/F, is not used: the
    // puzzle opens fresh (said on stderr) and the caller's saved board is left alone.
    void getDataMap(std::shared_ptr<BitmapData> picture, CodeRows grid, MapOptions options = {},
                    bool isSaved = false, int savedLives = 1, bool savedCheckFlag = false, int savedHints = 1);
    // The lesson's puzzle: error checking off, no lives shown, hints kept.
    void getDataMap_howTo(std::shared_ptr<BitmapData> picture, CodeRows grid, MapOptions options = {});
    // Clears the board when the player leaves the puzzle; releases the picture.
    void refreshMap();
    // Clears the board before the same puzzle is loaded again; keeps the picture.
    void refreshMapForreDraw();

    // --- read by the root and the lesson --------------------------------------
    // The live player grid (the board owns it while a puzzle is open: read it
    // back from here when saving the board).
    CodeRows mapDataForViewArray() const;
    int lifeHeart() const { return game_.lifeHeart(); }
    int hintLimit() const { return game_.hintLimit(); }
    bool autoCheck() const { return game_.autoCheck(); }
    int row() const { return game_.width(); }  // cells in one row (the picture's width)
    int col() const { return game_.height(); } // cells in one column (the picture's height)
    bool isHowTo() const { return game_.isHowTo(); }
    bool gameErrorMode() const { return game_.gameErrorMode(); }
    bool checkedMode() const { return checkedMode_; }
    bool loaded() const { return game_.loaded(); }
    const std::shared_ptr<BitmapData>& orgBitmapData() const { return orgBitmapData_; }
    const BoardGame& game() const { return game_; }

    // --- the driver and tests ---------------------------------------------------
    // Stage coordinates of a cell's centre; nullopt without a puzzle or off the grid.
    std::optional<Point> cellCentre(int col, int row) const;
    // {width, height, rows: ["NNSC…"], lives, hints, autoCheck, inputMode ("fill" or "mark")}.
    nlohmann::json dumpJson() const;
    // Cells written into the cell layer since the last load (repaint bookkeeping).
    int cellPaintCount() const;

    // --- button handlers (public so the keypad and pointer can share them) -----
    void clickBtnUpFn();    // fill mode
    void checkBlickBtnFn(); // mark mode
    void hintFn();
    void backPFN();         // undo
    void nextPFN();         // redo
    // Mode buttons: touch (1); pointer (2) and keypad (3) are filled in with their input modes.
    void gameMode1Fn();
    void gameMode2Fn();
    void gameMode3Fn();

    // Where the grid's top-left corner sits in the board (board_layout.h).
    static constexpr double gridX = kGridLeft;
    static constexpr double gridY = kGridTop;

private:
    void buildChrome();
    void buildControls();
    void buildTipBubble();
    void loadCommon(bool howTo);
    // Clears the board for a load and keeps the picture; false (and a message) without one.
    bool takePicture(std::shared_ptr<BitmapData> picture, const MapOptions& options, bool howTo);
    void afterLoad(const LoadReport& report, bool howTo);
    void clearBoard(bool keepPicture);

    void drawPad();
    void gridLine();
    void buildClueViews();
    void buildColumnClues();
    void buildRowClues();
    void syncClueViews();
    void repaintCell(CellPos p);
    void repaintAll();
    void applyOutcome(const Outcome& out);
    void dispatchOnStage(const std::string& type);

    void doTouchBegin(PointerEvent& e);
    void doTouchOver(PointerEvent& e);
    void doTouchOut(PointerEvent& e);
    bool overClueArea(double stageX, double stageY) const;
    Point toGrid(double stageX, double stageY) const;

    void drawOutline(CellPos a, CellPos b);
    void clearOutline();
    void barColor(CellPos p);
    void guideMCHide();
    void showTip(Point grid, int count);

    void lifeHeartCreate();
    void lifeHearthide();
    void buttomReset();
    void viewUndo(bool on);
    void showHintCount();
    void viewNav(CellPos p);
    void selectMode(bool mark);
    void gameModeIni();

    BoardHost& root_;
    BoardGame game_;
    std::shared_ptr<BitmapData> orgBitmapData_;
    std::uint32_t baseColor_ = 0;

    bool checkedMode_ = false;   // false fill, true mark
    bool PointerMode_ = true;    // grid touches paint
    bool paddStatus_ = false;    // the keypad cursor is active
    CellPos lastPoint_{};        // keypad cursor
    std::optional<std::pair<CellPos, CellPos>> outlineDrawn_; // the stroke rectangle shown
    StrokeTracker stroke_;
    bool strokeMark_ = false;    // the running stroke paints as marks
    ListenerId moveListener_ = 0;
    ListenerId upListener_ = 0;
    std::weak_ptr<DisplayObject> upTarget_;
    std::string barCallKey_; // names this board's delayed clue-bar call
    SideShake shake_;        // the board's shake when a life is lost

    // Display parts, named as the root, the driver and the lesson find them.
    std::shared_ptr<Bitmap> backdrop_;
    std::shared_ptr<Sprite> box_;
    std::shared_ptr<Sprite> RMC_, VMC_;
    std::shared_ptr<Bitmap> gridLayer_;
    std::shared_ptr<CellLayer> cellLayer_;
    std::shared_ptr<DisplayObject> containerV_, containerH_;
    std::vector<std::shared_ptr<ClueStripView>> stripViewsV_, stripViewsH_;
    std::shared_ptr<Sprite> outlineSprite_;
    std::shared_ptr<TextBubble> tipNum_;
    std::shared_ptr<LifeSlots> lifeSlots_;
    std::shared_ptr<DisplayObject> lifeLayer_;
    std::vector<DisplayPtr> lifeArray_;
    std::shared_ptr<Button> modeBtn_[3];
    std::shared_ptr<Button> clickBtn_, checkBlockBtn_, hintBtn_, backP_, nextP_;
    std::shared_ptr<CounterLabel> hintLimitTxt_;
    std::shared_ptr<DisplayObject> keyPadMc_, dragPointer_, navLayer_;
};

} // namespace tg
