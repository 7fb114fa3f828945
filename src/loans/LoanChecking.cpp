// The loans without a schedule.
#include "loans/LoanChecking.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "loans/LoanReportFigures.h"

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
    const std::vector<SqlRow> accounts =
        RowsSql(db,
                "SELECT Acc.Accode, Acc.Name, Acc.Alias, sum(Master.Debit), sum(Master.Credit) "
                "FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                "INNER JOIN Master ON Acc.Accode = Master.Code WHERE SubLedger.Name = ? "
                "AND NOT EXISTS (SELECT 1 FROM AmDetails d WHERE d.Accode = Acc.Accode) "
                "GROUP BY Acc.Accode, Acc.Name, Acc.Alias "
                "HAVING abs(sum(Master.Debit) - sum(Master.Credit)) >= 0.005 ORDER BY Acc.Accode",
                {LoansGivenSubLedgerName});
    int n = 0;
    for (const SqlRow& a : accounts) {
        ++n;
        const Money balance = AmountOf(a.at(3)) - AmountOf(a.at(4));
        const QString alias = a.at(2).toString();
        rows->Add({.Cells = {CodeText(n, 3), a.at(0).toString(), a.at(1).toString(),
                             alias.isEmpty() ? QStringLiteral(" ") : alias, AmountText(balance)},
                   .Kind = ReportRowKind::Account,
                   .Target = AccountTarget(a.at(0).toInt())});
        report.LineCount = n;
    }
}
