#pragma once
// Sample arithmetic of the SDL sound backend, kept apart so it can be tested
// without an audio device. The device runs signed 16-bit stereo.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tg::soundmix {

inline std::int16_t clampSample(float v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
}

// Scales the music already in the buffer by a float gain; SDL_mixer's own
// music volume has only 128 steps, far too coarse for a top volume of 0.02.
inline void scale(std::int16_t* samples, std::size_t count, float gain) {
    if (gain == 1.0f) return;
    for (std::size_t i = 0; i < count; ++i) samples[i] = clampSample(samples[i] * gain);
}

// Adds `count` samples of an effect at `gain`, saturating instead of wrapping.
inline void addScaled(std::int16_t* dst, const std::int16_t* src, std::size_t count, float gain) {
    for (std::size_t i = 0; i < count; ++i) dst[i] = clampSample(dst[i] + src[i] * gain);
}

// SDL_mixer's end-of-track hook, as the audio thread calls it. Tests call it
// from a thread of their own to check the hand-over to the main thread.
void musicFinishedFromMixer();

} // namespace tg::soundmix
