// Loading and finding posted inventory vouchers.
#include "inventory/InventoryLoading.h"

#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "text/BsDate.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherKinds.h"

namespace {

// The five types as bound values, with the "?" marks that take them.
QString TypeMarks(SqlParams& params)
{
    // The types' values are appended to params at the point of the call, so the call must come
    // where its "?" marks fall among the other placeholders.
    return BindList(params, kInventoryTypes);
}

bool IsBlankDate(const QString& date)
{
    // Empty text, the blank mask text and NoDate each mean that no date is filtered on.
    return date.isEmpty() || date == QStringLiteral(u"====\u00F7==\u00F7==") || date == NoDate;
}

QString TextOr(const QVariant& value, const QString& fallback)
{
    // Only a Null takes the fallback; an empty string stays empty.
    return value.isNull() ? fallback : value.toString();
}

// The searched column of Master m (joined to its account a), as text.
QString FieldColumn(const QSqlDatabase& db, InventorySearchField field)
{
    switch (field) {
    case InventorySearchField::AcName:
        return QStringLiteral("a.Name");
    case InventorySearchField::Remarks:
        return QStringLiteral("m.Remarks");
    case InventorySearchField::Narration:
        return QStringLiteral("m.Particular");
    case InventorySearchField::BillNo:
        return QStringLiteral("m.BillNo");
    case InventorySearchField::ChequeNo:
        return QStringLiteral("m.ChequeNo");
    case InventorySearchField::DartaNo:
        // The darta number is turned into text through the database dialect, so that the prefix
        // match applies to it as to the text columns.
        return DialectOf(db).NumberTextSql(QStringLiteral("m.DartaNo"));
    }
    // This is reached only for a value outside the enum, and gives an empty column.
    return {};
}

// The width of the searched column: no value is longer (a darta number is an int).
int FieldWidth(InventorySearchField field)
{
    switch (field) {
    case InventorySearchField::AcName:
        return ColumnWidth("Acc", "Name");
    case InventorySearchField::Remarks:
        return ColumnWidth("Master", "Remarks");
    case InventorySearchField::Narration:
        return ColumnWidth("Master", "Particular");
    case InventorySearchField::BillNo:
        return ColumnWidth("Master", "BillNo");
    case InventorySearchField::ChequeNo:
        return ColumnWidth("Master", "ChequeNo");
    case InventorySearchField::DartaNo:
        return kIntTextWidth;
    }
    return 0;
}

// The text a value is matched by: quotes, "#" and "[" left out, as the search box leaves them
// out of what is typed.
QString Cleaned(QString text)
{
    // Example: a stored "A#12" and a typed "A#1" both lose their "#", so "A1" matches the
    // beginning of "A12".
    return text.remove('\'').remove('#').remove('[');
}
QString CleanedSql(const QString& column)
{
    // The same three characters are stripped in SQL, so both sides are cleaned alike; '''' is a
    // quoted single quote.
    return "replace(replace(replace(" + column + ", '''', ''), '#', ''), '[', '')";
}

// The year's inventory rows whose field value begins with the typed text: the FROM and WHERE
// of both search steps, with their values appended to params.
QString SearchedRows(const QSqlDatabase& db, const Session& session, InventorySearchField field,
                     const QString& typed, SqlParams& params)
{
    const QString column = FieldColumn(db, field);
    const SqlCondition begins =
        BeginsWith(CleanedSql(column), FieldWidth(field), Cleaned(typed), true);
    const QString types = TypeMarks(params);
    // The params follow the placeholders in order: the types, then the year, then the prefix
    // value.
    params << session.CurrentFyear << begins.Value;
    // The IS NOT NULL test keeps rows with no value in the field out of both the list and the
    // voucher search.
    return " FROM Master m INNER JOIN Acc a ON a.Accode = m.Code WHERE m.Vtype IN (" + types +
           ") AND m.Fyear = ? AND " + column + " IS NOT NULL AND " + begins.Sql;
}

} // namespace

