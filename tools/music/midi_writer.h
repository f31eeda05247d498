#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tg::music {

constexpr int kTicksPerQuarter = 480;

struct MidiEvent {
    std::uint32_t tick;
    std::vector<std::uint8_t> bytes;  // status + data, or FF type len data for meta
};

// Writes a format-0 Standard MIDI File. Events are ordered by tick; at equal
// ticks note-offs go first so a repeated note is not cut short.
bool writeMidi(const std::filesystem::path& path, std::vector<MidiEvent> events,
               std::uint32_t endTick);

}  // namespace tg::music
