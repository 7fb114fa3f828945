// Cheques from bank payments.
#include "vouchers/ChequePrint.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/LayoutPager.h"
#include "money/TypedFigure.h"
#include "text/AmountInWords.h"
#include "vouchers/CheckList.h"
#include "vouchers/VoucherKinds.h"

#include <algorithm>
#include <optional>

namespace {

// The cheque's width (its widest box ends there) and the detail band's height, and the margins
// the layout keeps on the right and at the bottom.
constexpr int kChequeWidth = 11160;
// 1605 twips holds the lowest box: the amount at 1200 plus its 330-twip height ends at 1530. The
// widest box, the payee at 2640 plus 8520, ends at kChequeWidth.
constexpr int kChequeHeight = 1605;
constexpr int kRightMargin = 5;
constexpr int kBottomMargin = 1000;

// A whole number of twips from 0 to most, typed as any whole number is; empty otherwise.
std::optional<int> WholeTwips(const QString& text, int most)
{
    // The upper bound reaches WholeNumberIn as the box's limit, so that call makes the range
    // check; the value is narrowed to int only when one comes back.
    const FigureBox margin{"margin", {}, FigureKind::WholeNumber, false, most};
    const std::optional<qint64> twips = WholeNumberIn(text, margin);
    return twips ? std::optional<int>(int(*twips)) : std::nullopt;
}

// Every box is 330 twips tall; the font's size and weight are set after MakeField builds it.
LayoutItem Box(const QString& name, const QString& field, int left, int top, int width,
               double points, bool bold, const QString& format = {})
{
    LayoutItem item = LayoutItem::MakeField(name, field, left, top, width, 330, format);
    item.Font.PointSize = points;
    item.Font.Bold = bold;
    return item;
}

} // namespace

std::vector<BankCredit> ReadBankCredits(const QSqlDatabase& db, int fyear, const QString& from,
                                        const QString& to, const QString& vtype)
{
    QString sql = "SELECT Master.VC, Master.Vno, Master.Date, Acc.Name, Master.PaidTo, "
                  "Master.Credit FROM Master "
                  "JOIN Acc ON Acc.Accode = Master.Code "
                  "JOIN SubLedger ON SubLedger.SubCode = Acc.SubCode "
                  "JOIN Ledger ON Ledger.LCode = SubLedger.LCode "
                  "WHERE Master.Voucher_No <> 0 AND Master.Date >= ? AND Master.Date <= ?";
    SqlParams params{from, to};
    // The type condition is added only for a real type. Its value must be pushed before the
    // year's, because params are bound in the order the question marks appear.
    if (!vtype.isEmpty() && vtype != kAllTypes) {
        sql += " AND Master.Vtype = ?";
        params << vtype;
    }
    sql += " AND Master.Fyear = ? AND SubLedger.Name = ? AND Master.Credit > 0 "
           "ORDER BY Master.Voucher_No, Master.Index_Rec";
    params << fyear << BankSubLedgerName;

    std::vector<BankCredit> credits;
    QSqlQuery q = RunSql(db, sql, params);
    while (NextRow(q)) {
        // A Null or empty VC column gives class letter 'A'; otherwise only its first character is
        // used.
        const QString vc = q.value(0).toString();
        credits.push_back(
            {VoucherRef(vc.isEmpty() ? QChar('A') : vc.front(), q.value(1).toString()),
             q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
             AmountOf(q.value(5))});
    }
    return credits;
}

const QStringList& BankCreditCaptions()
{
    static const QStringList captions = {"ef}=g+=", "ldlt", "a}+ssf] gfd", "u|fxssf] gfd",
                                         "r]s /sd"};
    return captions;
}

// kinds holds one entry per caption, in caption order, so a new caption needs its kind as well.
// The reference column's script and the amount's alignment are set after the loop.
ExportTable BankCreditExport(const QList<QStringList>& rows)
{
    // The voucher's reference, the date, the bank's and the payee's names, the amount
    // (right-aligned in the list).
    const ColumnKind kinds[] = {ColumnKind::Code, ColumnKind::Date, ColumnKind::Text,
                                ColumnKind::Text, ColumnKind::Figure};
    std::vector<ReportColumn> columns;
    for (int c = 0; c < BankCreditCaptions().size(); ++c)
        columns.push_back({.Heading = BankCreditCaptions()[c], .Kind = kinds[c]});
    columns.front().Script = TextScript::Latin;
    columns.back().Align = LayoutAlign::Right;
    return ListExport(columns, rows);
}

