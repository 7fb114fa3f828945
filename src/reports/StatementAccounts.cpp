// The account pickers of the statements.
#include "reports/StatementAccounts.h"

#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "text/TextMatch.h"

namespace {

// The picker of the account statement compares names without the characters that the legacy
// keyboard cannot type as themselves.
QString WithoutQuoteKeys(QString text)
{
    // Each remove changes the by-value copy in place and returns it, so the three calls chain;
    // "O'Neil#" becomes "ONeil".
    return text.remove('\'').remove('#').remove('[');
}

} // namespace

std::vector<AccountChoice> StatementAccountNames(const QSqlDatabase& db, const QString& typed)
{
    // The typed prefix is stripped once and each name per row, so typing "'" or "#" changes
    // nothing about which names match.
    const QString prefix = WithoutQuoteKeys(typed);
    std::vector<AccountChoice> choices;
    // Every non-stock account is read and filtered here rather than in SQL, because the stripping
    // and the case rule are not a bound prefix; the choices keep the code order.
    for (const SqlRow& row :
         RowsSql(db, "SELECT Accode, Name FROM Acc WHERE Stock = 0 ORDER BY Accode")) {
        const QString name = row.at(1).toString();
        if (StartsWithNoCase(WithoutQuoteKeys(name), prefix))
            choices.push_back({name, row.at(0).toInt()});
    }
    return choices;
}

QStringList AccountNamesBeginning(const QSqlDatabase& db, const QString& typed)
{
    // The typed text reaches the query only as the bound begins.Value, never spliced into the SQL
    // text.
    const SqlCondition begins = BeginsWith("Name", ColumnWidth("Acc", "Name"), typed, true);
    QStringList names;
    for (const SqlRow& row :
         RowsSql(db, "SELECT Name FROM Acc WHERE " + begins.Sql + " AND Stock = 0 ORDER BY Name",
                 {begins.Value}))
        names << row.at(0).toString();
    return names;
}

std::optional<AccountDateSpan> AccountDates(const QSqlDatabase& db, int code,
                                            std::optional<int> fyear)
{
    SqlParams params{code};
    // Without a year, the rows of every year count.
    QString sql = "SELECT min(Date), max(Date) FROM Master WHERE Code = ?";
    if (fyear) {
        sql += " AND Fyear = ?";
        params << *fyear;
    }
    const std::vector<SqlRow> rows = RowsSql(db, sql, params);
    // min and max over no rows still give one row, of Nulls, so a Null first date means the
    // account has no rows in that scope.
    if (rows.empty() || rows.front().at(0).isNull())
        return std::nullopt;
    return AccountDateSpan{rows.front().at(0).toString(), rows.front().at(1).toString()};
}
