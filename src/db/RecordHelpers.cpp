// The small generic readers every window uses.
#include "db/RecordHelpers.h"

#include "core/Prompt.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/Probes.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// The numeric value of a text as the old programs read it: leading blanks skipped, then the
// longest leading number ("12abc" is 12, "abc" is 0).
double NumericValue(const QString& text)
{
    // The pattern takes an optional sign, then digits with an optional fraction or a fraction
    // after a leading point, then an optional exponent. For example, "  -3.5e2x" gives -350. "1e"
    // gives 1, because the exponent group needs at least one digit.
    static const QRegularExpression number(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))");
    const auto m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// The numeric maximum of a column. A text column is read as numbers (only entries made of
// digits count), so that "10000" ranks above "9999".
std::optional<qint64> NumericMax(const QSqlDatabase& db, const QString& table,
                                 const QString& column)
{
    const QString t = QuoteName(table);
    const QString c = QuoteName(column);
    // The engine's own maximum comes first; Null means the table is empty or every value is Null,
    // which callers turn into 1 or "0002".
    const QVariant max = ScalarSql(db, "SELECT max(" + c + ") FROM " + t);
    if (max.isNull() || !max.isValid())
        return std::nullopt;
    // Only a text result needs the second query, since text ranks "9999" above "10000". A number
    // goes straight through; the cast drops any fraction, so 12.9 gives 12.
    if (max.typeId() != QMetaType::QString)
        return static_cast<qint64>(max.toDouble());

    // The dialect supplies the numeric maximum over the text column; a Null here also gives none.
    const QVariant numeric = ScalarSql(db, DialectOf(db).TextNumericMaxSql(t, c));
    if (numeric.isNull() || !numeric.isValid())
        return std::nullopt;
    return numeric.toLongLong();
}

bool HasRow(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    // One next() decides, so the query's rows are never counted.
    return RunSql(db, sql, params).next();
}

int CodeOfFirstRow(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    // The query has no ORDER BY, so with several matching rows the row the engine returns first
    // wins.
    QSqlQuery q = RunSql(db, sql, params);
    if (!q.next() || q.value(0).isNull())
        return 0;
    return q.value(0).toInt();
}

} // namespace

QString GetFieldValue(const QSqlDatabase& db, const QString& table, const QString& column,
                      const QString& keyColumn, int key)
{
    QSqlQuery q = RunSql(db,
                         "SELECT " + QuoteName(column) + " FROM " + QuoteName(table) + " WHERE " +
                             QuoteName(keyColumn) + " = ?",
                         {key});
    // Callers can tell the two empties apart: no row gives "", while a row whose value is Null
    // gives " ".
    if (!q.next())
        return "";
    const QVariant v = q.value(0);
    return v.isNull() ? " " : v.toString();
}

int GetNextId(const QSqlDatabase& db, const QString& table, const QString& column)
{
    // For example, a maximum of 41 gives 42; none gives 1.
    const auto max = NumericMax(db, table, column);
    return max ? static_cast<int>(*max + 1) : 1;
}

long long HighestInBooks(const QSqlDatabase& db, const QString& column)
{
    // One SELECT is made for each catalogue table that has a whole-number column of this name, in
    // any letter case, and that exists in the books; each existence test is a query of its own.
    QStringList highest;
    for (const TableDef& table : OfficeTables())
        for (const ColumnDef& c : table.Columns)
            if (c.Name.compare(column, Qt::CaseInsensitive) == 0 &&
                (c.Type == "int" || c.Type == "bigint") && IsTableExist(db, table.Name))
                highest << "SELECT max(" + QuoteName(c.Name) + ") AS n FROM " +
                               QuoteName(table.Name);
    if (highest.isEmpty())
        return 0;
    // With two tables this reads "SELECT max(n) FROM (SELECT max(x) AS n FROM A UNION ALL SELECT
    // max(x) AS n FROM B) h". An empty table adds a Null, which max ignores.
    const QVariant max =
        ScalarSql(db, "SELECT max(n) FROM (" + highest.join(" UNION ALL ") + ") h");
    // A negative maximum is raised to 0.
    return max.isValid() && !max.isNull() ? std::max(0LL, max.toLongLong()) : 0;
}

