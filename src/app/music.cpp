/*
 * Keeps a background track cycling and moves its volume between silence and a quiet maximum. Each
 * start resets the volume, plays the next entry and registers the end callback, which schedules
 * the next start after a pause. soundT_ is the volume shared by starts and fades, and the setting
 * decides only whether it rises, not whether the track plays.
 */
#include "app/music.h"

#include <cstdint>

#include "data/shared_setting.h"
#include "platform/clock.h"
#include "platform/sound.h"

namespace tg {

Music::Music(Sound& sound, Clock& clock, const SharedSetting& setting)
    : sound_(sound), clock_(clock), setting_(setting),
      gapKey_("Music::soundStartEvent@" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))
{
}

Music::~Music()
{
    clock_.killTweensOf(this);
    clock_.cancelDelayedCalls(gapKey_);
    sound_.setOnMusicEnd({});
}

void Music::soundStartEvent()
{
    if (sound_.musicPlaying()) sound_.stopMusic();
    clock_.killTweensOf(this);
    // The step comes before the play, so the first start uses entry 1 and the next entry 0.
    count_ = (count_ + 1) % 2;
    started_ = true;
    soundT_ = 0.0;
    updateSoundEvent();
    sound_.setOnMusicEnd([this] { audioComplete(); });
    sound_.playMusic(myBg_[static_cast<std::size_t>(count_)]);
    if (setting_.bgSound != 0)
        bgSoundOn();
    else
        bgSoundOff();
}

void Music::audioComplete()
{
    // A repeated end signal replaces the pending restart, so only one is waiting.
    clock_.cancelDelayedCalls(gapKey_);
    clock_.delayedCall(kGapSeconds, [this] { soundStartEvent(); }, gapKey_);
}

void Music::bgSoundOn()
{
    if (setting_.bgSound == 0) return;
    fadeTo(kMaxVolume, kFadeInSeconds);
}

void Music::bgSoundOff(double duration) { fadeTo(0.0, duration); }

void Music::updateSoundEvent() { sound_.setMusicVolume(soundT_); }

void Music::fadeTo(double target, double duration)
{
    // The latest switch wins: a running fade is replaced, starting from where it got to.
    clock_.killTweensOf(this);
    if (duration <= 0) {
        soundT_ = target;
        updateSoundEvent();
        return;
    }
    TweenSpec spec;
    spec.target = this;
    spec.duration = duration;
    spec.from = soundT_;
    spec.to = target;
    spec.ease = Ease::Linear;
    spec.set = [this](double v) { soundT_ = v; };
    spec.onUpdate = [this] { updateSoundEvent(); };
    spec.onComplete = [this] { updateSoundEvent(); };
    clock_.tween(std::move(spec));
}

} // namespace tg
