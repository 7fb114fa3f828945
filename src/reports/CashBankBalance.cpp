// The cash and bank balances of a day.
#include "reports/CashBankBalance.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"
#include "reports/StatementFamily.h"

#include <memory>

namespace {

// Each row has the code, the name and six amounts.
constexpr int kColumns = 8;

struct AccountDay {
    int SubCode = 0;
    QString SubName;
    int Code = 0;
    QString Name;
    // Opening is the debits less the credits before the day, positive for a debit balance.
    Money Opening, Deposited, Withdrawn;
};

// The six totals of a group.
struct GroupTotals {
    Money OpeningDr, OpeningCr, Deposited, Withdrawn, ClosingDr, ClosingCr;
    // The closing balances are left out because they follow from the other four: a group whose
    // four totals are zero has moved nothing.
    bool Moved() const
    {
        return !(OpeningDr.IsZero() && OpeningCr.IsZero() && Deposited.IsZero() &&
                 Withdrawn.IsZero());
    }
};

std::vector<AccountDay> ReadAccounts(const QSqlDatabase& db, const QString& date)
{
    std::vector<AccountDay> accounts;
    // The accounts' lines are summed per account before the names are joined: grouped by the
    // names, PostgreSQL sorts every line of the accounts first. The lines up to the day are
    // summed plainly and the day's own through the dates' index; the opening is their
    // difference (a sum of each side's lines before the day, rounded once).
    const QString cashAndBank =
        "Master.Code IN (SELECT Acc.Accode FROM SubLedger JOIN Acc ON Acc.SubCode = "
        "SubLedger.Subcode WHERE SubLedger.Name IN (?, ?))";
    // The bound values follow the placeholders: the date and the two sub-ledger names for each
    // subquery, then the two names for the outer filter. Debits of 1000 and credits of 400 up to
    // the day, with 100 and 50 on it, give an opening of 900 - 350 = 550, deposits of 100 and
    // withdrawals of 50.
    for (const SqlRow& row : RowsSql(
             db,
             "SELECT SubLedger.Subcode, SubLedger.Name, Acc.Accode, Acc.Name, t.Dr - "
             "coalesce(d.Dr, 0), t.Cr - coalesce(d.Cr, 0), d.Dr, d.Cr FROM SubLedger JOIN Acc ON "
             "Acc.SubCode = SubLedger.Subcode LEFT JOIN (SELECT Master.Code, sum(Master.Debit) AS "
             "Dr, sum(Master.Credit) AS Cr FROM Master WHERE Master.Date <= ? AND " +
                 cashAndBank +
                 " GROUP BY Master.Code) t ON t.Code = Acc.Accode LEFT JOIN (SELECT Master.Code, "
                 "sum(Master.Debit) AS Dr, sum(Master.Credit) AS Cr FROM Master WHERE "
                 "Master.Date = ? AND " +
                 cashAndBank +
                 " GROUP BY Master.Code) d ON d.Code = Acc.Accode WHERE SubLedger.Name IN (?, ?) "
                 "ORDER BY SubLedger.Subcode, Acc.Accode",
             {date, CashSubLedgerName, BankSubLedgerName, date, CashSubLedgerName,
              BankSubLedgerName, CashSubLedgerName, BankSubLedgerName}))
        accounts.push_back({.SubCode = row.at(0).toInt(),
                            .SubName = row.at(1).toString(),
                            .Code = row.at(2).toInt(),
                            .Name = row.at(3).toString(),
                            .Opening = AmountOf(row.at(4)) - AmountOf(row.at(5)),
                            .Deposited = AmountOf(row.at(6)),
                            .Withdrawn = AmountOf(row.at(7))});
    return accounts;
}

// An amount of an account row: " " for zero.
QString AccountAmount(Money amount)
{
    // Zero amounts show blank; a nonzero amount shows as AmountText gives it.
    return amount.IsZero() ? kBlankCell : AmountText(amount);
}

ReportRow Separator()
{
    // Each column gets a rule: 6 for the code, 52 for the name and 15 for each amount.
    std::vector<int> lengths(kColumns, 15);
    lengths[0] = 6;
    lengths[1] = 52;
    return RuleRow(lengths);
}

ReportRow TotalsRow(const GroupTotals& t)
{
    return {.Cells = {kBlankCell, QStringLiteral("   hDdfM "), AmountText(t.OpeningDr),
                      AmountText(t.OpeningCr), AmountText(t.Deposited), AmountText(t.Withdrawn),
                      AmountText(t.ClosingDr), AmountText(t.ClosingCr)},
            .Kind = ReportRowKind::Total};
}

ReportRow AccountRow(const AccountDay& a, GroupTotals& t)
{
    QStringList cells = {QString::number(a.Code), a.Name};
    // Only a positive opening goes to the debit column. A zero or negative one goes to the credit
    // column as its absolute value, and zero shows blank.
    if (a.Opening > Money()) {
        cells << AmountText(a.Opening) << kBlankCell;
        t.OpeningDr += a.Opening;
    } else {
        cells << kBlankCell << AccountAmount(a.Opening.Abs());
        t.OpeningCr += a.Opening.Abs();
    }
    cells << AccountAmount(a.Deposited) << AccountAmount(a.Withdrawn);
    t.Deposited += a.Deposited;
    t.Withdrawn += a.Withdrawn;
    // Continuing the example, 550 + 100 - 50 = 600 lands in the closing debit column and the debit
    // total.
    const Money closing = a.Opening + a.Deposited - a.Withdrawn;
    // A zero closing shows blank in the debit column but goes to the credit total, where it adds
    // nothing.
    if (closing >= Money())
        cells << AccountAmount(closing) << kBlankCell;
    else
        cells << kBlankCell << AmountText(closing.Abs());
    if (closing > Money())
        t.ClosingDr += closing;
    else
        t.ClosingCr += closing.Abs();
    return {.Cells = cells, .Kind = ReportRowKind::Account, .Target = AccountTarget(a.Code)};
}

} // namespace

