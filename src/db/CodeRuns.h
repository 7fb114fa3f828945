// Binding many codes as values: engines limit the values that one statement binds, so a list
// of codes goes to the engine in runs of at most kCodesPerStatement, one statement each.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

inline constexpr size_t kCodesPerStatement = 5000;

// Calls read with each run of at most kCodesPerStatement of the codes, in order.
template <typename Read> void ForCodeRuns(const std::vector<int>& codes, Read read)
{
    const std::span<const int> all(codes);
    for (size_t i = 0; i < all.size(); i += kCodesPerStatement)
        read(all.subspan(i, std::min(kCodesPerStatement, all.size() - i)));
}
