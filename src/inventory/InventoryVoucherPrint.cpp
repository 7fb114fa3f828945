// Making the inventory voucher and goods-receipt prints ready to show.
#include "inventory/InventoryVoucherPrint.h"

#include "accounts/ChartNames.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/InventoryKinds.h"
#include "layout/FormatMask.h"
#include "text/AmountInWords.h"
#include "text/EmptyFieldMark.h"

#include <algorithm>

namespace {

// These are appended to the account name. The debit mark goes on a line whose debit is above zero;
// every other line, including one whose debit is zero, gets the credit mark.
const QString kDebitMark = QStringLiteral(" *]=");
const QString kCreditMark = QStringLiteral(" qm]=");
// These fill the amount columns of the row that ends the lines: the voucher print puts its
// separator under both Debit and Credit, the receipt puts its separator under Amount only.
const QString kVoucherSeparator = QStringLiteral(".............");
const QString kReceiptSeparator = QStringLiteral("================");

// This is used for quantities and rates on both prints. The mask has no grouping.
QString PlainNumber(double value)
{
    return FormatNumber(value, "0.##########");
}

// This prints the amount columns with two decimals and no grouping. The total labels use
// "#,##0.00" instead.
QString PlainAmount(Money amount)
{
    return amount.ToText(QStringLiteral("0.00"));
}

// A purchase reference as the prints show it: " " when Null.
QString Reference(const std::optional<QString>& value)
{
    return value.value_or(QStringLiteral(" "));
}

// The separator is always added, even when the lines already reach `rows`. For example, with 5
// lines and 20 rows the separator is row 6 and 14 blanks follow; with 25 lines the separator is
// row 26 and no blanks follow.
void PadRows(ReportRecordSet& rs, const QStringList& separator, const QStringList& blank, int rows)
{
    rs.AddRow(separator);
    while (rs.RowCount() < rows)
        rs.AddRow(blank);
}

} // namespace

// The sort is descending by debit, so lines with a zero debit (credit lines) fall to the end,
// still in line order.
std::vector<VoucherPrintLine> InVoucherPrintOrder(std::vector<VoucherPrintLine> lines)
{
    // Lines come in line order, so a stable sort keeps it among equal debits.
    std::stable_sort(
        lines.begin(), lines.end(),
        [](const VoucherPrintLine& a, const VoucherPrintLine& b) { return a.Debit > b.Debit; });
    return lines;
}

InventoryPrintRows InventoryVoucherPrintRows(const std::vector<VoucherPrintLine>& lines,
                                             const QString& voucherType)
{
    InventoryPrintRows out{ReportRecordSet(kInventoryVoucherPrintFields), {}, {}};
    // For a purchase or a sales return the quantity in is printed even when it is 0.
    const bool quantityIn = voucherType == kPurchaseType || voucherType == kSalesReturnType;
    int sn = 0;
    for (const VoucherPrintLine& line : lines) {
        // For example, a line with QtyIn 0 and QtyOut 4 prints 4 on a sales voucher but 0 on a
        // purchase.
        const double qty = line.QtyIn > 0 || quantityIn ? line.QtyIn : line.QtyOut;
        // The amount column is chosen by a non-zero debit, while the side mark is chosen by a
        // debit above zero.
        const bool debit = !line.Debit.IsZero();
        const QString name = line.Name + (line.Debit > Money() ? kDebitMark : kCreditMark);
        // The serial counts in print order, starting at 1. The stored line number is not used.
        out.Records.AddRow({QString::number(++sn), QString::number(line.Code), name,
                            PlainNumber(qty), PlainNumber(line.Rate), FieldTextOrBlank(line.Unit),
                            debit ? PlainAmount(line.Debit) : QString(),
                            debit ? QString() : PlainAmount(line.Credit)});
        // Both totals add every line, so each amount counts whichever column printed it.
        out.TotalDr += line.Debit;
        out.TotalCr += line.Credit;
    }
    // QStringList(n) holds n empty strings. Indexes 6 and 7 are Debit and Credit in
    // kInventoryVoucherPrintFields.
    QStringList separator(kInventoryVoucherPrintFields.size());
    separator[6] = separator[7] = kVoucherSeparator;
    PadRows(out.Records, separator, QStringList(kInventoryVoucherPrintFields.size()),
            kInventoryVoucherPrintRows);
    return out;
}

// Lines stay in line order here. They are not sorted.
InventoryPrintRows GoodsReceiptPrintRows(const std::vector<VoucherPrintLine>& lines)
{
    InventoryPrintRows out{ReportRecordSet(kGoodsReceiptPrintFields), {}, {}};
    int sn = 0;
    for (const VoucherPrintLine& line : lines) {
        // Lines whose debit is zero or below are skipped, so the serial counts only the printed
        // goods.
        if (line.Debit <= Money())
            continue;
        out.Records.AddRow({QString::number(++sn), line.Name, PlainNumber(line.QtyIn),
                            FieldTextOrBlank(line.Unit), PlainNumber(line.Rate),
                            PlainAmount(line.Debit)});
        out.TotalDr += line.Debit;
    }
    // Blank fields on the receipt are a single space, unlike the voucher print's empty strings.
    const QStringList blank(kGoodsReceiptPrintFields.size(), QStringLiteral(" "));
    QStringList separator = blank;
    separator.back() = kReceiptSeparator;
    PadRows(out.Records, separator, blank, kGoodsReceiptPrintRows);
    return out;
}

