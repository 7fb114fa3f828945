// Account look-ups.
#include "accounts/AccountLookups.h"
#include "text/TextMatch.h"

#include "accounts/ChartNames.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "db/SqlName.h"

namespace {

// Runs a query with the one code as its parameter and gives the first column of the first row; a
// query that finds no row gives a Null QVariant, which each caller turns into its own empty
// result.
QVariant First(const QSqlDatabase& db, const QString& sql, int code)
{
    QSqlQuery q = RunSql(db, sql, {code});
    return q.next() ? q.value(0) : QVariant();
}

// A missing row and a Null value both become the empty text, so callers can compare names without
// checking for a row first.
QString Text(const QSqlDatabase& db, const QString& sql, int code)
{
    const QVariant v = First(db, sql, code);
    return v.isNull() ? QString() : v.toString();
}

// The shared start of a query that climbs from an account through its sub-ledger and ledger to the
// top group's name; callers append the condition. The static is built once, on first use, and
// "Default" is quoted because DEFAULT is an SQL keyword.
const QString& GroupJoin()
{
    static const QString sql = "SELECT d.Name FROM " + QuoteName("Default") +
                               " d INNER JOIN Ledger l ON d.DID = l.DID "
                               "INNER JOIN SubLedger s ON l.Lcode = s.LCode "
                               "INNER JOIN Acc a ON s.SubCode = a.SubCode WHERE ";
    return sql;
}

} // namespace

QString GetAccountName(const QSqlDatabase& db, int accode)
{
    return Text(db, "SELECT Name FROM Acc WHERE Accode = ?", accode);
}

int GetAccountSubcode(const QSqlDatabase& db, int accode)
{
    const QVariant v = First(db, "SELECT SubCode FROM Acc WHERE Accode = ?", accode);
    return v.isNull() ? 0 : v.toInt();
}

QString GetAcType(const QSqlDatabase& db, int accode)
{
    return Text(db, "SELECT ACTYPE FROM Acc WHERE Accode = ?", accode);
}

double GetBillRate(const QSqlDatabase& db, int accode)
{
    const QVariant v = First(db, "SELECT BillRate FROM Acc WHERE Accode = ?", accode);
    return v.isNull() ? 0.0 : v.toDouble();
}

bool IsBankAc(const QSqlDatabase& db, int accode)
{
    const QVariant v = First(db,
                             "SELECT s.Name FROM SubLedger s INNER JOIN Acc a "
                             "ON s.SubCode = a.SubCode WHERE a.Accode = ?",
                             accode);
    // An exact comparison, so a sub-ledger whose name differs only in case or spacing is not the
    // bank.
    return !v.isNull() && v.toString() == BankSubLedgerName;
}

bool IsStockOrFixedAsset(const QSqlDatabase& db, int accode)
{
    // The condition does the whole test: the row comes back only when the account is flagged as
    // stock or its ledger is the fixed-assets ledger, so having a row is the answer and the
    // selected column is never read.
    QSqlQuery q = RunSql(db,
                         "SELECT a.Stock FROM Ledger l INNER JOIN SubLedger s "
                         "ON l.Lcode = s.LCode INNER JOIN Acc a ON s.SubCode = a.SubCode "
                         "WHERE (a.Stock <> 0 OR l.Name = ?) AND a.Accode = ?",
                         {FixedAssetsLedgerName, accode});
    return q.next();
}

bool IsBillableIncomeAccount(const QSqlDatabase& db, int accode)
{
    // The rate test sits in the query, so an account with rate 0 returns no row and gives false
    // before any group name is compared.
    const QVariant v = First(db, GroupJoin() + "a.BillRate > 0 AND a.Accode = ?", accode);
    return !v.isNull() && v.toString() == IncomeGroupName;
}

bool IsIncomeSubLedger(const QSqlDatabase& db, int subCode)
{
    // Only the first row is read; every account of one sub-ledger reaches the same group, so any
    // row decides it, and a sub-ledger without accounts gives no row and false.
    const QVariant v = First(db, GroupJoin() + "a.SubCode = ?", subCode);
    return !v.isNull() && v.toString() == IncomeGroupName;
}

bool IsStockOrFixedSubLedger(const QSqlDatabase& db, int subCode)
{
    const QString name = Text(db,
                              "SELECT l.Name FROM Ledger l INNER JOIN SubLedger s "
                              "ON l.Lcode = s.LCode WHERE s.SubCode = ?",
                              subCode);
    // A missing sub-ledger gives the empty text, which matches neither name.
    return name == StockLedgerName || name == FixedAssetsLedgerName;
}

QString GetLedgerType(const QSqlDatabase& db, int lcode)
{
    return Text(db, "SELECT Type FROM Ledger WHERE Lcode = ?", lcode);
}

QString GetSubLedgerType(const QSqlDatabase& db, int subCode)
{
    return Text(db, "SELECT Type FROM SubLedger WHERE SubCode = ?", subCode);
}

QString GetSubLedgerName(const QSqlDatabase& db, int subCode)
{
    return Text(db, "SELECT Name FROM SubLedger WHERE SubCode = ?", subCode);
}

QString GetLedgerNameByCode(const QSqlDatabase& db, int lcode)
{
    return Text(db, "SELECT Name FROM Ledger WHERE Lcode = ?", lcode);
}

QString GetGroupNameOfLedger(const QSqlDatabase& db, int lcode)
{
    return Text(db,
                "SELECT d.Name FROM " + QuoteName("Default") +
                    " d INNER JOIN Ledger l ON d.DID = l.DID WHERE l.Lcode = ?",
                lcode);
}

bool IsExpAc(const QSqlDatabase& db, int lcode)
{
    // Takes a ledger code, not an account code.
    return GetGroupNameOfLedger(db, lcode) == ExpenseGroupName;
}

QStringList AccountNamesBeginningWith(const QSqlDatabase& db, const QString& typed)
{
    QString text = typed;
    // Strips the characters before matching, so typing "O'Neil" searches for names beginning
    // "ONeil".
    text.remove('\'').remove('[').remove('#');
    const SqlCondition begins = BeginsWith("Name", ColumnWidth("Acc", "Name"), text, true);
    QStringList names;
    for (const SqlRow& row : RowsSql(
             db, "SELECT Name FROM Acc WHERE " + begins.Sql + " ORDER BY Accode", {begins.Value}))
        names << row.at(0).toString();
    return names;
}

QString GetDefaultType(const QSqlDatabase& db, int did)
{
    const QVariant type =
        ScalarSql(db, "SELECT Type FROM " + QuoteName("Default") + " WHERE DID = ?", {did});
    return type.isNull() ? QString() : type.toString();
}

int GetSubLedgerLedger(const QSqlDatabase& db, int subCode)
{
    return ScalarSql(db, "SELECT LCode FROM SubLedger WHERE SubCode = ?", {subCode}).toInt();
}

AccountLineSums ReadAccountLineSums(const QSqlDatabase& db, int accode)
{
    const std::vector<SqlRow> rows =
        RowsSql(db, "SELECT sum(Debit), sum(Credit) FROM Master WHERE Code = ?", {accode});
    // An SQL sum over no matching lines still yields one row, holding Nulls; only a result with no
    // row at all takes this branch and returns the default sums.
    if (rows.empty())
        return {};
    return {AmountOf(rows.front().at(0)), AmountOf(rows.front().at(1))};
}
