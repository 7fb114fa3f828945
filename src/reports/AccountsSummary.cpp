// The accounts summary of a sub-ledger.
#include "reports/AccountsSummary.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceQueries.h"
#include "reports/StatementFamily.h"

#include <memory>

namespace {

constexpr int kColumns = 7;

// The size of the amount, followed by its side marker.
QString Marked(Money amount, const QString& marker)
{
    return AmountText(amount.Abs()) + marker;
}

// One account of the summary: what it brings forward (Cr - Dr), its debits and credits.
struct SummaryAccount {
    int Code;
    QString Name;
    Money Opening;
    Money Dr;
    Money Cr;
};

// The rows of the accounts and the closing rows; balances shown, or "0.00" in the receipts and
// payments form.
void AddSummaryRows(Report& report, const std::vector<SummaryAccount>& accounts, bool balances)
{
    report.Columns = AccountsSummaryColumns();
    const auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    Money debits, credits, openingSum, debitCells, creditCells;
    for (const SummaryAccount& a : accounts) {
        // Opening is Cr - Dr, so above zero it joins the credits and otherwise its size joins the
        // debits. Example: an Opening of -300 with Dr 200 and Cr 1000 gives dr 500 and cr 1000, so
        // a balance of 500 with the credit marker.
        const bool creditOpening = a.Opening > Money();
        const Money dr = a.Dr + (creditOpening ? Money() : a.Opening.Abs());
        const Money cr = a.Cr + (creditOpening ? a.Opening : Money());
        // The Debit and Credit cells show a.Dr and a.Cr without the opening; only Balance and
        // Status use it, and equal totals show the credit marker.
        rows->Add({.Cells = {CodeText(a.Code, 4), a.Name,
                             Marked(a.Opening, creditOpening ? " qm]" : " *]"), AmountText(a.Dr),
                             AmountText(a.Cr),
                             balances ? AmountText((cr - dr).Abs()) : AmountText(Money()),
                             dr > cr ? kDebitMarker : kCreditMarker},
                   .Kind = ReportRowKind::Account,
                   .Target = AccountTarget(a.Code)});
        // Two sets of sums are kept. debits and credits include openings and give the total row's
        // balance and side; debitCells and creditCells exclude them and give the Debit and Credit
        // cells and the report's totals.
        debits += dr;
        credits += cr;
        openingSum += a.Opening;
        debitCells += a.Dr;
        creditCells += a.Cr;
    }
    const ReportRow rule = RuleRow({10, 55, 23, 23, 23, 23, 9});
    rows->Add(rule);
    rows->Add({.Cells = {kBlankCell, QStringLiteral("hDdf /sd"),
                         Marked(openingSum, openingSum > Money() ? " qm]" : " *]"),
                         AmountText(debitCells), AmountText(creditCells),
                         balances ? AmountText((debits - credits).Abs()) : AmountText(Money()),
                         credits < debits ? kDebitMarker : kCreditMarker},
               .Kind = ReportRowKind::Total});
    rows->Add(rule);
    report.TotalDr = debitCells;
    report.TotalCr = creditCells;
}

// The year's columns of every account (the profit-and-loss account left out) whose balance at
// the end is not zero, under the one year rule.
void SummaryOfYear(const QSqlDatabase& db, const AccountsSummaryRequest& request, Report& report)
{
    // Without Periodic the year is read to its end; with it, up to ToDate.
    const YearRange range{.Fyear = request.Fyear,
                          .To = request.Periodic ? std::optional(request.ToDate) : std::nullopt};
    std::vector<SummaryAccount> accounts;
    for (const AccountYearColumns& a : ReadSubLedgerYearColumns(db, request.SubCode, range))
        // A balance that shows "0.00" is no balance.
        if (a.Name != ProfitLossName && a.TotalDr() != a.TotalCr())
            accounts.push_back({a.Code, a.Name, a.Opening(), a.Dr, a.Cr});
    AddSummaryRows(report, accounts, true);
}

void SummaryOfPeriod(const QSqlDatabase& db, int fyear, const QString& from, const QString& to,
                     int subCode, Report& report)
{
    std::vector<SummaryAccount> accounts;
    // Only accounts with Master rows in the year and between FromDate and ToDate appear, ordered
    // by name, then code. Their opening is zero, so Balance prints 0.00 and Status compares the
    // period's debits and credits.
    for (const SqlRow& row :
         RowsSql(db,
                 "SELECT Acc.Accode, Acc.Name, sum(Master.Debit), sum(Master.Credit) FROM Acc "
                 "JOIN Master ON Master.Code = Acc.Accode WHERE Acc.SubCode = ? AND "
                 "Master.Fyear = ? AND Master.Date >= ? AND Master.Date <= ? AND Acc.Name <> "
                 "? GROUP BY Acc.Accode, Acc.Name ORDER BY Acc.Name, Acc.Accode",
                 {subCode, fyear, from, to, ProfitLossName}))
        accounts.push_back({row.at(0).toInt(), row.at(1).toString(), Money(), AmountOf(row.at(2)),
                            AmountOf(row.at(3))});
    AddSummaryRows(report, accounts, false);
}

} // namespace

std::vector<ReportColumn> AccountsSummaryColumns()
{
    const auto amount = [](const QString& heading) {
        return ReportColumn{.Heading = heading,
                            .WidthTwips = 1800,
                            .Align = LayoutAlign::Right,
                            .Kind = ColumnKind::Figure};
    };
    // Seven columns, one per cell of the rows AddSummaryRows makes.
    return {{.Heading = "sf]*", .WidthTwips = 800, .Kind = ColumnKind::Code},
            {.Heading = "vftfsf] gfd", .WidthTwips = 5800},
            amount(";Ú/ df}Hbft"),
            amount("*]lj^"),
            amount("qm]l*^"),
            amount("af+sL"),
            {.Heading = "s}lkm", .WidthTwips = 800}};
}

void BuildAccountsSummary(const QSqlDatabase& db, const AccountsSummaryRequest& request,
                          Report& report, [[maybe_unused]] const ReportProgress& progress)
{
    // The receipts-and-payments form sums the period's rows; the other form reads the year's
    // columns.
    if (request.ReceiptsPayments)
        SummaryOfPeriod(db, request.Fyear, request.FromDate, request.ToDate, request.SubCode,
                        report);
    else
        SummaryOfYear(db, request, report);
}

ReportPrintRecipe AccountsSummaryPrintRecipe(const QString& title)
{
    // Seven fields for the seven columns, with the title on lblacname.
    return {.Fields = {"Acnum", "Name", "Opening", "Debit", "Credit", "Balance", "Status"},
            .HeaderLabels = {{"lblacname", title}}};
}
