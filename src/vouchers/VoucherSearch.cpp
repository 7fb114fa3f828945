// The journal window's search.
#include "vouchers/VoucherSearch.h"

#include "admin/BranchLines.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "vouchers/Numbering.h"
#include "vouchers/VoucherKinds.h"

namespace {

// The searched column, on Acc a joined to Master m.
QString ColumnOf(SearchField field)
{
    // The aliases a and m match the joins written by FromRows.
    switch (field) {
    case SearchField::AcName:
        return "a.Name";
    case SearchField::Particulars:
        return "m.Particular";
    case SearchField::PaidTo:
        return "m.PaidTo";
    case SearchField::BillNo:
        return "m.BillNo";
    case SearchField::ChequeNo:
        return "m.ChequeNo";
    }
    // This is reached only for a value outside the listed fields; it gives an empty column.
    return {};
}

// The width of the searched column: no value is longer.
int WidthOf(SearchField field)
{
    // The width is passed to BeginsWith as the longest value the column can hold.
    switch (field) {
    case SearchField::AcName:
        return ColumnWidth("Acc", "Name");
    case SearchField::Particulars:
        return ColumnWidth("Master", "Particular");
    case SearchField::PaidTo:
        return ColumnWidth("Master", "PaidTo");
    case SearchField::BillNo:
        return ColumnWidth("Master", "BillNo");
    case SearchField::ChequeNo:
        return ColumnWidth("Master", "ChequeNo");
    }
    return 0;
}

// Every occurrence of each listed character is removed, not just the first.
QString WithoutAll(QString text, const QString& characters)
{
    for (const QChar c : characters)
        text.remove(c);
    return text;
}

// The column with the characters removed, in SQL (the characters are the program's own).
QString CleanedSql(const QString& column, const QString& characters)
{
    // The replace calls nest once per character. For example, "'#" on m.PaidTo gives
    // replace(replace(m.PaidTo, '''', ''), '#', ''), with the apostrophe written as the
    // doubled-quote literal ''''.
    QString sql = column;
    for (const QChar c : characters) {
        const QString literal = c == '\'' ? QStringLiteral("''''") : "'" + QString(c) + "'";
        sql = "replace(" + sql + ", " + literal + ", '')";
    }
    return sql;
}

// The year's lines of the session's branch (the head office's also those of no listed branch:
// BranchLines), none of the opening voucher, with their values appended to params.
QString FromRows(const QSqlDatabase& db, const Session& session, SqlParams& params)
{
    // Parameters go in placeholder order: fyear, the branch condition's values, then the
    // opening-balance type. The returned text ends in " AND ", so the caller appends its own
    // condition.
    params << session.CurrentFyear;
    const QString branch = BranchLinesOf(db, session.CurrentBranchId).Condition("m.Bid", params);
    params << kOpeningBalanceType;
    return " FROM Acc a INNER JOIN Master m ON a.Accode = m.Code WHERE m.Fyear = ?" + branch +
           " AND m.Vtype <> ? AND ";
}

} // namespace

std::optional<SearchField> SearchFieldOf(const QString& caption)
{
    // The caption's index is the enum value, because both lists have the same order. An unknown or
    // empty caption gives -1 and so nothing.
    const qsizetype at = kSearchFieldCaptions.indexOf(caption);
    if (at < 0)
        return std::nullopt;
    return static_cast<SearchField>(at);
}

SearchValues LoadList(const QSqlDatabase& db, const Session& session, SearchField field,
                      const QString& typed, int cap)
{
    const QString column = ColumnOf(field);
    const SqlCondition begins =
        BeginsWith(CleanedSql(column, "'#"), WidthOf(field), WithoutAll(typed, "'#["), true);
    SqlParams params;
    const QString from = FromRows(db, session, params);
    // One more row than the cap is fetched so that an extra row can signal More. With a cap of
    // 200, a result of 201 rows keeps 200 values and sets More.
    params << begins.Value << cap + 1;
    const std::vector<SqlRow> rows =
        RowsSql(db,
                "SELECT " + column + from + column + " IS NOT NULL AND " + begins.Sql +
                    " GROUP BY " + column + " ORDER BY " + column + " LIMIT ?",
                params);
    SearchValues found;
    for (const SqlRow& row : rows) {
        if (found.Values.size() == cap) {
            found.More = true;
            break;
        }
        found.Values << row.at(0).toString();
    }
    return found;
}

std::vector<FoundVoucher> LoadVno(const QSqlDatabase& db, const Session& session, SearchField field,
                                  const QString& value)
{
    const QString column = ColumnOf(field);
    const SqlCondition begins =
        BeginsWith(CleanedSql(column, "'#["), WidthOf(field), WithoutAll(value, "'#["), true);
    // A voucher's serial and class are those of its first line.
    SqlParams params;
    const QString from = FromRows(db, session, params);
    params << begins.Value;
    const std::vector<SqlRow> rows =
        RowsSql(db,
                "SELECT m.Voucher_No, min(m.VC), min(m.Vno)" + from + begins.Sql +
                    " GROUP BY m.Voucher_No ORDER BY m.Voucher_No",
                params);
    std::vector<FoundVoucher> found;
    found.reserve(rows.size());
    for (const SqlRow& row : rows)
        found.push_back(
            {FoundVoucherText(row.at(1).toString(), row.at(2).toString()), row.at(0).toInt()});
    return found;
}

QString SearchResultLine(int count)
{
    if (count == 0)
        return QStringLiteral("No Record(s) Found. Search as next option.");
    return QString::number(count) +
           " Record(s) Found. Select Voucher_No or Serial No from below to view records.";
}

QString FoundVoucherText(const QString& classLetter, const QString& vno)
{
    // The serial is trimmed first. Only a non-empty serial of ASCII digits is padded, to five
    // digits. For example, "A" with "12" gives "A00012", "12a" gives "A12a", and an empty serial
    // gives the class letter alone.
    const QString serial = vno.trimmed();
    bool digits = !serial.isEmpty();
    for (const QChar c : serial)
        digits = digits && c.isDigit() && c.unicode() < 128;
    if (!digits)
        return classLetter + serial;
    return classLetter + QString("%1").arg(SerialValue(serial), 5, 10, QChar('0'));
}
