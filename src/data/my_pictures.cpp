/*
 * Keeps the player's own pictures in memory and mirrors them to one key of the store. On load, the
 * stored JSON is checked entry by entry, with cells read from hex rows and the thumbnail from
 * base64, and duplicates and surplus entries are dropped. Each later change edits the list and
 * then writes the whole list back through flush. load has to come first, because without a store
 * changes stay in memory only. The writers and readers here are pairs, so a change of format on
 * one side needs the same change on the other.
 */
#include "data/my_pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/store.h"

namespace tg {

namespace {

// Six characters, the same width as a hex colour, so a row can be cut at fixed steps; a dash is no
// hex digit, so it can't be taken for a colour.
constexpr const char* kEmptyCell = "------";
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits them as four 6-bit letters, with '=' for each missing
// byte. The single byte 0xFF gives n = 0xFF0000, the indices 63 and 48, and so "/w==".
std::string base64(const std::vector<unsigned char>& bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const unsigned n = unsigned(bytes[i]) << 16 | (i + 1 < bytes.size() ? unsigned(bytes[i + 1]) << 8 : 0u) |
                           (i + 2 < bytes.size() ? unsigned(bytes[i + 2]) : 0u);
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

// Strict inverse of base64: nullopt for a length that is not a multiple of four, a foreign
// character or misplaced padding. Empty text gives an empty vector, so callers must check the
// length themselves.
std::optional<std::vector<unsigned char>> unbase64(const std::string& text)
{
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        unsigned n = 0;
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + std::size_t(k)];
            const char* at = c == '=' ? nullptr : std::strchr(kBase64, c);
            // '=' counts as padding only in the last two places of the last group, and nothing but
            // '=' may follow it. The '\0' test is needed because strchr also finds the terminator
            // of kBase64, which would pass as index 64.
            if (c == '=' && i + 4 == text.size() && k >= 2) ++pad;
            else if (!at || c == '\0' || pad) return std::nullopt;
            n = n << 6 | unsigned(at ? at - kBase64 : 0);
        }
        // Each cast keeps the low eight bits. Two pads leave one byte and one pad leaves two:
        // "/w==" gives n = 0xFF0000 and only 0xFF is stored.
        out.push_back(static_cast<unsigned char>(n >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(n >> 8));
        if (pad < 1) out.push_back(static_cast<unsigned char>(n));
    }
    return out;
}

// Needs size * size cells. A cell with zero alpha is written as empty, any other as its colour
// without alpha: 0xff1a2b3c becomes "1a2b3c".
nlohmann::json cellRows(const MyPicture& p)
{
    nlohmann::json rows = nlohmann::json::array();
    for (int y = 0; y < p.size; ++y) {
        std::string row;
        for (int x = 0; x < p.size; ++x) {
            const std::uint32_t c = p.cells[std::size_t(y * p.size + x)];
            char hex[8];
            std::snprintf(hex, sizeof hex, "%06x", unsigned(c & 0xffffff));
            row += c >> 24 ? hex : kEmptyCell;
        }
        rows.push_back(row);
    }
    return rows;
}

// Reads what cellRows writes: exactly `size` rows of size * 6 characters. One bad row or cell
// fails the whole picture, since a puzzle with a guessed cell would be a different puzzle.
std::optional<std::vector<std::uint32_t>> cellsFromRows(const nlohmann::json& rows, int size)
{
    if (!rows.is_array() || int(rows.size()) != size) return std::nullopt;
    std::vector<std::uint32_t> cells;
    for (const auto& row : rows) {
        if (!row.is_string()) return std::nullopt;
        const std::string& text = row.get_ref<const std::string&>();
        if (text.size() != std::size_t(size) * 6) return std::nullopt;
        for (int x = 0; x < size; ++x) {
            const std::string cell = text.substr(std::size_t(x) * 6, 6);
            if (cell == kEmptyCell) {
                cells.push_back(0);
                continue;
            }
            // Checked before stoul, which would throw on text with no digits and accept signs,
            // spaces or a "0x" prefix. Capitals are refused too, as cellRows writes lower case.
            if (cell.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
            // Alpha is not stored, so every coloured cell comes back fully opaque.
            cells.push_back(0xff000000u | std::uint32_t(std::stoul(cell, nullptr, 16)));
        }
    }
    return cells;
}

// Each pixel goes out as red, green, blue, alpha: 0x80112233 becomes the bytes 11 22 33 80.
// thumbFromText relies on this order.
std::string thumbText(const std::vector<std::uint32_t>& px)
{
    std::vector<unsigned char> bytes;
    for (std::uint32_t p : px)
        for (int shift : {16, 8, 0, 24}) bytes.push_back(static_cast<unsigned char>(p >> shift));
    return base64(bytes);
}

std::optional<std::vector<std::uint32_t>> thumbFromText(const nlohmann::json& v)
{
    if (!v.is_string()) return std::nullopt;
    const auto bytes = unbase64(v.get<std::string>());
    const std::size_t n = std::size_t(kMyPictureThumbSide) * kMyPictureThumbSide;
    // Exactly 32 * 32 * 4 = 4096 bytes, which keeps the pointer steps below within the buffer.
    if (!bytes || bytes->size() != n * 4) return std::nullopt;
    std::vector<std::uint32_t> px(n);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* b = bytes->data() + i * 4;
        px[i] = std::uint32_t(b[3]) << 24 | std::uint32_t(b[0]) << 16 | std::uint32_t(b[1]) << 8 | b[2];
    }
    return px;
}

// A board the picture's puzzle can take: its size, and only the board's cell codes.
bool fitsBoard(const PlayerGrid& grid, int size)
{
    if (int(grid.size()) != size) return false;
    for (const auto& row : grid) {
        if (int(row.size()) != size) return false;
        for (const auto& cell : row)
            if (cell != "N" && cell != "S" && cell != "C" && cell != "F") return false;
    }
    return true;
}

// The number after "my", or 0 when the name has another form. At most nine digits pass, so the
// value fits an int and stoi can't throw.
int serialOf(const std::string& name)
{
    if (name.rfind("my", 0) != 0 || name.size() < 3 || name.size() > 11) return 0;
    if (name.find_first_not_of("0123456789", 2) != std::string::npos) return 0;
    return std::stoi(name.substr(2));
}

// Size, cells and thumbnail are required, and a fault in one drops the picture. Date, solved flag
// and board are optional and fall back alone. Size is read first because the cells and the board
// are measured against it.
std::optional<MyPicture> readOne(const nlohmann::json& rec, const std::string& where, std::string name,
                                 const RepairNote& note)
{
    MyPicture p;
    p.uniqueMapName = std::move(name);
    const auto leftOut = [&](const std::string& why) -> std::optional<MyPicture> {
        note(where + ": " + why + "; that picture is left out");
        return std::nullopt;
    };
    const auto size = rec.contains("size") ? readInt(rec["size"]) : std::nullopt;
    if (!size || (*size != 10 && *size != 15 && *size != 20)) return leftOut("size is not 10, 15 or 20");
    p.size = *size;
    auto cells = rec.contains("cells") ? cellsFromRows(rec["cells"], p.size) : std::nullopt;
    if (!cells) return leftOut("cells are not " + std::to_string(p.size) + " rows of colours");
    p.cells = std::move(*cells);
    auto thumb = rec.contains("thumb") ? thumbFromText(rec["thumb"]) : std::nullopt;
    if (!thumb) return leftOut("thumb is not a picture");
    p.thumb = std::move(*thumb);
    // A date shows as stored when it is one: digits and dashes.
    const auto date = rec.find("date");
    if (date != rec.end() && date->is_string() && date->get_ref<const std::string&>().size() <= 10 &&
        date->get_ref<const std::string&>().find_first_not_of("0123456789-") == std::string::npos)
        p.date = date->get<std::string>();
    const auto complete = rec.find("complete");
    // A missing or non-boolean flag reads as unsolved, without a note.
    p.complete = complete != rec.end() && complete->is_boolean() && complete->get<bool>();
    if (const auto b = rec.find("board"); b != rec.end() && !b->is_null()) {
        // Wrapped in a one-element list so the reader for saved boards can be reused; if it keeps
        // nothing, the picture stays without a board.
        SlotList one = slotListFromJson(nlohmann::json::array({*b}), where + ".board", note);
        if (one.empty()) return p;
        if (one[0].uniqueMapName != p.uniqueMapName)
            note(where + ".board is named for another picture; it is left out");
        else if (!fitsBoard(one[0].dataArray, p.size))
            note(where + ".board is not " + std::to_string(p.size) + " rows of cell codes; it is left out");
        else
            p.board = std::move(one[0]);
    }
    return p;
}

} // namespace

