// The fingerprint of a voucher's stored rows.
#include "vouchers/RowsFingerprint.h"

#include "db/OfficeSchema.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "vouchers/PostingRefused.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

constexpr auto kDigest = QCryptographicHash::Sha256;

// Every column of the table that the catalogue knows, of the rows of one number in a year.
QString SelectRowsSql(StoredRows rows)
{
    const bool voucher = rows == StoredRows::VoucherLines;
    const QString table = voucher ? QStringLiteral("Master") : QStringLiteral("PO");
    const TableDef* def = FindOfficeTable(table);
    if (!def)
        throw std::logic_error("The catalogue has no table " + table.toStdString());
    QStringList columns;
    for (const ColumnDef& column : def->Columns)
        columns << QuoteName(column.Name);
    return "SELECT " + columns.join(", ") + " FROM " + table + " WHERE " +
           (voucher ? "Voucher_No" : "PNo") + " = ? AND Fyear = ?";
}

// One value with its kind and length, so that no two different rows read alike. A
// floating-point value is written with every digit it has.
void AddValue(QCryptographicHash& row, const QVariant& value)
{
    const bool number = value.typeId() == QMetaType::Double;
    const char kind = value.isNull() ? 'n' : number ? 'f' : 't';
    const QByteArray bytes = value.isNull() ? QByteArray()
                             : number       ? QByteArray::number(value.toDouble(), 'g', 17)
                                            : value.toString().toUtf8();
    const QByteArray length = QByteArray::number(bytes.size());
    row.addData(QByteArrayView(&kind, 1));
    row.addData(length);
    row.addData(":");
    row.addData(bytes);
}

} // namespace

RowsFingerprint ReadRowsFingerprint(const QSqlDatabase& db, StoredRows rows, int fyear, int number)
{
    // Each row is digested on its own and the digests are taken in sorted order: rows that
    // share an Index_Rec (books of older copies) could come back in either order.
    std::vector<QByteArray> digests;
    for (const SqlRow& row : RowsSql(db, SelectRowsSql(rows), {number, fyear})) {
        QCryptographicHash digest(kDigest);
        for (const QVariant& value : row)
            AddValue(digest, value);
        digests.push_back(digest.result());
    }
    std::sort(digests.begin(), digests.end());
    QCryptographicHash all(kDigest);
    for (const QByteArray& digest : digests)
        all.addData(digest);
    return all.result();
}

void RefuseChangedRows(const QSqlDatabase& db, StoredRows rows, int fyear, int number,
                       const RowsFingerprint& loaded)
{
    if (loaded.isEmpty() || ReadRowsFingerprint(db, rows, fyear, number) != loaded)
        throw PostingRefused(kChangedElsewhereMessage);
}
