// Making a voucher print ready to show.
#include "vouchers/VoucherPrintout.h"

#include "app/UserLookups.h"
#include "db/Session.h"
#include "text/AmountInWords.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/VoucherKinds.h"

#include <stdexcept>

namespace {

const QString kDebitMark = QStringLiteral("*]= ");
const QString kCreditMark = QStringLiteral("  qm]= ");

QString PlainAmount(Money amount)
{
    return amount.ToText(QStringLiteral("0.00"));
}

} // namespace

// Builds the rows in one pass over the lines, numbering them 1, 2, 3 in the order given and adding
// each line's amount to the total of its side.
VoucherPrintRows BuildVoucherPrintRows(const std::vector<VoucherPrintLine>& lines)
{
    VoucherPrintRows out;
    ReportRecordSet& rs = out.Records;
    int sn = 0;
    for (const VoucherPrintLine& line : lines) {
        // A line is a debit line only when its debit is strictly above zero. Any other line goes
        // to the credit side and adds its Credit, even when that is zero too.
        const bool debit = line.Debit > Money();
        QString account = (debit ? kDebitMark : kCreditMark) + line.Name;
        // For example, a line named "Cash" with the particular "Rent" gives the mark, then "Cash
        // -Rent_". Without a particular, the account is the mark and the name alone.
        if (HasFieldValue(line.Particular))
            account += " -" + line.Particular + "_";
        if (debit) {
            // There are six cells: serial, sub-ledger code, account, particular, debit and credit.
            // The credit cell stays empty on a debit row, and the debit cell stays empty on a
            // credit row below.
            rs.AddRow({QString::number(++sn), QString::number(line.SubCode), account,
                       line.Particular, PlainAmount(line.Debit), QString()});
            out.TotalDr += line.Debit;
        } else {
            rs.AddRow({QString::number(++sn), QString::number(line.SubCode), account,
                       line.Particular, QString(), PlainAmount(line.Credit)});
            out.TotalCr += line.Credit;
        }
    }
    // Blank rows keep the code and narration empty.
    const QStringList blank = {" ", QString(), " ", QString(), " ", " "};
    // One blank row is always added, and then more until the minimum is reached. For example, 3
    // lines give 4 rows plus 13 more, making 17; 20 lines give 21 rows with no filling.
    rs.AddRow(blank);
    while (rs.RowCount() < kVoucherPrintMinRows)
        rs.AddRow(blank);
    return out;
}

VoucherPrintout BuildVoucherPrintout(const Session& session,
                                     const std::vector<VoucherPrintLine>& lines,
                                     const QString& voucherDate)
{
    // This check guards the call to lines.front() below.
    if (lines.empty())
        throw std::invalid_argument("A voucher print needs the voucher's lines.");
    const VoucherPrintLine& first = lines.front();
    // The rows are built first so that their totals are ready for the total and in-words labels.
    VoucherPrintout out{VoucherPrintLayout(VoucherLayoutFor(session.OfficeName)),
                        BuildVoucherPrintRows(lines)};
    ReportLayout& layout = out.Layout;
    const Money totalCr = out.Rows.TotalCr;
    // The poster comes from the first line's Uid. This is a database read, so it can throw before
    // any label is set.
    const QString userName = GetUserNameByUID(session.MainConnection(), first.Uid);

    // The label totals use the grouped pattern "##,##0.00", while the row amounts use the plain
    // "0.00".
    layout.SetCaption("lbldebit", out.Rows.TotalDr.ToText("##,##0.00"));
    layout.SetCaption("lblcredit", totalCr.ToText("##,##0.00"));
    layout.SetCaption("lbldate", voucherDate);
    // With no class, the reference is Vno alone. Otherwise VoucherRef pairs the first character of
    // VC with Vno.
    const QString ref = first.VC.isEmpty() ? first.Vno : VoucherRef(first.VC.front(), first.Vno);
    layout.SetCaption("lblvno", ref);
    layout.DocumentName = ref;
    // Fields left empty print nothing, not the empty-field mark.
    layout.SetCaption("LblPaidTo", FieldTextOrBlank(first.PaidTo.value_or(QString())));
    layout.SetCaption("lblrp", "hg{n ef}r/");
    layout.SetCaption("lblremarks", FieldTextOrBlank(first.Remarks));
    // The amount in words is taken from the credit total, not the debit total.
    layout.SetCaption("lblinwords", GetAmountTextInWords(totalCr.ToText("0.00")));
    layout.SetCaption("LblCheque", FieldTextOrBlank(first.ChequeNo));
    layout.SetCaption("LblUser", "Posted by: " + userName.toUpper());
    // Every voucher prints under the general-voucher title.
    layout.Item("ImgBank").Visible = false;
    layout.Item("ImgVoucher").Visible = true;
    return out;
}
