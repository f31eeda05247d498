#pragma once

#include <cstdint>
#include <vector>

// Small building blocks for the effect sounds: a seeded noise source, RBJ
// biquad filters, damped sine partials, envelopes and a light room reverb.
// Everything is deterministic so regenerating the sounds gives the same bytes.
namespace tg::sfx {

using Buffer = std::vector<float>;

Buffer silence(double seconds);
double durationOf(const Buffer& b);

// xorshift64*: fixed, portable sequence (the standard distributions are not).
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
    double uniform();          // [0, 1)
    double bipolar() { return uniform() * 2.0 - 1.0; }

private:
    std::uint64_t state_;
};

class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double freq, double q) { set(kind, freq, q); }
    void set(Kind kind, double freq, double q);
    float process(float x);

private:
    Kind kind_ = Kind::LowPass;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds a sine partial starting at `start` seconds: amplitude decays with time
// constant `decay` after an `attack`-long rise; `glide` multiplies the
// frequency per second (1 = steady).
void addPartial(Buffer& b, double start, double freq, double amp, double decay,
                double attack = 0.002, double glide = 1.0, double vibratoHz = 0.0,
                double vibratoDepth = 0.0);

// A bell-like note: fundamental plus softer, faster-dying inharmonic partials.
void addBell(Buffer& b, double start, double freq, double amp, double decay);

// A plucked music-box style note: harmonic partials, quick attack.
void addPluck(Buffer& b, double start, double freq, double amp, double decay);

// Filtered noise burst with an attack/decay envelope.
void addNoiseBurst(Buffer& b, Noise& noise, double start, double length, double amp,
                   double attack, double decay, Biquad filter);

// Schroeder-style room: a wet mix of combs and allpasses, kept short.
void addRoom(Buffer& b, double wet, double roomSeconds);

// Fades the ends (linear fade-in, raised-cosine fade-out) so playback starts
// and stops on zero, then scales to `loudDb` of gated loudness (dB of full
// scale), or less where a peak would pass `ceilingDb`.
void finish(Buffer& b, double loudDb, double ceilingDb, double fadeIn, double fadeOut);

// Gated RMS loudness in dB of full scale: the mean power of the 20 ms blocks
// within 30 dB of the loudest, so the eight effects can be matched by ear.
double loudnessDb(const Buffer& b);

double peakOf(const Buffer& b);

}  // namespace tg::sfx
