#pragma once

#include <filesystem>
#include <vector>

namespace tg::sfx {

constexpr int kSampleRate = 44100;

// Writes mono float samples (-1..1) as a 16-bit PCM WAV at kSampleRate.
// Returns false when the file cannot be written.
bool writeWavMono16(const std::filesystem::path& path, const std::vector<float>& samples);

}  // namespace tg::sfx
