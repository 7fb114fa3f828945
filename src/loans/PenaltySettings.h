// The penalty settings (table OtherSetting, one row): four penalty rates in percent a year, for
// the first, second, third, and fourth and later overdue instalment, as their window shows and
// saves them. The session holds them as PenaltyRate1 to PenaltyRate4.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <array>

struct Session;

using PenaltyBoxTexts = std::array<QString, 4>;

// The four rates as "0.00" texts; "0.00" each when the table has no row.
PenaltyBoxTexts LoadPenaltyBoxes(const QSqlDatabase& db);

// A box's text when the user leaves it: the first three show a number as "0.00" and keep any
// other text (an empty box stays empty); the fourth shows its numeric value ("0.00" when empty).
// Boxes count from 0.
QString LeftPenaltyBox(int box, const QString& text);

// Replaces the table's row by the four values (an empty box counts 0) with Monthly 1, in one
// transaction, then loads the session's penalty rates from it, so that the rates hold at once.
// Throws DbError; a failed save leaves the old row and the session's rates as they were.
void SavePenaltySettings(Session& session, const PenaltyBoxTexts& boxes);
