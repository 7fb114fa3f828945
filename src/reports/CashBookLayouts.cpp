// The printed forms of the cash and bank books. Positions and sizes in twips; texts in the
// Nepali print font unless marked Latin.
#include "reports/CashBookLayouts.h"

#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"

#include <array>
#include <vector>

namespace {

using Items = std::vector<LayoutItem>;

// The page number after "k]h" at the right of a band.
LayoutItem PageCaption(int width, int top)
{
    // The label spans the last 1800 twips of the band, so its right edge is the band's right edge;
    // with a width of 19000 it starts at 17200.
    return ListLabel("LblPage", "k]h %p", width - 1800, top, 1800, LayoutAlign::Right);
}

// A detail box of a list.
LayoutItem DetailBox(const QString& name, int left, int width, int height, LayoutAlign align,
                     double points)
{
    // The box sits at the top of its band, at 0, so a detail row's boxes line up on one baseline.
    // Only the font size differs from the field's defaults.
    LayoutItem box = LayoutItem::MakeField(name, {}, left, 0, width, height, {}, align);
    box.Font.PointSize = points;
    return box;
}

// The bank cash book: legal paper in landscape, 19000 twips of columns.
constexpr int kBookWidth = 19000;
// The three first widths (1150 + 650 + 2500 = 4300) and 14 amount columns of 1050 (14700) make up
// the 17 columns and fill kBookWidth exactly: 4300 + 14700 = 19000.
constexpr int kBookColumns = 17;
constexpr int kNarrow = 1050; // each amount column
constexpr std::array<int, 3> kBookFirstWidths = {1150, 650, 2500};

// Sums the widths of the columns before `column`, so column 0 starts at 0 and column 4 at 1150 +
// 650 + 2500 + 1050 = 5350.
int BookLeft(int column)
{
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += c < 3 ? kBookFirstWidths[size_t(c)] : kNarrow;
    return left;
}

// Any column from 3 on gets the amount width, so callers keep `column` below kBookColumns
// themselves.
int BookWidth(int column)
{
    return column < 3 ? kBookFirstWidths[size_t(column)] : kNarrow;
}

} // namespace

