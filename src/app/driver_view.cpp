// The driver's view of the root: one JSON object of the state tests look at.
#include "app/app_root.h"

#include "board/map_picross.h"
#include "screens/big_sheet.h"
#include "screens/header_strip.h"
#include "screens/loading_cover.h"
#include "screens/main_screen.h"
#include "screens/mode_screen.h"
#include "screens/settings_panel.h"
#include "ui/widgets.h"
#include "platform/ads.h"
#include "platform/clip.h"
#include "platform/runtime.h"
#include "platform/sound.h"

namespace tg {

namespace {

// Position and visibility are reported apart, because a screen parked off the stage can still be
// flagged visible.
nlohmann::json screenJson(const DisplayPtr& s)
{
    if (!s) return nullptr;
    return {{"x", s->x()}, {"y", s->y()}, {"visible", s->visible()}};
}

nlohmann::json overlayJson(const DisplayPtr& o)
{
    if (!o) return nullptr;
    // A closed overlay gives null, a Clip its current frame and any other overlay 1, so a test can
    // tell which page of a clip is open.
    if (const auto* clip = dynamic_cast<const Clip*>(o.get())) return clip->currentFrame();
    return 1;
}

} // namespace

nlohmann::json AppRoot::dump()
{
    nlohmann::json j;
    j["gameMode"] = gameMode();
    j["language"] = languageMode(gLanguageMode_);
    j["levelCount"] = data_.sharedSetting.levelCount;
    j["nowCatNum"] = data_.nowCatNum;
    j["sharedSetting"] = toJson(data_.sharedSetting);
    j["screens"] = {
        {"mainScean", screenJson(mainScean)},
        {"select_SCEAN", screenJson(select_SCEAN)},
        {"SMALL_LIST_SCEAN", screenJson(SMALL_LIST_SCEAN)},
        {"Detail_LIST_SCEAN", screenJson(Detail_LIST_SCEAN)},
        {"BIT_DETAIL_LIST_SCEAN", screenJson(BIT_DETAIL_LIST_SCEAN)},
        {"mapPicross", screenJson(mapPicross)},
        {"ResultMc", screenJson(ResultMc)},
        {"SetMc", screenJson(SetMc)},
        {"headMC", screenJson(headMC)},
        {"backBtn", screenJson(backBtn)},
        {"backMenuBtn", screenJson(backMenuBtn)},
        {"swfLoadMc", screenJson(swfLoadMc)},
        {"swfbg", screenJson(swfbg)},
    };
    // Each layer gets a key even when nothing is open on it, so a test reads null rather than
    // missing a name.
    nlohmann::json shown = nlohmann::json::object();
    for (int i = 0; i < kOverlayCount; ++i) {
        const auto layer = static_cast<Layer>(i);
        shown[std::string(layerName(layer))] = overlayJson(nav_.overlay(layer));
    }
    j["overlays"] = shown;
    if (toasts_ && toasts_->isToast)
        j["toast"] = {{"index", toasts_->toastIndex >= 0 ? nlohmann::json(toasts_->toastIndex) : nlohmann::json(nullptr)}, {"text", toasts_->commentMcTip->text()}, {"y", toasts_->toastY}};
    else
        j["toast"] = nullptr;
    // Only the headless sound can list the effects played. Any other gives null, which differs
    // from an empty array: null means not recorded, empty means none played.
    if (auto* hs = dynamic_cast<HeadlessSound*>(&rt_.sound())) {
        nlohmann::json sounds = nlohmann::json::array();
        for (const EffectPlayed& e : hs->takeEffects()) sounds.push_back({{"name", e.name}, {"volume", e.volume}});
        j["sounds"] = sounds;
    } else {
        j["sounds"] = nullptr;
    }
    j["music"] = {{"playing", rt_.sound().musicPlaying()}, {"volume", rt_.sound().musicVolume()}};
    j["ads"] = {{"banner", rt_.ads().bannerShowing()}, {"interstitials", rt_.ads().interstitialsShown()}};
    // Null unless a board is loaded and on stage.
    j["board"] = boardDump();
    if (sheet_->shown())
        j["bigSheet"] = {{"page", sheet_->page}, {"solved", sheet_->solvedOnPage()}};
    else
        j["bigSheet"] = nullptr;
    // Must be assigned before the store section, which adds "stored" to this same object; a later
    // assignment would wipe it out.
    j["myPictures"] = pictures_->dumpJson();
    j["credits"] = settings_->creditsJson();
    if (const std::string_view movie = movies_.playing(); !movie.empty())
        j["movie"] = movie;
    else
        j["movie"] = nullptr;
    if (Store* onDisk = data_.store()) {
        nlohmann::json store = nlohmann::json::object();
        // Read back from the disk rather than from memory, so a test sees what was really written.
        const auto disk = onDisk->readBackFromDisk();
        for (const char* key : {"sharedSetting", "containerDataPack", "containerBigDataPack", "SLOT_ARRAY",
                                "SLOT_BIG_ARRAY"}) {
            const auto it = disk.find(key);
            // A key not yet written appears as null, so the five names are present whenever there
            // is a store.
            store[key] = it == disk.end() ? nlohmann::json(nullptr) : it->second;
        }
        j["store"] = store;
        const auto mine = disk.find(kMyPicturesKey);
        j["myPictures"]["stored"] = mine == disk.end() ? nlohmann::json(nullptr) : mine->second;
    } else {
        j["store"] = nullptr;
    }
    return j;
}

nlohmann::json AppRoot::boardDump()
{
    // A board parked away from x = 0 is reported as null even if its puzzle is still loaded.
    if (board_->loaded() && mapPicross->x() == 0) return board_->dumpJson();
    return nullptr;
}

std::optional<Point> AppRoot::boardCellCentre(int col, int row)
{
    // Gives no point for a board that is off the stage, so a driver cannot aim at cells that are
    // not in view.
    if (board_->loaded() && mapPicross->x() == 0) return board_->cellCentre(col, row);
    return std::nullopt;
}

} // namespace tg
