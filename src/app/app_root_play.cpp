// Opening a puzzle, saving and restarting it, and finishing it.
#include "app/app_root.h"
#include "app/parking.h"

#include <algorithm>
#include <iostream>

#include "screens/header_strip.h"
#include "screens/loading_cover.h"
#include "screens/main_screen.h"
#include "ui/widgets.h"
#include "data/deep_copy.h"
#include "data/title_map_data.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace tg {

namespace {
using parking::kParkX;
} // namespace

// ------------------------------------------------------------------ launch

void AppRoot::SMapSelect(MapEntry& entry, int indexOnPage)
{
    // Without the picture sheet no puzzle can be cut out, so the call ends before any state
    // changes.
    if (!SImage_) return;
    playSound("clickSound");
    moveBtn();
    isMapMODE_ = "S";
    SelectedITEM = indexOnPage;
    SelectedObj.reset();
    // The entry arrives as a plain reference, so the pack is searched by address for the pointer
    // that owns it.
    for (const auto& e : data_.containerDataPack)
        if (e.get() == &entry) SelectedObj = e;
    // An entry outside the pack gets a pointer that owns nothing; the entry must then outlive
    // SelectedObj.
    if (!SelectedObj) SelectedObj = std::shared_ptr<MapEntry>(std::shared_ptr<MapEntry>{}, &entry);
    Map_Title_ = entry.titleLabel;
    // gameMode becomes "end" after a solve, while preMode keeps the kind of puzzle so that
    // ReslutMcToMapList knows which list to return to.
    preMode = gameMode = "sPlayScean";
    const SheetRect& r = entry.dataRectangle;
    // An empty rectangle still gives a bitmap of 1 by 1, never one of zero size.
    mapBmd = std::make_shared<BitmapData>(std::max(r.width, 1), std::max(r.height, 1), 0u);
    mapBmd->copyPixels(*SImage_, r.x, r.y, r.width, r.height, 0, 0);
    rw = mapBmd->width();
    rh = mapBmd->height();
    // An empty grid means nothing was saved: the puzzle then starts on a new grid of rw by rh,
    // otherwise on a copy of the saved one.
    PlayerGrid saved = data_.fetechPlayArray(entry.uniqueMapName);
    const bool resumed = !saved.empty();
    picrossMapDataArray = resumed ? DeepCopyUtil::clone(saved) : INITDataPixel(rw, rh);
    boardGetDataMapHook(resumed);
    rt_.clock().killTweensOf(Detail_LIST_SCEAN.get());
    Detail_LIST_SCEAN->setX(-2000);
    rt_.clock().killTweensOf(mapPicross.get());
    // The last board may have been stopped part way through its fade, so full alpha is restored
    // before it comes on stage.
    mapPicross->setAlpha(1);
    mapPicross->setX(0);
}

// Compares addresses, not contents, so a copy of an entry is not found and gives -1.
int AppRoot::bigIndexOf(const BigMapEntry& entry) const
{
    for (std::size_t i = 0; i < data_.containerBigDataPack.size(); ++i)
        if (data_.containerBigDataPack[i].get() == &entry) return static_cast<int>(i);
    return -1;
}

// Keeps each loaded picture under its file name. A failed load is not remembered: the caller gets
// null and the next call tries again.
std::shared_ptr<BitmapData> AppRoot::bigPicture(const BigMapEntry& entry)
{
    for (const auto& [name, bmp] : bigImages_)
        if (name == entry.fileName) return bmp;
    auto bmp = BitmapData::loadPng(rt_.asset("img/" + entry.fileName));
    if (bmp) bigImages_.emplace_back(entry.fileName, bmp);
    return bmp;
}

std::string AppRoot::titleOfBig(const BigMapEntry& entry) const
{
    // Titles are matched by position, so the title rows must stay in the order of the big pack. An
    // entry without a row gets an empty title.
    const int k = bigIndexOf(entry);
    if (!TitleMapData || k < 0 || k >= static_cast<int>(TitleMapData->size())) return {};
    const TitleRow& row = (*TitleMapData)[static_cast<std::size_t>(k)];
    if (gLanguageMode_ == Lang::kor) return row.korTitle;
    const std::string& text = gLanguageMode_ == Lang::jp ? row.jp : row.eng;
    // Keeps the part before the first hyphen: "Castle-2" gives "Castle". With no hyphen, find
    // returns npos and the whole text stays.
    return text.substr(0, text.find('-'));
}

