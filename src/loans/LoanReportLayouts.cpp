// The printed layouts of the loan reports.
#include "loans/LoanReportLayouts.h"

#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"
#include "layout/ReportTexts.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

using Items = std::vector<LayoutItem>;

// The full printable width in twips: rules, centred titles and the right-aligned page label are
// placed against it, and each column table below ends exactly at it.
constexpr int kWidth = 10800;
// The height of every detail band and of each box in it, so one report row is one box tall.
constexpr int kRowHeight = 270;

// One column of a list report: the heading label and the detail box are both built from these Left
// and Width values, so they line up; the heading is text in the legacy font.
struct Column {
    int Left;
    int Width;
    LayoutAlign Align;
    QString Heading;
};

// Switches an item to the Latin script, for figures and English texts that the legacy font would
// not draw.
LayoutItem Latin(LayoutItem item)
{
    return InScript(std::move(item), TextScript::Latin);
}

// Ten columns laid edge to edge: each Left is the previous Left plus Width (0+650=650,
// 650+1000=1650, …), and the last ends at 9700+1100=10800, which is kWidth.
const Column kLoanStateColumns[] = {
    {0, 650, LayoutAlign::Left, "ef}=g+="},      {650, 1000, LayoutAlign::Left, "ldlt"},
    {1650, 2450, LayoutAlign::Left, "ljj/)f"},   {4100, 1100, LayoutAlign::Right, "C)f lnPsf]"},
    {5200, 1100, LayoutAlign::Right, "eÚQmfgL"}, {6300, 500, LayoutAlign::Right, "lbg"},
    {6800, 900, LayoutAlign::Right, "Aofh"},     {7700, 900, LayoutAlign::Right, "xh{gf"},
    {8600, 1100, LayoutAlign::Right, ";fjf+"},   {9700, 1100, LayoutAlign::Right, ";fjf+ af+sL"},
};

// Seven columns laid edge to edge, the last ending at 9200+1600=10800, which is kWidth.
const Column kLoanDrRColumns[] = {
    {0, 700, LayoutAlign::Left, "n]=g+="},
    {700, 900, LayoutAlign::Left, "lh=Pn=g+="},
    {1600, 3400, LayoutAlign::Left, "vftf ljj/)f"},
    {5000, 1200, LayoutAlign::Left, ";d'x"},
    {6200, 1500, LayoutAlign::Right, "C)f /sd"},
    {7700, 1500, LayoutAlign::Right, "e\"QmfgL /sd"},
    {9200, 1600, LayoutAlign::Right, "af+sL /sd"},
};

// The headings of the columns at top of the page header, and the detail band with their boxes
// Text1, Text2, ...; the boxes of the columns given are in the Latin font, the one that grows
// is the narration's. (Adding a band moves the others: no band is held across it.)
void AddColumns(ReportLayout& layout, std::span<const Column> columns, int top,
                std::initializer_list<size_t> latin, size_t grows)
{
    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", kRowHeight).Items;
    // BandNamed needs a band called "PageHeader" to exist already; both callers add it before
    // calling AddColumns.
    Items& head = layout.BandNamed("PageHeader").Items;
    for (size_t c = 0; c < columns.size(); ++c) {
        const Column& column = columns[c];
        // Headings and boxes are numbered from 1 (Heading1, Text1) while c counts from 0, so c + 1
        // is the number the printing windows bind.
        head.push_back(ListLabel(QString("Heading%1").arg(c + 1), column.Heading, column.Left, top,
                                 column.Width, column.Align, 9.75, true));
        // The box sits at the top of the detail band and fills the full row height; it is created
        // with no binding here, since the window binds it by name.
        LayoutItem box = LayoutItem::MakeField(QString("Text%1").arg(c + 1), {}, column.Left, 0,
                                               column.Width, kRowHeight, {}, column.Align);
        // The latin list holds 0-based column indexes; LoanState passes every index except 2, so
        // only its third column stays in the legacy font.
        if (std::find(latin.begin(), latin.end(), c) != latin.end())
            box = Latin(box);
        // Only one box grows; for both reports grows is 2, the same column left out of the Latin
        // list.
        box.CanGrow = c == grows;
        detail.push_back(box);
    }
}

} // namespace

