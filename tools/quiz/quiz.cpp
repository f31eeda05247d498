/*
 * Builds multiple-choice items from a list of titled entries, and scores answer files against a
 * key. Making an item first groups the entries by category and size and by size alone, then draws
 * wrong titles from the near group before the wider one, with all randomness coming from the
 * caller's generator. Scoring reads the whole key into a map, then checks one answers stream after
 * another against it, adding to totals shared by all reviewers.
 */
#include "quiz.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <istream>
#include <set>
#include <sstream>

namespace tg::quiz {

std::vector<Item> makeItems(const std::vector<Entry>& entries, std::mt19937& rng) {
    // n must not be zero; drawFrom asks only while its pool has entries.
    auto pick = [&](size_t n) { return size_t(rng() % n); };
    std::map<std::pair<std::string, int>, std::vector<size_t>> groups;
    std::map<int, std::vector<size_t>> bySize;
    for (size_t i = 0; i < entries.size(); ++i) {
        groups[{entries[i].category, entries[i].size}].push_back(i);
        bySize[entries[i].size].push_back(i);
    }
    std::vector<Item> items;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        Item it{i, {e.title}, 0};
        std::set<std::string> offered{e.title};
        // Draws from the pool until three wrong titles are offered; a title
        // already on the item is passed over.
        auto drawFrom = [&](std::vector<size_t> pool) {
            while (it.choices.size() < 4 && !pool.empty()) {
                const size_t k = pick(pool.size());
                const std::string& t = entries[pool[k]].title;
                if (offered.insert(t).second) it.choices.push_back(t);
                // The drawn index leaves the pool whether or not its title was taken, so the loop
                // ends even when all the titles left are duplicates.
                pool.erase(pool.begin() + long(k));
            }
        };
        std::vector<size_t> same, elsewhere;
        for (size_t o : groups[{e.category, e.size}])
            if (o != i) same.push_back(o);
        for (size_t o : bySize[e.size])
            if (entries[o].category != e.category) elsewhere.push_back(o);
        drawFrom(same);
        drawFrom(elsewhere);
        std::shuffle(it.choices.begin(), it.choices.end(), rng);
        // The own title was put in first and offered holds no title twice, so the search finds
        // exactly one place.
        it.answer = int(std::find(it.choices.begin(), it.choices.end(), e.title) - it.choices.begin());
        items.push_back(std::move(it));
    }
    return items;
}

Score score(std::istream& key, const std::vector<std::istream*>& answers) {
    struct Line {
        char answer;
        int size;
    };
    std::map<std::string, Line> keyed;
    Score s;
    std::string line;
    while (std::getline(key, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream ss(line);
        std::string id, ans, size, rest;
        std::getline(ss, id, '\t');
        std::getline(ss, ans, '\t');
        std::getline(ss, size, '\t');
        std::getline(ss, rest);
        // A repeated id replaces the earlier line. An empty answer field becomes '?', and a size
        // that is not a number reads as 0.
        keyed[id] = {ans.empty() ? '?' : char(std::toupper(static_cast<unsigned char>(ans[0]))), std::atoi(size.c_str())};
        s.about[id] = rest;
    }
    for (std::istream* a : answers) {
        std::map<std::string, char> given;
        while (std::getline(*a, line)) {
            std::stringstream ss(line);
            std::string id, letter;
            if (ss >> id >> letter) given[id] = char(std::toupper(static_cast<unsigned char>(letter[0])));
        }
        for (const auto& [id, k] : keyed) {
            // Counted per reviewer: two items of size 10 and two reviewers give asked[10] = 4.
            ++s.asked[k.size];
            auto it = given.find(id);
            if (it != given.end() && it->second == k.answer) ++s.passed[k.size];
            else ++s.misses[id];
        }
    }
    return s;
}

}  // namespace tg::quiz