void AppRoot::BMapSelect(BigMapEntry& entry, int totalIndex)
{
    const auto image = bigPicture(entry);
    if (!image || entry.modeGrid <= 0) return;
    // Whole pieces only: a picture of 45 by 30 with a grid of 10 gives 4 columns and 3 rows, so
    // valid indexes run from 0 to 11 and the 5 spare pixels are left out.
    const int cols = image->width() / entry.modeGrid;
    const int rows = image->height() / entry.modeGrid;
    if (cols <= 0 || rows <= 0 || totalIndex < 0 || totalIndex >= cols * rows) return;
    // Pieces are numbered row by row: with 4 columns, index 6 is column 2, row 1, and with a grid
    // of 10 it is cut from x = 20, y = 10.
    const int col = totalIndex % cols, row = totalIndex / cols;
    auto piece = image->copyRect(col * entry.modeGrid, row * entry.modeGrid, entry.modeGrid, entry.modeGrid);

    playSound("clickSound");
    isMapMODE_ = "B";
    SelectedBIGData.reset();
    for (const auto& e : data_.containerBigDataPack)
        if (e.get() == &entry) SelectedBIGData = e;
    if (!SelectedBIGData) SelectedBIGData = std::shared_ptr<BigMapEntry>(std::shared_ptr<BigMapEntry>{}, &entry);
    SelectedBtn = totalIndex;
    // The key this piece is saved under, for example the map name followed by "_2_1".
    SelectedBtnName = entry.uniqueMapName + "_" + std::to_string(col) + "_" + std::to_string(row);
    bigPieceCount_ = cols * rows;
    Map_Title_ = titleOfBig(entry);
    preMode = gameMode = "bPlayScean";
    rw = piece->width();
    rh = piece->height();
    // A true result means the piece is not played: it is recorded at once as a solved one would
    // be, and the list stays on stage. This comes before moveBtn, so the header is not hidden, and
    // after SelectedBtn and bigPieceCount_ are set, which correctStatusBIG needs.
    if (checkPossiblePuzzle(*piece)) {
        correctStatusBIG();
        if (data_.isSelectPackBooelan) FireClearStart();
        gameMode = "blistScean";
        return;
    }
    moveBtn();
    PlayerGrid saved = data_.ForBigfetechPlayArray(SelectedBtnName);
    const bool resumed = !saved.empty();
    picrossMapDataArray = resumed ? DeepCopyUtil::clone(saved) : INITDataPixel(rw, rh);
    // Set before the hook, which reads the picture from mapBmd and does nothing without one.
    mapBmd = piece;
    boardGetDataMapHook(resumed);
    rt_.clock().killTweensOf(BIT_DETAIL_LIST_SCEAN.get());
    BIT_DETAIL_LIST_SCEAN->setX(-1000);
    rt_.clock().killTweensOf(mapPicross.get());
    mapPicross->setAlpha(1);
    mapPicross->setX(0);
}

bool AppRoot::checkPossiblePuzzle(const BitmapData& picture) const
{
    // The tg:: prefix is needed: inside the class the bare name would find this member instead of
    // the free function.
    return tg::checkPossiblePuzzle(picture.width(), picture.height(),
                                   [&](int x, int y) { return picture.getPixel32(x, y); });
}

void AppRoot::redrawMap()
{
    // rw and rh still describe the open puzzle, so the new grid fits the picture in mapBmd.
    picrossMapDataArray = INITDataPixel(rw, rh);
    boardRedrawHook();
}

// ------------------------------------------------------------------ saved boards

void AppRoot::saveD()
{
    if (!SelectedObj) return;
    // Starts from the grid the puzzle was opened with; boardLiveState replaces it when a board is
    // loaded.
    PlayerGrid grid = picrossMapDataArray;
    int lives = 0, hints = 0;
    boardLiveState(grid, lives, hints);
    data_.saveD(SelectedObj->uniqueMapName, grid, lives, hints);
    thumbnailPenselHook(true);
}

void AppRoot::forBigsaveD()
{
    if (SelectedBtnName.empty()) return;
    PlayerGrid grid = picrossMapDataArray;
    int lives = 0, hints = 0;
    boardLiveState(grid, lives, hints);
    data_.forBigsaveD(SelectedBtnName, grid, lives, hints);
    pieceButtonHook(true, false);
}

void AppRoot::ArragneSLOT_ARRAY()
{
    // The pencil mark goes even when no puzzle is selected; only the stored slot needs
    // SelectedObj.
    thumbnailPenselHook(false);
    if (SelectedObj) data_.ArragneSLOT_ARRAY(SelectedObj->uniqueMapName);
}

void AppRoot::ArragneSLOT_BIG_ARRAY()
{
    pieceButtonHook(false, false);
    if (!SelectedBtnName.empty()) data_.ArragneSLOT_BIG_ARRAY(SelectedBtnName);
}

// ------------------------------------------------------------------ finish

