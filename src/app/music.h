#pragma once
// The background music: one track played through, 3 s of silence, played
// again, for the whole run. Its volume only ever fades (never jumps) between
// 0 and 0.02, so switching music off leaves the track running silently.
#include <array>
#include <string>

namespace tg {

class Sound;
class Clock;
struct SharedSetting;

class Music {
public:
    static constexpr double kMaxVolume = 0.02;
    static constexpr double kFadeInSeconds = 3.0;
    static constexpr double kFadeOutSeconds = 0.5;
    static constexpr double kGapSeconds = 3.0;

    // `setting` is read live: bgSound decides whether a fade-in happens.
    Music(Sound& sound, Clock& clock, const SharedSetting& setting);
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Starts the next entry of myBg from silence, then fades in or stays silent.
    void soundStartEvent();
    // End of track: the next play starts kGapSeconds later.
    void audioComplete();
    // Fades up to kMaxVolume over 3 s, when music is switched on.
    void bgSoundOn();
    // Fades down to silence over `duration`.
    void bgSoundOff(double duration = kFadeOutSeconds);
    // Applies soundT to the playing track.
    void updateSoundEvent();

    double soundT() const { return soundT_; }
    int count() const { return count_; }
    bool started() const { return started_; }
    const std::array<std::string, 2>& myBg() const { return myBg_; }

private:
    void fadeTo(double target, double duration);

    Sound& sound_;
    Clock& clock_;
    const SharedSetting& setting_;
    std::array<std::string, 2> myBg_{"sound/sweetest-memories.mp3", "sound/sweetest-memories.mp3"};
    int count_ = 0;
    double soundT_ = 0.0;
    bool started_ = false;
    std::string gapKey_;
};

} // namespace tg
