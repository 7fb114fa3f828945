// The single bill check: whether a receipt voucher took in one bill number of the ticked income
// accounts, on which date and voucher, at which counter, and whether it was cancelled. It
// answers from the received ranges (BillRecord) read into memory: nothing is written.
#pragma once

#include <QChar>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace bills {
// (The chart's own DetectError, of another box, is a different function.)
// The bill-number box's text made a clean comma list: blanks gone, every run of other
// characters after a number one ",", no "," at the ends ("12 - 15 ," gives "12,15", "abc" and
// "0" give "").
QString DetectError(const QString& text);

// A key typed into the bill-number box at the caret: what goes in (digits as they are, "-" as
// ","), or nothing. Backspace is left to the box. A "," goes in only after the first character
// and with no "," on either side of the caret.
std::optional<QChar> BillNoKey(const QString& text, int caret, QChar key);
} // namespace bills

inline const QString kSelectBillTypeFirstMessage = QStringLiteral("Select BillType from the list.");
inline const QString kSelectIncomeHeadMessage = QStringLiteral("Select Income head from the list.");

// The answer's lines, two columns each.
using BillAnswer = std::vector<std::pair<QString, QString>>;

struct BillCheckQuery {
    QString TypeText = {};          // the bill type's entry, the answer's first line
    std::vector<int> Accounts = {}; // the ticked income accounts
    QString CounterName = {};       // the counter named in the not-received line
    qint64 BillNo = 0;
};
// The answer for the number: of the ranges of the ticked accounts that start at or below it (of
// every year, by their first number) the first that holds it answers; a range whose voucher
// holds no amount (a cancelled one) is none. None, or a number of 0, gives the not-received
// line.
BillAnswer CheckBill(const QSqlDatabase& db, const BillCheckQuery& query);
