// Writing a voucher's rows into Master.
#include "vouchers/VoucherRows.h"

#include "app/LocalFiles.h"
#include "core/NumberedError.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "db/Sql.h"

#include <QStringList>

#include <stdexcept>

namespace {

// The columns a row sets: its own, never the numbers that InsertVoucherRows writes.
QStringList SetColumns(const MasterRow& row)
{
    // Any row that already carries VoucherNo or Vno is refused, because those two columns come
    // from the numbering subquery and would otherwise be written twice.
    if (row.VoucherNo || row.Vno)
        throw std::logic_error("A voucher's rows are numbered by InsertVoucherRows.");
    QStringList set;
    for (const MasterValue& value : MasterValues(row))
        set << value.first;
    return set;
}

// The row's values in those columns: every line sets the same fields.
SqlRow ValuesIn(const MasterRow& row, const QStringList& columns)
{
    SqlRow values;
    // The check compares whole column lists, so a line must set the same columns as the first
    // line, in the same order, or it is refused.
    for (MasterValue& value : MasterValues(row))
        values << std::move(value.second);
    if (SetColumns(row) != columns)
        throw std::logic_error("The lines of a voucher set different fields.");
    return values;
}

} // namespace

// Issues one INSERT ... SELECT over four cross-joined tables: i holds the highest Index_Rec, n the
// numbers, s a single row of shared values, and l one row per line. So one row is inserted per
// line, or none when n is empty.
VoucherNumbers InsertVoucherRows(const QSqlDatabase& db, int fyear, QChar classLetter,
                                 std::optional<int> serialBranch,
                                 const std::optional<VoucherNumbers>& numbers,
                                 const MasterRow& shared, const std::vector<MasterRow>& lines,
                                 SerialForm form)
{
    SqlParams params;
    QString numbering;
    if (numbers) {
        numbering = "SELECT CAST(? AS integer) AS VoucherNo, CAST(? AS text) AS Vno";
        // Given numbers are bound as constants; the casts give the two columns their types.
        params << numbers->VoucherNo << numbers->Vno;
    } else {
        // The Voucher_No is the year's highest plus one, with an empty year giving coalesce(1) + 1
        // = 2. The serial is the class's highest plus one, with none giving 1. For example, a
        // highest serial of 41 gives 42, written in the form asked.
        numbering = "SELECT VoucherNo, " + FormatSerialSql("Serial", form) +
                    " AS Vno FROM (SELECT (SELECT coalesce(max(Voucher_No), 1) + 1 FROM "
                    "Master WHERE Fyear = ?) AS VoucherNo, coalesce(";
        // Parameters are positional: fyear, then whatever HighestClassSerialSql appends, then the
        // ceiling. This is the order of the placeholders in the text.
        params << fyear;
        // A serial that would not fit is not written: the statement then writes no row.
        numbering += HighestClassSerialSql(db, fyear, classLetter, serialBranch, params) +
                     ", 0) + 1 AS Serial) AS m WHERE Serial <= ?";
        // When the next serial exceeds HighestSerial(), n has no row, the cross join is empty, and
        // the INSERT writes nothing.
        params << HighestSerial();
    }
    // A column that the lines set is theirs on every row (a loan receipt's remarks differ by
    // line); the voucher's value of it is not written.
    const QStringList lineColumns = lines.empty() ? QStringList() : SetColumns(lines.front());
    const QStringList headColumns = SetColumns(shared);
    const std::vector<MasterValue> headValues = MasterValues(shared);
    QStringList sharedColumns;
    SqlRow sharedValues;
    // headColumns and headValues come from the same row in the same order, so index c pairs each
    // name with its value.
    for (qsizetype c = 0; c < headColumns.size(); ++c)
        if (!lineColumns.contains(headColumns[c])) {
            sharedColumns << headColumns[c];
            sharedValues << headValues[size_t(c)].second;
        }
    // The shared table's values are appended after the numbering values and before the line
    // values, matching the order in which s and l appear in the statement.
    const QString sharedTable = ValuesTableSql({sharedValues}, params);
    // Each line leads with its position, which numbers its row.
    std::vector<SqlRow> lineValues;
    lineValues.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        lineValues.push_back(SqlRow{int(i + 1)} + ValuesIn(lines[i], lineColumns));
    const QString lineTable = ValuesTableSql(lineValues, params);

    QStringList columns{"Index_Rec", "Voucher_No", "Vno"};
    // The columnN names assume that ValuesTableSql names its columns column1, column2 and so on.
    QStringList values{"i.LastIndex + l.column1", "n.VoucherNo", "n.Vno"};
    for (qsizetype c = 0; c < sharedColumns.size(); ++c) {
        columns << sharedColumns[c];
        values << "s.column" + QString::number(c + 1);
    }
    for (qsizetype c = 0; c < lineColumns.size(); ++c) {
        columns << lineColumns[c];
        values << "l.column" + QString::number(c + 2);
    }
    // RETURNING yields one row per inserted row, so its count is the number of lines written.
    const std::vector<SqlRow> written =
        RowsSql(db,
                "INSERT INTO Master (" + columns.join(", ") + ") SELECT " + values.join(", ") +
                    " FROM (SELECT coalesce(max(Index_Rec), 0) AS LastIndex FROM Master) AS i "
                    "CROSS JOIN (" +
                    numbering + ") AS n CROSS JOIN " + sharedTable + " AS s CROSS JOIN " +
                    lineTable + " AS l RETURNING Voucher_No, Vno",
                params);
    // An empty result while numbering here, with lines to write, means the serial ceiling was hit.
    // RefuseFullClass reports that before the generic count error below.
    if (written.empty() && !numbers && !lines.empty())
        RefuseFullClass(db, fyear, classLetter, serialBranch);
    if (written.size() != lines.size())
        throw DbError("0", "The voucher's lines were not all written.");
    // Every inserted row carries the same numbers, so the first one returned stands for the
    // voucher.
    return {written.front().at(0).toInt(), written.front().at(1).toString()};
}

QString KeepWorkingDate(Session& session, const QString& date)
{
    try {
        // The date is saved only when it differs from the session's date or the local database is
        // not open. This avoids a write on every posting of the same day.
        if (session.WorkingDate != date || !session.LocalDatabase().isOpen())
            SaveWorkingDate(session, date);
    } catch (const NumberedError& e) {
        // A storage error is returned as text instead of being thrown.
        return e.Text();
    }
    return {};
}
