// Reading a voucher's lines for its print.
#include "vouchers/VoucherPrintLines.h"

#include "db/Sql.h"

namespace {

// Unlike toString, which gives empty text for Null, this keeps Null apart from an empty value for
// the fields the print shows differently.
std::optional<QString> NullableText(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace

std::vector<VoucherPrintLine> ReadVoucherPrintLines(const QSqlDatabase& db, int voucherNo,
                                                    int fyear)
{
    // The INNER JOIN drops any Master row whose code has no account, and Index_Rec keeps the lines
    // in the order they were written.
    const std::vector<SqlRow> rows = RowsSql(
        db,
        "SELECT Master.Index_Rec, Master.BillNo, Acc.SubCode, Master.Rec_No, Master.VC, "
        "Master.Voucher_No, Master.Vno, Master.Date, Master.Debit, Master.Credit, Master.Vtype, "
        "Master.Remarks, Master.Particular, Master.ChequeNo, Master.PaidTo, Acc.Name, Master.UID, "
        "Master.Code, Master.Unit, Master.PQty, Master.SQty, Master.Rate, Master.PONo, "
        "Master.PurBillNo, Master.BillDate "
        "FROM Acc INNER JOIN Master ON Acc.Accode = Master.Code "
        "WHERE Master.Voucher_No = ? AND Master.Fyear = ? ORDER BY Master.Index_Rec",
        {voucherNo, fyear});
    std::vector<VoucherPrintLine> lines;
    lines.reserve(rows.size());
    for (const SqlRow& r : rows) {
        VoucherPrintLine line;
        line.IndexRec = r[0].toInt();
        line.BillNo = r[1].toString();
        line.SubCode = r[2].toInt();
        line.RecNo = r[3].toInt();
        line.VC = r[4].toString();
        line.VoucherNo = r[5].toInt();
        line.Vno = r[6].toString();
        line.Date = r[7].toString();
        line.Debit = AmountOf(r[8]);
        line.Credit = AmountOf(r[9]);
        line.Vtype = r[10].toString();
        line.Remarks = r[11].toString();
        line.Particular = r[12].toString();
        line.ChequeNo = r[13].toString();
        line.PaidTo = NullableText(r[14]);
        line.Name = r[15].toString();
        // Recorded separately because toString reads a Null name as empty text.
        line.NameIsNull = r[15].isNull();
        line.Uid = r[16].toInt();
        line.Code = r[17].toInt();
        line.Unit = r[18].toString();
        line.QtyIn = r[19].toDouble();
        line.QtyOut = r[20].toDouble();
        line.Rate = r[21].toDouble();
        line.PONo = NullableText(r[22]);
        line.PurBillNo = NullableText(r[23]);
        line.BillDate = NullableText(r[24]);
        lines.push_back(line);
    }
    return lines;
}
