/*
 * Builds the settings from environment variables; a variable set to an empty string counts as
 * unset, so the store identifier then takes its default and the advert units stay empty.
 */
#include "app/app_settings.h"

#include <cstdlib>

namespace tg {

namespace {
std::string env(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string(fallback);
}
} // namespace

AppSettings AppSettings::fromEnvironment()
{
    AppSettings s;
    s.storeIdentifier = env("TUMBLEGRID_STORE_ID", kDefaultStoreIdentifier);
    s.bannerUnit = env("TUMBLEGRID_AD_BANNER_UNIT", "");
    s.interstitialUnit = env("TUMBLEGRID_AD_INTERSTITIAL_UNIT", "");
    return s;
}

} // namespace tg
