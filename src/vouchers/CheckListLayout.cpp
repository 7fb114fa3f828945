// The voucher check list's page layout. Positions and sizes in twips; texts in the Nepali
// display font.
#include "vouchers/CheckListLayout.h"

#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"

namespace {

// The printable width in twips (1440 to the inch, so 7.5 inches); the credit column, 9100 plus
// 1700, ends exactly there.
constexpr int kWidth = 10800;
// The columns: voucher, date, particulars, debit, credit.
constexpr int kVoucherLeft = 0, kDateLeft = 1100, kDetailsLeft = 2400, kDebitLeft = 7400,
              kCreditLeft = 9100;

} // namespace

// Builds on ListReportLayout's portrait A4 list and adds three bands in this order: a 1900-twip
// page header, a 270-twip detail band and a 350-twip page footer.
ReportLayout CheckListLayout(const CheckListFilter& filter, const QString& fyearText)
{
    ReportLayout layout =
        ListReportLayout(kCheckListLayoutName, QStringLiteral("Check List"), PageKind::PortraitA4);

    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 1900).Items;
    AddOfficeLines(head, kWidth);
    head.push_back(ListLabel("Label1", QStringLiteral(u"ef}r/ kf]li^\u00E9 ljj/)F"), 0, 760, kWidth,
                             LayoutAlign::Centre, 12, true));
    // The date and filter labels share the row at 1120, each half the width (5400 twips), with the
    // filter right-aligned so the two never overlap; the filter shows the paid-to prefix and the
    // year, not the type.
    head.push_back(
        ListLabel("LblDate", "ldltM " + filter.From + " b]lv " + filter.To, 0, 1120, kWidth / 2));
    head.push_back(ListLabel("LblFilter",
                             "lkmN^/M " + filter.PaidToPrefix + " -cf=a=" + fyearText + "_",
                             kWidth / 2, 1120, kWidth / 2, LayoutAlign::Right));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1480, kWidth, 0));
    // Each caption's left edge and width match its detail box below, and each width reaches the
    // next column's left edge: 1100, 1300, 5000 and 1700 twips.
    head.push_back(
        ListLabel("Label2", "ef}=g+=", kVoucherLeft, 1520, 1100, LayoutAlign::Left, 9.75, true));
    head.push_back(
        ListLabel("Label3", "ldlt", kDateLeft, 1520, 1300, LayoutAlign::Left, 9.75, true));
    head.push_back(
        ListLabel("Label4", "ljj/)F", kDetailsLeft, 1520, 5000, LayoutAlign::Left, 9.75, true));
    head.push_back(
        ListLabel("Label5", "*]lj^ /sd", kDebitLeft, 1520, 1700, LayoutAlign::Right, 9.75, true));
    head.push_back(
        ListLabel("Label6", "qm]l*^ /sd", kCreditLeft, 1520, 1700, LayoutAlign::Right, 9.75, true));
    head.push_back(LayoutItem::MakeLine("Line2", 0, 1860, kWidth, 0));

    auto& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", 270).Items;
    // Text1 carries the row's voucher number but is hidden, so Text2 can print in the same place.
    LayoutItem number = LayoutItem::MakeField("Text1", {}, kVoucherLeft, 0, 1100, 270);
    number.Visible = false;
    detail.push_back(number);
    // The voucher reference as stored ("A0012"), unlike the list's legacy class reference.
    detail.push_back(InScript(LayoutItem::MakeField("Text2", {}, kVoucherLeft, 0, 1100, 270),
                              TextScript::Latin));
    detail.push_back(LayoutItem::MakeField("Text3", {}, kDateLeft, 0, 1300, 270));
    detail.push_back(LayoutItem::MakeField("Text4", {}, kDetailsLeft, 0, 5000, 270));
    detail.push_back(
        LayoutItem::MakeField("Text5", {}, kDebitLeft, 0, 1700, 270, {}, LayoutAlign::Right));
    detail.push_back(
        LayoutItem::MakeField("Text6", {}, kCreditLeft, 0, 1700, 270, {}, LayoutAlign::Right));
    // Binds the boxes to the record set's fields by position, so the box numbering must follow
    // kCheckListFields' order: Text1 to VNO, Text2 to Voucher, and so on to Text6 and Credit.
    for (int i = 0; i < kCheckListFields.size(); ++i)
        layout.BindField(QString("Text%1").arg(i + 1), kCheckListFields[i]);

    auto& foot = layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 350).Items;
    foot.push_back(PageNumberLabel(kWidth));
    return layout;
}