// A picture without a saved board gets an explicit null, which readOne takes as no board and
// doesn't report.
nlohmann::json toJson(const MyPicture& p)
{
    return {
        {"uniqueMapName", p.uniqueMapName},
        {"date", p.date},
        {"size", p.size},
        {"cells", cellRows(p)},
        {"thumb", thumbText(p.thumb)},
        {"complete", p.complete},
        {"board", p.board ? toJson(*p.board) : nlohmann::json(nullptr)},
    };
}

nlohmann::json toJson(const MyPictureList& list)
{
    nlohmann::json out = nlohmann::json::array();
    for (const auto& p : list) out.push_back(toJson(p));
    return out;
}

MyPictureList myPicturesFromJson(const nlohmann::json& value, const RepairNote& note)
{
    MyPictureList list = readNamedRecords<MyPicture>(
        value, kMyPicturesKey, "no picture of the player's is kept", note,
        [&](const nlohmann::json& rec, const std::string& where, std::string name) {
            return readOne(rec, where, std::move(name), note);
        });
    // One entry per name (the first, the newer), and never more than the limit.
    std::vector<std::string> seen;
    // Entries are tested from front to back, so `seen` already holds a name when its second, older
    // entry comes up.
    std::erase_if(list, [&](const MyPicture& p) {
        if (std::find(seen.begin(), seen.end(), p.uniqueMapName) == seen.end()) {
            seen.push_back(p.uniqueMapName);
            return false;
        }
        note(std::string(kMyPicturesKey) + ": a second picture named \"" + p.uniqueMapName + "\" is left out");
        return true;
    });
    // The list is newest first, so cutting the tail drops the oldest entries.
    if (list.size() > std::size_t(kMyPicturesLimit)) list.resize(std::size_t(kMyPicturesLimit));
    return list;
}