ReportLayout BankCashLayout()
{
    ReportLayout layout =
        ListReportLayout(kBankCashName, QStringLiteral("Bank Cash Book"), PageKind::LandscapeLegal);

    // The band is 2220 high. Its items stand at 760 and 1120, then a rule at 1480, the captions
    // from 1520 to 1850, and the last rule at 2190, which stays inside the band.
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 2220).Items;
    AddOfficeLines(head, kBookWidth);
    head.push_back(
        ListLabel("lblfund", "a}+s gubL lstfa", 0, 760, kBookWidth, LayoutAlign::Centre, 12, true));
    // lbldate and lbldetails start with no text and split the row at 8000, leaving the right part
    // from 14000 to the form number.
    head.push_back(ListLabel("lbldate", {}, 0, 1120, 8000));
    head.push_back(ListLabel("lbldetails", {}, 8000, 1120, 6000));
    head.push_back(ListLabel("LblForm", "d=n]=k=kmf=g+= 5", 14000, 1120, kBookWidth - 14000,
                             LayoutAlign::Right));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1480, kBookWidth, 0));
    // Captions over both rows, over a group in the first row, under it in the second.
    struct Caption {
        int First, Count;
        QString Text;
        // Row 0 is for columns that have a single caption of their own. Rows 1 and 2 form the
        // two-level heading over the amount columns.
        int Row; // 0: both rows, 1: the first, 2: the second
    };
    // The first-row groups cover columns 3 to 15 without gaps, and the second row gives each of
    // them a caption. Row 0 covers columns 0, 1, 2 and 16, so every column has a heading.
    const Caption captions[] = {
        {0, 1, "ldlt", 0},       {1, 1, "ef}=g+=", 0},     {2, 1, "ljj/)f", 0},
        {16, 1, "s}", 0},        {3, 2, "gub df}Hbft", 1}, {5, 4, "a}+s df}Hbft", 1},
        {9, 2, "ah]^ vr{", 1},   {11, 2, "k]ZsL", 1},      {13, 3, "ljljw", 1},
        {3, 1, "*]lj^", 2},      {4, 1, "qm]l*^", 2},      {5, 1, "*]lj^", 2},
        {6, 1, "qm]l*^", 2},     {7, 1, "r]s g+=", 2},     {8, 1, "af+sL", 2},
        {9, 1, "a=v=g+=", 2},    {10, 1, "/sd", 2},        {11, 1, "kfPsf]", 2},
        {12, 1, "kml%{Psf]", 2}, {13, 1, "a=v=g+=", 2},    {14, 1, "*]lj^", 2},
        {15, 1, "qm]l*^", 2}};
    int n = 0;
    for (const Caption& c : captions) {
        int width = 0;
        for (int k = c.First; k < c.First + c.Count; ++k)
            width += BookWidth(k);
        // A caption over both rows sits at 1690, between the first row (1520) and the second
        // (1850). For example, {5, 4, ..., 1} is placed at left BookLeft(5) = 6400 and top 1520,
        // with width 4 × 1050 = 4200.
        const int top = c.Row == 2 ? 1850 : c.Row == 1 ? 1520 : 1690;
        // Captions are numbered in table order, giving Label1 to Label22 for the 22 entries.
        head.push_back(ListLabel(QString("Label%1").arg(++n), c.Text, BookLeft(c.First), top, width,
                                 LayoutAlign::Centre, 8.25, true));
    }
    head.push_back(LayoutItem::MakeLine("Line2", 0, 2190, kBookWidth, 0));

    constexpr int kRow = 250;
    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", kRow).Items;
    // The boxes are named Text1 to Text17 by column, and each takes its left edge and width from
    // the same BookLeft and BookWidth as the captions above it.
    for (int c = 0; c < kBookColumns; ++c) {
        // The cheque and head numbers stand apart from the amounts beside them.
        const LayoutAlign align = c < 3              ? LayoutAlign::Left
                                  : c == 7 || c == 9 ? LayoutAlign::Centre
                                                     : LayoutAlign::Right;
        LayoutItem box =
            DetailBox(QString("Text%1").arg(c + 1), BookLeft(c), BookWidth(c), kRow, align, 8);
        // The narration and the heads' numbers and amounts take lines of their own.
        box.CanGrow = c == 2 || c == 9 || c == 10;
        detail.push_back(box);
    }
    // The page footer opens with a rule across the full width at its top edge and puts the page
    // number 50 twips below it.
    Items& foot = layout.AddBand(LayoutBandKind::PageFooter, "Section3", 400).Items;
    foot.push_back(LayoutItem::MakeLine("Line3", 0, 0, kBookWidth, 0));
    foot.push_back(PageCaption(kBookWidth, 50));
    return layout;
}

ReportLayout CashbankLayout(const QString& date)
{
    // The width equals the last column's end, 9650 + 1130 = 10780.
    constexpr int kWidth = 10780;
    ReportLayout layout =
        ListReportLayout(kCashbankName, QStringLiteral("Cash & Bank Book"), PageKind::PortraitA4);
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 1900).Items;
    AddOfficeLines(head, kWidth);
    head.push_back(
        ListLabel("Label1", "gub tyf a}+s df}Hbft", 0, 760, kWidth, LayoutAlign::Centre, 12, true));
    head.push_back(ListLabel("lbldate", "ldltM " + date, 0, 1120, 5000));
    head.push_back(ListLabel("lblfund", {}, 5000, 1120, kWidth - 5000, LayoutAlign::Right));
    // Each left edge is the previous left plus its width (for example 700 + 3300 = 4000), so the
    // columns abut. The headings and the detail boxes both read these arrays, which keeps them
    // aligned.
    const std::array<int, 8> left = {0, 700, 4000, 5130, 6260, 7390, 8520, 9650};
    const std::array<int, 8> width = {700, 3300, 1130, 1130, 1130, 1130, 1130, 1130};
    const QStringList headings = {"n]=g+=",      "ljj/)F",   "c=Nof= *]", "c=Nof= qm]",
                                  "hDdf u/]sf]", "e\"QmfgL", "*]= af+sL", "qm]= af+sL"};
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1480, kWidth, 0));
    // Label1 is the title, so the headings are Label2 to Label9.
    for (int c = 0; c < 8; ++c)
        head.push_back(ListLabel(QString("Label%1").arg(c + 2), headings[c], left[size_t(c)], 1520,
                                 width[size_t(c)], c < 2 ? LayoutAlign::Left : LayoutAlign::Right,
                                 9.75, true));
    head.push_back(LayoutItem::MakeLine("Line2", 0, 1860, kWidth, 0));

    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 270).Items;
    for (int c = 0; c < 8; ++c)
        detail.push_back(DetailBox(QString("text%1").arg(c + 1), left[size_t(c)], width[size_t(c)],
                                   270, c < 2 ? LayoutAlign::Left : LayoutAlign::Right, 9));
    // Unlike the bank book, this footer draws no rule and holds only the page number.
    Items& foot = layout.AddBand(LayoutBandKind::PageFooter, "Section3", 400).Items;
    foot.push_back(PageCaption(kWidth, 50));
    return layout;
}

