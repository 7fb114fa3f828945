// The six switches of the office database (table Options, one row): reading and writing them.
#pragma once

#include <QSqlDatabase>

#include <array>
#include <optional>

// op1 to op6, in order.
using OptionFlags = std::array<bool, 6>;

// The first row's flags; nothing when the table has no row. Throws DbError.
std::optional<OptionFlags> ReadOptionFlags(const QSqlDatabase& db);

// Writes the flags (1 on, 0 off), adding the row when there is none, in one transaction.
void SaveOptionFlags(const QSqlDatabase& db, const OptionFlags& flags);
