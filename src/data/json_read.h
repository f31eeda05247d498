#pragma once
// Small checked readers for stored JSON values. A stored value is repaired,
// never rejected whole: what reads well is kept, and each part that does not
// falls back to its default with one line through a RepairNote.
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tg {

// Receives one line per value that fell back to its default.
using RepairNote = std::function<void(const std::string&)>;

// An integer that fits an int (a whole-valued float counts too), else nullopt.
inline std::optional<int> readInt(const nlohmann::json& v)
{
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (v.is_number_unsigned() && v.get<unsigned long long>() >
                                          static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return std::nullopt;
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

// How a bad value looks in a repair line: its JSON, cut short.
inline std::string shownValue(const nlohmann::json& v)
{
    if (v.is_discarded()) return "(not JSON)";
    std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// A stored list of named records. `readOne(rec, where, name)` reads one
// record whose name is a text and returns nullopt when the record is to be
// left out (it notes why itself). A value that is not a list, or a record
// without a name, is noted here; a nameless record keeps its place as
// `placeholder` so the positions of the others stay as stored.
template <class T, class ReadOne>
std::vector<T> readNamedRecords(const nlohmann::json& value, const std::string& key, const std::string& fallback,
                                const RepairNote& note, ReadOne readOne, std::optional<T> placeholder = std::nullopt)
{
    std::vector<T> out;
    if (!value.is_array()) {
        note(key + " " + shownValue(value) + " is not a list; " + fallback);
        return out;
    }
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& rec = value[i];
        const std::string where = key + "[" + std::to_string(i) + "]";
        const auto name = rec.is_object() ? rec.find("uniqueMapName") : rec.end();
        if (!rec.is_object() || name == rec.end() || !name->is_string()) {
            note(where + " " + shownValue(rec) + " has no name; it is left out");
            if (placeholder) out.push_back(*placeholder);
            continue;
        }
        std::string n = name->template get<std::string>();
        std::optional<T> one = readOne(rec, where + " (\"" + n + "\")", std::move(n));
        if (one) out.push_back(std::move(*one));
    }
    return out;
}

} // namespace tg
