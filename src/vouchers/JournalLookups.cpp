// Look-ups of the journal voucher window's boxes.
#include "vouchers/JournalLookups.h"

#include "admin/Branches.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "text/TextMatch.h"

namespace {

// Runs the query and takes column 0 of each row as the code and column 1 as the name, keeping the
// query's order.
std::vector<CodedName> CodedNames(const QSqlDatabase& db, const QString& sql,
                                  const SqlParams& params)
{
    std::vector<CodedName> names;
    for (const SqlRow& row : RowsSql(db, sql, params))
        names.push_back({row.at(0).toInt(), row.at(1).toString()});
    return names;
}

} // namespace

std::vector<CodedName> AccountOfNames(const QSqlDatabase& db, const QString& typed)
{
    // The prefix condition is built against the width of Acc.Name, and its one value is bound
    // after the ledger names.
    const SqlCondition begins = BeginsWith("a.Name", ColumnWidth("Acc", "Name"), typed, true);
    SqlParams params;
    // The ledger placeholders are bound first because they come before the name condition in the
    // SQL text; binding in the other order would give the typed text to a ledger placeholder.
    const QString ledgers = BindList(params, kAccountOfLedgers);
    params << begins.Value;
    // Default is quoted as a name because DEFAULT is an SQL keyword. COALESCE reads a Null Stock
    // or Disable as 0, so such accounts are listed.
    return CodedNames(db,
                      "SELECT a.Accode, a.Name FROM " + QuoteName("Default") +
                          " d INNER JOIN Ledger l ON d.DID = l.DID "
                          "INNER JOIN SubLedger s ON l.Lcode = s.LCode "
                          "INNER JOIN Acc a ON s.SubCode = a.SubCode "
                          "WHERE COALESCE(a.Stock, 0) = 0 AND COALESCE(a.Disable, 0) = 0 "
                          "AND l.Name IN (" +
                          ledgers + ") AND " + begins.Sql + " ORDER BY a.Name",
                      params);
}

std::vector<CodedName> CareOfNames(const QSqlDatabase& db, const QString& typed)
{
    const SqlCondition begins = BeginsWith("a.Name", ColumnWidth("Acc", "Name"), typed, true);
    // The name prefix is the only bound value; a Null CareOf counts as not care-of.
    return CodedNames(db,
                      "SELECT a.Accode, a.Name FROM SubLedger s INNER JOIN Acc a "
                      "ON s.SubCode = a.SubCode WHERE COALESCE(s.CareOf, 0) <> 0 AND " +
                          begins.Sql + " ORDER BY a.Name",
                      {begins.Value});
}

std::vector<CodedName> CounterEntries(const QSqlDatabase& db)
{
    // Counters with the same name are kept apart and ordered by SN.
    return CodedNames(db, "SELECT SN, Name FROM " + kCounterTable + " ORDER BY Name, SN", {});
}

std::vector<CodedName> BranchEntries(const QSqlDatabase& db)
{
    return CodedNames(db, "SELECT SN, Name FROM " + kBranchTable + " ORDER BY SN", {});
}

QStringList NamesOf(const std::vector<CodedName>& entries)
{
    QStringList names;
    for (const CodedName& entry : entries)
        names << entry.Name;
    return names;
}

QStringList CodesOf(const std::vector<CodedName>& entries)
{
    QStringList codes;
    for (const CodedName& entry : entries)
        codes << QString::number(entry.Code);
    return codes;
}

// A blank or all-space text gives 0, not none, so a cleared box means no entry rather than a bad
// one. Otherwise the index that ListedItemNamed finds among the names picks the entry, since names
// and entries share one order; a negative index gives none.
std::optional<int> CodeNamed(const QString& text, const std::vector<CodedName>& entries)
{
    if (text.trimmed().isEmpty())
        return 0;
    const qsizetype named = ListedItemNamed(text, NamesOf(entries));
    return named >= 0 ? std::optional(entries[size_t(named)].Code) : std::nullopt;
}