ReportLayout DayBookLayout()
{
    constexpr int kWidth = 10824;
    ReportLayout layout =
        ListReportLayout(kDayBookName, QStringLiteral("DayBook"), PageKind::PortraitA4);
    layout.Recipe.HideMainMenus = true;

    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 2265).Items;
    // The office name, address and phone labels start empty. DailyProfitSheet's recipe names these
    // same labels, along with lblAcName.
    head.push_back(ListLabel("lblcomname", {}, 0, 0, kWidth, LayoutAlign::Centre, 14, true));
    head.push_back(ListLabel("lblcomm", {}, 0, 450, kWidth, LayoutAlign::Centre, 11));
    head.push_back(ListLabel("lblfund", {}, 0, 750, kWidth, LayoutAlign::Centre, 11));
    head.push_back(ListLabel("lblAcName", {}, 0, 1440, 8600, LayoutAlign::Left, 11, true));
    // The page number, from 10824 − 1800 = 9024, shares lblAcName's line and starts right of where
    // that label ends, at 8600.
    head.push_back(PageCaption(kWidth, 1485));
    head.push_back(LayoutItem::MakeBox("Shape1", 0, 1880, kWidth, 360));
    const struct {
        const char* Name;
        const char* Text;
        int Left, Width;
    } captions[] = {{"Label2", "ef}=g+=", 45, 690},
                    {"Label11", "ljj/)f", 870, 6627},
                    {"lbldr", "/sd ?=", 7629, 1461},
                    {"lblcr", "hDdf ?=", 9213, 1461}};
    for (const auto& c : captions)
        head.push_back(
            ListLabel(c.Name, c.Text, c.Left, 1920, c.Width, LayoutAlign::Centre, 9.75, true));
    // The rules between the columns, in the captions' box and in each line.
    const std::array<int, 3> rules = {800, 7560, 9150};
    for (size_t r = 0; r < rules.size(); ++r)
        head.push_back(
            LayoutItem::MakeLine(QString("HeadRule%1").arg(r + 1), rules[r], 1880, 0, 360));

    constexpr int kRow = 350;
    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", kRow).Items;
    // The four boxes keep the captions' columns: 40–740, 864–7488, 7632–9096 and 9216–10680.
    detail.push_back(DetailBox("text1", 40, 700, kRow, LayoutAlign::Centre, 9.75));
    LayoutItem particulars = DetailBox("text2", 864, 6624, kRow, LayoutAlign::Left, 9.75);
    particulars.CanGrow = true;
    detail.push_back(particulars);
    detail.push_back(DetailBox("Text3", 7632, 1464, kRow, LayoutAlign::Right, 9.75));
    detail.push_back(DetailBox("text4", 9216, 1464, kRow, LayoutAlign::Right, 9.75));
    // These rules run the full row height from 0, continuing the header's rules down through each
    // line.
    for (size_t r = 0; r < rules.size(); ++r)
        detail.push_back(
            LayoutItem::MakeLine(QString("LineRule%1").arg(r + 1), rules[r], 0, 0, kRow));

    Items& pageFoot = layout.AddBand(LayoutBandKind::PageFooter, "Section3", 200).Items;
    pageFoot.push_back(LayoutItem::MakeLine("Line1", 0, 0, kWidth, 0));

    // The box runs from 40 to 460, inside the 500-high band. lblAmt uses text4's left edge and
    // width (9216, 1464), so the footer total stands under the last column.
    Items& foot = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 500).Items;
    foot.push_back(LayoutItem::MakeBox("Shape2", 0, 40, kWidth, 420));
    foot.push_back(ListLabel("lblinwords", {}, 30, 100, 8415, LayoutAlign::Left, 9.75, true));
    foot.push_back(ListLabel("Label4", "hDdfM", 8496, 100, 700, LayoutAlign::Left, 9.75, true));
    foot.push_back(ListLabel("lblAmt", {}, 9216, 100, 1464, LayoutAlign::Right, 9.75, true));
    return layout;
}