QString GetNextIdText(const QSqlDatabase& db, const QString& column, const QString& table)
{
    const auto max = NumericMax(db, table, column);
    if (!max)
        return "0002";
    // The width is a minimum: 6 gives "0007", while 12344 gives "12345" with no padding.
    return QString("%1").arg(*max + 1, 4, 10, QChar('0'));
}

bool IsValueUsed(const QSqlDatabase& db, const QString& table, const QString& column,
                 const QString& value, bool quoted)
{
    const QString c = QuoteName(column);
    const QString head = "SELECT " + c + " FROM " + QuoteName(table) + " WHERE " + c;
    // Quoted binds the text as it is. Otherwise NumericValue's reading is compared as double
    // precision, so "12abc" matches 12 and "abc" matches 0.
    if (quoted)
        return HasRow(db, head + " = ?", {value});
    return HasRow(db, head + " = CAST(? AS double precision)", {NumericValue(value)});
}

bool IsValueExist(const QSqlDatabase& db, const QString& table, const QString& column,
                  const QString& value, bool numeric)
{
    const QString c = QuoteName(column);
    const QString head = "SELECT " + c + " FROM " + QuoteName(table) + " WHERE " + c;
    QSqlQuery q = numeric
                      ? RunSql(db, head + " = CAST(? AS double precision)", {NumericValue(value)})
                      : RunSql(db, head + " = ?", {value});
    return q.next() && !q.value(0).isNull();
}

bool ScanTableForValue(const QSqlDatabase& db, const QString& table, const QString& column,
                       const QString& value)
{
    // The cast to text lets the same test serve a column of any type; the engine's own text form
    // of the value is what must match.
    return HasRow(db,
                  "SELECT 1 FROM " + QuoteName(table) + " WHERE CAST(" + QuoteName(column) +
                      " AS text) = ?",
                  {value});
}

bool IsStockFlagSet(const QSqlDatabase& db, const QString& table, const QString& keyColumn, int key)
{
    QSqlQuery q = RunSql(
        db, "SELECT Stock FROM " + QuoteName(table) + " WHERE " + QuoteName(keyColumn) + " = ?",
        {key});
    // No row gives false; otherwise IsSet judges the Stock value.
    return q.next() && IsSet(q.value(0));
}

int GetCodeByName(const QSqlDatabase& db, const QString& table, const QString& column,
                  const QString& name)
{
    if (name.isEmpty())
        return 0;
    return CodeOfFirstRow(
        db, "SELECT " + QuoteName(column) + " FROM " + QuoteName(table) + " WHERE Name = ?",
        {name});
}

int GetCodeByNameOrAlias(const QSqlDatabase& db, const QString& text, const QString& table,
                         const QString& column)
{
    const QString head = "SELECT " + QuoteName(column) + " FROM " + QuoteName(table);
    // 0x0192 is the "ƒ" of kAliasSeparator. For example, "Ram ƒ R1" matches Name "Ram" with Alias
    // "R1". A Null Alias makes the joined text Null, so that row never matches.
    if (text.contains(QChar(0x0192)))
        return CodeOfFirstRow(db, head + " WHERE (Name || ? || Alias) = ?",
                              {kAliasSeparator, text});
    return CodeOfFirstRow(db, head + " WHERE Name = ?", {text});
}

bool IsDuplicateRecord(const QSqlDatabase& db, const Session& session, const QString& table,
                       const QString& column, const QString& value, bool adding)
{
    const long long n = ScalarSql(db,
                                  "SELECT count(*) FROM " + QuoteName(table) + " WHERE " +
                                      QuoteName(column) + " = ?",
                                  {value})
                            .toLongLong();
    // When editing, the record's unchanged name passes whatever the count. For example, keeping
    // "Hari" while editing "Hari" passes, but changing it to an existing "Sita" is taken.
    const bool taken = n >= 1 && (adding || value != session.EditedUserName);
    if (taken)
        ShowMessage("The Same Record Already Exists.", PromptIcon::Critical);
    return taken;
}
