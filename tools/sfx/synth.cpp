/*
 * Builds mono sounds in a float buffer whose length is fixed when it is created: partials and
 * noise bursts are added onto what it already holds, and whatever would run past its end is cut.
 * The room effect works on the whole mix, so it belongs after the sources and before the finishing
 * step, which fades the ends and then sets the level. Times come in seconds and become sample
 * indexes at kSampleRate. The noise source and the filters carry state from sample to sample, so
 * the order of calls shapes the result.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav_writer.h"

namespace tg::sfx {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Negative times count as zero and fractions of a sample are dropped: 0.5 s is index 22050.
std::size_t indexAt(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate);
}

}  // namespace

Buffer silence(double seconds) { return Buffer(indexAt(seconds), 0.0f); }

double durationOf(const Buffer& b) { return static_cast<double>(b.size()) / kSampleRate; }

double Noise::uniform() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 0x2545f4914f6cdd1dull;
    // The shift keeps the top 53 bits, which a double holds exactly; dividing by 2 to the 53rd
    // keeps the result below 1.
    return static_cast<double>(r >> 11) * (1.0 / 9007199254740992.0);
}

// Changes the coefficients only. The stored past samples stay, so a filter can be retuned in the
// middle of a sound, as airSound does every 32 samples. q must not be zero.
void Biquad::set(Kind kind, double freq, double q) {
    kind_ = kind;
    const double w = kTwoPi * freq / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (kind_) {
        case Kind::LowPass:
            b0_ = (1 - c) / 2; b1_ = 1 - c; b2_ = (1 - c) / 2;
            break;
        case Kind::HighPass:
            b0_ = (1 + c) / 2; b1_ = -(1 + c); b2_ = (1 + c) / 2;
            break;
        case Kind::BandPass:
            b0_ = alpha; b1_ = 0; b2_ = -alpha;
            break;
    }
    // Dividing by a0 here saves process() from doing it for each sample.
    b0_ /= a0; b1_ /= a0; b2_ /= a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older sample must be shifted before the newer one is overwritten.
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return static_cast<float>(y);
}

void addPartial(Buffer& b, double start, double freq, double amp, double decay, double attack,
                double glide, double vibratoHz, double vibratoDepth) {
    // Render until the partial has decayed by ~80 dB or the buffer ends.
    const double length = attack + decay * 9.2;
    const std::size_t from = indexAt(start);
    const std::size_t to = std::min(b.size(), indexAt(start + length));
    // The phase is summed step by step instead of computed from f * t, so a changing frequency
    // bends the pitch without jumps in the wave.
    double phase = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i - from) / kSampleRate;
        // With a zero attack the first branch is not taken, so nothing is divided by zero.
        const double env = (t < attack ? t / attack : std::exp(-(t - attack) / decay));
        const double vib = vibratoDepth > 0 ? 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t) : 1.0;
        const double f = freq * std::pow(glide, t) * vib;
        phase += kTwoPi * f / kSampleRate;
        b[i] += static_cast<float>(amp * env * std::sin(phase));
    }
}

void addBell(Buffer& b, double start, double freq, double amp, double decay) {
    addPartial(b, start, freq, amp, decay, 0.003);
    addPartial(b, start, freq * 2.0, amp * 0.30, decay * 0.55, 0.002);
    addPartial(b, start, freq * 2.76, amp * 0.16, decay * 0.35, 0.001);
    addPartial(b, start, freq * 5.40, amp * 0.06, decay * 0.18, 0.001);
}

void addPluck(Buffer& b, double start, double freq, double amp, double decay) {
    addPartial(b, start, freq, amp, decay, 0.004);
    addPartial(b, start, freq * 2.0, amp * 0.35, decay * 0.5, 0.003);
    addPartial(b, start, freq * 3.0, amp * 0.12, decay * 0.3, 0.002);
    addPartial(b, start, freq * 4.02, amp * 0.05, decay * 0.2, 0.002);
}

// The filter is a copy, so a burst does not disturb the caller's filter; the noise is a reference,
// so the next burst continues the sequence instead of repeating it.
void addNoiseBurst(Buffer& b, Noise& noise, double start, double length, double amp, double attack,
                   double decay, Biquad filter) {
    const std::size_t from = indexAt(start);
    const std::size_t to = std::min(b.size(), indexAt(start + length));
    for (std::size_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i - from) / kSampleRate;
        const double env = (t < attack ? t / attack : std::exp(-(t - attack) / decay));
        b[i] += static_cast<float>(amp * env * filter.process(static_cast<float>(noise.bipolar())));
    }
}

void addRoom(Buffer& b, double wet, double roomSeconds) {
    // Comb delays in samples (mutually prime-ish) scaled to a small room.
    const double scale = roomSeconds / 0.05;
    const int combs[4] = {1116, 1188, 1277, 1356};
    const int allpasses[2] = {225, 556};
    Buffer out(b.size(), 0.0f);
    for (int c : combs) {
        // At roomSeconds 0.05 the first comb is 1116 * 0.5 + 1 = 559 samples, about 12.7 ms. The
        // added 1 keeps the line from being empty, which pos % d relies on.
        const auto d = static_cast<std::size_t>(c * scale * 0.5) + 1;
        std::vector<float> line(d, 0.0f);
        std::size_t pos = 0;
        float damp = 0.0f;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const float y = line[pos];
            damp = y * 0.6f + damp * 0.4f;  // gentle high damping
            // The feedback factor is below 1, so the echoes die away.
            line[pos] = b[i] + damp * 0.72f;
            pos = (pos + 1) % d;
            out[i] += y * 0.25f;
        }
    }
    for (int a : allpasses) {
        const auto d = static_cast<std::size_t>(a) + 1;
        std::vector<float> line(d, 0.0f);
        std::size_t pos = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float buf = line[pos];
            const float y = -out[i] + buf;
            line[pos] = out[i] + buf * 0.5f;
            pos = (pos + 1) % d;
            out[i] = y;
        }
    }
    // The buffer does not grow: echoes past its end are lost, so the caller's silence() has to
    // leave time for the tail.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(b[i] * (1.0 - wet) + out[i] * wet);
}

double peakOf(const Buffer& b) {
    double p = 0.0;
    for (float s : b) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

double loudnessDb(const Buffer& b) {
    // Mean power of the 20 ms blocks within 30 dB of the loudest one, so a
    // long quiet tail does not make a sound seem softer than it plays.
    const std::size_t block = indexAt(0.02);
    std::vector<double> power;
    for (std::size_t at = 0; at < b.size(); at += block) {
        double sum = 0;
        const std::size_t end = std::min(b.size(), at + block);
        for (std::size_t i = at; i < end; ++i) sum += double(b[i]) * double(b[i]);
        // The last block may be short, so it is averaged over its own length.
        power.push_back(sum / double(end - at));
    }
    if (power.empty()) return -200.0;
    const double loudest = *std::max_element(power.begin(), power.end());
    if (loudest <= 0) return -200.0;
    double sum = 0;
    int n = 0;
    // A power ratio of 1e-3 is 30 dB. The loudest block passes its own test, so n is at least 1
    // below.
    for (double p : power)
        if (p >= loudest * 1e-3) sum += p, ++n;
    return 10.0 * std::log10(sum / n);
}

void finish(Buffer& b, double loudDb, double ceilingDb, double fadeIn, double fadeOut) {
    const std::size_t in = std::min(b.size(), indexAt(fadeIn));
    for (std::size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
    const std::size_t out = std::min(b.size(), indexAt(fadeOut));
    for (std::size_t k = 0; k < out; ++k) {
        // At the last sample x is 1 and the cosine -1, so the factor reaches zero there.
        const double x = static_cast<double>(k + 1) / static_cast<double>(out);  // 1/out .. 1
        b[b.size() - out + k] *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
    }
    // Level last, so the fades cannot change the result: to the loudness
    // asked for, unless that would push a peak past the ceiling.
    const double peak = peakOf(b);
    if (peak > 0.0) {
        // A sound measured at -26 dB and wanted at -20 gets a gain of about 2; with a peak of 0.8
        // and a ceiling of -1 dB, toCeiling is about 1.11 and wins.
        const double toLoudness = std::pow(10.0, (loudDb - loudnessDb(b)) / 20.0);
        const double toCeiling = std::pow(10.0, ceilingDb / 20.0) / peak;
        const double gain = std::min(toLoudness, toCeiling);
        for (float& s : b) s = static_cast<float>(s * gain);
    }
}

}  // namespace tg::sfx