std::optional<InventorySearchField> InventorySearchFieldOf(const QString& caption)
{
    // The enum's values follow the order of the captions, so a caption's index is its field; an
    // unknown caption gives none.
    const qsizetype i = kInventorySearchCaptions.indexOf(caption);
    if (i < 0)
        return std::nullopt;
    return static_cast<InventorySearchField>(i);
}

namespace Inventory {

QStringList LoadVType(const QSqlDatabase& db)
{
    QStringList types;
    // GROUP BY gives each type once. Every type with the inventory status is listed, sorted.
    for (const SqlRow& r :
         RowsSql(db, "SELECT Vtype FROM Master WHERE Status = ? GROUP BY Vtype ORDER BY Vtype",
                 {kInventoryStatus}))
        types << r.at(0).toString();
    // kAllTypes is added last, after the sorted types.
    return types << kAllTypes;
}

QList<int> LoadVoucherNo(const QSqlDatabase& db, const Session& session, const QString& vtype,
                         const QString& date)
{
    SqlParams params;
    QString where;
    const bool dated = !IsBlankDate(date);
    // An empty type or kAllTypes searches the five inventory types with the inventory status only,
    // dated or not.
    if (vtype.isEmpty() || vtype == kAllTypes) {
        where = "m.Vtype IN (" + TypeMarks(params) + ")";
        if (dated) {
            where += " AND m.Date = ?";
            params << date;
        }
        where += " AND m.Status = ?";
        params << kInventoryStatus;
    } else {
        where = "m.Vtype = ?";
        params << vtype;
        // A named type with a date takes only the inventory status; without a date, the loan
        // status is accepted too.
        if (dated) {
            where += " AND m.Date = ? AND m.Status = ?";
            params << date << kInventoryStatus;
        } else {
            where += " AND m.Status IN (?, ?)";
            params << kInventoryStatus << kLoanStatus;
        }
    }
    // The year is bound last, matching its placeholder after the WHERE built above.
    params << session.CurrentFyear;
    QList<int> numbers;
    // The inner join to Acc leaves out rows whose code names no account. GROUP BY gives each
    // number once, in ascending order.
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT m.Voucher_No FROM Acc a INNER JOIN Master m "
                                   "ON a.Accode = m.Code WHERE " +
                                       where +
                                       " AND m.Fyear = ? GROUP BY m.Voucher_No "
                                       "ORDER BY m.Voucher_No",
                                   params))
        numbers << r.at(0).toInt();
    return numbers;
}

