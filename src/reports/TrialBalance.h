// The trial balance of the current fiscal year, or of the year up to an end date: every ledger
// (ledger level) or sub-ledger (sub-ledger level) whose balance is not zero, on its debit or
// credit side, with the lines below it that are not zero and the two side totals. A group is
// listed when its rows of every year up to the current one and of no year (up to the end date)
// do not net to zero, and then shows its balance under the year rule
// (reports/BalanceQueries.h), unless that is zero. At ledger level the profit-and-loss account
// is left out of every figure; at sub-ledger level only of the listing, so that it shows as a
// line of its sub-ledger. Since the income and expense rows of earlier years and that account
// are left out, the sides differ by the result carried from earlier years: a balancing line on
// the smaller side makes them agree. Groups and lines come in the order of their codes.
//
// The figures come from two queries (reports/ChartSums.h) whatever the size of the chart. A
// database error throws DbError.
#pragma once

#include "layout/ReportTable.h"
#include "money/Money.h"
#include "reports/FinalRequest.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

// A line under a group: a sub-ledger at ledger level, an account at sub-ledger level.
struct TrialLine {
    int Code = 0;
    QString Name;
    Money Balance;                 // Cr - Dr
    std::optional<int> Count = {}; // a sub-ledger's CountSubLedgerAccounts
};

// A ledger (ledger level) or a sub-ledger (sub-ledger level) with its lines.
struct TrialGroup {
    int Code = 0;
    QString Name;
    Money Balance;                 // Cr - Dr under the group's year rule; never zero
    std::optional<int> Count = {}; // a sub-ledger's CountSubLedgerAccounts
    std::vector<TrialLine> Lines = {};
};

struct TrialFigures {
    std::vector<TrialGroup> Groups = {};
    Money SumDr = {}; // the debit balances
    Money SumCr = {}; // the credit balances

    // The balancing amount on each side: the larger side less the smaller, on the smaller
    // side; 0 on both when the sides agree.
    Money BalancingDr() const;
    Money BalancingCr() const;
    Money TotalDr() const { return SumDr + BalancingDr(); }
    Money TotalCr() const { return SumCr + BalancingCr(); }
};

// The figures of the two levels.
TrialFigures TrialLedgerFigures(const QSqlDatabase& db, const FinalPeriod& period);
TrialFigures TrialAcFigures(const QSqlDatabase& db, const FinalPeriod& period);

// The caption of the balancing line: the result of earlier years to be adjusted.
inline const QString kTrialBalancingCaption =
    QStringLiteral("ut jif{sf] gfkmf÷gf]S;fg ;dfof]hg ug{ af+sL");

enum class TrialLevel { Ledger, SubLedger };

// The rows of the figures: per group its row (the ledger's bare name, or the sub-ledger's name
// with its count mark; its balance on its side, bold in the group colour), its lines (code
// "0000", two blanks and the name, with the sub-ledger's count mark at ledger level; the signed
// balance in the amount column) and a blank row; then, when the sides differ, the bold
// balancing line on the smaller side; a rule, the bold totals and a rule. Group rows carry the
// group's code, sub-ledger and account lines their own. progress is told each group's name.
void AddTrialRows(ReportRowList& rows, const TrialFigures& figures, TrialLevel level,
                  const ReportProgress& progress = {});

// ShowTrialLedger and ShowTrialAc: the report of either level rebuilt from its columns, its
// rows and its totals (the sides with the balancing amounts). A failing query leaves the
// columns and no rows.
void BuildTrialLedger(const QSqlDatabase& db, const FinalRequest& request, Report& report,
                      const ReportProgress& progress = {});
void BuildTrialAc(const QSqlDatabase& db, const FinalRequest& request, Report& report,
                  const ReportProgress& progress = {});
