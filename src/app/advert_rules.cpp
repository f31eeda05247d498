/*
 * Decides when banners and interstitials appear. isADFREE, set once the level passes ADLIMITCOUNT,
 * holds back both kinds. adShow does nothing until bannerRequested is set, which setAD does
 * through showSmartBanner. showPendingInterstitial clears isADCan and starts myADTimer, whose tick
 * sets it again.
 */
#include "app/advert_rules.h"

#include "data/game_data.h"
#include "game/shell.h"
#include "platform/ads.h"
#include "platform/runtime.h"

namespace tg {

AdvertRules::AdvertRules(Shell& shell)
    : myADTimer(shell.runtime().clock(), kInterstitialPause, 1), shell_(shell),
      calls_(shell.runtime().clock(), "AdvertRules")
{
    myADTimer.onTick = [this] { timerADListener(); };
}

void AdvertRules::totalADOpen()
{
    if (shell_.data().sharedSetting.levelCount > ADLIMITCOUNT) isADFREE = true;
    if (shell_.runtime().random() < 0.1 && !isADFREE) shell_.toast(19);
}

void AdvertRules::setAD()
{
    if (!adSupported) return;
    Ads& ads = shell_.runtime().ads();
    ads.start(settings.bannerUnit, settings.interstitialUnit);
    if (!isADFREE) showSmartBanner();
    ads.hideBanner();
    calls_.after(1.0, "preloadInterstitialAd", [this] { preloadInterstitialAd(); });
}

void AdvertRules::adShow()
{
    if (adSupported && bannerRequested && !isADFREE) shell_.runtime().ads().showBanner();
}

void AdvertRules::adHide()
{
    if (adSupported) shell_.runtime().ads().hideBanner();
}

void AdvertRules::showPendingInterstitial()
{
    if (isADFREE || !adSupported) return;
    if (!isADCan) return;
    Ads& ads = shell_.runtime().ads();
    if (!ads.started()) return;
    ads.showInterstitial();
    // Reached only when the service has started, so a refused request doesn't use up the pause.
    isADCan = false;
    myADTimer.reset();
    myADTimer.start();
}

void AdvertRules::afterLevel(int level)
{
    // With the default limit, level 1000 still carries adverts and 1001 ends them.
    if (level <= ADLIMITCOUNT) return;
    isADFREE = true;
    adHide();
}

} // namespace tg
