// tumblegrid-score: turns the text score of the background music into a
// Standard MIDI File, arranged for music box, piano and strings.
//   tumblegrid-score SCORE.score OUT.mid
#include "score.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tumblegrid-score SCORE.score OUT.mid\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "tumblegrid-score: cannot read %s\n", argv[1]);
        return 1;
    }
    tg::music::Score score;
    std::string error;
    if (!tg::music::parseScore(in, score, error)) {
        std::fprintf(stderr, "tumblegrid-score: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::uint32_t end = 0;
    auto events = tg::music::arrange(score, end);
    // The last note ends the piece; a short release lets it die away
    // naturally instead of stopping dead, with no long silence before the loop.
    end += 2 * tg::music::kTicksPerQuarter;
    if (!tg::music::writeMidi(argv[2], std::move(events), end)) {
        std::fprintf(stderr, "tumblegrid-score: cannot write %s\n", argv[2]);
        return 1;
    }
    const double seconds = end / double(tg::music::kTicksPerQuarter) * 60.0 / score.tempo;
    std::printf("tumblegrid-score: %zu bars, %.1f s\n", score.chords.size(), seconds);
    return 0;
}
