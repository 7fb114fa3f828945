// The trial balance, folded in memory from the chart and the accounts' sums.
#include "reports/TrialBalance.h"

#include "reports/ChartSums.h"

#include <map>

namespace {

// A group as its accounts are added: what lists it, its balance and its lines by code.
struct GroupSums {
    QString Name;
    QString Type;
    Money Listing;
    Money Balance;
    std::map<int, TrialLine> Lines;
};

enum class CountOn { Lines, Group };

class TrialFolder {
public:
    TrialFolder(const QSqlDatabase& db, const FinalPeriod& period)
        : chart_(ReadChartAccounts(db)), sums_(ReadAccountSums(db, period)),
          counts_(SubLedgerAccountCounts(chart_, sums_))
    {
    }

    const std::vector<ChartAccount>& Chart() const { return chart_; }

    // Adds the account's rows to its group and line; `listing` adds them to what lists the
    // group too.
    void Add(const ChartAccount& a, int groupCode, const QString& groupName,
             const QString& groupType, int lineCode, const QString& lineName, bool listing)
    {
        const auto found = sums_.constFind(a.Accode);
        if (found == sums_.cend())
            return;
        GroupSums& g = groups_[groupCode];
        g.Name = groupName;
        g.Type = groupType;
        if (listing)
            g.Listing += found->AllYears;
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
            if (g.Listing.IsZero() || g.Balance.IsZero())
                continue;
            TrialGroup group{.Code = code, .Name = g.Name, .Balance = g.Balance};
            if (countOn == CountOn::Group)
                group.Count = counts_.value(code);
            for (const auto& [lineCode, line] : g.Lines) {
                if (line.Balance.IsZero())
                    continue;
                group.Lines.push_back(line);
                if (countOn == CountOn::Lines)
                    group.Lines.back().Count = counts_.value(lineCode);
            }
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
    for (const ChartAccount& a : folder.Chart())
        if (a.Lcode && !a.IsProfitLoss())
            folder.Add(a, *a.Lcode, a.LedgerName, a.LedgerType, a.SubCode, a.SubName, true);
    return folder.Figures(CountOn::Lines);
}

TrialFigures TrialAcFigures(const QSqlDatabase& db, const FinalPeriod& period)
{
    TrialFolder folder(db, period);
    for (const ChartAccount& a : folder.Chart())
        folder.Add(a, a.SubCode, a.SubName, a.SubType, a.Accode, a.Name, !a.IsProfitLoss());
    return folder.Figures(CountOn::Group);
}
