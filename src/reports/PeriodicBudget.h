// The periodic budget reports: for one side, the budgeted accounts grouped under their
// ledger, with the annual budget, the actual of each period of the current fiscal year
// (months, quarters, four-month periods, half years or the whole year), the row total and the
// progress in per cent of the budget; a total row per ledger and a grand total row, and on
// the income side the cash and bank balances at the end of each period.
//
// A fiscal year that starts in year Y runs from month 04 of Y to month 03 of Y + 1. The
// actuals of every account and month come from one grouped query, the cash and bank balances
// of every period end from another.
#pragma once

#include "layout/ReportTable.h"
#include "money/Money.h"
#include "reports/BudgetAccounts.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

enum class BudgetPeriodType { Monthly, Quarterly, FourMonthly, HalfYearly, Yearly };

// The items of the period-type box, in order: "dfl;s", "q}dfl;s", "rf}dfl;s", "cw{ jflif{s",
// "jflif{s".
QStringList BudgetPeriodTypeTexts();
// The type a box's text names; the yearly type for any other text.
BudgetPeriodType BudgetPeriodTypeOf(const QString& text);

// One period: its caption, the months it takes ("YYYY÷MM", the first seven characters of a
// BsDate), and its end for the cash and bank balances: a date "Y÷MM÷32", or for the monthly
// type its month, compared with the first seven characters of the dates. The yearly period
// takes no months: the whole year.
struct BudgetPeriod {
    QString Caption;
    QStringList Months;
    QString End;
    bool EndIsMonth = false;
};

// The periods of the type for the fiscal year starting in `firstYear`: monthly Y÷04 ...
// Y+1÷03; quarterly and four-monthly by their legacy captions; half-yearly "Y kf}if" and
// "Y+1 cfiff("; yearly one period without a caption, ending Y+1÷03÷32.
std::vector<BudgetPeriod> BudgetPeriods(BudgetPeriodType type, int firstYear);

// The grid's columns: the hidden code, sort number, name, annual budget, one column per
// period, the total and the progress; the yearly type has "hDdf vr{" and "k|ult" instead of
// the periods, the total and the progress.
std::vector<ReportColumn> PeriodicBudgetColumns(BudgetPeriodType type, int firstYear);

struct PeriodicBudgetRequest {
    int Fyear = 0;     // the current fiscal year
    int FirstYear = 0; // the year in which it starts (the first four characters of its Dfrom)
    BudgetPeriodType Type = BudgetPeriodType::Yearly;
    BudgetSide Side = BudgetSide::Income;
    BudgetOrder Order = BudgetOrder::SortNo;
};

// The year's first year: the number of the first four characters of the year's start date.
int FirstYearOf(const QString& fyearFrom);

// The report: per ledger (an empty row before every one but the first) its heading, its
// accounts (the actual of a period is Cr - Dr for income and Dr - Cr for expenditure over the
// account's rows of the current year in the period's months, 0 when negative; the yearly
// figure counts every row of the year, whatever its date) and, when its sums add up above 0,
// its total row; then the grand total row under the same rule, on the income side the cash
// and bank row, and an empty row. Progress is the total x 100 / the budget (/ 1 when the
// budget is 0). The report's Budget sums the budgets of its account lines. A database error
// throws DbError, leaving the rows added so far.
void BuildPeriodicBudget(const QSqlDatabase& db, const PeriodicBudgetRequest& request,
                         Report& report, const ReportProgress& progress = {});

// The cash and bank row's accounts: those of the ledger "rfnÚ ;Dklt" flagged Acc.WB = 1.
// Dr - Cr of all their rows (every year, every branch) up to each end: `Date <= end`, or for
// a month end the first seven characters of the date up to the month. One query for all.
std::vector<Money> CashBankBalances(const QSqlDatabase& db, const std::vector<BudgetPeriod>& ends);