void AppRoot::displayFn()
{
    // The lesson's board sends its own event; a stray solve with no puzzle open changes nothing.
    if (isMapMODE_.empty() || howMc) return;
    // Runs before the header text is set, so the label shows the level count as it stands after
    // this solve.
    data_.sharedFlushLevelCount();
    headMC->levelTxt->setText(std::to_string(data_.sharedSetting.levelCount));
    if (isMapMODE_ == "B") {
        ArragneSLOT_BIG_ARRAY();
        correctStatusBIG();
    } else {
        ArragneSLOT_ARRAY();
        correctStatus();
    }
    CompletePercent();
    // The second leaves the solved board in view. menuBackFn checks for this key, so renaming it
    // here alone would let the back key through.
    rt_.clock().delayedCall(1.0, [this] { displayFn2(); }, delayKey("displayFn2"));
}

void AppRoot::displayFn2()
{
    playSound("success");
    fadeBoardThenComplete();
    // The result fades in over 0.7 seconds while the board fades out in 0.3, so the two overlap.
    showResult(mapBmd, Map_Title_);
}

void AppRoot::fadeBoardThenComplete()
{
    TweenSpec spec;
    spec.target = mapPicross.get();
    spec.duration = 0.3;
    spec.from = mapPicross->alpha();
    spec.to = 0;
    DisplayObject* board = mapPicross.get();
    spec.set = [board](double v) { board->setAlpha(v); };
    spec.onComplete = [this] { onCompleteEnd(); };
    // Has to come before the new tween is added, or it would remove that one too.
    rt_.clock().killTweensOf(mapPicross.get());
    rt_.clock().tween(std::move(spec));
}

void AppRoot::onCompleteEnd()
{
    hideBackBtnForResult();
    moveBtnErset();
    mapPicross->setX(kParkX);
    // Alpha returns to full only after the board is parked, so it does not flash back under the
    // result.
    mapPicross->setAlpha(1);
    gameMode = "end";
}

void AppRoot::correctStatus()
{
    if (!SelectedObj) return;
    data_.correctStatus(*SelectedObj);
    thumbnailCompleteHook();
}

void AppRoot::correctStatusBIG()
{
    // A piece index of 0 is valid; only a negative one means that no piece is selected.
    if (!SelectedBIGData || SelectedBtn < 0) return;
    pieceButtonHook(false, true);
    data_.correctStatusBIG(*SelectedBIGData, SelectedBtn, bigPieceCount_);
}

void AppRoot::displayBack()
{
    placeBackMenuOnResult();
    // Both flags are reset for each result, because viewCat below may turn them round: a new
    // hamster sets vewCatFlag and clears okAD, which holds back the advert.
    vewCatFlag = false;
    okAD = true;
    totalCompleteOpen();
    const int level = data_.sharedSetting.levelCount;
    if (const int k = newHamsterForLevel(level); k > 0) viewCat(k);
    if (vewCatFlag) {
        forCollectCount();
        refreshUpdateHook(data_.nowCatNum);
    }
    if (level > ADLIMITCOUNT) {
        isADFREE = true;
        adHide();
    }
    // Only at exactly 150, and only if the review was not visited before, does the prompt take the
    // place of the advert. At 149 or 151 okAD decides.
    if (level == 150) {
        if (data_.sharedSetting.reviewVisited != 0) {
            showPendingInterstitial();
        } else {
            removeOverlay(replayMc);
            replayMc = makeReplay();
            addOnTop(replayMc);
            // Hidden so the result cannot be left behind the prompt; replayErase shows the button
            // again whatever the answer.
            backMenuBtn->setVisible(false);
        }
    } else if (okAD) {
        showPendingInterstitial();
    }
}

void AppRoot::viewCat(int k)
{
    vewCatFlag = true;
    okAD = false;
    removeOverlay(viewcat);
    viewcat = makeCatNew(k);
    addOnTop(viewcat);
}

void AppRoot::eraseNewCat() { removeOverlay(viewcat); }

void AppRoot::replayErase(int accepted)
{
    // Only a yes is recorded; a refusal just closes the prompt.
    if (accepted != 0) data_.replayFlushFn();
    removeOverlay(replayMc);
    backMenuBtn->setVisible(true);
}

void AppRoot::endingMakeFn()
{
    removeOverlay(endClip);
    endClip = makeEndCard();
    addOnTop(endClip);
}

void AppRoot::endingFn()
{
    // The ending movie is not shipped with this build; closing the card
    // returns to the game as the end of the movie would.
    removeOverlay(endClip);
}

// ------------------------------------------------------------------ settings the screens report

void AppRoot::settingAutoCheck(int value) { data_.settingAutoCheck(value); }
void AppRoot::settingAutoFill(int value) { data_.settingAutoFill(value); }
void AppRoot::settingGameMode(int mode) { data_.settingGameMode(mode); }

} // namespace tg
