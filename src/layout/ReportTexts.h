// How report cells write their figures and marks, in one place: amounts, codes, signed amounts,
// counts, the legacy side markers and rule rows. Every rounding is half away from zero on the
// decimal value (a double first taken to 15 significant digits: 5.35 x 0.5 shows "2.68"),
// through Money and the mask formatter (layout/FormatMask.h); a value that rounds to zero
// shows no sign.
#pragma once

#include "money/Money.h"

#include <QString>
#include <QStringList>

// The masks of report amounts.
inline const QString kPlainAmountMask = QStringLiteral("0.00");
inline const QString kAmountMask = QStringLiteral("#,##0.00");
inline const QString kWideAmountMask = QStringLiteral("###,##0.00");

// "1234.50", "-0.10", "0.00" (never "-0.00").
QString AmountText(Money amount);
QString AmountText(double rupees);
// "1,234.50" and the like: AmountText through another mask.
QString AmountText(Money amount, const QString& mask);
QString AmountText(double rupees, const QString& mask);

// The amount rounded to whole rupees, halves to the even neighbour (the loan reports' figures).
Money WholeRupees(Money amount);

// Codes with leading zeros: CodeText(7, 3) is "007", CodeText(12, 5) "00012".
QString CodeText(qint64 code, int digits);

// The signed amount: a negative (or contra) amount as "-" + its absolute "0.00" + "_", which the
// legacy font draws in brackets; any other amount as its "0.00".
QString SignedAmountText(Money amount);
// The count after a name: " -" + N + "_" (" -3_").
QString CountMark(int count);

// A figure as the spreadsheet export writes it: a negative, which the legacy font draws in
// brackets ("-55000.50_", "-1_"), as a plain negative number ("-55000.50", "-1") that the
// spreadsheet reads as a number and sums; any other text as it is shown.
QString ExportCellText(const QString& shown);

// The side markers of a balance, drawn in the legacy font after its absolute amount.
inline const QString kDebitMarker = QStringLiteral("*]");
inline const QString kCreditMarker = QStringLiteral("qm]");
inline const QString kNilMarker = QStringLiteral("gLn");
// The forms that the print recipe can turn into "Dr" and "Cr".
inline const QString kDebitMarkerEq = QStringLiteral("*]=");
inline const QString kCreditMarkerEq = QStringLiteral("qm]=");

// A balance as its absolute "0.00" followed by its side marker: positiveMark for a balance
// above zero, negativeMark below, kNilMarker for one that shows "0.00". Which side a sign names
// is each report's own: MarkedBalance(b, kDebitMarker, kCreditMarker) gives "150.00*]".
QString MarkedBalance(Money balance, const QString& positiveMark, const QString& negativeMark);

// A rule cell: `length` "=" (the first cell of a rule row begins "===").
QString RuleText(int length);
// True when a row whose first cell is this is a rule row.
bool IsRuleCell(const QString& firstCell);
// A date as the prints and the spreadsheet write it: "2081/04/05" for "2081÷04÷05".
QString PrintedDate(QString date);
// One blank: the text of an empty cell.
inline const QString kBlankCell = QStringLiteral(" ");

// 12, 2.5, 0.3 (for 0.1 + 0.2): at most 15 significant digits; never "-0".
QString GeneralNumber(double value);
// value / divisor, with 1 in place of a divisor of 0: the reports' rates.
double RateOf(double value, double divisor);
