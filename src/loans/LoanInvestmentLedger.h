// The loan investment ledger ("LoanInvLedger"): the amounts lent to members in a date range,
// summed per day or per month by the database.
#pragma once

#include "core/InputCheck.h"
#include "layout/ReportTable.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// The choices of "Tran Type": all (lists nothing), daily, monthly; None before a choice.
enum class InvestmentPeriod { None, All, Daily, Monthly };
inline const QStringList kInvestmentPeriodTexts = {";a}", "b}lgs", "dfl;s"};

// The columns at load (a line per loan debit) and those of the daily and monthly sums.
std::vector<ReportColumn> LoanInvLoadColumns();
std::vector<ReportColumn> LoanInvSumColumns();

// The checks of Show, in order, each with the error icon.
InputCheck CheckLoanInvInput(const QString& from, const QString& to, InvestmentPeriod period);

// The pay-outs of every loan account (of any year: PayOutCondition, the rule of every loan view)
// summed by day, or by month over the whole months from the From date's month to the To date's;
// one row per day or month with a pay-out (serial, date or "YYYY÷MM", sum), then the rule, total
// and rule rows.
struct LoanInvLedgerRequest {
    QString From;
    QString To;
    InvestmentPeriod Period = InvestmentPeriod::Daily;
};
void BuildLoanInvLedger(const QSqlDatabase& db, const LoanInvLedgerRequest& request, Report& report,
                        const ReportProgress& progress = {});
