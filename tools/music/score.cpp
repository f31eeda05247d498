/*
 * Reads a text score into chords and melody, both kept bar by bar, and arranges them as MIDI
 * events on four channels. parseScore stops at the first fault and accepts only scores with equal
 * numbers of chord and melody bars, one or two chords a bar and four beats of melody. arrange
 * checks none of this again: it walks both lists with one index and divides by the chord count, so
 * it needs a score that passed. Its events come out grouped by part and not sorted by tick, which
 * writeMidi takes care of.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tg::music {
namespace {

// Text of blanks only gives an empty string. Removing '\r' lets scores with Windows line ends
// through.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// An empty field in front or in the middle is kept as an empty string, but a separator at the very
// end adds none: "C |" gives one part and "| C" gives two.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, sep)) out.push_back(trim(part));
    return out;
}

// "C", "Bb", "F#" at the front of `s`; returns the pitch class or -1.
int pitchClass(const std::string& s, size_t& used) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.empty() || s[0] < 'A' || s[0] > 'G') return -1;
    int pc = base[s[0] - 'A'];
    used = 1;
    if (s.size() > 1 && (s[1] == 'b' || s[1] == '#')) {
        pc += s[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 before the remainder keeps Cb from going negative: 0 - 1 + 12 = 11. B# wraps the
    // other way, 11 + 1 to 0. The octave shift this hides is put right in parseNote.
    return (pc + 12) % 12;
}

// Accepts a major or minor triad only. "Bbm" gives pitch class 10 with two characters used, and
// the "m" left over makes it minor. On failure out is left alone.
bool parseChord(const std::string& text, Chord& out) {
    size_t used = 0;
    const int pc = pitchClass(text, used);
    if (pc < 0) return false;
    const std::string rest = text.substr(used);
    if (rest != "" && rest != "m") return false;
    out = Chord{pc, rest == "m"};
    return true;
}

// Reads "pitch:beats", such as "F#5:4" or "r:1" for a rest. On failure out is left alone.
bool parseNote(const std::string& text, Note& out) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    const std::string pitch = text.substr(0, colon);
    char* end = nullptr;
    const double beats = std::strtod(text.c_str() + colon + 1, &end);
    // Anything after the number, as in "C4:2x", leaves end short of the terminator. A missing
    // number reads as 0 and fails the second test.
    if (*end != 0 || beats <= 0) return false;
    if (pitch == "r") {
        out = Note{-1, beats};
        return true;
    }
    size_t used = 0;
    const int pc = pitchClass(pitch, used);
    // The pitch must go on after the letter and sign, so "C:4" is refused for want of an octave.
    if (pc < 0 || used >= pitch.size()) return false;
    const std::string oct = pitch.substr(used);
    if (oct.size() != 1 || oct[0] < '0' || oct[0] > '8') return false;
    // Octave numbers follow scientific pitch: C4 is middle C (MIDI 60);
    // a flat on C or sharp on B crosses into the neighbouring octave.
    int midi = 12 * (oct[0] - '0' + 1) + pc;
    // Cb has wrapped to pitch class 11, so Cb4 starts out as 60 + 11 = 71 and drops to 59. The
    // next line does the reverse: B#4 starts as 60 and rises to 72.
    if (pitch[0] == 'C' && used == 2 && pitch[1] == 'b') midi -= 12;  // Cb4 is B3
    if (pitch[0] == 'B' && used == 2 && pitch[1] == '#') midi += 12;
    out = Note{midi, beats};
    return true;
}

}  // namespace

// Clears the score first and fills it while reading, so after a failure it may hold part of the
// file. Chords and melody lines add to what is there, letting a piece spread over several lines,
// while a repeated tempo or strings line replaces the earlier one.
bool parseScore(std::istream& in, Score& score, std::string& error) {
    std::string line;
    int n = 0;
    score = Score{};
    while (std::getline(in, line)) {
        ++n;
        // '#' starts a comment at the line's start or after a space; inside
        // a word it is a sharp (F#4).
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line.resize(i);
                break;
            }
        line = trim(line);
        if (line.empty()) continue;
        const size_t sp = line.find_first_of(" \t");
        const std::string key = line.substr(0, sp);
        const std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
        // Returns false so a fault can be reported and left in one statement. n also counts blank
        // and comment lines, so the number matches the file.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(n) + ": " + why;
            return false;
        };
        if (key == "tempo") {
            // atof gives 0 for text that is no number, and the range check turns that away. The
            // lower limit also keeps the tempo value in arrange within its three bytes.
            score.tempo = std::atof(rest.c_str());
            if (score.tempo < 20 || score.tempo > 300) return fail("tempo must be 20 to 300");
        } else if (key == "strings") {
            std::stringstream ss(rest);
            if (!(ss >> score.stringsFrom >> score.stringsTo) || score.stringsFrom < 1 || score.stringsTo < score.stringsFrom)
                return fail("strings FROM TO, bars counted from 1");
        } else if (key == "chords") {
            for (const std::string& bar : split(rest, '|')) {
                // Empty pieces are skipped and not counted as bars, so a line may begin or end
                // with '|'.
                if (bar.empty()) continue;
                std::vector<Chord> chords;
                for (const std::string& name : split(bar, ',')) {
                    Chord c;
                    if (!parseChord(name, c)) return fail("unknown chord \"" + name + "\"");
                    chords.push_back(c);
                }
                // A bar that is not empty yields at least one name, so one or two chords remain,
                // and arrange never divides by zero.
                if (chords.size() > 2) return fail("at most two chords a bar");
                score.chords.push_back(chords);
            }
        } else if (key == "melody") {
            for (const std::string& bar : split(rest, '|')) {
                if (bar.empty()) continue;
                std::vector<Note> notes;
                double total = 0;
                std::stringstream ss(bar);
                std::string word;
                while (ss >> word) {
                    Note note;
                    if (!parseNote(word, note)) return fail("bad note \"" + word + "\"");
                    notes.push_back(note);
                    total += note.beats;
                }
                // The small tolerance is for fractions such as 0.1, which do not add up exactly in
                // binary.
                if (std::fabs(total - 4) > 1e-9) return fail("a bar must add up to 4 beats");
                score.melody.push_back(notes);
            }
        } else {
            return fail("unknown keyword \"" + key + "\"");
        }
    }
    if (score.chords.empty()) {
        error = "no chords";
        return false;
    }
    // This can only be judged once the whole file is read, so the message names no line.
    if (score.chords.size() != score.melody.size()) {
        error = std::to_string(score.chords.size()) + " bars of chords but " + std::to_string(score.melody.size()) +
                " bars of melody";
        return false;
    }
    return true;
}

std::vector<MidiEvent> arrange(const Score& score, std::uint32_t& endTick) {
    constexpr std::uint8_t kMelody = 0, kPiano = 1, kBass = 2, kStrings = 3;
    // With 480 ticks to a quarter, a bar is 1920 ticks and an eighth 240.
    const std::uint32_t bar = 4 * kTicksPerQuarter, eighth = kTicksPerQuarter / 2;
    std::vector<MidiEvent> ev;
    endTick = std::uint32_t(score.chords.size()) * bar;
    auto note = [&](std::uint8_t ch, int pitch, std::uint32_t at, std::uint32_t len, int vel) {
        // The piano's last eighth starts 240 ticks before the end and asks for 480, so it is cut
        // to 240.
        len = std::min(len, endTick - at);  // ringing notes stop where the piece loops
        ev.push_back({at, {std::uint8_t(0x90 | ch), std::uint8_t(pitch), std::uint8_t(vel)}});
        ev.push_back({at + len, {std::uint8_t(0x80 | ch), std::uint8_t(pitch), 0}});
    };
    // Set-up: tempo, instruments, soft levels and a little room.
    const std::uint32_t usPerQuarter = std::uint32_t(std::lround(60e6 / score.tempo));
    // The tempo is stored as microseconds per quarter in three bytes, high byte first. At 80 beats
    // a minute that is 750000, or 0x0b 0x71 0xb0.
    ev.push_back({0, {0xff, 0x51, 0x03, std::uint8_t(usPerQuarter >> 16), std::uint8_t((usPerQuarter >> 8) & 0xff),
                      std::uint8_t(usPerQuarter & 0xff)}});
    const std::uint8_t programs[] = {10, 0, 0, 49};  // music box, piano, piano, slow strings
    const std::uint8_t volumes[] = {100, 70, 78, 58};
    // These share tick 0 with the first notes. They still come before them, because orderAtTick
    // ranks set-up ahead of note-ons.
    for (std::uint8_t ch = 0; ch < 4; ++ch) {
        ev.push_back({0, {std::uint8_t(0xc0 | ch), programs[ch]}});
        ev.push_back({0, {std::uint8_t(0xb0 | ch), 7, volumes[ch]}});
        ev.push_back({0, {std::uint8_t(0xb0 | ch), 91, 60}});  // reverb send
    }
    for (size_t b = 0; b < score.chords.size(); ++b) {
        const std::uint32_t start = std::uint32_t(b) * bar;
        const auto& chords = score.chords[b];
        // One chord lasts the full 1920 ticks, two get 960 each.
        const std::uint32_t part = bar / std::uint32_t(chords.size());
        for (size_t k = 0; k < chords.size(); ++k) {
            const Chord& c = chords[k];
            const std::uint32_t at = start + std::uint32_t(k) * part;
            // Counts up from 48, the C below middle C. Am, with root 9, gives 57, 60 and 64.
            const int root = 48 + c.root, third = root + (c.minor ? 3 : 4), fifth = root + 7;
            // Bass: the root low, held through its half or whole bar.
            note(kBass, root - 12, at, part - 20, 58);
            // Piano: a rolling arpeggio in eighths.
            const int pattern[] = {root, fifth, root + 12, third + 12, fifth + 12, third + 12, root + 12, fifth};
            // A full bar plays all eight steps and a half bar only the first four. Each note rings
            // for two eighths, so the third at step 3 ends on the tick where step 5 strikes it
            // again, which relies on writeMidi putting note-offs first.
            for (std::uint32_t i = 0; i < part / eighth; ++i)
                note(kPiano, pattern[i % 8], at + i * eighth, eighth * 2, i % 4 == 0 ? 52 : 42);
            const int bar1 = int(b) + 1;
            // The default range, 0 to -1, matches no bar, so a score without a strings line has no
            // pad. For C major the voices are 60, 64 and 79.
            if (bar1 >= score.stringsFrom && bar1 <= score.stringsTo)
                for (int p : {root, third, fifth + 12}) note(kStrings, p + 12, at, part - 10, 44);
        }
        // The melody position restarts at each bar, so rounding in the note lengths cannot build
        // up over the piece.
        std::uint32_t at = start;
        for (const Note& n : score.melody[b]) {
            const std::uint32_t len = std::uint32_t(std::lround(n.beats * kTicksPerQuarter));
            // A rest adds no event but still moves the position on. Ending 10 ticks early leaves a
            // small gap before the next note.
            if (n.midi >= 0) note(kMelody, n.midi + 12, at, len - 10, 78);  // music box sounds an octave up
            at += len;
        }
    }
    return ev;
}

}  // namespace tg::music
