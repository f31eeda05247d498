/*
 * Takes a puzzle from launch to result around one set of current-puzzle fields. The launchers
 * record which puzzle is open, switch the game mode, prepare a grid and hand it to the board with
 * the picture. Saving and restarting then find their stored board by the selected puzzle's unique
 * name. A solve enters at displayFn, which updates the records and, after a pause, calls
 * displayFn2; that starts the board's fade and the result's fade together, and the end of the
 * board's fade calls onCompleteEnd to finish the change of screen.
 */
#include "app/play_session.h"

#include <algorithm>

#include "app/navigator.h"
#include "app/parking.h"
#include "board/map_picross.h"
#include "data/deep_copy.h"
#include "game/selection_hosts.h"
#include "game/shell.h"
#include "platform/runtime.h"
#include "screens/big_sheet.h"
#include "screens/header_strip.h"
#include "screens/puzzle_pages.h"
#include "screens/result_screen.h"
#include "ui/widgets.h"

namespace tg {

namespace {
using parking::kParkX;
constexpr double kOffTop = -400;          // the back button while a result shows
constexpr double kPagesAway = -2000;      // the pages while a small puzzle plays
constexpr double kSheetAway = -1000;      // the big-picture sheet while a piece plays
constexpr double kLessonMainAway = 1200;  // the main screen while the lesson plays
constexpr double kBoardFadeSeconds = 0.3;
constexpr double kResultFadeSeconds = 0.7;
constexpr double kResultPause = 1.0;      // a solved puzzle rests this long before its result
} // namespace

PlaySession::PlaySession(Shell& shell, Scene scene)
    : shell_(shell), data_(shell.data()), scene_(std::move(scene)), calls_(shell.runtime().clock(), "PlaySession")
{
}

// The views point at string literals, so they stay valid for as long as a caller keeps them.
std::string_view PlaySession::isMapMODE() const
{
    switch (kind) {
    case PuzzleKind::Small: return "S";
    case PuzzleKind::Big: return "B";
    case PuzzleKind::Mine: return "P";
    case PuzzleKind::None: break;
    }
    return "";
}

// ------------------------------------------------------------------ launch

void PlaySession::putBoardOnScreen()
{
    const DisplayPtr& board = scene_.nav.screenOf(GameMode::sPlayScean);
    // A fade from an earlier solve may still be running. Left alive, it would go on lowering the
    // alpha, and its end would call onCompleteEnd and park the board just opened.
    shell_.runtime().clock().killTweensOf(board.get());
    board->setAlpha(1);
    board->setX(0);
}

void PlaySession::loadBoard(bool resumed)
{
    // The lives, check setting and hints are read from data_, so a launcher has to fetch or set
    // them before it calls this. Without a picture the board is left as it is.
    if (mapBmd)
        scene_.board->getDataMap(mapBmd, picrossMapDataArray, MapOptions{0}, resumed, data_.heartCount,
                                 data_.isCheckSave != 0, data_.hintCount);
}

void PlaySession::SMapSelect(MapEntry& entry, int indexOnPage, const BitmapData& sheet)
{
    shell_.playSound("clickSound");
    scene_.header->setVisible(false);
    kind = PuzzleKind::Small;
    SelectedITEM = indexOnPage;
    SelectedObj.reset();
    // The entry comes as a plain reference, so its shared owner is looked up by address.
    for (const auto& e : data_.containerDataPack)
        if (e.get() == &entry) SelectedObj = e;
    // An entry outside the pack gets a pointer that refers to it without owning it: the empty
    // first argument means nothing is counted or freed. Such an entry must outlive its use as
    // SelectedObj.
    if (!SelectedObj) SelectedObj = std::shared_ptr<MapEntry>(std::shared_ptr<MapEntry>{}, &entry);
    Map_Title = entry.titleLabel;
    scene_.nav.preMode = GameMode::sPlayScean;
    scene_.nav.setGameMode(GameMode::sPlayScean);
    const SheetRect& r = entry.dataRectangle;
    // At least one pixel each way, so an empty rectangle still gives a valid bitmap and a 1 by 1
    // grid size.
    mapBmd = std::make_shared<BitmapData>(std::max(r.width, 1), std::max(r.height, 1), 0u);
    mapBmd->copyPixels(sheet, r.x, r.y, r.width, r.height, 0, 0);
    rw = mapBmd->width();
    rh = mapBmd->height();
    PlayerGrid saved = data_.fetechPlayArray(entry.uniqueMapName);
    // An empty grid stands for no saved board; a new one of rw by rh is then made and the board is
    // told that this is no resume.
    const bool resumed = !saved.empty();
    picrossMapDataArray = resumed ? DeepCopyUtil::clone(saved) : INITDataPixel(rw, rh);
    loadBoard(resumed);
    scene_.nav.place(scene_.nav.screenOf(GameMode::nlistScean), kPagesAway);
    putBoardOnScreen();
}

void PlaySession::BMapSelect(const BigPiece& piece, BigMapEntry& entry)
{
    // Piece indexes run from 0 to pieceCount - 1: with 25 pieces, 24 is accepted and 25 is
    // ignored, before any field or game mode has changed.
    if (!piece.picture || piece.totalIndex < 0 || piece.totalIndex >= piece.pieceCount) return;
    shell_.playSound("clickSound");
    kind = PuzzleKind::Big;
    SelectedBIGData.reset();
    for (const auto& e : data_.containerBigDataPack)
        if (e.get() == &entry) SelectedBIGData = e;
    // As for small puzzles, a record outside the pack is referred to without being owned.
    if (!SelectedBIGData) SelectedBIGData = std::shared_ptr<BigMapEntry>(std::shared_ptr<BigMapEntry>{}, &entry);
    SelectedBtn = piece.totalIndex;
    SelectedBtnName = piece.uniqueMapName;
    bigPieceCount_ = piece.pieceCount;
    Map_Title = piece.titleName;
    scene_.nav.preMode = GameMode::bPlayScean;
    scene_.nav.setGameMode(GameMode::bPlayScean);
    rw = piece.picture->width();
    rh = piece.picture->height();
    // True means that the piece holds too little to play, despite the name. It is marked solved
    // without reaching the board, and the game mode set just above goes back to the sheet's.
    if (checkPossiblePuzzle(*piece.picture)) {
        // Works from SelectedBIGData, SelectedBtn and bigPieceCount_, so all three are filled
        // before this point.
        correctStatusBIG();
        if (data_.isSelectPackBooelan) {
            scene_.FireClearStart();
            // No result follows a piece solved at once, so the ending is looked for here.
            if (scene_.totalCompleteOpen) scene_.totalCompleteOpen();
        }
        scene_.nav.setGameMode(GameMode::blistScean);
        if (scene_.sheet) scene_.sheet->viewCoin5();
        return;
    }
    scene_.header->setVisible(false);
    PlayerGrid saved = data_.ForBigfetechPlayArray(SelectedBtnName);
    const bool resumed = !saved.empty();
    picrossMapDataArray = resumed ? DeepCopyUtil::clone(saved) : INITDataPixel(rw, rh);
    mapBmd = piece.picture;
    loadBoard(resumed);
    scene_.nav.place(scene_.nav.screenOf(GameMode::blistScean), kSheetAway);
    putBoardOnScreen();
}

void PlaySession::PictureSelect(std::shared_ptr<BitmapData> picture, const std::string& title,
                                const SavedBoard* saved)
{
    shell_.playSound("clickSound");
    scene_.header->setVisible(false);
    kind = PuzzleKind::Mine;
    Map_Title = title;
    // The player's own pictures share the play mode of small puzzles; only `kind` tells them
    // apart, and displayFn branches on it.
    scene_.nav.preMode = GameMode::sPlayScean;
    scene_.nav.setGameMode(GameMode::sPlayScean);
    mapBmd = std::move(picture);
    rw = mapBmd->width();
    rh = mapBmd->height();
    // As a fetch of a saved board would leave them.
    data_.heartCount = saved ? saved->heartCount : 0;
    // A fresh picture starts with heartCount 0, but the check setting and hint count stay as data_
    // already has them.
    if (saved) data_.isCheckSave = saved->autoCheck, data_.hintCount = saved->hintCount;
    picrossMapDataArray = saved ? DeepCopyUtil::clone(saved->dataArray) : INITDataPixel(rw, rh);
    loadBoard(saved != nullptr);
    putBoardOnScreen();
}

void PlaySession::HowToMapSelect(const std::string& lessonTitle)
{
    shell_.playSound("clickSound");
    scene_.nav.setGameMode(GameMode::sPlayScean);
    // The lesson's result is titled as the lesson, not as the puzzle played before it.
    Map_Title = lessonTitle;
    // Loaded on the first lesson and kept for later ones. If loading fails, the next lesson tries
    // again, and this one gets a 5 by 5 grid with no picture sent to the board.
    if (!howBmd) howBmd = BitmapData::loadPng(shell_.runtime().asset("img/how.png"));
    const int w = howBmd ? howBmd->width() : 5, h = howBmd ? howBmd->height() : 5;
    picrossMapDataArray = INITDataPixel(w, h);
    if (howBmd) scene_.board->getDataMap_howTo(howBmd, picrossMapDataArray, MapOptions{0});
    scene_.header->setVisible(false);
    scene_.nav.screenOf(GameMode::mainScean)->setX(kLessonMainAway);
    scene_.nav.mainScreenMoved();
    const DisplayPtr& board = scene_.nav.screenOf(GameMode::sPlayScean);
    board->setAlpha(1);
    board->setX(0);
}

bool PlaySession::checkPossiblePuzzle(const BitmapData& picture) const
{
    // The tg:: prefix is needed: the plain name would find this member, which hides the free
    // function. The free function sees the bitmap only through its size and the pixel reader.
    return tg::checkPossiblePuzzle(picture.width(), picture.height(),
                                   [&](int x, int y) { return picture.getPixel32(x, y); });
}

void PlaySession::redrawMap()
{
    // Uses the rw and rh left by the last launch, so the new grid has the same shape as the old.
    // The board is reset before it takes the picture again, this time without any resume values.
    picrossMapDataArray = INITDataPixel(rw, rh);
    if (mapBmd) {
        scene_.board->refreshMapForreDraw();
        scene_.board->getDataMap(mapBmd, picrossMapDataArray, MapOptions{0});
    }
}

void PlaySession::reloadPop()
{
    if (kind == PuzzleKind::Big)
        ArragneSLOT_BIG_ARRAY();
    else
        ArragneSLOT_ARRAY();
    redrawMap();
}

void PlaySession::refreshMap()
{
    scene_.board->refreshMap();
    scene_.nav.place(scene_.nav.screenOf(GameMode::sPlayScean), kParkX);
}

// ------------------------------------------------------------------ saved boards

void PlaySession::liveState(PlayerGrid& grid, int& lives, int& hints)
{
    // A loaded board overwrites all three values. Without one, only lives and hints are filled and
    // the grid keeps what the caller put in it, which is why callers start from
    // picrossMapDataArray.
    if (scene_.board->loaded()) {
        grid = scene_.board->mapDataForViewArray();
        lives = scene_.board->lifeHeart();
        hints = scene_.board->hintLimit();
        return;
    }
    lives = data_.heartCount;
    hints = data_.hintCount;
}

void PlaySession::setPencilOnThumbnail(bool on)
{
    // The slot can be null, and then there is no thumbnail to mark.
    if (ListItem* item = scene_.pages->slot(SelectedITEM)) item->setPensel(on);
}

MyBtn* PlaySession::pieceOnSheet() const
{
    // The sheet may have moved on to another big picture, whose button at the same index would be
    // the wrong one to mark. Comparing the records prevents that, and callers skip the mark on
    // null.
    if (!scene_.sheet || !SelectedBIGData || scene_.sheet->record() != SelectedBIGData.get()) return nullptr;
    return scene_.sheet->pieceButton(SelectedBtn);
}

void PlaySession::saveD()
{
    if (!SelectedObj) return;
    PlayerGrid grid = picrossMapDataArray;
    int lives = 0, hints = 0;
    liveState(grid, lives, hints);
    // The board is stored under the puzzle's unique name, not its place on the page, so the page
    // shown does not matter to the save.
    data_.saveD(SelectedObj->uniqueMapName, grid, lives, hints);
    setPencilOnThumbnail(true);
}

void PlaySession::forBigsaveD()
{
    if (SelectedBtnName.empty()) return;
    PlayerGrid grid = picrossMapDataArray;
    int lives = 0, hints = 0;
    liveState(grid, lives, hints);
    data_.forBigsaveD(SelectedBtnName, grid, lives, hints);
    // The save above stands even when the sheet shows another picture; only the pencil mark is
    // skipped.
    if (MyBtn* b = pieceOnSheet()) b->setPensel(true);
}

void PlaySession::ArragneSLOT_ARRAY()
{
    setPencilOnThumbnail(false);
    if (SelectedObj) data_.ArragneSLOT_ARRAY(SelectedObj->uniqueMapName);
}

void PlaySession::ArragneSLOT_BIG_ARRAY()
{
    if (MyBtn* b = pieceOnSheet()) b->setPensel(false);
    if (!SelectedBtnName.empty()) data_.ArragneSLOT_BIG_ARRAY(SelectedBtnName);
}

// ------------------------------------------------------------------ finish

void PlaySession::displayFn()
{
    // The lesson's board sends its own event; a stray solve with no puzzle open changes nothing.
    if (kind == PuzzleKind::None || scene_.nav.overlay(Layer::howMc)) return;
    // Leaves before the level, the saved slots and the category counts are touched; the callback
    // does the picture's own bookkeeping.
    if (kind == PuzzleKind::Mine) {
        if (onPictureSolved) onPictureSolved();
        // The name given here is the one resultPending asks about, so the two strings must stay
        // the same.
        calls_.after(kResultPause, "displayFn2", [this] { displayFn2(); });
        return;
    }
    // The level is updated first, so the header shows the new number.
    data_.sharedFlushLevelCount();
    scene_.header->levelTxt->setText(std::to_string(data_.sharedSetting.levelCount));
    if (kind == PuzzleKind::Big) {
        ArragneSLOT_BIG_ARRAY();
        correctStatusBIG();
    } else {
        ArragneSLOT_ARRAY();
        correctStatus();
    }
    // Runs after the solved mark is set, so that the recount includes this puzzle.
    scene_.CompletePercent();
    calls_.after(kResultPause, "displayFn2", [this] { displayFn2(); });
}

// Both fades start together, 0.3 s for the board and 0.7 s for the result, so the board is parked
// while the result is still coming in.
void PlaySession::displayFn2()
{
    shell_.playSound("success");
    fadeBoardThenComplete();
    showResult(mapBmd);
}

void PlaySession::fadeBoardThenComplete()
{
    const DisplayPtr& board = scene_.nav.screenOf(GameMode::sPlayScean);
    TweenSpec spec;
    spec.target = board.get();
    spec.duration = kBoardFadeSeconds;
    // Starts from the present alpha rather than 1, so a board that is already partly faded does
    // not jump.
    spec.from = board->alpha();
    spec.to = 0;
    DisplayObject* b = board.get();
    spec.set = [b](double v) { b->setAlpha(v); };
    spec.onComplete = [this] { onCompleteEnd(); };
    Clock& clock = shell_.runtime().clock();
    // Killed before the new tween is added, since killing afterwards would remove that one too. An
    // older fade left running would call onCompleteEnd a second time.
    clock.killTweensOf(board.get());
    clock.tween(std::move(spec));
}

void PlaySession::showResult(const std::shared_ptr<BitmapData>& picture)
{
    const DisplayPtr& result = scene_.nav.screenOf(GameMode::end);
    Clock& clock = shell_.runtime().clock();
    // Ends any earlier fade of the result, which would otherwise fight the new one over the alpha.
    clock.killTweensOf(result.get());
    result->setPosition(0, 0);
    result->setAlpha(0);
    result->setVisible(true);
    TweenSpec spec;
    spec.target = result.get();
    spec.duration = kResultFadeSeconds;
    spec.from = 0;
    spec.to = 1;
    DisplayObject* r = result.get();
    spec.set = [r](double v) { r->setAlpha(v); };
    clock.tween(std::move(spec));
    // The result screen reports back itself once the picture is drawn.
    if (picture) scene_.result->makeViewPuzzle(picture, data_.sharedSetting.autoCheck != 0, rh);
}

void PlaySession::placeBackMenuOnResult()
{
    const Point p = RESULT::backMenuBtnPosition();
    scene_.backMenuBtn->setPosition(p.x, p.y);
    scene_.backMenuBtn->setVisible(true);
}

void PlaySession::onCompleteEnd()
{
    scene_.backBtn->setY(kOffTop);
    scene_.header->setVisible(true);
    const DisplayPtr& board = scene_.nav.screenOf(GameMode::sPlayScean);
    board->setX(kParkX);
    // The fade ended at alpha 0, so the parked board is made opaque again for its next use.
    board->setAlpha(1);
    scene_.nav.setGameMode(GameMode::end);
}

void PlaySession::correctStatus()
{
    // Without a selected puzzle there is nothing to record. The data is marked first; the
    // thumbnail follows only if its slot is there.
    if (!SelectedObj) return;
    data_.correctStatus(*SelectedObj);
    if (ListItem* item = scene_.pages->slot(SelectedITEM)) item->isComplete(true);
}

void PlaySession::correctStatusBIG()
{
    // SelectedBtn is -1 until a piece has been chosen.
    if (!SelectedBIGData || SelectedBtn < 0) return;
    data_.correctStatusBIG(*SelectedBIGData, SelectedBtn, bigPieceCount_);
    // The piece's part of the picture shows through from now on.
    if (MyBtn* b = pieceOnSheet()) b->isComplete(true);
}

} // namespace tg
