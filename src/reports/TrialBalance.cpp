// The trial balance, folded in memory from the chart and the accounts' sums.
#include "reports/TrialBalance.h"

#include "layout/ReportTexts.h"
#include "reports/ChartSums.h"
#include "reports/FinalColumns.h"
#include "reports/FinalRows.h"

#include <functional>
#include <map>
#include <memory>

namespace {

// A group as its accounts are added: what lists it, its balance and its lines by code.
struct GroupSums {
    // Each Add for the group overwrites this, so the name passed last is the one shown.
    QString Name;
    // Only accounts added with `listing` true count here, by NoLaterYear; Figures drops the group
    // when this nets to zero, whatever its balance.
    Money Listing;
    // Cr - Dr under the group type's year rule; its sign decides the side the group takes in
    // Figures.
    Money Balance;
    std::map<int, TrialLine> Lines;
};

// At ledger level the lines are sub-ledgers and carry the counts; at sub-ledger level the group
// itself is the sub-ledger and carries the count.
enum class CountOn { Lines, Group };

class TrialFolder {
public:
    // counts_ is built from chart_ and sums_, which works because members initialise in
    // declaration order and both are declared before it.
    TrialFolder(const QSqlDatabase& db, const FinalPeriod& period)
        : chart_(ReadChartAccounts(db)), sums_(ReadAccountSums(db, period)),
          counts_(SubLedgerAccountCounts(chart_, sums_))
    {
    }

    const std::vector<ChartAccount>& Chart() const { return chart_; }

    // Adds the account's rows to its group and line, by the year rule of the group's type;
    // `listing` adds them to what lists the group too.
    void Add(const ChartAccount& a, int groupCode, const QString& groupName,
             const QString& groupType, int lineCode, const QString& lineName, bool listing)
    {
        // An account without a sums row adds nothing, not even an empty group, so a group exists
        // only once one of its accounts has sums.
        const auto found = sums_.constFind(a.Accode);
        if (found == sums_.cend())
            return;
        // std::map keys keep groups, and lines below, in ascending code order for Figures.
        GroupSums& g = groups_[groupCode];
        g.Name = groupName;
        if (listing)
            g.Listing += found->NoLaterYear;
        // The same balance goes to the group and to its line, so a group's lines sum to its
        // balance.
        const Money balance = found->ByYearRule(groupType);
        g.Balance += balance;
        TrialLine& line = g.Lines[lineCode];
        line.Code = lineCode;
        line.Name = lineName;
        line.Balance += balance;
    }

    // The listed groups that are not zero, with their lines that are not zero, and the sides.
    TrialFigures Figures(CountOn countOn) const
    {
        TrialFigures f;
        for (const auto& [code, g] : groups_) {
            // Both must be non-zero: a group listed by NoLaterYear but netting to zero under its
            // year rule is dropped, and so is one whose listing nets to zero.
            if (g.Listing.IsZero() || g.Balance.IsZero())
                continue;
            TrialGroup group{.Code = code, .Name = g.Name, .Balance = g.Balance};
            if (countOn == CountOn::Group)
                group.Count = counts_.value(code);
            for (const auto& [lineCode, line] : g.Lines) {
                if (line.Balance.IsZero())
                    continue;
                group.Lines.push_back(line);
                // QHash::value gives 0 for a code with no count, so Count then holds 0 rather than
                // staying empty.
                if (countOn == CountOn::Lines)
                    group.Lines.back().Count = counts_.value(lineCode);
            }
            // Balance is Cr - Dr, so a negative balance is a debit: -500 adds 500 to SumDr, while
            // +300 adds 300 to SumCr.
            if (g.Balance < Money())
                f.SumDr -= g.Balance;
            else
                f.SumCr += g.Balance;
            f.Groups.push_back(std::move(group));
        }
        return f;
    }

private:
    std::vector<ChartAccount> chart_;
    QHash<int, AccountSums> sums_;
    QHash<int, int> counts_;
    std::map<int, GroupSums> groups_;
};

} // namespace

// With SumCr 1200 and SumDr 1000 this gives 200, BalancingCr gives 0, and both totals come to
// 1200.
Money TrialFigures::BalancingDr() const
{
    return SumCr > SumDr ? SumCr - SumDr : Money();
}

Money TrialFigures::BalancingCr() const
{
    return SumDr > SumCr ? SumDr - SumCr : Money();
}