// The order must follow BankCreditCaptions, because the export pairs cells with headings by
// position.
QStringList BankCreditCells(const BankCredit& credit)
{
    return {credit.VoucherRef, credit.Date, credit.BankName, credit.PaidTo,
            credit.Amount.ToText("0.00")};
}

// Strips the ÷ separators and then requires exactly eight digits. "2080÷12÷01" becomes "20801201"
// and is reordered as "01", "12", "2080" into "01122080". A bare "20801201" is accepted too, but
// hyphens stay in the text and cause a rejection.
QString ChequeDateText(const QString& date)
{
    QString digits = date;
    digits.remove(QChar(0x00F7));
    if (digits.size() != 8 ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return {};
    const QString ordered = digits.mid(6, 2) + digits.mid(4, 2) + digits.left(4);
    QString text;
    for (QChar c : ordered)
        text += c + QStringLiteral(" ");
    return text + " ";
}

// The limits come from the A4 portrait paper size. LEFT may not push the cheque's 11160 twips plus
// the 5-twip right margin off the page, and TOP may not push its 1605 twips plus the 1000-twip
// bottom margin off. LEFT is checked first, and margins is written only once both pass, so a
// failure leaves it unchanged.
InputCheck CheckChequeMargins(const QString& left, const QString& top, ChequeMargins& margins)
{
    const QSize page = PaperTwips(PageKind::PortraitA4);
    const int mostLeft = page.width() - kChequeWidth - kRightMargin;
    const int mostTop = page.height() - kChequeHeight - kBottomMargin;
    const std::optional<int> l = WholeTwips(left, mostLeft);
    if (!l)
        return InputCheck::Fail(
            QString("LEFT must be a whole number from 0 to %1 (twips).").arg(mostLeft), "TxtLeft");
    const std::optional<int> t = WholeTwips(top, mostTop);
    if (!t)
        return InputCheck::Fail(
            QString("TOP must be a whole number from 0 to %1 (twips).").arg(mostTop), "TxtTop");
    margins = {*l, *t};
    return InputCheck::Pass();
}

// Typed margins set only left and top; right and bottom stay at the fixed values that
// CheckChequeMargins' limits assume.
ReportLayout ChequeLayout(const ChequeMargins& margins)
{
    ReportLayout layout(kChequeLayoutName, QStringLiteral("Cheque"));
    layout.MarginLeft = margins.Left;
    layout.MarginTop = margins.Top;
    layout.MarginRight = kRightMargin;
    layout.MarginBottom = kBottomMargin;
    layout.Recipe.Page = PageKind::PortraitA4;
    layout.Recipe.HideMainMenus = true;

    auto& items = layout.AddBand(LayoutBandKind::Detail, "Detail", kChequeHeight).Items;
    items.push_back(Box("Text1", "Date", 8130, 0, 3000, 12, true));
    items.push_back(Box("Text2", "Customer", 2640, 660, 8520, 11.25, false, "0000"));
    items.push_back(Box("Text3", "Amount", 8160, 1200, 3000, 12, true, "#,##0.00"));
    items.push_back(Box("Text4", "Inwords", 1425, 1065, 5235, 11.25, false));
    return layout;
}

// The words come from the "0.00" text split at its point: "1234.50" passes 1234 and 50 to
// GetAmountInWords. The row's values follow kChequeFields' order.
ReportRecordSet ChequeRecords(const QString& dateText, const QString& payee, Money amount)
{
    const QString plain = amount.ToText("0.00");
    const QString words =
        GetAmountInWords(plain.left(plain.size() - 3).toDouble(), plain.right(2).toInt());
    ReportRecordSet records(kChequeFields);
    records.AddRow({dateText, payee, plain, words});
    return records;
}
