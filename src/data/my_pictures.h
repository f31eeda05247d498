#pragma once
// "My pictures": puzzles made from the player's own pictures, newest first,
// at most kMyPicturesLimit. They live apart from the catalogue's progress,
// under a key of their own in the same store, and each keeps its own saved
// board, so they never share a name or a place with a catalogue puzzle's.
// An entry keeps only the puzzle's cells, a small thumbnail and a date:
// never where the picture came from, nor its file's name. Its number, shown
// as its title, comes from its name, which is never reused.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/json_read.h"
#include "data/saved_board.h"

namespace tg {

class Store;

inline constexpr const char* kMyPicturesKey = "myPictures";
inline constexpr int kMyPicturesLimit = 50;
inline constexpr int kMyPictureThumbSide = 32;

struct MyPicture {
    std::string uniqueMapName;       // "my<serial>": the saved board's name too
    std::string date;                // YYYY-MM-DD, the day it was made
    int size = 0;                    // cells a side: 10, 15 or 20
    std::vector<std::uint32_t> cells;  // ARGB per cell, row-major, 0 where empty
    std::vector<std::uint32_t> thumb;  // kMyPictureThumbSide squared ARGB pixels
    bool complete = false;
    std::optional<SavedBoard> board;  // the half-done board, when one is saved
    bool operator==(const MyPicture&) const = default;
};

using MyPictureList = std::vector<MyPicture>;

nlohmann::json toJson(const MyPicture& p);
nlohmann::json toJson(const MyPictureList& list);
// A stored list, entry by entry: an entry that does not read well is left
// out alone, a saved board that does not is dropped from its entry; each
// with one line through `note`.
MyPictureList myPicturesFromJson(const nlohmann::json& value, const RepairNote& note);

// The entry's number, shown in its title: the serial of its name, or 0 for
// a name that carries none.
int myPictureNumber(const MyPicture& p);

class MyPictures {
public:
    // Reads the stored list (once, at start); nothing is written until it changes.
    void load(Store* store);
    const MyPictureList& list() const { return list_; }
    // -1 when no entry has that name.
    int indexOf(const std::string& name) const;

    // Puts a new entry first under a fresh name and, past the limit, drops
    // the oldest entry other than `keep` (the one open on the board, whose
    // save or solve is still to come); returns the new name.
    std::string add(MyPicture p, const std::string& keep = {});
    void markSolved(const std::string& name);
    void saveBoard(const std::string& name, const SavedBoard& board);
    void forgetBoard(const std::string& name);

private:
    void flush();
    MyPicture* find(const std::string& name);

    Store* store_ = nullptr;
    MyPictureList list_;
};

} // namespace tg