std::optional<InventoryPrintout> BuildInventoryVoucherPrintout(const Session& session,
                                                               int voucherNo,
                                                               const InventoryWindowTexts& window)
{
    // After sorting, the first line is the one with the largest debit. The name check and the
    // purchase references both use that line.
    const std::vector<VoucherPrintLine> lines = InVoucherPrintOrder(
        ReadVoucherPrintLines(session.MainConnection(), voucherNo, session.CurrentFyear));
    if (lines.empty() || lines.front().NameIsNull)
        return std::nullopt;
    const VoucherPrintLine& first = lines.front();
    InventoryPrintRows rows = InventoryVoucherPrintRows(lines, window.LoadedType);
    // The printout's date is taken from the first line in print order.
    InventoryPrintout out{InventoryVoucherLayout(), std::move(rows.Records), first.Date};
    ReportLayout& layout = out.Layout;
    layout.SetCaption("lblremarks", FieldTextOrBlank(window.Narration));
    layout.SetCaption("lblcheque", FieldTextOrBlank(window.ChequeNo));
    // The words come from the window's credit total, while lbldebit and lblcredit show totals
    // summed from the stored lines. The two can differ if the window changed after loading.
    layout.SetCaption("lblinwords", GetAmountInWords(window.CreditTotal));
    layout.SetCaption("lbldebit", rows.TotalDr.ToText("#,##0.00"));
    layout.SetCaption("lblcredit", rows.TotalCr.ToText("#,##0.00"));
    layout.SetCaption("lbldate", window.Date);
    // For example, letter "P", serial "12" and voucher number "345" give "P12 (345)".
    layout.SetCaption("lblvno",
                      window.ClassLetter + window.ClassSerial + " (" + window.VoucherNo + ")");
    layout.DocumentName = window.ClassLetter + window.ClassSerial;
    // For a type that is not an inventory type the title is empty, so lblrp shows only
    // kVoucherTitleEnd.
    layout.SetCaption("lblrp", InventoryVoucherTitle(window.LoadedType) + kVoucherTitleEnd);
    layout.SetCaption("TxtAdeshNo", Reference(first.PONo));
    layout.SetCaption("TxtBillNo", Reference(first.PurBillNo));
    layout.SetCaption("TxtBilldate", Reference(first.BillDate));
    // Visibility follows the window's loaded type, not the voucher that was read. A LoadedType of
    // "" hides all six items.
    const bool purchase = window.LoadedType == kPurchaseType;
    for (const char* name :
         {"LblAdeshNo", "TxtAdeshNo", "LblBillNo", "TxtBillNo", "LblBillDate", "TxtBilldate"})
        layout.Item(name).Visible = purchase;
    return out;
}

std::optional<InventoryPrintout> BuildGoodsReceiptPrintout(const Session& session, int voucherNo,
                                                           const QString& partyBoxText)
{
    const QSqlDatabase db = session.MainConnection();
    const std::vector<VoucherPrintLine> lines =
        ReadVoucherPrintLines(db, voucherNo, session.CurrentFyear);
    // Unlike the voucher print, a first line without an account name does not stop the receipt.
    if (lines.empty())
        return std::nullopt;
    // This picks the lowest account code among the voucher's lines whose ledger is one of the
    // three named ones. GROUP BY folds repeated lines of one account into a single row before
    // LIMIT 1.
    const std::vector<SqlRow> party =
        RowsSql(db,
                "SELECT a.Name FROM Master m INNER JOIN Acc a ON a.Accode = m.Code "
                "INNER JOIN SubLedger s ON s.SubCode = a.SubCode "
                "INNER JOIN Ledger l ON l.Lcode = s.LCode "
                "WHERE m.Voucher_No = ? AND m.Fyear = ? AND l.Name IN (?, ?, ?) "
                "GROUP BY a.Accode, a.Name ORDER BY a.Accode LIMIT 1",
                {voucherNo, session.CurrentFyear, DebtorsAltName, CurrentLiabilitiesLedgerName,
                 CreditorsLedgerName});

    const VoucherPrintLine& first = lines.front();
    InventoryPrintRows rows = GoodsReceiptPrintRows(lines);
    InventoryPrintout out{GoodsReceiptLayout(), std::move(rows.Records), first.Date};
    ReportLayout& layout = out.Layout;
    // The words are taken from the printed debit total as "0.00" text, for example 1250.5 gives
    // "1250.50".
    layout.SetCaption("lblinwords", GetAmountTextInWords(rows.TotalDr.ToText("0.00")));
    layout.SetCaption("lbldebit", rows.TotalDr.ToText("#,##0.00"));
    layout.SetCaption("lblremarks", FieldTextOrBlank(first.Remarks));
    layout.SetCaption("lbldate", first.Date);
    // For example, voucher 42 prints as "00042".
    layout.SetCaption("lblvno", FormatNumber(voucherNo, "00000"));
    layout.DocumentName = first.VC + first.Vno + " goods receipt";
    layout.SetCaption("LblPONo", Reference(first.PONo));
    // When no account of those ledgers is on the voucher, the party box text is printed instead.
    layout.SetCaption("LblAcName", party.empty() ? partyBoxText : party.front().at(0).toString());
    // For example, bill "B7" with a null date gives "B7 - _", because the null date becomes " ".
    layout.SetCaption("LblBillNo",
                      Reference(first.PurBillNo) + " -" + Reference(first.BillDate) + "_");
    return out;
}
