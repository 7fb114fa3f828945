// The bill-ranges print.
#include "vouchers/BillReportsLayout.h"

#include "db/Session.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"

namespace {

// This is the printable width in twips. Every heading label and rule spans it, and the Count
// column ends exactly there (9500 + 1200).
constexpr int kWidth = 10700;

// The columns: serial number, first and last number, cancelled numbers, count.
struct Column {
    const char* Box;
    const char* Heading;
    int Left;
    int Width;
    LayoutAlign Align;
};
// Each column's position here must match kBillReportsFields at the same index, because the detail
// loop binds by index: Text1 to "SN" through Text5 to "Count". Columns are 100 twips apart, except
// for 200 before Cancel.
constexpr Column kColumns[] = {
    {"Text1", "S.N.", 0, 900, LayoutAlign::Centre},
    {"Text2", "From", 1000, 1800, LayoutAlign::Right},
    {"Text3", "To", 2900, 1800, LayoutAlign::Right},
    {"Text4", "Cancel", 4900, 4500, LayoutAlign::Left},
    {"Text5", "Count", 9500, 1200, LayoutAlign::Right},
};

// Makes a heading label that spans the full width, centred, with its own size and weight.
// FillBillReportsLabels sets the text later, so the layout passes it empty.
LayoutItem Label(const QString& name, const QString& text, int top, int height, double points,
                 bool bold = false)
{
    LayoutItem item =
        LayoutItem::MakeLabel(name, text, 0, top, kWidth, height, LayoutAlign::Centre);
    item.Font.PointSize = points;
    item.Font.Bold = bold;
    return item;
}

} // namespace

ReportLayout BillReportsLayout()
{
    ReportLayout layout(kBillReportsLayout);
    layout.DocumentName = QStringLiteral("Bill records");
    layout.Recipe.Header = HeaderLabels::None;
    layout.Recipe.Logo = LogoTest::None;
    layout.Recipe.Page = PageKind::PortraitA4;
    layout.Recipe.MarginLeft = 600;
    layout.Recipe.MarginRight = 400;
    layout.Recipe.HideMainMenus = true;

    // The 2300-twip header holds five stacked labels from 0 to 1760, a rule at 1840, column
    // headings from 1900 to 2200, and a rule at 2260.
    LayoutBand& header = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 2300);
    header.Items.push_back(Label("lblcomname", {}, 0, 420, 16, true));
    header.Items.push_back(Label("lblcomm", {}, 440, 300, 12));
    header.Items.push_back(Label("lblfund", {}, 780, 330, 14, true));
    header.Items.push_back(Label("lbldetails", {}, 1140, 300, 12));
    header.Items.push_back(Label("lbldate", {}, 1460, 300, 11));
    header.Items.push_back(LayoutItem::MakeLine("Line1", 0, 1840, kWidth, 0));
    for (const Column& c : kColumns) {
        // Heading names are "Head" plus the box name, as "HeadText1", so they never clash with the
        // detail field of the same column.
        LayoutItem heading = LayoutItem::MakeLabel(QString("Head") + c.Box, c.Heading, c.Left, 1900,
                                                   c.Width, 300, c.Align);
        heading.Font.Family = PrintFamilyFor(TextScript::Latin);
        heading.Font.Bold = true;
        header.Items.push_back(heading);
    }
    header.Items.push_back(LayoutItem::MakeLine("Line2", 0, 2260, kWidth, 0));

    // Each field sits 20 twips into the 300-twip detail band and is 260 twips high.
    LayoutBand& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", 300);
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        const Column& c = kColumns[i];
        LayoutItem box = LayoutItem::MakeField(c.Box, kBillReportsFields[i], c.Left, 20, c.Width,
                                               260, {}, c.Align);
        box.Font.Family = PrintFamilyFor(TextScript::Latin);
        detail.Items.push_back(box);
    }

    LayoutBand& footer = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 100);
    footer.Items.push_back(LayoutItem::MakeLine("Line3", 0, 40, kWidth, 0));
    return layout;
}

// SN counts rows from 1 in the order given. The other four columns are copied as the list shows
// them, with no reading or reformatting.
ReportRecordSet BuildBillReportsRecords(const std::vector<BillListRow>& rows)
{
    ReportRecordSet records(kBillReportsFields);
    int sn = 0;
    for (const BillListRow& row : rows)
        records.AddRow({QString::number(++sn), row.From, row.To, row.Cancel, row.Count});
    return records;
}

// Only the leading digits count, up to the first other character: "12A" gives "12" and "A12" gives
// "0".
QString SerialNumberText(const QString& serial)
{
    qsizetype digits = 0;
    while (digits < serial.size() && serial[digits] >= '0' && serial[digits] <= '9')
        ++digits;
    // Leading zeros go; a serial of zeros or none stands for 0.
    QString number = serial.left(digits);
    while (number.size() > 1 && number.front() == '0')
        number.remove(0, 1);
    return number.isEmpty() ? QStringLiteral("0") : number;
}

// The title caption is a fixed text. The date label joins the serial, read as a number, with the
// voucher date exactly as passed.
void FillBillReportsLabels(ReportLayout& layout, const Session& session, const QString& accountText,
                           const QString& serial, const QString& voucherDate)
{
    layout.SetCaption("lblcomname", session.OfficeName);
    layout.SetCaption("lblcomm", session.OfficeAddress);
    layout.SetCaption("lblfund", "cfDbfgL af+lwPsf] ljn ljj/)f");
    layout.SetCaption("lbldetails", accountText);
    layout.SetCaption("lbldate",
                      "cfDbfgL ef}=g+=M " + SerialNumberText(serial) + ", ldltM " + voucherDate);
}
