// Writing a voucher's rows into Master.
#include "vouchers/VoucherRows.h"

#include "app/LocalFiles.h"
#include "core/NumberedError.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "vouchers/Numbering.h"

VoucherNumbers InsertVoucherRows(const QSqlDatabase& db, int fyear, QChar classLetter,
                                 std::optional<int> serialBranch,
                                 const std::optional<VoucherNumbers>& numbers,
                                 const VoucherRowValues& rows)
{
    SqlParams params;
    QString numbering;
    if (numbers) {
        numbering = "SELECT CAST(? AS integer) AS VoucherNo, CAST(? AS text) AS Vno";
        params << numbers->VoucherNo << numbers->Vno;
    } else {
        numbering = "SELECT VoucherNo, " + FormatSerialSql("Serial") +
                    " AS Vno FROM (SELECT (SELECT coalesce(max(Voucher_No), 1) + 1 FROM "
                    "Master WHERE Fyear = ?) AS VoucherNo, coalesce(";
        params << fyear;
        // A serial that would not fit is not written: the statement then writes no row.
        numbering += HighestClassSerialSql(db, fyear, classLetter, serialBranch, params) +
                     ", 0) + 1 AS Serial) AS m WHERE Serial <= ?";
        params << HighestSerial();
    }
    const QString shared = ValuesTableSql({rows.SharedValues}, params);
    // Each line leads with its position, which numbers its row.
    std::vector<SqlRow> lines;
    lines.reserve(rows.Lines.size());
    for (size_t i = 0; i < rows.Lines.size(); ++i)
        lines.push_back(SqlRow{int(i + 1)} + rows.Lines[i]);
    const QString lineTable = ValuesTableSql(lines, params);

    QStringList columns{"Index_Rec", "Voucher_No", "Vno"};
    QStringList values{"i.LastIndex + l.column1", "n.VoucherNo", "n.Vno"};
    for (qsizetype c = 0; c < rows.SharedColumns.size(); ++c) {
        columns << rows.SharedColumns[c];
        values << "s.column" + QString::number(c + 1);
    }
    for (qsizetype c = 0; c < rows.LineColumns.size(); ++c) {
        columns << rows.LineColumns[c];
        values << "l.column" + QString::number(c + 2);
    }
    const std::vector<SqlRow> written =
        RowsSql(db,
                "INSERT INTO Master (" + columns.join(", ") + ") SELECT " + values.join(", ") +
                    " FROM (SELECT coalesce(max(Index_Rec), 0) AS LastIndex FROM Master) AS i "
                    "CROSS JOIN (" +
                    numbering + ") AS n CROSS JOIN " + shared + " AS s CROSS JOIN " + lineTable +
                    " AS l RETURNING Voucher_No, Vno",
                params);
    if (written.empty() && !numbers && !rows.Lines.empty())
        RefuseFullClass(db, fyear, classLetter, serialBranch);
    if (written.size() != rows.Lines.size())
        throw DbError("0", "The voucher's lines were not all written.");
    return {written.front().at(0).toInt(), written.front().at(1).toString()};
}

QString KeepWorkingDate(Session& session, const QString& date)
{
    try {
        if (session.WorkingDate != date || !session.LocalDatabase().isOpen())
            SaveWorkingDate(session, date);
    } catch (const NumberedError& e) {
        return e.Text();
    }
    return {};
}
