// Budgets against postings, outside the reports.
#include "reports/BudgetComparison.h"

#include "admin/BranchLines.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "reports/BalanceQueries.h"

#include <QHash>

#include <stdexcept>

ReportRecordSet BudgetComparisonRecords(const QSqlDatabase& db, int fyear)
{
    struct Posted {
        Money Dr, Cr;
    };
    // Postings are found by the account's name, as the comparison always has; each account's
    // rows by the year rule of its sub-ledger's type.
    const MasterCondition years = YearRowsOfType("SubLedger.Type", fyear);
    // The HAVING clause leaves out names whose debits and credits both sum to 0. Accounts sharing
    // a name share one pair of sums.
    QHash<QString, Posted> posted;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT Acc.Name, sum(Master.Debit), sum(Master.Credit) FROM Acc LEFT JOIN "
                 "SubLedger ON SubLedger.SubCode = Acc.SubCode INNER JOIN Master ON "
                 "Master.Code = Acc.Accode WHERE " +
                     years.Sql +
                     " GROUP BY Acc.Name HAVING sum(Master.Debit) > 0 OR sum(Master.Credit) > 0",
                 years.Params))
        posted.insert(r[0].toString(), {AmountOf(r[1]), AmountOf(r[2])});

    ReportRecordSet records(kComparisionsFields);
    // sn is incremented before use, so the first record is numbered 1.
    int sn = 0;
    for (const SqlRow& r :
         RowsSql(db, "SELECT Name, Budget_Dr, Budget_Cr FROM Acc ORDER BY Accode")) {
        const Money income = AmountOf(r[1]), expenditure = AmountOf(r[2]);
        // A name absent from the hash yields a default Posted, so an account with no postings
        // compares its budgets against zero.
        const Posted p = posted.value(r[0].toString());
        // With an income budget of 1000 and credits of 800, Balance_Inc is 800 - 1000 = -200. With
        // an expenditure budget of 500 and debits of 300, Balance_Exp is 200.
        records.AddRow({QString::number(++sn), r[0].toString(), AmountText(income),
                        AmountText(p.Cr), AmountText(p.Cr - income), AmountText(expenditure),
                        AmountText(p.Dr), AmountText(expenditure - p.Dr)});
    }
    return records;
}

BudgetRemainder GetBudgetRemainder(const QSqlDatabase& db, int accode, int fyear,
                                   bool mergeAllBranches, int branchId)
{
    const std::vector<SqlRow> budget =
        RowsSql(db, "SELECT Budget_Dr, Budget_Cr FROM Acc WHERE Accode = ?", {accode});
    // The budget row is read first, so a missing account throws before any sums are run.
    if (budget.empty())
        throw std::invalid_argument("The account does not exist.");
    const MasterCondition years = YearRowsOfType("SubLedger.Type", fyear);
    // The accode is bound first and the year rule's values after it, in the order their
    // placeholders appear. The branch condition appends its own values last.
    SqlParams params{accode};
    params << years.Params;
    QString sql = "SELECT sum(Master.Debit), sum(Master.Credit) FROM Acc LEFT JOIN SubLedger ON "
                  "SubLedger.SubCode = Acc.SubCode INNER JOIN Master ON Master.Code = Acc.Accode "
                  "WHERE Acc.Accode = ? AND " +
                  years.Sql;
    if (!mergeAllBranches)
        sql += BranchLinesOf(db, branchId).Condition("Master.Bid", params);
    const std::vector<SqlRow> sums = RowsSql(db, sql, params);
    // An aggregate without GROUP BY gives exactly one row even with no matching lines, so at(0)
    // holds; the Null sums then read as 0.
    const Money dr = AmountOf(sums.at(0)[0]), cr = AmountOf(sums.at(0)[1]);
    BudgetRemainder result;
    // Debits of 500 and credits of 800 give TotalCr 300, and with an income budget of 1000 a
    // remainder of -700. Equal sums take the else branch: TotalDr is 0 and the remainder is the
    // whole expenditure budget.
    if (dr < cr) {
        result.TotalCr = cr - dr;
        result.Remainder = result.TotalCr - AmountOf(budget[0][0]);
    } else {
        result.TotalDr = dr - cr;
        result.Remainder = AmountOf(budget[0][1]) - result.TotalDr;
    }
    return result;
}
