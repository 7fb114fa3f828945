// The penalty settings (table OtherSetting, one row): four penalty rates in percent a year, for
// the first, second, third, and fourth and later overdue instalment, as their window shows and
// saves them. The session holds them as PenaltyRate1 to PenaltyRate4.
#pragma once

#include "core/InputCheck.h"
#include "money/TypedFigure.h"

#include <QSqlDatabase>
#include <QString>

#include <array>

struct Session;

// What the four boxes hold for the save: a rate typed, or the rate stored as it was loaded.
using PenaltyBoxTexts = std::array<HeldFigure, 4>;

// The four boxes, counted from 0: rates without a sign, any number of decimals.
inline const std::array<FigureBox, 4> kPenaltyRateBoxes = {
    FigureBox{"penalty rate of the first instalment", "TxtP1"},
    FigureBox{"penalty rate of the second instalment", "TxtP2"},
    FigureBox{"penalty rate of the third instalment", "TxtP3"},
    FigureBox{"penalty rate of the fourth and later instalments", "TxtP4"}};

// The four rates as stored; 0 each when the table has no row (or a rate is Null).
std::array<double, 4> StoredPenaltyRates(const QSqlDatabase& db);

// A box's text when the user leaves it: its rate as "0.00", but the first three keep an empty
// box empty (the fourth shows "0.00"). A text that is no rate stays as typed: the box refuses it.
QString LeftPenaltyBox(int box, const QString& text);

// The first box whose text is no rate, named in the message; a pass when each holds one.
InputCheck CheckPenaltyBoxes(const PenaltyBoxTexts& boxes);

// Replaces the table's row by the four rates (an empty box counts 0; a rate typed to two
// decimals, a stored one as it is) with Monthly 1, in one
// transaction, then loads the session's penalty rates from it, so that the rates hold at once.
// Boxes that CheckPenaltyBoxes refuses write nothing (LoanRefused). Throws LoanRefused or
// DbError; a failed save leaves the old row and the session's rates as they were.
void SavePenaltySettings(Session& session, const PenaltyBoxTexts& boxes);
