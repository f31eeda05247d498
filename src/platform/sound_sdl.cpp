// SDL_mixer backend. SDL_mixer loads and converts the effect WAVs and decodes
// the streamed music; the post-mix hook then applies the music's float gain and
// mixes the effects itself, so the music alone is scaled, finer than 128 steps.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <iostream>
#include <map>
#include <mutex>

#include "platform/sound.h"
#include "platform/sound_mix.h"

namespace tg {
namespace {

struct ChunkFree {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct MusicFree {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};

class SdlSound;
// SDL_mixer's finished hook takes no user data; one mixer exists per process.
std::atomic<SdlSound*> gActive{nullptr};

class SdlSound final : public Sound {
public:
    explicit SdlSound(std::filesystem::path assetsDir) : assets_(std::move(assetsDir)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            noDevice(SDL_GetError());
            return;
        }
        audioInit_ = true;
        // Exactly signed 16-bit stereo: the post-mix arithmetic relies on it.
        if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            noDevice(Mix_GetError());
            return;
        }
        SdlSound* none = nullptr;
        if (!gActive.compare_exchange_strong(none, this)) {
            Mix_CloseAudio();
            noDevice("the audio device is already in use by this game");
            return;
        }
        Mix_Init(MIX_INIT_MP3);
        Mix_AllocateChannels(0); // effects are mixed in postMix, not on mixer channels
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        wakeEvent_ = SDL_RegisterEvents(1);
        Mix_HookMusicFinished(&SdlSound::musicFinished);
        Mix_SetPostMix(&SdlSound::postMix, this);
        open_ = true;
    }

    ~SdlSound() override {
        if (open_) {
            Mix_HookMusicFinished(nullptr);
            Mix_SetPostMix(nullptr, nullptr); // waits for a running callback
            halting_ = true;
            Mix_HaltMusic();
            music_.reset();
            Mix_CloseAudio();
            voices_.clear();
            effects_.clear();
            Mix_Quit();
            gActive = nullptr;
        }
        if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadEffect(const std::string& name) override {
        if (!open_) return false;
        const auto file = assets_ / "sound" / (name + ".wav");
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        if (!c) {
            warnMissing(file, Mix_GetError());
            return false;
        }
        std::lock_guard lock(voicesMutex_); // the audio thread may be reading a replaced chunk
        auto& slot = effects_[name];
        if (slot) std::erase_if(voices_, [&](const Voice& v) { return v.chunk == slot.get(); });
        slot.reset(c);
        return true;
    }

    void playEffect(const std::string& name, double volume) override {
        auto it = effects_.find(name);
        if (it == effects_.end()) return;
        std::lock_guard lock(voicesMutex_);
        voices_.push_back({it->second.get(), 0, static_cast<float>(clampVolume(volume))});
    }

    bool playMusic(const std::string& path) override {
        stopMusic();
        if (!open_) return false;
        const auto file = assets_ / path;
        std::unique_ptr<Mix_Music, MusicFree> m(Mix_LoadMUS(file.c_str()));
        if (!m) {
            warnMissing(file, Mix_GetError());
            return false;
        }
        if (Mix_PlayMusic(m.get(), 1) != 0) {
            warnMissing(file, Mix_GetError());
            return false;
        }
        music_ = std::move(m);
        playing_ = true;
        return true;
    }

    void stopMusic() override {
        if (open_ && music_) {
            halting_ = true; // Mix_HaltMusic calls the finished hook; this is no end of track
            Mix_HaltMusic();
            halting_ = false;
            music_.reset();
        }
        ended_ = false; // an end that raced with the stop is dropped: the stop wins
        playing_ = false;
    }

    bool musicPlaying() const override { return playing_; }

    void setMusicVolume(double volume) override {
        volume_ = clampVolume(volume);
        gain_ = static_cast<float>(volume_);
    }
    double musicVolume() const override { return volume_; }

    void pump() override {
        if (!ended_.exchange(false)) return;
        playing_ = false;
        music_.reset();
        deliverMusicEnd();
    }

    // Audio thread (or inside Mix_HaltMusic on the main thread).
    static void musicFinished() {
        SdlSound* self = gActive.load();
        if (!self || self->halting_) return;
        self->ended_ = true;
        if (self->wakeEvent_ != static_cast<Uint32>(-1)) {
            SDL_Event e{};
            e.type = self->wakeEvent_;
            SDL_PushEvent(&e);
        }
    }

private:
    struct Voice {
        const Mix_Chunk* chunk;
        std::size_t pos; // in samples
        float gain;
    };

    // Audio thread: the buffer holds the decoded music only (no mixer channels).
    static void postMix(void* self, Uint8* stream, int len) {
        static_cast<SdlSound*>(self)->mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(len) / 2);
    }

    void mix(std::int16_t* out, std::size_t count) {
        soundmix::scale(out, count, gain_.load());
        std::lock_guard lock(voicesMutex_);
        for (auto& v : voices_) {
            const std::size_t total = v.chunk->alen / 2;
            const std::size_t n = std::min(count, total - v.pos);
            soundmix::addScaled(out, reinterpret_cast<const std::int16_t*>(v.chunk->abuf) + v.pos, n, v.gain);
            v.pos += n;
        }
        std::erase_if(voices_, [](const Voice& v) { return v.pos >= v.chunk->alen / 2; });
    }

    void noDevice(const std::string& why) {
        std::cerr << "tumblegrid: sound: no audio device (" << why << "); the game plays in silence\n";
    }

    std::filesystem::path assets_;
    bool audioInit_ = false;
    bool open_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> effects_;
    std::unique_ptr<Mix_Music, MusicFree> music_;
    std::mutex voicesMutex_;
    std::vector<Voice> voices_;
    std::atomic<float> gain_{0.0f};
    double volume_ = 0.0;
    std::atomic<bool> halting_{false};
    std::atomic<bool> ended_{false};
    bool playing_ = false;
    Uint32 wakeEvent_ = static_cast<Uint32>(-1);
};

} // namespace

namespace soundmix {
void musicFinishedFromMixer() { SdlSound::musicFinished(); }
} // namespace soundmix

std::unique_ptr<Sound> makeSdlSound(const std::filesystem::path& assetsDir) {
    return std::make_unique<SdlSound>(assetsDir);
}

} // namespace tg
