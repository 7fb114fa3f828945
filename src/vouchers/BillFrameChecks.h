// The rules of the "Bill Records" frame: how its From, To and Cancel boxes take what is typed,
// the refusals of a bill range, and the count and amount of the bills used.
#pragma once

#include "core/InputCheck.h"
#include "money/Money.h"
#include "money/TypedFigure.h"
#include "vouchers/BillTexts.h"

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

// At most this many bills beyond the first in one range.
inline constexpr long long kMaxBillsAtOnce = 500;

inline const QString kTooManyBillsMessage =
    QStringLiteral("Oh! No. Not more than 500 Bill at once.");
inline const QString kInvalidBillRangeMessage = QStringLiteral("Invalid Bill Range.");
inline const QString kCancelOutOfRangeMessage =
    QStringLiteral("Cancel bill record not in bill range.");
inline const QString kCancelNotANumberMessage =
    QStringLiteral("The cancelled bill \"%1\" is not a bill number. List the cancelled bill "
                   "numbers with a comma between them, as 105,107.");
inline const QString kCancelListedTwiceMessage =
    QStringLiteral("The cancelled bill %1 is listed twice.");

// The From and To boxes take bill numbers, which BillRecord keeps in int columns.
inline const FigureBox kBillFromBox{kBillNumber, "TxtFrom", FigureKind::WholeNumber};
inline const FigureBox kBillToBox{kBillNumber, "TxtTo", FigureKind::WholeNumber};
// The Cancel box: at most this many characters, called so when a paste is longer.
inline constexpr int kCancelBoxChars = 254;
inline const QString kCancelBoxWhat = QStringLiteral("list of cancelled bills");

// A range of the frame's list is a BillRange of the line's bill texts (vouchers/BillTexts.h).

// The From box when it is left with a bill number (kBillFromBox): its number, 1 for 0 or an
// empty box.
QString BillFromLeft(const QString& fromText);

// The To box when it is left with a bill number (kBillToBox): its number, the From number for 0
// or an empty box, and empty (with the refusal) when To exceeds From by more than
// kMaxBillsAtOnce.
struct BillToResult {
    QString Text;
    InputCheck Check;
};
BillToResult BillToLeft(const QString& fromText, const QString& toText);

// A character typed into the Cancel box at the cursor: the character to insert ("-" becomes
// ","), or none when the key is dropped. Digits pass; a comma only away from the start and
// not beside another comma.
std::optional<QChar> CancelBoxKey(QChar typed, const QString& text, int cursor);

// Enter in the Cancel box: the range that the three boxes make, or the refusal (the first that
// applies: a From or To text that is no bill number or does not fit its column, too many bills, To
// below From, then in the Cancel list a part that is no bill number, a number outside the range, a
// number listed twice). The Cancel list holds bill numbers parted by commas ("105,107"), or "0"
// or nothing for none; the range keeps it as its numbers ("0105 ,107" as "105,107"), "0" for
// none. A refusal with the To box named means the To box is emptied.
struct BillRangeEntry {
    std::optional<BillRange> Range;
    InputCheck Check;
};
BillRangeEntry EnterBillRange(const QString& fromText, const QString& toText,
                              const QString& cancelText);

// The frame's amount caption ("Amount (@10x48) Rs.") and amount: rate times the bills used
// (UsedBillCount).
struct BillAmount {
    QString Caption;
    Money Amount;
};
BillAmount BillAmountOf(const std::vector<BillRange>& ranges, double rate);
