// The loans without a schedule.
#include "loans/LoanChecking.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "loans/LoanFigures.h"
#include "loans/LoanReportFigures.h"

// Five columns (running number, code, name, alias and balance), matching the cells each line adds.
std::vector<ReportColumn> LoanCheckingColumns()
{
    const auto latin = TextScript::Latin;
    return {
        {"l;=g+=", 800, LayoutAlign::Left, false, ColumnKind::Code, latin},
        {"sf]*", 1000, LayoutAlign::Left, false, ColumnKind::Code, latin},
        {"C)fLsf] gfd", 4500, LayoutAlign::Left},
        {";+s]t", 1800, LayoutAlign::Left},
        {"af+sL C)f", 1800, LayoutAlign::Right, false, ColumnKind::Figure, latin},
    };
}

void BuildLoanChecking(const QSqlDatabase& db, [[maybe_unused]] const LoanCheckingRequest& request,
                       Report& report, [[maybe_unused]] const ReportProgress& progress)
{
    report.Columns = LoanCheckingColumns();
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    rows->Add({.Cells = {" ", kLoanCheckingHeading, " ", " ", " "},
               .Kind = ReportRowKind::Plain,
               .Style = {.Bold = true, .Colour = kMagentaColour}});
    // Sums every Master line of the account with no fiscal-year filter. Balances under 0.005
    // either way are left out, and the sixth column is 1 when AmDetails holds any row for the
    // account.
    const std::vector<SqlRow> accounts =
        RowsSql(db,
                "SELECT Acc.Accode, Acc.Name, Acc.Alias, sum(Master.Debit), sum(Master.Credit), "
                "CASE WHEN EXISTS (SELECT 1 FROM AmDetails d WHERE d.Accode = Acc.Accode) THEN 1 "
                "ELSE 0 END FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                "INNER JOIN Master ON Acc.Accode = Master.Code WHERE SubLedger.Name = ? "
                "GROUP BY Acc.Accode, Acc.Name, Acc.Alias "
                "HAVING abs(sum(Master.Debit) - sum(Master.Credit)) >= 0.005 ORDER BY Acc.Accode",
                {LoansGivenSubLedgerName});
    // A schedule stored for an earlier loan of the account is not its current loan's.
    const std::unordered_map<int, LoanFigures> figures =
        ReadLoanFigures(db, {.Lines = LoanLines::Every});
    // True only when the figures show a set-up that does not start the current loan; an account
    // absent from the figures gives false.
    const auto earlierLoans = [&](int code) {
        const auto found = figures.find(code);
        return found != figures.end() && found->second.SetUp && !found->second.SetUpStart;
    };
    int n = 0;
    for (const SqlRow& a : accounts) {
        // Accounts with schedule rows of their own are skipped; those with none, or with only an
        // earlier loan's, are listed.
        if (a.at(5).toInt() != 0 && !earlierLoans(a.at(0).toInt()))
            continue;
        ++n;
        // Debit minus credit, so a loan still owed shows as positive.
        const Money balance = AmountOf(a.at(3)) - AmountOf(a.at(4));
        const QString alias = a.at(2).toString();
        // A blank alias is shown as a single space.
        rows->Add({.Cells = {CodeText(n, 3), a.at(0).toString(), a.at(1).toString(),
                             alias.isEmpty() ? QStringLiteral(" ") : alias, AmountText(balance)},
                   .Kind = ReportRowKind::Account,
                   .Target = AccountTarget(a.at(0).toInt())});
        // Set with each listed account, so it ends as the number listed; when none is listed it
        // keeps its earlier value.
        report.LineCount = n;
    }
}
