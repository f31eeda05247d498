/*
 * Checks sound at three levels: the sample arithmetic the mixer relies on, the reader that takes a
 * length from audio file headers, and two backends that share one playing interface. The headless
 * backend ends its music when a hand-driven clock passes the file's length, while the SDL one runs
 * on a dummy driver and reports ends through pump(). The audio files are generated in a temporary
 * assets folder, so their lengths are known exactly. Warnings are part of the contract: tests
 * capture stderr around the calls and count its lines.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/clock.h"
#include "platform/sound_mix.h"

namespace fs = std::filesystem;

namespace {

// Appends the low byte first, the order WAV files use: 0x1234 becomes 34 12. Bits above the
// sixteenth are dropped.
void put16(std::string& s, unsigned v) { s += char(v & 0xFF), s += char((v >> 8) & 0xFF); }
// The low half goes first, so all four bytes end up little-endian.
void put32(std::string& s, unsigned v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }

// A 16-bit PCM WAV of silence.
void writeWav(const fs::path& p, double seconds, unsigned rate = 44100, unsigned channels = 2) {
    // Rounds to whole frames, so the real length can miss `seconds` by up to half a frame: 1.25 s
    // at 22050 Hz is 27562.5 and becomes 27563.
    const unsigned frames = unsigned(std::lround(seconds * rate));
    // Two bytes per sample: half a second of 44.1 kHz stereo is 22050 frames, or 88200 bytes.
    const unsigned dataBytes = frames * channels * 2;
    std::string s = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of the
    // data chunk's header make 36, then the samples.
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    // Size of the fmt body: the six fields below take 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put32(s, 16);
    put16(s, 1);
    put16(s, channels);
    put32(s, rate);
    put32(s, rate * channels * 2);
    put16(s, channels * 2);
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    s.append(dataBytes, '\0');
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // caller opens it.
    std::ofstream(p, std::ios::binary) << s;
}

// MPEG frames with valid headers and empty payloads: enough for a length reader.
std::string mpegFrames(int count, unsigned char b1, unsigned char b2, std::size_t frameBytes) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        std::string f(frameBytes, '\0');
        // The sync bits start in the first byte and run into b1, which also holds version and
        // layer; b2 holds the bit rate and sample rate indexes. A reader derives the frame's size
        // from these, so `frameBytes` must agree with them: 144 * 128000 / 44100 gives 417.
        f[0] = char(0xFF), f[1] = char(b1), f[2] = char(b2);
        s += f;
    }
    return s;
}

// An ID3v2.4 tag with `size` bytes of filler after its ten-byte header. The filler has no 0xFF
// byte, so it cannot pass for a frame's start.
std::string id3Tag(unsigned size) {
    std::string s = "ID3";
    s += char(4), s += char(0), s += char(0);
    // The size is stored seven bits to a byte with the top bit clear: 300 becomes 0, 0, 2, 44,
    // since 2 * 128 + 44 = 300. Read as a plain 32-bit number it would give 556.
    for (int shift : {21, 14, 7, 0}) s += char((size >> shift) & 0x7F);
    return s + std::string(size, 'T');
}

// Gives each test its own empty assets folder and removes it afterwards, so files written by one
// test cannot satisfy another's lookup.
class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "tg-sound-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the template must be a writable string, and `tmpl`
        // holds the real folder name only after this call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        assets = tmpl;
    }
    void TearDown() override { fs::remove_all(assets); }
    void writeBytes(const std::string& rel, const std::string& bytes) {
        fs::create_directories((assets / rel).parent_path());
        std::ofstream(assets / rel, std::ios::binary) << bytes;
    }
    // Stands for the number of warnings, as long as each one is a single line ending in a newline.
    static int lines(const std::string& s) { return int(std::count(s.begin(), s.end(), '\n')); }
    fs::path assets;
};

// ---- sample arithmetic ----------------------------------------------------------

TEST(SoundMix, MusicGainIsAppliedFinerThanMixerSteps) {
    // The small gains are the point: SDL_mixer's own volume has 128 steps, so 0.001 would round
    // down to silence there, while here 20000 * 0.001 must still give 20.
    struct Case { float gain; std::int16_t in; std::int16_t out; };
    const Case cases[] = {
        {1.0f, 20000, 20000}, {0.02f, 20000, 400},   {0.001f, 20000, 20},
        {0.013f, -20000, -260}, {0.0f, 32767, 0},    {0.5f, -32768, -16384},
    };
    for (const auto& c : cases) {
        std::int16_t buf[3] = {c.in, c.in, 0};
        tg::soundmix::scale(buf, 2, c.gain);
        EXPECT_EQ(buf[0], c.out) << "gain " << c.gain;
        EXPECT_EQ(buf[1], c.out);
        EXPECT_EQ(buf[2], 0);
    }
}

TEST(SoundMix, EffectsAddAtTheirVolumeAndSaturate) {
    // At half volume the sums are 100 + 500 = 600, then 45000 and -45000, which must stop at the
    // 16-bit limits instead of wrapping round to the other sign.
    std::int16_t dst[4] = {100, 30000, -30000, 7};
    const std::int16_t src[4] = {1000, 30000, -30000, 1000};
    tg::soundmix::addScaled(dst, src, 3, 0.5f);
    EXPECT_EQ(dst[0], 600);
    EXPECT_EQ(dst[1], 32767);
    EXPECT_EQ(dst[2], -32768);
    EXPECT_EQ(dst[3], 7) << "only `count` samples are touched";
}

TEST(SoundVolume, ClampsToTheUnitRange) {
    EXPECT_EQ(tg::clampVolume(0.0137), 0.0137);
    EXPECT_EQ(tg::clampVolume(-1.0), 0.0);
    EXPECT_EQ(tg::clampVolume(2.0), 1.0);
    // NaN fails every comparison, so a plain min and max could let it through; it has to come out
    // as silence.
    EXPECT_EQ(tg::clampVolume(std::nan("")), 0.0);
}

// ---- lengths of audio files -------------------------------------------------------

TEST_F(SoundFiles, AudioFileSecondsReadsWavAndMp3Headers) {
    writeWav(assets / "stereo.wav", 0.5);
    writeWav(assets / "mono.wav", 1.25, 22050, 1);
    // MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417-byte frames of 1152 samples.
    const std::string mp3 = mpegFrames(100, 0xFB, 0x90, 417);
    writeBytes("plain.mp3", mp3);
    // The reader has to step over the tag by its stored size and still find the same 100 frames.
    writeBytes("tagged.mp3", id3Tag(300) + mp3);
    // MPEG-2 layer III, 64 kbit/s, 22.05 kHz: 208-byte frames of 576 samples.
    writeBytes("mpeg2.mp3", mpegFrames(50, 0xF3, 0x80, 208));
    // A last frame cut short does not count.
    writeBytes("cut.mp3", mp3.substr(0, mp3.size() - 10));
    writeBytes("noise.bin", std::string(5000, 'x'));
    // The length is given because the literal contains zero bytes. The RIFF size of 4 covers just
    // "WAVE", so there is no fmt or data chunk to take a length from.
    writeBytes("header-only.wav", std::string("RIFF\x04\0\0\0WAVE", 12));

    struct Case { const char* file; std::optional<double> seconds; };
    const Case cases[] = {
        {"stereo.wav", 0.5},
        {"mono.wav", 1.25},
        {"plain.mp3", 100 * 1152 / 44100.0},
        {"tagged.mp3", 100 * 1152 / 44100.0},
        {"mpeg2.mp3", 50 * 576 / 22050.0},
        {"cut.mp3", 99 * 1152 / 44100.0},
        {"noise.bin", std::nullopt},
        {"header-only.wav", std::nullopt},
        {"missing.mp3", std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = tg::audioFileSeconds(assets / c.file);
        // Stops the test on a mismatch, so *c.seconds below is read only when both sides hold a
        // value.
        ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.file;
        if (got) {
            EXPECT_NEAR(*got, *c.seconds, 1e-4) << c.file; // whole sample frames
        }
    }
}

// ---- headless backend ---------------------------------------------------------------

TEST_F(SoundFiles, HeadlessRecordsEffectsThatLoaded) {
    // The one effect on disk; "hintSound" has no file, so its load must fail.
    writeWav(assets / "sound" / "clickSound.wav", 0.1);
    tg::Clock clock;
    tg::HeadlessSound sound(assets, clock);

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(sound.loadEffect("clickSound"));
    EXPECT_FALSE(sound.loadEffect("hintSound"));
    sound.playEffect("clickSound", 0.5);
    // Playing an effect that failed to load must add neither a record nor a second warning.
    sound.playEffect("hintSound", 0.5);
    sound.playEffect("clickSound", 0.25);
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("hintSound.wav"), std::string::npos) << err;
    EXPECT_EQ(sound.takeEffects(),
              (std::vector<tg::EffectPlayed>{{"clickSound", 0.5}, {"clickSound", 0.25}}));
    EXPECT_TRUE(sound.takeEffects().empty()) << "taking clears the record";
}

TEST_F(SoundFiles, HeadlessMusicEndsAfterItsLengthOnTheClock) {
    writeWav(assets / "sound" / "track.wav", 2.0);
    tg::Clock clock;
    tg::HeadlessSound sound(assets, clock);
    int ends = 0;
    sound.setOnMusicEnd([&] { ++ends; });

    ASSERT_TRUE(sound.playMusic("sound/track.wav"));
    sound.setMusicVolume(0.0137);
    EXPECT_TRUE(sound.musicPlaying());
    EXPECT_EQ(sound.musicVolume(), 0.0137);
    EXPECT_EQ(sound.musicPath(), "sound/track.wav");

    // Stops just short of the 2 s length; the next 0.02 takes the clock to 2.01 and past the end.
    clock.advance(1.99);
    EXPECT_TRUE(sound.musicPlaying());
    EXPECT_EQ(ends, 0);
    clock.advance(0.02);
    EXPECT_FALSE(sound.musicPlaying());
    EXPECT_EQ(ends, 1);
    clock.advance(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sound.musicVolume(), 0.0137) << "the volume outlives the track";
}

TEST_F(SoundFiles, HeadlessRestartAndStopReplaceThePendingEnd) {
    writeWav(assets / "sound" / "track.wav", 2.0);
    tg::Clock clock;
    tg::HeadlessSound sound(assets, clock);
    int ends = 0;
    sound.setOnMusicEnd([&] { ++ends; });

    ASSERT_TRUE(sound.playMusic("sound/track.wav"));
    clock.advance(1.5);
    ASSERT_TRUE(sound.playMusic("sound/track.wav")); // starts over
    // The clock is now at 3.0. The first play would have ended at 2.0, so a leftover end would
    // show here; the second is due at 3.5.
    clock.advance(1.5);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(sound.musicPlaying());
    sound.stopMusic();
    // Goes well past 3.5, when the stopped play would have ended.
    clock.advance(5);
    EXPECT_EQ(ends, 0) << "a stopped track does not report an end";
    EXPECT_FALSE(sound.musicPlaying());
}

TEST_F(SoundFiles, HeadlessMissingMusicWarnsOnceAndStaysSilent) {
    tg::Clock clock;
    tg::HeadlessSound sound(assets, clock);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(sound.playMusic("sound/sweetest-memories.mp3"));
    EXPECT_FALSE(sound.playMusic("sound/sweetest-memories.mp3"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("sweetest-memories.mp3"), std::string::npos);
    EXPECT_FALSE(sound.musicPlaying());
}

// ---- SDL backend (tests run with SDL_AUDIODRIVER=dummy) -------------------------------

class EnvVar {
public:
    // Sets a variable for the object's lifetime. Declared before the sound in each test, it is
    // destroyed after it, so the backend sees the same driver from start to shutdown.
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate the pointer getenv returned. An
        // empty optional means the variable was not set, which the destructor restores by
        // unsetting it.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~EnvVar() { old_ ? (void)setenv(name_, old_->c_str(), 1) : (void)unsetenv(name_); }

private:
    // Kept as a bare pointer, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(SoundFiles, SdlPlaysEffectsAndWarnsOnceForMissingOnes) {
    EnvVar driver("SDL_AUDIODRIVER", "dummy");
    writeWav(assets / "sound" / "clickSound.wav", 0.05);
    ::testing::internal::CaptureStderr();
    {
        // The inner scope destroys the sound before the capture is read, so anything printed at
        // shutdown counts towards the one allowed line.
        auto sound = tg::makeSdlSound(assets);
        EXPECT_TRUE(sound->loadEffect("clickSound"));
        EXPECT_FALSE(sound->loadEffect("xSound"));
        for (int i = 0; i < 20; ++i) sound->playEffect("clickSound", 0.5); // several at once
        sound->playEffect("xSound", 0.5);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("xSound.wav"), std::string::npos) << err;
}

TEST_F(SoundFiles, SdlDeliversTheEndOfTrackOnTheMainThreadFromPump) {
    EnvVar driver("SDL_AUDIODRIVER", "dummy");
    writeWav(assets / "sound" / "track.wav", 30.0, 8000, 1); // far longer than the test
    auto sound = tg::makeSdlSound(assets);
    std::vector<std::thread::id> endThreads;
    sound->setOnMusicEnd([&] { endThreads.push_back(std::this_thread::get_id()); });

    ASSERT_TRUE(sound->playMusic("sound/track.wav"));
    sound->setMusicVolume(0.001);
    EXPECT_TRUE(sound->musicPlaying());
    EXPECT_EQ(sound->musicVolume(), 0.001);

    // Stands in for the mixer's own thread by calling its end-of-music hook from another one. The
    // join makes sure the hook has finished before the checks.
    std::thread audio([] { tg::soundmix::musicFinishedFromMixer(); });
    audio.join();
    EXPECT_TRUE(endThreads.empty()) << "nothing runs on the audio thread";
    // The callback runs inside this call, on the caller's thread, and the end is used up: the
    // second pump() below adds nothing.
    sound->pump();
    ASSERT_EQ(endThreads.size(), 1u);
    EXPECT_EQ(endThreads[0], std::this_thread::get_id());
    EXPECT_FALSE(sound->musicPlaying());
    sound->pump();
    EXPECT_EQ(endThreads.size(), 1u) << "one end, one callback";
}

TEST_F(SoundFiles, SdlStopIsNoEndOfTrack) {
    EnvVar driver("SDL_AUDIODRIVER", "dummy");
    writeWav(assets / "sound" / "track.wav", 30.0, 8000, 1);
    auto sound = tg::makeSdlSound(assets);
    int ends = 0;
    sound->setOnMusicEnd([&] { ++ends; });
    ASSERT_TRUE(sound->playMusic("sound/track.wav"));
    ASSERT_TRUE(sound->playMusic("sound/track.wav")); // a restart stops the first play
    sound->stopMusic();
    // Any end queued by the restart or the stop would be delivered here.
    sound->pump();
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(sound->musicPlaying());
}

TEST_F(SoundFiles, SdlWithoutAnAudioDeviceFallsBackToSilence) {
    EnvVar driver("SDL_AUDIODRIVER", "no-such-driver");
    // Both files exist, so the failures below come from the missing device and not from a missing
    // file.
    writeWav(assets / "sound" / "clickSound.wav", 0.05);
    writeWav(assets / "sound" / "track.wav", 1.0);
    ::testing::internal::CaptureStderr();
    auto sound = tg::makeSdlSound(assets);
    const bool loaded = sound->loadEffect("clickSound");
    sound->playEffect("clickSound", 0.5);
    const bool started = sound->playMusic("sound/track.wav");
    sound->setMusicVolume(0.02);
    sound->pump();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(started);
    EXPECT_FALSE(sound->musicPlaying());
    EXPECT_EQ(sound->musicVolume(), 0.02);
    // One line for the whole run: the failed load, play and music start add no warnings of their
    // own.
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("no audio device"), std::string::npos) << err;
}

} // namespace
