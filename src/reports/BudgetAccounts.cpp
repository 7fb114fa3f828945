// The accounts on the budget side of the books.
#include "reports/BudgetAccounts.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "db/SqlName.h"

#include <QSqlQuery>

QStringList BudgetSideTexts()
{
    // Income comes first, then expenditure; BudgetSideOf maps either text back to its side.
    return {IncomeGroupName, ExpenseGroupName};
}

BudgetSide BudgetSideOf(const QString& text)
{
    // Only the exact income group text selects income, so an empty or unknown text falls to
    // expenditure.
    return text == IncomeGroupName ? BudgetSide::Income : BudgetSide::Expenditure;
}

BudgetOrder BudgetOrderOf(const QString& text)
{
    // Only the exact "Accode" text orders by code, so an empty or unknown text orders by sort
    // number.
    return text == kAccodeOrderText ? BudgetOrder::Accode : BudgetOrder::SortNo;
}

std::vector<BudgetAccount> ReadBudgetAccounts(const QSqlDatabase& db, BudgetSide side,
                                              BudgetOrder order, BudgetGrouping grouping)
{
    SqlParams params;
    // BindList appends the group names to params and yields their placeholders. These are the
    // query's only bound values, so params stays in step with the IN list.
    const QString groups =
        side == BudgetSide::Income
            ? BindList(params, QStringList{IncomeGroupName, CapitalLiabilitiesGroupName})
            : BindList(params,
                       QStringList{ExpenseGroupName, AssetsGroupName, CapitalLiabilitiesGroupName});
    // Income reads the debit budget column and expenditure the credit one, the same columns
    // SaveBudgetSheet writes for each side.
    const QString budget = side == BudgetSide::Income ? "a.Budget_Dr" : "a.Budget_Cr";
    const bool bySubLedger = grouping == BudgetGrouping::SubLedger;
    const QString group = bySubLedger ? "s.SubCode" : "l.Lcode";
    // Empty sort numbers first on both engines (PostgreSQL puts Nulls last), codes last.
    const auto sortNo = [](const QString& column) {
        // The CASE ranks Null as 0 and any value as 1, so empty sort numbers lead whatever Null
        // ordering the engine uses.
        return "CASE WHEN " + column + " IS NULL THEN 0 ELSE 1 END, " + column;
    };
    QString orderBy = group + ", a.Accode";
    // By sub-ledger this orders by the sub-ledger's sort number, then the account's, then
    // sub-ledger code and account code. By ledger the ledger code stays first, so the accounts'
    // sort numbers order only within a ledger.
    if (order == BudgetOrder::SortNo)
        orderBy = (bySubLedger ? sortNo("s.SortNo") + ", " : group + ", ") + sortNo("a.SortNo") +
                  ", " + group + ", a.Accode";

    // Default is quoted because DEFAULT is an SQL reserved word. Only sub-ledgers with Budget = 1
    // under the side's top groups contribute, and the column order here fixes the indexes read
    // below.
    QSqlQuery q = RunSql(db,
                         "SELECT " + group + ", " + (bySubLedger ? "s.Name" : "l.Name") +
                             ", s.SortNo, s.SubCode, a.Accode, a.Name, " + budget +
                             ", a.SortNo FROM " + QuoteName("Default") +
                             " g INNER JOIN Ledger l ON l.DID = g.DID "
                             "INNER JOIN SubLedger s ON s.LCode = l.Lcode "
                             "INNER JOIN Acc a ON a.SubCode = s.SubCode WHERE g.Name IN (" +
                             groups + ") AND s.Budget = 1 ORDER BY " + orderBy,
                         params);
    std::vector<BudgetAccount> accounts;
    // GroupSortNo stays a QVariant so that a Null can be told from a stored 0 when the sheet shows
    // it. A Null account sort number becomes 0.
    while (NextRow(q))
        accounts.push_back({.GroupCode = q.value(0).toInt(),
                            .GroupName = q.value(1).toString(),
                            .GroupSortNo = q.value(2),
                            .SubCode = q.value(3).toInt(),
                            .Accode = q.value(4).toInt(),
                            .Name = q.value(5).toString(),
                            .Budget = AmountOf(q.value(6)),
                            .SortNo = q.value(7).isNull() ? 0.0 : q.value(7).toDouble()});
    return accounts;
}