ReportLayout LoanStateLayout()
{
    ReportLayout layout =
        ListReportLayout(kLoanStateName, QStringLiteral("Account Statement"), PageKind::PortraitA4);
    layout.Recipe.Logo = LogoTest::ExactCase;

    // A 2100-twip header: the logo picture fills 0–900, the account labels sit at 900 and 1230,
    // and the headings at 1630 lie between the rules at 1600 and 1960.
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 2100).Items;
    head.push_back(LayoutItem::MakePicture("Image1", 0, 0, 1200, 900));
    AddOfficeLines(head, kWidth);
    head.push_back(ListLabel("lblacname", {}, 0, 900, 6500, LayoutAlign::Left, 9.75, true));
    head.push_back(ListLabel("LblCode", {}, 0, 1230, 6500));
    // Starts at 6600 with width kWidth − 6600 = 4200 and is right-aligned, so the date ends at the
    // page's right edge.
    head.push_back(ListLabel("lbldate", {}, 6600, 1230, kWidth - 6600, LayoutAlign::Right));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1600, kWidth, 0));
    head.push_back(LayoutItem::MakeLine("Line2", 0, 1960, kWidth, 0));
    AddColumns(layout, kLoanStateColumns, 1630, {0, 1, 3, 4, 5, 6, 7, 8, 9}, 2);

    Items& foot = layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 400).Items;
    foot.push_back(LayoutItem::MakeLine("Line3", 0, 0, kWidth, 0));
    foot.push_back(Latin(ListLabel("Label8", "Vessa Jux: A Complete Cooperative Finance Software.",
                                   0, 50, 7000, LayoutAlign::Left, 8.25)));
    // Placed at kWidth − 1800 = 9000 with width 1800, so the page label also ends at the right
    // edge.
    foot.push_back(
        Latin(ListLabel("LblPage", "Page %p", kWidth - 1800, 50, 1800, LayoutAlign::Right, 8.25)));

    // The report footer prints once, after the last detail row, and spans the full width.
    layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 400)
        .Items.push_back(Latin(ListLabel("Label9", "Computer generated requires no signature.", 0,
                                         60, kWidth, LayoutAlign::Left, 8.25)));
    return layout;
}

ReportLayout LoanDrRLayout()
{
    ReportLayout layout =
        ListReportLayout(kLoanDrRName, QStringLiteral("Loan Disbursement & Collection Report"),
                         PageKind::PortraitA4);

    // No logo picture here; the headings at 1730 sit between the rules at 1700 and 2030.
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 2050).Items;
    AddOfficeLines(head, kWidth);
    head.push_back(Latin(ListLabel("lblfund", {}, 0, 760, kWidth, LayoutAlign::Centre)));
    head.push_back(ListLabel("lblTitle", "C)f k|jfx tyf ;+sng ljj/)F", 0, 1060, kWidth,
                             LayoutAlign::Centre, 12, true));
    head.push_back(ListLabel("lbldate", {}, 0, 1380, kWidth));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1700, kWidth, 0));
    head.push_back(LayoutItem::MakeLine("Line2", 0, 2030, kWidth, 0));
    AddColumns(layout, kLoanDrRColumns, 1730, {0, 1, 4, 5, 6}, 2);

    Items& foot = layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 400).Items;
    foot.push_back(LayoutItem::MakeLine("Line3", 0, 0, kWidth, 0));
    foot.push_back(Latin(ListLabel("Label8", "Vessa Jux: Cooperative Finance Software.", 0, 50,
                                   7000, LayoutAlign::Left, 8.25)));
    // Unlike LoanState's page label, this one stays in the legacy font at its default size.
    foot.push_back(ListLabel("LblPage", "k]h %p", kWidth - 1800, 50, 1800, LayoutAlign::Right));
    return layout;
}

// No column headings and no footer: the header holds the office lines, the date and one rule at
// 1150, over one detail band.
ReportLayout LoanDueRLayout()
{
    ReportLayout layout =
        ListReportLayout(kLoanDueRName, QStringLiteral("Loan Dues"), PageKind::PortraitA4);
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 1200).Items;
    AddOfficeLines(head, kWidth);
    head.push_back(ListLabel("LblDate", {}, 0, 800, kWidth, LayoutAlign::Right));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1150, kWidth, 0));
    const Column boxes[] = {{0, 2600, LayoutAlign::Left, {}},
                            {2600, 3000, LayoutAlign::Left, {}},
                            {5800, 3200, LayoutAlign::Left, {}},
                            {9000, 1800, LayoutAlign::Right, {}}};
    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", kRowHeight).Items;
    for (size_t c = 0; c < std::size(boxes); ++c) {
        LayoutItem box = LayoutItem::MakeField(QString("Text%1").arg(c + 1), {}, boxes[c].Left, 0,
                                               boxes[c].Width, kRowHeight, {}, boxes[c].Align);
        // Only the fourth box (index 3), the amounts, is in Latin; the three text boxes stay in
        // the legacy font.
        if (c == 3)
            box = Latin(box);
        // Every box grows here, unlike AddColumns, where only one box grows.
        box.CanGrow = true;
        detail.push_back(box);
    }
    return layout;
}
