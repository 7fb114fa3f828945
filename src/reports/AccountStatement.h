// The statement of one account for a date range ("Statement"): the balance brought forward,
// every line of the account in the range with a running balance and its side, and the totals;
// the print of it and the bill count.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "reports/StatementFamily.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// The columns the list has before the first Show (seven) and after it (eight, the hidden
// voucher number first).
std::vector<ReportColumn> StatementLoadColumns();
std::vector<ReportColumn> StatementColumns();

inline const QString kStatementOpeningText = QStringLiteral("c=Nof= ;f/]sf]");
inline const QString kStatementTotalText = QStringLiteral("       hDdfM");

// What a line of Master gives its description.
struct StatementLineFacts {
    QString Vtype;
    QString Particular;
    QString Remarks;
    QString ChequeNo;
    QString PaidTo;
};
// The description of a line, by the first rule that fits: an opening-balance line gives its
// remarks; a bank account's line the cheque number, " af^, ", the narration, a line break and
// the payee in brackets; a "Journal-A" line its narration alone; a line with a cheque number
// the narration, ", r]s g+= ", the number, ", " and the payee; any other the narration, ", "
// and the payee.
QString StatementDescription(const StatementLineFacts& line, bool bankAccount);

struct AccountStatementRequest {
    int Fyear = 0; // the session's current year
    int Code = 0;
    StatementDates Dates;
};

// Builds the statement of the account (whose type gives the year rule: "PL" counts the current
// year only, every other type every year) into the report: columns, the opening row when rows
// before From count, the lines in date, voucher and line order, the closing rows and the totals.
// Subject is the account's name. Progress goes as the share of lines done.
void BuildAccountStatement(const QSqlDatabase& db, const AccountStatementRequest& request,
                           Report& report, const ReportProgress& progress = {});

// The print on "AcLedger1": the opening row and the lines (up to the rule before the totals),
// cells 1 to 7, the amounts as numbers, the footer's sums and the header's office, account and
// period.
ReportPrintRecipe StatementPrintRecipe(const QString& officeName, const QString& accountName,
                                       const StatementDates& dates);

// The number of bills in a bill-number text of ranges "first M last" joined by "÷", followed by
// " yfg ljn"; "" for "0". The cancelled bills are not counted.
QString GetBillCount(const QString& billNo, const QString& cancelledBills);
