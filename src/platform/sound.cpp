// Shared parts of the sound service and the headless (recording) backend.
#include "platform/sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/clock.h"

namespace tg {

// The set holds paths alone, so a second failure of the same file stays quiet even when the reason
// differs.
void Sound::warnMissing(const std::filesystem::path& file, const std::string& why) {
    if (!warned_.insert(file.string()).second) return;
    std::cerr << "tumblegrid: sound: cannot play " << file.string() << " (" << why << "); it stays silent\n";
}

double clampVolume(double v) {
    if (!(v > 0.0)) return 0.0; // also NaN
    return std::min(v, 1.0);
}

namespace {

// Built byte by byte, so neither the host's byte order nor the alignment of p matters; the caller
// guarantees four readable bytes.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// Walks the chunks that follow the 12-byte RIFF/WAVE header, which the caller has checked, and
// divides the data size by the byte rate: 352800 bytes at 176400 bytes a second give 2.0 seconds.
std::optional<double> wavSeconds(const std::vector<unsigned char>& b) {
    std::uint32_t byteRate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::string id(reinterpret_cast<const char*>(&b[pos]), 4);
        const std::uint32_t size = le32(&b[pos + 4]);
        pos += 8;
        if (id == "fmt " && size >= 16 && pos + 16 <= b.size()) {
            byteRate = le32(&b[pos + 8]);
        } else if (id == "data") {
            // The format chunk has to come before the data; without its rate there is no length,
            // and the division below would be by zero.
            if (byteRate == 0) return std::nullopt;
            // A data chunk cut short by a damaged file plays only what is there.
            const std::size_t have = std::min<std::size_t>(size, b.size() - pos);
            return double(have) / byteRate;
        }
        // Chunks are padded to an even length that the size field leaves out: a size of 5 moves on
        // 6 bytes.
        pos += size + (size & 1u);
    }
    return std::nullopt;
}

// One MPEG audio frame header: its length in bytes and the samples it holds.
struct MpegFrame {
    std::size_t bytes = 0;
    int samples = 0;
    int rate = 0;
};

std::optional<MpegFrame> mpegFrame(const unsigned char* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return std::nullopt;
    const int version = (h[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3;   // 1: III, 2: II, 3: I
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    const int padding = (h[2] >> 1) & 1;
    // Reserved version, layer and rate values are refused, as are bitrate index 15 and index 0,
    // which names no bitrate to compute a length from. This also keeps the table lookups below in
    // range.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static constexpr std::array<std::array<int, 15>, 5> kbps = {{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG1 I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG1 II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG1 III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG2 I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // MPEG2 II, III
    }};
    static constexpr std::array<int, 3> rates1 = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? (3 - layer) : (layer == 3 ? 3 : 4);
    const int bitrate = kbps[table][bitrateIndex] * 1000;
    // MPEG2 halves the MPEG1 rate and 2.5 quarters it: 44100 becomes 22050 or 11025.
    const int rate = rates1[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    MpegFrame f;
    f.rate = rate;
    if (layer == 3) {
        f.samples = 384;
        f.bytes = std::size_t((12 * bitrate / rate + padding) * 4);
    } else {
        f.samples = (layer == 1 && !mpeg1) ? 576 : 1152;
        // The division must round down to land on the next header: MPEG1 layer III at 128 kbps and
        // 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, or 418 with padding.
        f.bytes = std::size_t(f.samples / 8 * bitrate / rate + padding);
    }
    return f;
}

// Adds up the frames one by one instead of trusting a single bitrate, so files of variable bitrate
// come out right too.
std::optional<double> mp3Seconds(const std::vector<unsigned char>& b) {
    std::size_t pos = 0;
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {
        // The ID3v2 tag size holds 7 bits per byte and leaves out the 10-byte header and the
        // optional footer: bytes 0, 0, 2, 1 mean 257, so the audio is sought from 267, or 277 with
        // a footer.
        const std::size_t size = std::size_t(b[6] & 0x7F) << 21 | std::size_t(b[7] & 0x7F) << 14 |
                                 std::size_t(b[8] & 0x7F) << 7 | std::size_t(b[9] & 0x7F);
        pos = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    }
    double seconds = 0.0;
    int frames = 0;
    while (pos + 4 <= b.size()) {
        auto f = mpegFrame(&b[pos]);
        if (!f || f->bytes < 4) {
            ++pos; // resynchronise on the next frame header
            continue;
        }
        if (pos + f->bytes > b.size()) break; // a cut-off last frame does not play
        seconds += double(f->samples) / f->rate;
        ++frames;
        pos += f->bytes;
    }
    if (frames == 0) return std::nullopt;
    return seconds;
}

} // namespace

std::optional<double> audioFileSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // In large blocks, not a byte at a time: music files are megabytes.
    std::vector<unsigned char> bytes;
    constexpr std::size_t kBlock = 1 << 16;
    do {
        const std::size_t had = bytes.size();
        bytes.resize(had + kBlock);
        in.read(reinterpret_cast<char*>(bytes.data() + had), kBlock);
        // Trims the block to what was read. A short read also ends the loop, so a file of exactly
        // 65536 bytes takes a second, empty pass.
        bytes.resize(had + static_cast<std::size_t>(in.gcount()));
    } while (in);
    // The content decides, not the file's extension; whatever lacks this header is scanned for
    // MPEG frames.
    if (bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") &&
        std::equal(bytes.begin() + 8, bytes.begin() + 12, "WAVE"))
        return wavSeconds(bytes);
    return mp3Seconds(bytes);
}