std::optional<LoadedInventoryVoucher> LoadVoucher(const QSqlDatabase& db, const Session& session,
                                                  int voucherNo)
{
    // The fingerprint first: a change committed before the rows are read refuses the save.
    const RowsFingerprint fingerprint =
        ReadRowsFingerprint(db, StoredRows::VoucherLines, session.CurrentFyear, voucherNo);
    // voucherNo is bound first, then the types, the two statuses and the year, in the order of
    // their placeholders.
    SqlParams params{voucherNo};
    const QString types = TypeMarks(params);
    params << kInventoryStatus << kLoanStatus << session.CurrentFyear;
    const std::vector<SqlRow> rows = RowsSql(
        db,
        "SELECT m.Rec_No, m.Code, m.Unit, a.Name, m.Debit, m.Credit, m.Particular, m.BillNo, "
        "m.Date, m.Voucher_No, m.ChequeNo, m.Rate, m.PQty, m.SQty, m.Vtype, m.Remarks, m.VC, "
        "m.Vno, m.DartaNo, m.PONo, m.PurBillNo, m.BillDate, m.aCode, r.Name "
        "FROM Acc a INNER JOIN Master m ON a.Accode = m.Code "
        "LEFT JOIN Acc r ON r.Accode = m.aCode WHERE m.Voucher_No = ? AND m.Vtype IN (" +
            types + ") AND m.Status IN (?, ?) AND m.Fyear = ? ORDER BY m.Rec_No, m.Index_Rec",
        params);
    // No rows means no voucher of that number in the year with an inventory type and one of the
    // two statuses.
    if (rows.empty())
        return std::nullopt;
    // The header fields are taken from the first row in Rec_No, Index_Rec order.
    const SqlRow& first = rows.front();
    LoadedInventoryVoucher loaded;
    InventoryVoucher& v = loaded.Voucher;
    v.Mode = VoucherMode::Edit;
    v.Remarks = TextOr(first.at(15), QStringLiteral("==="));
    v.Date = first.at(8).toString();
    v.Vno = first.at(17).toString();
    v.LoadedRows = fingerprint;
    const QString vc = first.at(16).toString();
    // An empty VC gives a null QChar.
    loaded.VC = vc.isEmpty() ? QChar() : vc.front();
    v.VoucherNo = first.at(9).toInt();
    v.ChequeNo = first.at(10).toString();
    v.Vtype = first.at(14).toString();
    // The LEFT JOIN keeps a voucher that has no reference account; its ReferenceName then reads
    // empty.
    v.ReferenceCode = first.at(22).toInt();
    v.ReferenceName = first.at(23).toString();
    v.Darta = TextOr(first.at(18), QStringLiteral("0"));
    v.PONo = TextOr(first.at(19), QStringLiteral("0"));
    v.BillNo = TextOr(first.at(20), QStringLiteral("0"));
    // The voucher's bill number comes from PurBillNo, while each line's comes from BillNo.
    v.BillDate = TextOr(first.at(21), NoDate);
    for (const SqlRow& r : rows) {
        InventoryLine line;
        line.SN = r.at(0).toInt();
        line.Code = r.at(1).toInt();
        line.Unit = r.at(2).toString();
        line.Debit = AmountOf(r.at(4));
        line.Credit = AmountOf(r.at(5));
        // Example: PQty 0, SQty 5 and a credit of 500.00 give the credit side with quantity 5.
        // PQty 0 with a debit gives the debit side with quantity 0.
        const double pqty = r.at(12).toDouble();
        // A line that brought stock in or carries a debit is shown on the debit side.
        const LineSide side =
            pqty > 0 || line.Debit != Money{} ? LineSide::Debit : LineSide::Credit;
        line.Particulars = SideEntryText(r.at(3).toString(), side);
        line.Qty = side == LineSide::Debit ? pqty : r.at(13).toDouble();
        // A line's remark is read from the Particular column, the voucher's from Remarks.
        line.Remarks = r.at(6).toString();
        line.BillNo = r.at(7).toString();
        line.Rate = r.at(11).toDouble();
        v.Lines.push_back(std::move(line));
    }
    return loaded;
}

QString LoadedVoucherType(const std::optional<LoadedInventoryVoucher>& loaded)
{
    // This is empty when no voucher was loaded.
    return loaded ? loaded->Voucher.Vtype : QString();
}

QStringList LoadList(const QSqlDatabase& db, const Session& session, InventorySearchField field,
                     const QString& typed)
{
    SqlParams params;
    const QString column = FieldColumn(db, field);
    const QString from = SearchedRows(db, session, field, typed, params);
    QStringList values;
    // The column carries no bound value, so the params from SearchedRows alone match the
    // placeholders. GROUP BY lists each value once, sorted.
    for (const SqlRow& r : RowsSql(
             db, "SELECT " + column + from + " GROUP BY " + column + " ORDER BY " + column, params))
        values << r.at(0).toString();
    return values;
}

std::vector<FoundInventoryVoucher> LoadVno(const QSqlDatabase& db, const Session& session,
                                           InventorySearchField field, const QString& value)
{
    SqlParams params;
    const QString column = FieldColumn(db, field);
    const QString from = SearchedRows(db, session, field, value, params);
    std::vector<FoundInventoryVoucher> found;
    // A voucher appears once for each distinct Vno and value, so one holding two matching values
    // gives two entries.
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT m.Voucher_No, m.Vno, " + column + from +
                                       " GROUP BY m.Voucher_No, m.Vno, " + column +
                                       " ORDER BY m.Voucher_No, m.Vno, " + column,
                                   params))
        found.push_back({r.at(0).toInt(), r.at(1).toString(), r.at(2).toString()});
    return found;
}

} // namespace Inventory
