#pragma once
// Small checked readers for stored JSON values.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tg {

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

// A stored list of named records: reads each record with `readOne(rec, where,
// name)`, which fills one T or sets `error` and returns nullopt. The first
// fault ends the read: a value of the wrong shape is handled as a whole.
template <class T, class ReadOne>
std::optional<std::vector<T>> readNamedRecords(const nlohmann::json& value, const std::string& key,
                                               std::string& error, ReadOne readOne)
{
    if (!value.is_array()) {
        error = key + " is not a list";
        return std::nullopt;
    }
    std::vector<T> out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& rec = value[i];
        const std::string where = key + "[" + std::to_string(i) + "]";
        if (!rec.is_object()) {
            error = where + " is not a record";
            return std::nullopt;
        }
        const auto name = rec.find("uniqueMapName");
        if (name == rec.end() || !name->is_string()) {
            error = where + ".uniqueMapName is not a text";
            return std::nullopt;
        }
        std::optional<T> one = readOne(rec, where, name->template get<std::string>());
        if (!one) return std::nullopt;
        out.push_back(std::move(*one));
    }
    return out;
}

} // namespace tg
