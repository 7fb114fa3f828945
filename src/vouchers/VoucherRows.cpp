// Writing a voucher's rows into Master.
#include "vouchers/VoucherRows.h"

#include "app/LocalFiles.h"
#include "core/NumberedError.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "db/Sql.h"

#include <QStringList>

#include <functional>
#include <stdexcept>
#include <utility>

namespace {

template <typename T> std::optional<QVariant> Value(const std::optional<T>& field)
{
    if (!field)
        return std::nullopt;
    if constexpr (std::is_same_v<T, Money>)
        return QVariant(field->ToRupees());
    else
        return QVariant::fromValue(*field);
}

// Master's columns as the row's fields, in the table's order.
using Field = std::function<std::optional<QVariant>(const MasterRow&)>;
const std::vector<std::pair<QString, Field>>& Columns()
{
    static const std::vector<std::pair<QString, Field>> columns = {
        {"Rec_No", [](const MasterRow& r) { return Value(r.RecNo); }},
        {"VC", [](const MasterRow& r) { return Value(r.VC); }},
        {"Vtype", [](const MasterRow& r) { return Value(r.Vtype); }},
        {"Status", [](const MasterRow& r) { return Value(r.Status); }},
        {"Date", [](const MasterRow& r) { return Value(r.Date); }},
        {"Code", [](const MasterRow& r) { return Value(r.Code); }},
        {"Debit", [](const MasterRow& r) { return Value(r.Debit); }},
        {"Credit", [](const MasterRow& r) { return Value(r.Credit); }},
        {"PQty", [](const MasterRow& r) { return Value(r.PQty); }},
        {"SQty", [](const MasterRow& r) { return Value(r.SQty); }},
        {"Rate", [](const MasterRow& r) { return Value(r.Rate); }},
        {"Unit", [](const MasterRow& r) { return Value(r.Unit); }},
        {"Particular", [](const MasterRow& r) { return Value(r.Particular); }},
        {"Remarks", [](const MasterRow& r) { return Value(r.Remarks); }},
        {"ChequeNo", [](const MasterRow& r) { return Value(r.ChequeNo); }},
        {"PaidTo", [](const MasterRow& r) { return Value(r.PaidTo); }},
        {"BillNo", [](const MasterRow& r) { return Value(r.BillNo); }},
        {"CBillNo", [](const MasterRow& r) { return Value(r.CBillNo); }},
        {"Bill2", [](const MasterRow& r) { return Value(r.Bill2); }},
        {"CID", [](const MasterRow& r) { return Value(r.CID); }},
        {"Bid", [](const MasterRow& r) { return Value(r.Bid); }},
        {"UID", [](const MasterRow& r) { return Value(r.UID); }},
        {"Fyear", [](const MasterRow& r) { return Value(r.Fyear); }},
        {"AcType", [](const MasterRow& r) { return Value(r.AcType); }},
        {"ClaimR", [](const MasterRow& r) { return Value(r.ClaimR); }},
        {"aCode", [](const MasterRow& r) { return Value(r.ACode); }},
        {"CareOf", [](const MasterRow& r) { return Value(r.CareOf); }},
        {"DartaNo", [](const MasterRow& r) { return Value(r.DartaNo); }},
        {"PaidUpto", [](const MasterRow& r) { return Value(r.PaidUpto); }},
        {"PONo", [](const MasterRow& r) { return Value(r.PONo); }},
        {"PurBillNo", [](const MasterRow& r) { return Value(r.PurBillNo); }},
        {"BillDate", [](const MasterRow& r) { return Value(r.BillDate); }},
    };
    return columns;
}

// The columns a row sets.
QStringList SetColumns(const MasterRow& row)
{
    QStringList set;
    for (const auto& [name, field] : Columns())
        if (field(row))
            set << name;
    return set;
}

// The row's values in those columns; a column it does not set is a fault of the posting.
SqlRow ValuesIn(const MasterRow& row, const QStringList& columns)
{
    SqlRow values;
    for (const auto& [name, field] : Columns()) {
        if (!columns.contains(name))
            continue;
        const std::optional<QVariant> value = field(row);
        if (!value)
            throw std::logic_error("A voucher line leaves " + name.toStdString() + " empty.");
        values << *value;
    }
    return values;
}

} // namespace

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
        params << numbers->VoucherNo << numbers->Vno;
    } else {
        numbering = "SELECT VoucherNo, " + FormatSerialSql("Serial", form) +
                    " AS Vno FROM (SELECT (SELECT coalesce(max(Voucher_No), 1) + 1 FROM "
                    "Master WHERE Fyear = ?) AS VoucherNo, coalesce(";
        params << fyear;
        // A serial that would not fit is not written: the statement then writes no row.
        numbering += HighestClassSerialSql(db, fyear, classLetter, serialBranch, params) +
                     ", 0) + 1 AS Serial) AS m WHERE Serial <= ?";
        params << HighestSerial();
    }
    const QStringList sharedColumns = SetColumns(shared);
    const QString sharedTable = ValuesTableSql({ValuesIn(shared, sharedColumns)}, params);
    // Each line leads with its position, which numbers its row.
    const QStringList lineColumns = lines.empty() ? QStringList() : SetColumns(lines.front());
    std::vector<SqlRow> lineValues;
    lineValues.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        lineValues.push_back(SqlRow{int(i + 1)} + ValuesIn(lines[i], lineColumns));
    const QString lineTable = ValuesTableSql(lineValues, params);

    QStringList columns{"Index_Rec", "Voucher_No", "Vno"};
    QStringList values{"i.LastIndex + l.column1", "n.VoucherNo", "n.Vno"};
    for (qsizetype c = 0; c < sharedColumns.size(); ++c) {
        columns << sharedColumns[c];
        values << "s.column" + QString::number(c + 1);
    }
    for (qsizetype c = 0; c < lineColumns.size(); ++c) {
        columns << lineColumns[c];
        values << "l.column" + QString::number(c + 2);
    }
    const std::vector<SqlRow> written =
        RowsSql(db,
                "INSERT INTO Master (" + columns.join(", ") + ") SELECT " + values.join(", ") +
                    " FROM (SELECT coalesce(max(Index_Rec), 0) AS LastIndex FROM Master) AS i "
                    "CROSS JOIN (" +
                    numbering + ") AS n CROSS JOIN " + sharedTable + " AS s CROSS JOIN " +
                    lineTable + " AS l RETURNING Voucher_No, Vno",
                params);
    if (written.empty() && !numbers && !lines.empty())
        RefuseFullClass(db, fyear, classLetter, serialBranch);
    if (written.size() != lines.size())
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