TrialFigures TrialLedgerFigures(const QSqlDatabase& db, const FinalPeriod& period)
{
    TrialFolder folder(db, period);
    // Accounts with no ledger code and the profit-and-loss account are left out of every figure
    // here, and every added account also lists its group.
    for (const ChartAccount& a : folder.Chart())
        if (a.Lcode && !a.IsProfitLoss())
            folder.Add(a, *a.Lcode, a.LedgerName, a.LedgerType, a.SubCode, a.SubName, true);
    return folder.Figures(CountOn::Lines);
}

TrialFigures TrialAcFigures(const QSqlDatabase& db, const FinalPeriod& period)
{
    TrialFolder folder(db, period);
    // The profit-and-loss account is still added, with `listing` false, so it shows in its
    // sub-ledger's balance and line without listing that sub-ledger.
    for (const ChartAccount& a : folder.Chart())
        folder.Add(a, a.SubCode, a.SubName, a.SubType, a.Accode, a.Name, !a.IsProfitLoss());
    return folder.Figures(CountOn::Group);
}

namespace {

const QString kTotalsCaption = QStringLiteral("           hDdf /sd ?=");
// The digit width of line codes, so that, for example, code 0 shows as "0000".
constexpr int kCodeDigits = 4;

// The amount on a side, or a blank.
QString SideText(const Money& amount)
{
    // A zero side prints blank, so each group row shows its amount in one of the two side columns.
    return amount.IsZero() ? kBlankCell : AmountText(amount);
}

void BuildTrial(Report& report, const ReportProgress& progress, TrialLevel level,
                const std::function<TrialFigures()>& figures)
{
    // The columns are set before the figures are read, so when the query throws the report keeps
    // its columns and gets no rows.
    const auto rows = StartFinalReport(report, MakeColumnTRIAL());
    const TrialFigures f = figures();
    AddTrialRows(*rows, f, level, progress);
    // The totals include the balancing amounts, so they match the totals row added by
    // AddTrialRows.
    report.TotalDr = f.TotalDr();
    report.TotalCr = f.TotalCr();
}

} // namespace

void AddTrialRows(ReportRowList& rows, const TrialFigures& figures, TrialLevel level,
                  const ReportProgress& progress)
{
    const ReportRowKind lineKind =
        level == TrialLevel::Ledger ? ReportRowKind::SubLedger : ReportRowKind::Account;
    for (const TrialGroup& g : figures.Groups) {
        if (progress)
            progress(g.Name);
        // The sign picks the column: a negative (debit) balance shows positive in the debit
        // column, a positive one in the credit column.
        const Money dr = g.Balance < Money() ? -g.Balance : Money();
        const Money cr = g.Balance > Money() ? g.Balance : Money();
        rows.Add(FinalRow(
            {kBlankCell, WithCount(g.Name, g.Count), kBlankCell, SideText(dr), SideText(cr)},
            ReportRowKind::Group, g.Code, kGroupStyle));
        for (const TrialLine& l : g.Lines)
            rows.Add(FinalRow({CodeText(l.Code, kCodeDigits), "  " + WithCount(l.Name, l.Count),
                               SignedAmountText(l.Balance), kBlankCell, kBlankCell},
                              lineKind, l.Code));
        // Five cells, one for each of the table's five columns.
        rows.Add(BlankRow(5));
    }
    // The balancing line appears only when the sides differ; it sits on the smaller side.
    if (figures.SumDr != figures.SumCr)
        rows.Add(FinalRow({kBlankCell, kTrialBalancingCaption, kBlankCell,
                           SideText(figures.BalancingDr()), SideText(figures.BalancingCr())},
                          ReportRowKind::Plain, 0, kHeadingStyle));
    // The rule's five widths follow the five columns; the one row is added both above and below
    // the totals.
    const ReportRow rule = RuleRow({11, 52, 22, 22, 22});
    rows.Add(rule);
    rows.Add(FinalRow({kBlankCell, kTotalsCaption, kBlankCell, AmountText(figures.TotalDr()),
                       AmountText(figures.TotalCr())},
                      ReportRowKind::Total, 0, kHeadingStyle));
    rows.Add(rule);
}

void BuildTrialLedger(const QSqlDatabase& db, const FinalRequest& request, Report& report,
                      const ReportProgress& progress)
{
    BuildTrial(report, progress, TrialLevel::Ledger,
               [&] { return TrialLedgerFigures(db, request.Period); });
}

void BuildTrialAc(const QSqlDatabase& db, const FinalRequest& request, Report& report,
                  const ReportProgress& progress)
{
    BuildTrial(report, progress, TrialLevel::SubLedger,
               [&] { return TrialAcFigures(db, request.Period); });
}
