// The two bill texts of a journal line and the ranges they hold. The bill text lists the
// ranges as first number, "M", last number, joined by "÷" ("101M150÷201M210"); the cancelled
// text lists per range "0" or its cancelled numbers joined by "," ("105,107÷0"). A line
// without bills holds "0" in both. Only a billable income account's line carries bills
// (IsBillableIncomeAccount, accounts/AccountLookups.h); each range becomes a BillRecord row.
#pragma once

#include <QString>

#include <optional>
#include <vector>

inline const QString kNoBills = QStringLiteral("0");
// What a bill number is called in the message of one that does not fit its column (BillRecord
// and the bill pads keep bill numbers in int columns).
inline const QString kBillNumber = QStringLiteral("bill number");

struct BillRange {
    qint64 First = 0;
    qint64 Last = 0;
    QString Cancelled = kNoBills; // "0" or "105,107"
    friend bool operator==(const BillRange&, const BillRange&) = default;
};

struct BillTexts {
    QString Bills = kNoBills;
    QString Cancelled = kNoBills;
    friend bool operator==(const BillTexts&, const BillTexts&) = default;
};

// The ranges of a line's two texts, in order. Each entry of the bill text that holds "M" is a
// range (first number before the first "M", last number after it) with the cancelled entry at
// the same place ("0" when the cancelled text has none there); other entries ("0") give none.
// None when a range's numbers are not whole numbers.
std::optional<std::vector<BillRange>> SplitBillRanges(const QString& bills,
                                                      const QString& cancelled);

// The two texts of a list of ranges, in list order; "0" in both for no range.
BillTexts PackBillRanges(const std::vector<BillRange>& ranges);

// True when a line's bill text holds a range ("101M150"), not "0" or nothing.
bool HoldsBills(const QString& bills);

// The bills used: each range's count (last - first + 1) less its cancelled numbers above 0, each
// number once however often a stored list names it.
qint64 UsedBillCount(const std::vector<BillRange>& ranges);
