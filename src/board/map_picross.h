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
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/board_game.h"
#include "board/board_layout.h"
#include "board/grid_marks.h"
#include "board/ink_picture.h"
#include "ui/theme.h"
#include "board/drag_pointer.h"
#include "board/keypad.h"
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
class KeyPadMc;
class ZOOMNAV;
class Timer;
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
    // {width, height, rows: ["NNSC…"], lives, hints, autoCheck, inputMode ("fill" or "mark"),
    //  cursor: [column, row], mode: 1|2|3, continuous: 0|1|2, pointer: {x, y} (the tip, in grid coordinates)}.
    nlohmann::json dumpJson() const;
    // Cells written into the cell layer since the last load (repaint bookkeeping).
    int cellPaintCount() const;

    // --- button handlers (public so the keypad and pointer can share them) -----
    void clickBtnUpFn();    // fill mode
    void checkBlickBtnFn(); // mark mode
    void hintFn();
    void backPFN();         // undo
    void nextPFN();         // redo
    // Mode buttons: touch (1), drag pointer (2), keypad (3).
    void gameMode1Fn();
    void gameMode2Fn();
    void gameMode3Fn();
    int inputMode() const { return gameMode_; }

    // --- the keypad ------------------------------------------------------------
    void mouseDownHandler(Arrow arrow); // press on an arrow: one step, and the hold repeats it
    bool movePadTimerFn2();             // one cursor step with the arrow pressed last; true if it painted
    void downStatusFn();                // press on the keypad's fill button
    void clickBtnUpFn2();               // its release: fill mode, and the cursor cell when active
    void downStatusFn2();               // the same for the mark button
    void checkBlickBtnFn2();
    void onClickHandler1();             // ck1: continuous fill
    void onClickHandler2();             // ck2: continuous mark
    void radioInit();
    void radioshow();
    const KeypadCursor& cursor() const { return pad_; }
    bool repeating() const;             // an arrow is held and repeats

    // --- the drag pointer ---------------------------------------------------------
    Point pointerTip() const { return pointerTip_; }
    void movePadTimerFn();              // the cursor to the cell under the pointer

    // --- the desktop keyboard (only while the board is the screen in play
    // and nothing but the lesson stands over it: the root decides) ------------
    void keyDown(const std::string& key, bool shift, bool ctrl);
    void keyUp(const std::string& key);

    // Where the grid's top-left corner sits in the board (board_layout.h).
    static constexpr double gridX = kGridLeft;
    static constexpr double gridY = kGridTop;

private:
    void buildChrome();
    void buildInkLayers(const DisplayPtr& underlay);
    void paintTintedInk(cairo_t* cr);
    std::uint64_t inkVersion() const;
    void underlayChanged();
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

    bool effectsOn() const;
    // The board's colours as the display options have them (read at each load).
    const theme::BoardPalette& palette() const;
    void buildKeypad();
    void buildPointer();
    bool padPaint(bool mark); // true when the cursor cell was painted
    void stopRepeat();
    void showCursor(); // drawOutlinePad2: the cursor square and the guide bars at the cursor
    void drawCursorSquare(CellPos p);
    void padToggle(Continuous which);
    void arrowKey(Arrow arrow);
    void keyStrokeStep(Arrow arrow);
    void endKeyStroke();
    void applyStrokeAt(CellPos start, CellPos end, bool mark);
    // A stroke on the grid ended, by the finger or by the keys: the one way
    // the lesson hears of painting ("howto").
    void strokeEnded();
    void showInputMode(int mode);

    void moveDown(PointerEvent& e);
    void clickDown(PointerEvent& e, bool mark);
    void pointerFollow(PointerEvent& e);
    void pointerRelease(PointerEvent& e);
    void placePointer(Point tip);
    void stopPointerDrag();

    BoardHost& root_;
    BoardGame game_;
    std::shared_ptr<BitmapData> orgBitmapData_;
    std::uint32_t baseColor_ = 0;

    bool checkedMode_ = false;   // false fill, true mark
    bool PointerMode_ = true;    // grid touches paint
    int gameMode_ = 1;           // 1 touch, 2 drag pointer, 3 keypad
    KeypadCursor pad_;           // lastPoint, paddStatus, isFirstPad, the continuous modes
    std::optional<StrokeIntent> lastIntent_; // what the last cursor paint did, for a keyboard stroke
    // Hold-to-repeat on the keypad's arrows: a first delay, then a steady beat.
    std::unique_ptr<Timer> Longtimer_, temePadTimer_;
    // The drag pointer: its tip in grid coordinates, and what a press on it is doing.
    Point pointerTip_ = kPointerHome;
    enum class PointerDrag { None, Handle, Stroke } pointerDrag_ = PointerDrag::None;
    bool pointerMark_ = false;
    Point grab_{};               // the finger's offset from the tip at the press
    PointerStroke pointerStroke_;
    // A listener on the stage (the board itself while off stage) for the
    // length of one press: the stroke's release, the arrow's, the pointer's moves.
    struct PressListener {
        std::weak_ptr<DisplayObject> on;
        ListenerId id = 0;
        void drop();
    };
    PressListener listenOnStage(const char* type, std::function<void(PointerEvent&)> fn);
    PressListener touchUp_, padUp_, pointerMove_, pointerUp_;
    // What the overlay shows: a stroke rectangle, or the cursor square.
    struct OutlineShown {
        CellPos a, b;
        bool cursor;
        bool operator==(const OutlineShown&) const = default;
    };
    std::optional<OutlineShown> outlineDrawn_;
    StrokeTracker stroke_;
    bool strokeMark_ = false;    // the running stroke paints as marks
    ListenerId moveListener_ = 0;
    std::string barCallKey_; // names this board's delayed clue-bar call
    SideShake shake_;        // the board's shake when a life is lost

    // Display parts, named as the root, the driver and the lesson find them.
    std::shared_ptr<Bitmap> backdrop_;
    std::shared_ptr<Sprite> box_;
    std::shared_ptr<GuideBar> RMC_, VMC_;
    std::shared_ptr<UnderlayView> inkUnder_;
    std::shared_ptr<TintedInk> tinted_;
    Rect tintArea_;
    Colour guideColour_;
    std::uint64_t inkEpoch_ = 0; // the ink's pictures change
    std::shared_ptr<Bitmap> gridLayer_;
    std::shared_ptr<CellLayer> cellLayer_;
    std::shared_ptr<DisplayObject> containerV_, containerH_;
    std::vector<std::shared_ptr<ClueStripView>> stripViewsV_, stripViewsH_;
    std::shared_ptr<OutlineBox> outlineSprite_;
    std::shared_ptr<TextBubble> tipNum_;
    std::shared_ptr<LifeSlots> lifeSlots_;
    std::shared_ptr<DisplayObject> lifeLayer_;
    std::vector<DisplayPtr> lifeArray_;
    std::shared_ptr<Button> modeBtn_[3];
    std::shared_ptr<Button> clickBtn_, checkBlockBtn_, hintBtn_, backP_, nextP_;
    std::shared_ptr<CounterLabel> hintLimitTxt_;
    std::shared_ptr<KeyPadMc> keyPadMc_;
    std::shared_ptr<ZOOMNAV> dragPointer_;
    std::shared_ptr<DisplayObject> navLayer_;
};

} // namespace tg
