// The accounts summary of a sub-ledger.
#include "reports/AccountsSummary.h"

#include "accounts/AccountLookups.h"
#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceQueries.h"
#include "reports/StatementFamily.h"

#include <memory>

namespace {

constexpr int kColumns = 7;

QString Marked(Money amount, const QString& marker)
{
    return AmountText(amount.Abs()) + marker;
}

// One account of the summary.
struct SummaryAccount {
    int Code;
    QString Name;
    Money Dr;
    Money Cr;
};

std::vector<SummaryAccount> ReadAccounts(const QSqlDatabase& db, const QString& sql,
                                         const SqlParams& params)
{
    std::vector<SummaryAccount> accounts;
    for (const SqlRow& row : RowsSql(db, sql, params))
        accounts.push_back(
            {row.at(0).toInt(), row.at(1).toString(), AmountOf(row.at(2)), AmountOf(row.at(3))});
    return accounts;
}

// The rows of the accounts and the closing rows; openings by account (none in the receipts and
// payments form, whose balances show "0.00").
void AddSummaryRows(Report& report, const std::vector<SummaryAccount>& accounts,
                    const std::map<int, Money>& openings, bool balances)
{
    report.Columns = AccountsSummaryColumns();
    const auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    Money debits, credits, openingSum, debitCells, creditCells;
    for (const SummaryAccount& a : accounts) {
        const auto found = openings.find(a.Code);
        const Money opening = found == openings.end() ? Money() : found->second;
        const bool creditOpening = opening > Money();
        const Money debitCell = creditOpening ? a.Dr : a.Dr - opening.Abs();
        const Money creditCell = creditOpening ? a.Cr - opening.Abs() : a.Cr;
        rows->Add(
            {.Cells = {CodeText(a.Code, 4), a.Name, Marked(opening, creditOpening ? " qm]" : " *]"),
                       AmountText(debitCell), AmountText(creditCell),
                       balances ? AmountText((a.Cr - a.Dr).Abs()) : AmountText(Money()),
                       a.Dr > a.Cr ? kDebitMarker : kCreditMarker},
             .Kind = ReportRowKind::Account,
             .Target = AccountTarget(a.Code)});
        debits += a.Dr;
        credits += a.Cr;
        openingSum += opening;
        debitCells += debitCell;
        creditCells += creditCell;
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

void SummaryOfYear(const QSqlDatabase& db, int fyear, bool periodic, const QString& date,
                   int subCode, Report& report)
{
    SqlParams params{subCode, ProfitLossName, fyear};
    QString sql = "SELECT Acc.Accode, Acc.Name, sum(Master.Debit), sum(Master.Credit) FROM Acc "
                  "JOIN Master ON Master.Code = Acc.Accode WHERE Acc.SubCode = ? AND Acc.Name "
                  "<> ? AND Master.Fyear ";
    sql += TakesCurrentYear(GetSubLedgerType(db, subCode)) ? "= ?" : "<= ?";
    if (periodic) {
        sql += " AND Master.Date <= ?";
        params << date;
    }
    sql += " GROUP BY Acc.Accode, Acc.Name ORDER BY Acc.Name, Acc.Accode";
    std::vector<SummaryAccount> accounts = ReadAccounts(db, sql, params);
    // A balance that shows "0.00" is no balance.
    std::erase_if(accounts, [](const SummaryAccount& a) { return a.Cr == a.Dr; });
    AddSummaryRows(report, accounts, AccountOpenings(db, subCode), true);
}

void SummaryOfPeriod(const QSqlDatabase& db, int fyear, const QString& from, const QString& to,
                     int subCode, Report& report)
{
    const std::vector<SummaryAccount> accounts =
        ReadAccounts(db,
                     "SELECT Acc.Accode, Acc.Name, sum(Master.Debit), sum(Master.Credit) FROM Acc "
                     "JOIN Master ON Master.Code = Acc.Accode WHERE Acc.SubCode = ? AND "
                     "Master.Fyear = ? AND Master.Date >= ? AND Master.Date <= ? AND Acc.Name <> "
                     "? GROUP BY Acc.Accode, Acc.Name ORDER BY Acc.Name, Acc.Accode",
                     {subCode, fyear, from, to, ProfitLossName});
    AddSummaryRows(report, accounts, {}, false);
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
    return {{.Heading = "sf]*", .WidthTwips = 800, .Kind = ColumnKind::Code},
            {.Heading = "vftfsf] gfd", .WidthTwips = 5800},
            amount(";Ú/ df}Hbft"),
            amount("*]lj^"),
            amount("qm]l*^"),
            amount("af+sL"),
            {.Heading = "s}lkm", .WidthTwips = 800}};
}

Money GetAccountOpening(const QSqlDatabase& db, int code)
{
    const SqlRow sums = RowsSql(db,
                                "SELECT sum(Credit), sum(Debit) FROM Master WHERE Code = ? AND "
                                "Vtype = ?",
                                {code, kOpeningVtype})
                            .at(0);
    return AmountOf(sums.at(0)) - AmountOf(sums.at(1));
}

std::map<int, Money> AccountOpenings(const QSqlDatabase& db, int subCode)
{
    std::map<int, Money> openings;
    for (const SqlRow& row :
         RowsSql(db,
                 "SELECT Master.Code, sum(Master.Credit), sum(Master.Debit) FROM Acc JOIN Master "
                 "ON Master.Code = Acc.Accode WHERE Acc.SubCode = ? AND Master.Vtype = ? GROUP "
                 "BY Master.Code",
                 {subCode, kOpeningVtype}))
        openings[row.at(0).toInt()] = AmountOf(row.at(1)) - AmountOf(row.at(2));
    return openings;
}

void BuildAccountsSummary(const QSqlDatabase& db, const AccountsSummaryRequest& request,
                          Report& report, [[maybe_unused]] const ReportProgress& progress)
{
    if (request.ReceiptsPayments)
        SummaryOfPeriod(db, request.Fyear, request.FromDate, request.ToDate, request.SubCode,
                        report);
    else
        SummaryOfYear(db, request.Fyear, request.Periodic, request.ToDate, request.SubCode, report);
}

ReportPrintRecipe AccountsSummaryPrintRecipe(const QString& title)
{
    return {.Fields = {"Acnum", "Name", "Opening", "Debit", "Credit", "Balance", "Status"},
            .HeaderLabels = {{"lblacname", title}}};
}
