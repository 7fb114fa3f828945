// A row of Master as the program writes it.
#include "db/MasterRow.h"

#include "db/Sql.h"

#include <QStringList>

#include <functional>
#include <type_traits>

namespace {

// Gives an empty result for an empty field, so MasterValues leaves that column out. Otherwise it
// wraps the value: a Money field becomes its rupees as a plain number through ToRupees, and every
// other type goes through QVariant::fromValue.
template <typename T> std::optional<QVariant> Value(const std::optional<T>& field)
{
    if (!field)
        return std::nullopt;
    // The check happens at compile time, so ToRupees is only compiled for Money fields and other
    // types never need that member.
    if constexpr (std::is_same_v<T, Money>)
        return QVariant(field->ToRupees());
    else
        return QVariant::fromValue(*field);
}

// Master's columns as the row's fields, in the table's order.
using Field = std::function<std::optional<QVariant>(const MasterRow&)>;
// Built once, on the first call, and shared afterwards. Each entry pairs a Master column's SQL
// name with a reader of the matching field; note that the field ACode writes the column "aCode".
// Index_Rec, AcName and SubCode are not listed, so a MasterRow never sets them; Index_Rec comes to
// the writers as its own argument.
const std::vector<std::pair<QString, Field>>& Columns()
{
    static const std::vector<std::pair<QString, Field>> columns = {
        {"Rec_No", [](const MasterRow& r) { return Value(r.RecNo); }},
        {"Voucher_No", [](const MasterRow& r) { return Value(r.VoucherNo); }},
        {"Vno", [](const MasterRow& r) { return Value(r.Vno); }},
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

} // namespace

std::vector<MasterValue> MasterValues(const MasterRow& row)
{
    std::vector<MasterValue> values;
    // Only fields that hold a value produce an entry, and the order is that of Columns(). For
    // example, a row with just Code = 5 and a Debit set gives [("Code", 5), ("Debit", its
    // rupees)].
    for (const auto& [name, field] : Columns())
        if (std::optional<QVariant> value = field(row))
            values.emplace_back(name, std::move(*value));
    return values;
}

// Index_Rec is always the first column and the first parameter. Columns, marks and params then
// grow together, one per set field, so their counts always match. With Code and Debit set this
// runs "INSERT INTO Master (Index_Rec, Code, Debit) VALUES (?, ?, ?)".
void InsertMasterRow(const QSqlDatabase& db, int indexRec, const MasterRow& row)
{
    QStringList columns{"Index_Rec"};
    QStringList marks{"?"};
    SqlParams params{indexRec};
    for (const auto& [column, value] : MasterValues(row)) {
        columns << column;
        marks << "?";
        params << value;
    }
    RunSql(db, "INSERT INTO Master (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ')',
           params);
}

// Parameters are bound by position in the order of the SET list. Columns whose fields are empty
// are not named, so the stored row keeps their current values.
void UpdateMasterRow(const QSqlDatabase& db, int indexRec, const MasterRow& row)
{
    QStringList sets;
    SqlParams params;
    for (const auto& [column, value] : MasterValues(row)) {
        sets << column + " = ?";
        params << value;
    }
    // Appended last because its mark in the WHERE clause follows every SET mark.
    params << indexRec;
    RunSql(db, "UPDATE Master SET " + sets.join(", ") + " WHERE Index_Rec = ?", params);
}
