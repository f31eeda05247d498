// tumblegrid-sfx OUTDIR: writes the eight effect sounds of the game as WAVs.
// One family: soft, warm, short; matched in loudness, with faded edges.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "synth.h"
#include "wav_writer.h"

namespace tg::sfx {
namespace {

// Every effect plays at one loudness; no peak passes the ceiling.
constexpr double kLoudDb = -20.0, kCeilingDb = -1.0;
using BQ = Biquad::Kind;

// Note frequency from a MIDI note number.
double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Fill: a small wooden block, struck lightly.
Buffer clickSound() {
    Buffer b = silence(0.12);
    Noise n(101);
    addPartial(b, 0.0, 620, 0.45, 0.020, 0.0006);
    addPartial(b, 0.0, 1240, 1.00, 0.011, 0.0005);
    addPartial(b, 0.0, 2710, 0.40, 0.006, 0.0004);
    addPartial(b, 0.0, 4150, 0.12, 0.003, 0.0003);
    addNoiseBurst(b, n, 0.0, 0.02, 0.5, 0.0004, 0.0025, Biquad(BQ::BandPass, 3200, 1.2));
    finish(b, kLoudDb, kCeilingDb, 0.0005, 0.03);
    return b;
}

// Mark: the same wood, muffled, with a second softer tap for the cross's stroke.
Buffer xSound() {
    Buffer b = silence(0.16);
    Noise n(202);
    for (double at : {0.0, 0.045}) {
        const double a = at == 0.0 ? 1.0 : 0.55;
        addPartial(b, at, 470, 0.9 * a, 0.016, 0.0008, 0.7);
        addPartial(b, at, 1010, 0.35 * a, 0.008, 0.0006);
        addNoiseBurst(b, n, at, 0.02, 0.35 * a, 0.0005, 0.004, Biquad(BQ::LowPass, 1400, 0.7));
    }
    finish(b, kLoudDb, kCeilingDb, 0.0008, 0.035);
    return b;
}

// Solved: a rising bright chime, C major up to the octave.
Buffer success() {
    Buffer b = silence(1.5);
    const int notes[] = {84, 88, 91, 96};
    const double at[] = {0.0, 0.08, 0.16, 0.27};
    for (int i = 0; i < 4; ++i) addBell(b, at[i], note(notes[i]), i == 3 ? 0.9 : 0.6, i == 3 ? 0.45 : 0.25);
    addBell(b, 0.27, note(79), 0.35, 0.5);  // warm body under the top note
    addRoom(b, 0.22, 0.05);
    finish(b, kLoudDb, kCeilingDb, 0.002, 0.25);
    return b;
}

// Out of lives: two soft falling notes, no buzz, just a sigh.
Buffer failSound() {
    Buffer b = silence(1.1);
    const struct { double at; int midi; } steps[] = {{0.0, 67}, {0.22, 63}};
    for (const auto& s : steps) {
        const double f = note(s.midi);
        addPartial(b, s.at, f, 0.8, 0.28, 0.03, 0.93, 5.0, 0.004);
        addPartial(b, s.at, f * 2, 0.18, 0.15, 0.03, 0.93, 5.0, 0.004);
        addPartial(b, s.at, f * 3, 0.05, 0.08, 0.03, 0.93);
    }
    addRoom(b, 0.2, 0.05);
    finish(b, kLoudDb, kCeilingDb, 0.005, 0.3);
    return b;
}

// Hint: a quick upward sparkle of tiny bells over a shimmer.
Buffer hintSound() {
    Buffer b = silence(0.9);
    Noise n(303);
    const int notes[] = {88, 90, 93, 95, 98, 100, 102};  // pentatonic run
    for (int i = 0; i < 7; ++i) addBell(b, 0.045 * i, note(notes[i]), 0.35 + 0.05 * i, 0.13);
    addNoiseBurst(b, n, 0.0, 0.6, 0.12, 0.12, 0.12, Biquad(BQ::BandPass, 7500, 2.0));
    addRoom(b, 0.3, 0.04);
    finish(b, kLoudDb, kCeilingDb, 0.002, 0.2);
    return b;
}

// Fireworks: six soft pops timed with the bursts, each with a crackling tail.
Buffer firesound() {
    Buffer b = silence(2.4);
    Noise n(404);
    for (int k = 0; k < 6; ++k) {
        // In step with the bursts, which start 0.2 s in and follow every 0.2 s.
        const double at = 0.2 + 0.2 * k + 0.03 * n.uniform();
        const double a = 0.7 + 0.3 * n.uniform();
        addPartial(b, at, 120 + 30 * n.uniform(), 0.9 * a, 0.05, 0.002, 0.25);
        addNoiseBurst(b, n, at, 0.4, 0.9 * a, 0.002, 0.06, Biquad(BQ::LowPass, 1800, 0.7));
        for (int c = 0; c < 22; ++c) {
            const double t = at + 0.08 + 0.7 * n.uniform() * n.uniform() + 0.1 * n.uniform();
            const double ca = 0.25 * a * (1.0 - (t - at) / 1.0);
            if (ca > 0) addNoiseBurst(b, n, t, 0.006, ca, 0.0005, 0.0015,
                                       Biquad(BQ::BandPass, 3500 + 3000 * n.uniform(), 1.5));
        }
    }
    addRoom(b, 0.3, 0.06);
    finish(b, kLoudDb, kCeilingDb, 0.002, 0.4);
    return b;
}

// New hamster: a happy music-box jingle ending on a chord.
Buffer newCatSound() {
    Buffer b = silence(1.8);
    const struct { double at; int midi; double amp; double decay; } tune[] = {
        {0.00, 79, 0.5, 0.25}, {0.11, 84, 0.5, 0.25}, {0.22, 88, 0.55, 0.25}, {0.33, 91, 0.55, 0.25},
        {0.50, 88, 0.5, 0.22}, {0.61, 91, 0.55, 0.3},  {0.72, 96, 0.75, 0.7},
    };
    for (const auto& t : tune) addPluck(b, t.at, note(t.midi), t.amp, t.decay);
    addPluck(b, 0.0, note(60), 0.35, 0.4);
    addPluck(b, 0.33, note(67), 0.3, 0.4);
    addPluck(b, 0.72, note(72), 0.4, 0.7);
    addPluck(b, 0.72, note(76), 0.3, 0.7);
    addRoom(b, 0.22, 0.05);
    finish(b, kLoudDb, kCeilingDb, 0.002, 0.3);
    return b;
}

// Burst over a thumbnail: a soft puff of air, pitch falling as it spreads.
Buffer airSound() {
    Buffer b = silence(0.5);
    Noise n(505);
    Biquad band(BQ::BandPass, 2200, 0.9);
    Biquad soft(BQ::LowPass, 5000, 0.7);
    const double attack = 0.035, decay = 0.11;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (i % 32 == 0) band.set(BQ::BandPass, 500 + 1700 * std::exp(-t / 0.12), 0.9);
        const double env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        b[i] = static_cast<float>(env * soft.process(band.process(static_cast<float>(n.bipolar()))));
    }
    finish(b, kLoudDb, kCeilingDb, 0.003, 0.12);
    return b;
}

}  // namespace
}  // namespace tg::sfx

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path outDir = argv[1];
    std::error_code ec;
    fs::create_directories(outDir, ec);
    const std::vector<std::pair<const char*, std::function<tg::sfx::Buffer()>>> sounds = {
        {"clickSound", tg::sfx::clickSound}, {"xSound", tg::sfx::xSound},
        {"success", tg::sfx::success},       {"failSound", tg::sfx::failSound},
        {"hintSound", tg::sfx::hintSound},   {"firesound", tg::sfx::firesound},
        {"newCatSound", tg::sfx::newCatSound}, {"airSound", tg::sfx::airSound},
    };
    for (const auto& [name, make] : sounds) {
        const auto buffer = make();
        const fs::path file = outDir / (std::string(name) + ".wav");
        if (!tg::sfx::writeWavMono16(file, buffer)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%-12s %.2f s  loudness %.1f dB  peak %.1f dBFS\n", name, tg::sfx::durationOf(buffer),
                    tg::sfx::loudnessDb(buffer), 20.0 * std::log10(tg::sfx::peakOf(buffer)));
    }
    return 0;
}
