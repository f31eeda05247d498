#pragma once
// The advert rules: a banner and interstitials until the level passes
// ADLIMITCOUNT, at most one interstitial every five minutes, never one over a
// new-hamster notice, and an occasional notice at start that adverts go away
// at level 1000. The unit identifiers are settings (AppSettings), never built in.
#include "app/app_settings.h"
#include "app/scheduled_calls.h"
#include "platform/clock.h"

namespace tg {

class Shell;

class AdvertRules {
public:
    static constexpr int kADLIMITCOUNT = 1000;
    static constexpr double kInterstitialPause = 300.0; // seconds between interstitials

    explicit AdvertRules(Shell& shell);

    // At start: advert-free above the limit; else, one start in ten, toast 19.
    void totalADOpen();
    // Starts the advert service (the banner waits hidden until adShow).
    void setAD();
    void showSmartBanner() { bannerRequested = true; }
    void adShow();
    void adHide();
    // The advert client holds an interstitial ready whenever it is started.
    void preloadInterstitialAd() {}
    // An interstitial, unless advert-free, too soon after the last, or unstarted.
    void showPendingInterstitial();
    void timerADListener() { isADCan = true; }
    // A result reached `level`: past the limit the adverts go for good.
    void afterLevel(int level);

    int ADLIMITCOUNT = kADLIMITCOUNT;
    bool isADFREE = false;
    bool isADCan = true;   // the pause since the last interstitial is over
    bool okAD = false;     // this result may show an interstitial
    bool vewCatFlag = false; // this result brings a new hamster
    Timer myADTimer;
    bool adSupported = true;
    AppSettings settings = AppSettings::fromEnvironment();
    bool bannerRequested = false;

private:
    Shell& shell_;
    ScheduledCalls calls_;
};

} // namespace tg