int myPictureNumber(const MyPicture& p) { return serialOf(p.uniqueMapName); }

void MyPictures::load(Store* store)
{
    // Set before reading because the repair callback below reports through store_. The list is
    // cleared first, so a null store or an absent key leaves it empty.
    store_ = store;
    list_.clear();
    if (!store_) return;
    const auto stored = store_->get(kMyPicturesKey);
    if (!stored) return;
    list_ = myPicturesFromJson(*stored, [this](const std::string& line) { store_->reportRepair(line); });
    // Older entries kept a title made from the picture's file name: it goes
    // from the disk now rather than at the next change.
    bool named = false;
    // Looks at the raw stored value, since the parsed list no longer has titles. toJson writes
    // none, so one flush removes them.
    if (stored->is_array())
        for (const auto& rec : *stored) named = named || (rec.is_object() && rec.contains("title"));
    if (named) flush();
}

int MyPictures::indexOf(const std::string& name) const
{
    for (std::size_t i = 0; i < list_.size(); ++i)
        if (list_[i].uniqueMapName == name) return int(i);
    return -1;
}

// The pointer leads into list_ and is valid only until entries are added or removed.
MyPicture* MyPictures::find(const std::string& name)
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &list_[std::size_t(i)];
}

// The new serial is one above the highest in the list: with "my7" and "my3" it is "my8". Any name
// already in `p` is replaced, and its board is renamed to match.
std::string MyPictures::add(MyPicture p, const std::string& keep)
{
    int serial = 0;
    for (const auto& e : list_) serial = std::max(serial, serialOf(e.uniqueMapName));
    p.uniqueMapName = "my" + std::to_string(serial + 1);
    if (p.board) p.board->uniqueMapName = p.uniqueMapName;
    const std::string name = p.uniqueMapName;
    // Index 0 is now the newest, and the trim below stops before it. With 51 entries it erases
    // index 50, or 49 when 50 is `keep`.
    list_.insert(list_.begin(), std::move(p));
    // Oldest first; the newest (just added) always stays.
    for (std::size_t i = list_.size(); list_.size() > std::size_t(kMyPicturesLimit) && i-- > 1;)
        if (list_[i].uniqueMapName != keep) list_.erase(list_.begin() + std::ptrdiff_t(i));
    flush();
    return name;
}

// A solved picture drops its half-done board. An unknown name changes and writes nothing.
void MyPictures::markSolved(const std::string& name)
{
    if (MyPicture* p = find(name)) {
        p->complete = true;
        p->board.reset();
        flush();
    }
}

void MyPictures::saveBoard(const std::string& name, const SavedBoard& board)
{
    if (MyPicture* p = find(name)) {
        p->board = board;
        // The board takes the picture's name whatever it was called, because readOne drops a board
        // whose name differs.
        p->board->uniqueMapName = name;
        flush();
    }
}

void MyPictures::forgetBoard(const std::string& name)
{
    MyPicture* p = find(name);
    // Returns early when there is no board to drop, which spares a write of the whole list.
    if (!p || !p->board) return;
    p->board.reset();
    flush();
}

void MyPictures::flush()
{
    if (!store_) return;
    store_->set(kMyPicturesKey, toJson(list_));
    // With the other keys a turn changed, as one transaction at its end.
    store_->flush();
}

} // namespace tg
