// The blind four-choice test of whether a puzzle reads as its title: which
// titles each item offers, and the scoring of reviewers' answers against
// the key. No drawing here; main.cpp draws the sheets.
#pragma once

#include <iosfwd>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace tg::quiz {

struct Entry {
    std::string category;
    int size = 0;
    std::string title;  // the title the reviewer reads (English)
};

struct Item {
    size_t entry = 0;                  // index into the entries
    std::vector<std::string> choices;  // four different titles, shuffled
    int answer = 0;                    // index of the entry's own title
};

// One item per entry. The wrong choices come from the same category and
// size; a group too small for three borrows from the same size elsewhere.
// No title is offered twice in one item, even where two puzzles share it.
std::vector<Item> makeItems(const std::vector<Entry>& entries, std::mt19937& rng);

struct Score {
    std::map<int, int> asked, passed;     // per size, summed over the reviewers
    std::map<std::string, int> misses;    // item -> reviewers who missed it
    std::map<std::string, std::string> about;  // item -> the key's own note on it
};

// The key has one line an item: "Q001<TAB>B<TAB>size<TAB>..." ('#' starts a
// comment). An answers file has lines "Q001 B"; an item left out counts as
// a miss, letters in either case.
Score score(std::istream& key, const std::vector<std::istream*>& answers);

}  // namespace tg::quiz