// ---- headless backend ---------------------------------------------------------

HeadlessSound::HeadlessSound(std::filesystem::path assetsDir, Clock& clock)
    : assets_(std::move(assetsDir)), clock_(clock) {}

HeadlessSound::~HeadlessSound() {
    // The pending call captures this, so it must not outlive the object. An id of 0 means none is
    // pending.
    if (endCall_) clock_.cancel(endCall_);
}

bool HeadlessSound::loadEffect(const std::string& name) {
    const auto file = assets_ / "sound" / (name + ".wav");
    if (!audioFileSeconds(file)) {
        warnMissing(file, std::filesystem::exists(file) ? "not a playable WAV file" : "file not found");
        return false;
    }
    loaded_.insert(name);
    return true;
}

void HeadlessSound::playEffect(const std::string& name, double volume) {
    if (!loaded_.count(name)) return;
    played_.push_back({name, clampVolume(volume)});
}

bool HeadlessSound::playMusic(const std::string& path) {
    // Comes before the file check, so a failed start still ends the previous track, though path_
    // keeps naming it.
    stopMusic();
    const auto file = assets_ / path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        warnMissing(file, "file not found");
        return false;
    }
    path_ = path;
    playing_ = true;
    // With an unreadable length no end is scheduled, and the track counts as playing until
    // stopMusic() or finishMusic().
    if (auto seconds = audioFileSeconds(file)) {
        endCall_ = clock_.delayedCall(*seconds, [this] {
            // Both fields are cleared before the callback because it may start another track,
            // whose new id and playing state would otherwise be overwritten.
            endCall_ = 0;
            playing_ = false;
            deliverMusicEnd();
        });
    }
    return true;
}

void HeadlessSound::stopMusic() {
    if (endCall_) clock_.cancel(endCall_);
    endCall_ = 0;
    playing_ = false;
}

void HeadlessSound::finishMusic() {
    if (!playing_) return;
    // Cancels the scheduled end first, so the callback does not run a second time for this track.
    stopMusic();
    deliverMusicEnd();
}

void HeadlessSound::setMusicVolume(double volume) { volume_ = clampVolume(volume); }

std::vector<EffectPlayed> HeadlessSound::takeEffects() {
    std::vector<EffectPlayed> out;
    out.swap(played_);
    return out;
}

} // namespace tg
