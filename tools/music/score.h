#pragma once

#include <istream>
#include <string>
#include <vector>

#include "midi_writer.h"

namespace tg::music {

struct Note {
    int midi;      // -1 for a rest
    double beats;
};

struct Chord {
    int root;      // pitch class, 0 = C
    bool minor;
};

struct Score {
    double tempo = 80;
    int stringsFrom = 0, stringsTo = -1;           // 1-based bars, inclusive
    std::vector<std::vector<Chord>> chords;         // per bar: one or two chords
    std::vector<std::vector<Note>> melody;          // per bar
};

// Reads the text score; on a fault returns false with a message naming the line.
bool parseScore(std::istream& in, Score& score, std::string& error);

// Arranges the score: music-box melody, piano arpeggios and bass, a string
// pad in the marked bars. Returns the events and the tick where the file ends.
std::vector<MidiEvent> arrange(const Score& score, std::uint32_t& endTick);

}  // namespace tg::music
