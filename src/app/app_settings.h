#pragma once
// Settings of the build that belong to accounts outside the game: the store
// identifier of the review link and the two advert units. They are read from
// the environment so no account value is built into the program; without one
// the offline advert client runs with an empty unit and shows nothing.
#include <string>

namespace tg {

struct AppSettings {
    std::string storeIdentifier;     // TUMBLEGRID_STORE_ID
    std::string bannerUnit;          // TUMBLEGRID_AD_BANNER_UNIT
    std::string interstitialUnit;    // TUMBLEGRID_AD_INTERSTITIAL_UNIT

    static AppSettings fromEnvironment();
};

inline constexpr const char* kDefaultStoreIdentifier = "town.tumblegrid.picross";

} // namespace tg
