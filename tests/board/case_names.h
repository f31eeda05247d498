#pragma once
// Table cases name themselves in test output: a case's own words become its
// test name (gtest allows only letters, digits and '_' there).
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace tg::testing {

// Letters and digits kept, every other run of characters one '_'.
inline std::string testNameOf(std::string_view words)
{
    std::string out;
    for (char ch : words) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            out += ch;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "empty" : out;
}

// Numbers joined with '_', or "none".
inline std::string joinedNumbers(const std::vector<int>& xs)
{
    if (xs.empty()) return "none";
    std::string out;
    for (int x : xs) out += (out.empty() ? "" : "_") + std::to_string(x);
    return out;
}

// The name generator for tables whose case says `what` it checks.
struct NameFromWhat {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        return testNameOf(info.param.what);
    }
};

} // namespace tg::testing
