// Budgets against postings, outside the reports.
#include "reports/BudgetComparison.h"

#include "db/Sql.h"
#include "layout/ReportTexts.h"

#include <QHash>

#include <stdexcept>

ReportRecordSet BudgetComparisonRecords(const QSqlDatabase& db)
{
    struct Posted {
        Money Dr, Cr;
    };
    // Postings are found by the account's name, as the comparison always has.
    QHash<QString, Posted> posted;
    for (const SqlRow& r : RowsSql(db, "SELECT a.Name, sum(m.Debit), sum(m.Credit) FROM Acc a "
                                       "INNER JOIN Master m ON m.Code = a.Accode GROUP BY a.Name "
                                       "HAVING sum(m.Debit) > 0 OR sum(m.Credit) > 0"))
        posted.insert(r[0].toString(), {AmountOf(r[1]), AmountOf(r[2])});

    ReportRecordSet records(kComparisionsFields);
    int sn = 0;
    for (const SqlRow& r :
         RowsSql(db, "SELECT Name, Budget_Dr, Budget_Cr FROM Acc ORDER BY Accode")) {
        const Money income = AmountOf(r[1]), expenditure = AmountOf(r[2]);
        const Posted p = posted.value(r[0].toString());
        records.AddRow({QString::number(++sn), r[0].toString(), AmountText(income),
                        AmountText(p.Cr), AmountText(p.Cr - income), AmountText(expenditure),
                        AmountText(p.Dr), AmountText(expenditure - p.Dr)});
    }
    return records;
}

BudgetRemainder GetBudgetRemainder(const QSqlDatabase& db, int accode, bool mergeAllBranches,
                                   int branchId)
{
    const std::vector<SqlRow> budget =
        RowsSql(db, "SELECT Budget_Dr, Budget_Cr FROM Acc WHERE Accode = ?", {accode});
    if (budget.empty())
        throw std::invalid_argument("The account does not exist.");
    const std::vector<SqlRow> sums =
        mergeAllBranches
            ? RowsSql(db, "SELECT sum(Debit), sum(Credit) FROM Master WHERE Code = ?", {accode})
            : RowsSql(db, "SELECT sum(Debit), sum(Credit) FROM Master WHERE Bid = ? AND Code = ?",
                      {branchId, accode});
    const Money dr = AmountOf(sums.at(0)[0]), cr = AmountOf(sums.at(0)[1]);
    BudgetRemainder result;
    if (dr < cr) {
        result.TotalCr = cr - dr;
        result.Remainder = result.TotalCr - AmountOf(budget[0][0]);
    } else {
        result.TotalDr = dr - cr;
        result.Remainder = AmountOf(budget[0][1]) - result.TotalDr;
    }
    return result;
}
