/*
 * Sorts timed events, turns their absolute ticks into the gaps a MIDI track stores, and writes
 * them as a single-track file. orderAtTick settles the order at equal ticks and putVarLen encodes
 * each gap. The track is built in memory first because its length must be written ahead of its
 * data.
 */
#include "midi_writer.h"

#include <algorithm>
#include <fstream>

namespace tg::music {
namespace {

// Writes seven bits per byte, highest group first, with the top bit set on all but the last. The
// groups are collected low end first and then pushed in reverse: 480 becomes 0x83 0x60. Five bytes
// are enough for 32 bits.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7f;
    while (v >>= 7) buf[n++] = static_cast<std::uint8_t>(0x80 | (v & 0x7f));
    while (n) out.push_back(buf[--n]);
}

// Note-offs (and note-ons at velocity 0) sort before everything else at a tick.
int orderAtTick(const MidiEvent& e) {
    // Dropping the low four bits removes the channel, so notes on different channels rank alike.
    const std::uint8_t kind = e.bytes[0] & 0xf0;
    if (kind == 0x80 || (kind == 0x90 && e.bytes.size() > 2 && e.bytes[2] == 0)) return 0;
    if (kind == 0x90) return 2;
    return 1;  // program, controllers and meta set up before the notes sound
}

}  // namespace

bool writeMidi(const std::filesystem::path& path, std::vector<MidiEvent> events, std::uint32_t endTick) {
    // The stable sort keeps events of equal rank in the order the caller added them.
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        return orderAtTick(a) < orderAtTick(b);
    });
    std::vector<std::uint8_t> track;
    std::uint32_t now = 0;
    for (const MidiEvent& e : events) {
        putVarLen(track, e.tick - now);
        now = e.tick;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    // An endTick before the last event gives a gap of 0, since the unsigned subtraction would
    // wrap.
    putVarLen(track, endTick > now ? endTick - now : 0);
    track.insert(track.end(), {0xff, 0x2f, 0x00});

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    // MIDI files store numbers high byte first, so the bytes are split by hand, whatever the
    // machine's own order.
    auto put32 = [&](std::uint32_t v) {
        const char b[4] = {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
        out.write(b, 4);
    };
    auto put16 = [&](std::uint16_t v) {
        const char b[2] = {char(v >> 8), char(v & 0xff)};
        out.write(b, 2);
    };
    out.write("MThd", 4);
    put32(6);
    put16(0);
    put16(1);
    put16(kTicksPerQuarter);
    out.write("MTrk", 4);
    put32(static_cast<std::uint32_t>(track.size()));
    out.write(reinterpret_cast<const char*>(track.data()), static_cast<std::streamsize>(track.size()));
    return static_cast<bool>(out);
}

}  // namespace tg::music
