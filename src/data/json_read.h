#pragma once
// Small checked readers for stored JSON values.
#include <cmath>
#include <limits>
#include <optional>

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

} // namespace tg