std::vector<ReportColumn> CashBankBalanceColumns()
{
    const auto amount = [](const QString& heading) {
        return ReportColumn{.Heading = heading,
                            .WidthTwips = 1600,
                            .Align = LayoutAlign::Right,
                            .Kind = ColumnKind::Figure};
    };
    return {{.Heading = "sf]*", .WidthTwips = 800, .Kind = ColumnKind::Code},
            {.Heading = "vftfsf] gfd", .WidthTwips = 4200},
            amount("c=Nof= *]"),
            amount("c=Nof= qm]"),
            amount("hDdf u/]sf]"),
            amount("lems]sf]"),
            amount("af+sL *]lj^"),
            amount("af+sL qm]l*^")};
}

void BuildCashBankBalance(const QSqlDatabase& db, const CashBankBalanceRequest& request,
                          Report& report, const ReportProgress& progress)
{
    const QString& date = request.Date;
    report.Columns = CashBankBalanceColumns();
    const auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    const std::vector<AccountDay> accounts = ReadAccounts(db, date);
    // Progress advances once per account and reaches the total with the last row.
    ShareProgress share(progress, static_cast<long long>(accounts.size()));
    // previous starts at 0, so the first account opens a heading unless its sub-ledger code is 0.
    int previous = 0;
    GroupTotals totals;
    for (size_t n = 0; n < accounts.size(); ++n) {
        share.Done(static_cast<long long>(n + 1));
        const AccountDay& a = accounts[n];
        if (a.SubCode != previous) {
            // A group's totals block is written only if the group moved. An idle group is followed
            // directly by the next heading, and its all-zero totals carry on.
            if (totals.Moved()) {
                rows->Add(Separator());
                rows->Add(TotalsRow(totals));
                rows->Add(Separator());
                // The blank row holds kColumns empty cells.
                rows->Add({.Cells = QStringList(kColumns), .Kind = ReportRowKind::Blank});
                totals = {};
            }
            QStringList heading = {QString::number(a.SubCode), a.SubName};
            for (int c = 2; c < kColumns; ++c)
                heading << kBlankCell;
            rows->Add({.Cells = heading,
                       .Kind = ReportRowKind::SubLedger,
                       .Target = SubLedgerTarget(a.SubCode)});
            rows->Add(Separator());
        }
        rows->Add(AccountRow(a, totals));
        previous = a.SubCode;
    }
    // The last group's totals are always written, moved or not. With no accounts at all this is
    // the only output: a zero totals row between two rules.
    rows->Add(Separator());
    rows->Add(TotalsRow(totals));
    rows->Add(Separator());
}

ReportPrintRecipe CashBankBalancePrintRecipe()
{
    return {.Fields = {"Acnum", "Name", "OpeningDr", "OpeningCr", "Debit", "Credit", "Dr", "Cr"},
            .Cells = {{}, {1}, {2}, {3}, {4}, {5}, {6}, {7}}};
}
