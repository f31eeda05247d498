#pragma once
// Effect sounds played once at a volume, and one streamed music track with a
// live volume and an end-of-track callback. Two backends: SDL_mixer for the
// window, and a headless one that records what was asked for tests and the
// driver's dump. A missing file costs one stderr line and plays silence.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tg {

class Clock;

class Sound {
public:
    virtual ~Sound() = default;

    // Loads the effect "sound/<name>.wav" under the assets directory. False (and
    // one stderr line) when it is missing or unreadable; playing it is then silent.
    virtual bool loadEffect(const std::string& name) = 0;
    // Plays a loaded effect once at `volume` (0..1). Several effects may sound at once.
    virtual void playEffect(const std::string& name, double volume) = 0;

    // Starts the track at `path` (relative to the assets directory) and plays it
    // once through, replacing any track that plays. The music volume is kept.
    // False (one stderr line per path) when the file cannot be played.
    virtual bool playMusic(const std::string& path) = 0;
    // Stops the track; no end-of-track callback follows.
    virtual void stopMusic() = 0;
    virtual bool musicPlaying() const = 0;
    // Live gain of the music, 0..1, applied exactly (not in coarse mixer steps).
    virtual void setMusicVolume(double volume) = 0;
    virtual double musicVolume() const = 0;

    // Runs on the main thread once the track has played to its end.
    void setOnMusicEnd(std::function<void()> fn) { onMusicEnd_ = std::move(fn); }
    // Delivers a pending end-of-track; the frame loop calls it after every wake-up.
    virtual void pump() {}

protected:
    void deliverMusicEnd() {
        if (onMusicEnd_) onMusicEnd_();
    }
    // Warns once per file; the game goes on in silence.
    void warnMissing(const std::filesystem::path& file, const std::string& why);

private:
    std::function<void()> onMusicEnd_;
    std::set<std::string> warned_;
};

// Plays through SDL_mixer. Without an audio device (or with SDL_AUDIODRIVER
// naming none that works) it says so once on stderr and stays silent. The
// end-of-track notice arrives on the audio thread; it is kept until pump()
// and also pushes an SDL event, so a loop waiting for events wakes up for it.
std::unique_ptr<Sound> makeSdlSound(const std::filesystem::path& assetsDir);

struct EffectPlayed {
    std::string name;
    double volume = 0.0;
    bool operator==(const EffectPlayed&) const = default;
};

// Records instead of playing. The track ends after its real length on the
// given clock (read from the WAV or MP3 headers), so `wait` in the driver
// reaches the end of the music as a player would.
class HeadlessSound final : public Sound {
public:
    HeadlessSound(std::filesystem::path assetsDir, Clock& clock);
    ~HeadlessSound() override;

    bool loadEffect(const std::string& name) override;
    void playEffect(const std::string& name, double volume) override;
    bool playMusic(const std::string& path) override;
    void stopMusic() override;
    bool musicPlaying() const override { return playing_; }
    void setMusicVolume(double volume) override;
    double musicVolume() const override { return volume_; }

    // Effects played since the last call, oldest first; clears the record.
    std::vector<EffectPlayed> takeEffects();
    // The path of the track last started ("" before any).
    const std::string& musicPath() const { return path_; }
    // Ends the track now, as reaching its end would (for tracks of unknown length).
    void finishMusic();

private:
    std::filesystem::path assets_;
    Clock& clock_;
    std::set<std::string> loaded_;
    std::vector<EffectPlayed> played_;
    std::string path_;
    bool playing_ = false;
    double volume_ = 0.0;
    std::uint64_t endCall_ = 0;
};

// Playing time of a WAV (PCM) or MP3 file in seconds, from its headers;
// nullopt for other or damaged files.
std::optional<double> audioFileSeconds(const std::filesystem::path& file);

// Clamps a volume to 0..1 (NaN counts as 0).
double clampVolume(double v);

} // namespace tg
