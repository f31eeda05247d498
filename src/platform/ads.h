#pragma once
// The advert service as the game sees it: a banner that can be shown or
// hidden and interstitials that are shown once each. The desktop build has no
// advert network; it keeps the state so the game's rules can be seen and tested.
#include <string>

namespace tg {

class Ads {
public:
    virtual ~Ads() = default;
    // Starts the service with the two unit identifiers (settings, not built in).
    virtual void start(const std::string& bannerUnit, const std::string& interstitialUnit) = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void showInterstitial() = 0;
    virtual bool started() const = 0;
    virtual bool bannerShowing() const = 0;
    virtual int interstitialsShown() const = 0;
};

// Shows nothing and remembers everything.
class OfflineAds final : public Ads {
public:
    void start(const std::string& bannerUnit, const std::string& interstitialUnit) override {
        started_ = true;
        banner_ = bannerUnit;
        interstitial_ = interstitialUnit;
    }
    void showBanner() override { showing_ = started_; }
    void hideBanner() override { showing_ = false; }
    void showInterstitial() override {
        if (started_) ++shown_;
    }
    bool started() const override { return started_; }
    bool bannerShowing() const override { return showing_; }
    int interstitialsShown() const override { return shown_; }
    const std::string& bannerUnit() const { return banner_; }
    const std::string& interstitialUnit() const { return interstitial_; }

private:
    bool started_ = false;
    bool showing_ = false;
    int shown_ = 0;
    std::string banner_, interstitial_;
};

} // namespace tg
