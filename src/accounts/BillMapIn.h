// The list of account codes a bill mapping stores (MappingBill.MapIn): which accounts' receipts
// count under a bill type. The bills library maps them; the chart moves them with a merge.
#pragma once

#include <QString>

#include <optional>
#include <vector>

// The stored list of mapped account codes ("12,15"; "0" when none) as numbers, "0" giving
// none; nothing when the text is not such a list.
std::optional<std::vector<int>> ParseMapIn(const QString& mapIn);
// The list as it is stored: the codes joined by ",", "0" for none.
QString MapInText(const std::vector<int>& codes);
