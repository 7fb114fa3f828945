// What the account statements share: their messages and checks, the side markers of a running
// balance and of a total, rule rows, the year rule of their sums, and cells rewritten for the
// print or the spreadsheet (dates with "/", line breaks inside a cell).
#pragma once

#include "core/InputCheck.h"
#include "layout/CommonRows.h"
#include "layout/ExportTable.h"
#include "layout/ReportCriteria.h"
#include "layout/ReportTable.h"
#include "money/Money.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

inline const QString kSelectAccountName = QStringLiteral("Select Account Name.");
inline const QString kEnterBeginningDate = QStringLiteral("Enter Beginning Date.");
inline const QString kEnterEndingDate = QStringLiteral("Enter Ending Date.");
inline const QString kBeginningAfterEnding =
    QStringLiteral("Beginning date must be less then ending date.");
// What the print of an empty statement says.
inline const QString kStatementNotFound = QStringLiteral("Record Not Found.");

// A date box's text that holds no date: NoDate, or the blank text of an untouched box.
bool IsNoDateText(const QString& text);

// The date checks, in order: no From date, no To date, From after To (compared as text; equal
// dates pass). The boxes named get the focus.
InputCheck CheckStatementDates(const StatementDates& dates, const QString& fromBox = {},
                               const QString& toBox = {});
// The account check (code 0: "Select Account Name."), then the date checks.
InputCheck CheckStatementInput(int code, const StatementDates& dates);

// The side of a running balance: "*]" while the debits are larger, "qm]" while the credits are,
// "gLn" when they are equal.
QString RunningSide(Money debit, Money credit);
// The side of a statement's total: "*]" when the debits are larger, otherwise "qm]".
QString TotalSide(Money debit, Money credit);

// The year rule of a statement's sums: the current fiscal year only, or every year.
enum class StatementYears { CurrentOnly, Every };
// "PL" takes the current year only in the account and multi-account statements; every other
// type (an account without one reads as "BS") takes every year.
StatementYears StatementYearsOf(const QString& acType);

// The progress of a statement as the share of its lines done: told only when the share changes
// (a hundred times at most, however many lines).
class ShareProgress {
public:
    ShareProgress(const ReportProgress& progress, long long count);
    // The line `done` (counted from 1) is done.
    void Done(long long done);

private:
    const ReportProgress& progress_;
    long long count_;
    long long shown_ = -1;
};

// The class letter and serial of a line read in bulk as one text: made at once from their bytes
// when they are plain ASCII, as they are.
QString VoucherRefText(QByteArrayView vc, QByteArrayView vno);

// A line break inside a cell, as the descriptions of bank lines hold one.
inline const QString kCellLineBreak = QStringLiteral("\r\n");

// The spreadsheet export of a statement shown: its headings and rows, every line break inside a
// cell written as `lineBreak` (a break would split the spreadsheet's row).
ExportTable StatementExport(const Report& shown, const QString& lineBreak);
