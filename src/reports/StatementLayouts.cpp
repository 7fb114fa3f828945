// The printed layouts of the account statements and of the accounts summary.
#include "reports/StatementLayouts.h"

#include "layout/FormItems.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"
#include "layout/ReportTexts.h"

#include <span>
#include <vector>

namespace {

using Items = std::vector<LayoutItem>;

// The width inside the margins of a list report on A4 paper.
constexpr int kWidth = 10800;
// The default height of a detail row, in twips, for one line of text; AddDetail gives each field
// this height unless the caller passes another, and a column whose Grows is set may still stretch
// its row.
constexpr int kRowHeight = 270;

// A column of a list: its box in the detail band and the heading above it.
struct Column {
    // Offset in twips from the left margin, shared by the heading label and the detail field so
    // that the two line up exactly.
    int Left;
    // Width shared by heading and field; in kStatementColumns the description ends at 1150 + 3750
    // = 4900, leaving a 50-twip gap before the voucher column at 4950.
    int Width;
    // Used for both the heading and the field, so a right-aligned amount sits under a
    // right-aligned heading.
    LayoutAlign Align = LayoutAlign::Left;
    QString Heading = {};
    // Passed only to the detail field's MakeField call; heading labels never take it.
    QString Format = {};
    // Becomes CanGrow on the detail box alone; the heading keeps its fixed height.
    bool Grows = false;
    // Only the detail field goes through InScript with this; AddHeadingLabels never reads it.
    TextScript Script = TextScript::Legacy; // of the detail's field
};

// Used for the items whose texts are written in ordinary Latin letters, such as the English
// captions and the "Page %p" labels.
LayoutItem Latin(LayoutItem item)
{
    return InScript(std::move(item), TextScript::Latin);
}

// Office name in large bold letters, centred in its width.
LayoutItem OfficeName(int top, int width, int left = 0)
{
    // The text is empty, so whatever appears here is written into the label at print time.
    LayoutItem item = ListLabel("lblcomname", {}, left, top, width, LayoutAlign::Centre, 14, true);
    // Raised to 420 twips so the 14-point bold text has room; in every page or report header that
    // uses this label, the next label starts at 450 or lower down the page.
    item.Height = 420;
    return item;
}

// The headings Heading1, Heading2, ... over the columns, at top.
void AddHeadingLabels(Items& head, std::span<const Column> columns, int top)
{
    // Names count from 1, so index 0 gives Heading1 and the seventh column gives Heading7; each
    // label takes its column's Left, Width and Align at 9.75 points, bold.
    for (size_t c = 0; c < columns.size(); ++c)
        head.push_back(ListLabel(QString("Heading%1").arg(c + 1), columns[c].Heading,
                                 columns[c].Left, top, columns[c].Width, columns[c].Align, 9.75,
                                 true));
}

// The headings over the columns, between two rules at top and top + 360.
void AddHeadings(Items& head, std::span<const Column> columns, int top)
{
    // A zero-height line across the full kWidth, drawn as a horizontal rule.
    head.push_back(LayoutItem::MakeLine("HeadLine1", 0, top, kWidth, 0));
    // The labels start 30 twips below the first rule, which leaves them 330 twips before the
    // second rule at top + 360.
    AddHeadingLabels(head, columns, top + 30);
    head.push_back(LayoutItem::MakeLine("HeadLine2", 0, top + 360, kWidth, 0));
}

// The detail band: Text1, Text2, ... in the columns.
void AddDetail(ReportLayout& layout, std::span<const Column> columns, int height = kRowHeight)
{
    // The band is named Section1, and BalanceRunningLayout later finds it under that name; each
    // field is given the band's own height, so by default it fills the row.
    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", height).Items;
    for (size_t c = 0; c < columns.size(); ++c) {
        // Fields are numbered from 1 like the headings, so column c gets Text(c+1); each sits at
        // top 0 of the band.
        LayoutItem box =
            LayoutItem::MakeField(QString("Text%1").arg(c + 1), {}, columns[c].Left, 0,
                                  columns[c].Width, height, columns[c].Format, columns[c].Align);
        // Only the columns marked Grows can stretch the row, as the description columns do, so
        // their long texts wrap instead of being cut off.
        box.CanGrow = columns[c].Grows;
        // Each field goes through InScript with its column's Script, so a Latin column such as the
        // voucher number prints in Latin letters while the rest keep the legacy font.
        detail.push_back(InScript(std::move(box), columns[c].Script));
    }
}

// The page number after its caption, at the right of a page footer.
LayoutItem PageCaption(const QString& caption, int top)
{
    // With kWidth at 10800, the box spans 9000 to 10800 and is right-aligned, so the number ends
    // at the right margin; it fits only the A4 width, and RSTReportLayout writes its own label for
    // legal paper.
    return ListLabel("LblPage", caption + " %p", kWidth - 1800, top, 1800, LayoutAlign::Right);
}

// A bold running sum of the detail field `field`, placed at exactly the left, width and alignment
// of `under` so that the total lines up with the amounts above it; its height is 300 twips.
LayoutItem Sum(const QString& name, const QString& field, const Column& under, int top,
               const QString& format = kAmountMask)
{
    LayoutItem sum =
        LayoutItem::MakeSum(name, field, under.Left, top, under.Width, 300, format, under.Align);
    sum.Font.Bold = true;
    return sum;
}

// The columns of the account statement: date, description, voucher, debit, credit, balance,
// side.
const Column kStatementColumns[] = {
    {0, 1100, LayoutAlign::Left, "ldlt"},
    {1150, 3750, LayoutAlign::Left, "ljj/)F", {}, true},
    {4950, 1000, LayoutAlign::Left, "ef}=g+=", {}, false, TextScript::Latin},
    {6000, 1450, LayoutAlign::Right, "*]lj^ ?=", kAmountMask},
    {7500, 1450, LayoutAlign::Right, "qm]l*^ ?=", kAmountMask},
    {9000, 1400, LayoutAlign::Right, "af+sL ?=", kAmountMask},
    {10450, 350, LayoutAlign::Centre, "s}="},
};

} // namespace

ReportLayout AcLedger1Layout()
{
    ReportLayout layout =
        ListReportLayout(kAcLedger1Name, QStringLiteral("Account Statement"), PageKind::PortraitA4);
    // A report header of height 0 takes no room on the page, but the band is still added.
    layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 0);

    // 1500 twips holds the office name (0 to 420), the row at 450, the code at 780 and the
    // headings from 1100 to 1460.
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 1500).Items;
    head.push_back(OfficeName(0, kWidth));
    // This label and lbldate share the row at 450: one spans 0 to 6500, the other 6600 to 10800,
    // right-aligned.
    head.push_back(ListLabel("lblacname", {}, 0, 450, 6500));
    head.push_back(ListLabel("lbldate", {}, 6600, 450, kWidth - 6600, LayoutAlign::Right));
    head.push_back(ListLabel("LblCode", {}, 0, 780, 1000));
    // The first rule is at 1100, the labels at 1130 and the second rule at 1460, inside the band's
    // 1500.
    AddHeadings(head, kStatementColumns, 1100);

    // Uses the default kRowHeight of 270 for every row, and the description column is the one that
    // can grow.
    AddDetail(layout, kStatementColumns);

    Items& foot = layout.AddBand(LayoutBandKind::PageFooter, "Section3", 400).Items;
    foot.push_back(LayoutItem::MakeLine("Line3", 0, 0, kWidth, 0));
    // The box from 3000 to 7800 has its centre at 3000 + 4800 / 2 = 5400, which is half of kWidth,
    // so the centred text sits in the middle of the page.
    foot.push_back(Latin(ListLabel("Label8", "VessaJux: Nepali Accounting Software", 3000, 50, 4800,
                                   LayoutAlign::Centre, 8.25)));
    // Both labels sit at 50 in the 400-twip footer, just below the rule at 0.
    foot.push_back(PageCaption("k]h", 50));

    Items& end = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 1100).Items;
    end.push_back(LayoutItem::MakeLine("Line4", 0, 0, kWidth, 0));
    // Takes the voucher column's left and width (4950, 1000), so this caption sits just left of
    // the two sums.
    end.push_back(ListLabel("Label9", "hDdf", 4950, 60, 1000, LayoutAlign::Left, 9.75, true));
    // Indexes 3 and 4 of kStatementColumns are the debit and credit columns, so each sum sits
    // under the field it adds up.
    end.push_back(Sum("Function1", "Debit", kStatementColumns[3], 60));
    end.push_back(Sum("Function2", "Credit", kStatementColumns[4], 60));
    // Placed at 600, under the sums at 60, across the full width, and left in the legacy font.
    end.push_back(ListLabel("Label10", "of] ljj/)f n]vf zfvfaf^ k|dfl)ft u/fPkl5 dfq dfGo x'g]5 .",
                            0, 600, kWidth));
    return layout;
}

ReportLayout BalanceRunningLayout(const QString& workingDate)
{
    ReportLayout layout = ListReportLayout(kBalanceRunningName, QStringLiteral("Running Balance"),
                                           PageKind::PortraitA4);
    // These margins are set on the layout itself, while the other layouts here change the margins
    // in Recipe.
    layout.MarginTop = 900;
    layout.MarginBottom = 1200;
    layout.Recipe.Header = HeaderLabels::NameAddressPhone;
    layout.Recipe.HideMainMenus = true;

    // The report header prints once, before the first page header; 1700 twips holds the name, two
    // centred lines and the bold title at 1200.
    Items& top = layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 1700).Items;
    top.push_back(OfficeName(0, kWidth));
    top.push_back(ListLabel("lblcomm", {}, 0, 450, kWidth, LayoutAlign::Centre, 11));
    top.push_back(Latin(ListLabel("lblfund", {}, 0, 800, kWidth, LayoutAlign::Centre)));
    top.push_back(
        ListLabel("Label1", "rfnÚ df}Hbft ljj/)f", 0, 1200, kWidth, LayoutAlign::Centre, 12, true));

    // Six columns, each ending 50 twips before the next one starts; the last one ends at 10000 +
    // 800 = 10800.
    const Column columns[] = {
        {0, 900, LayoutAlign::Centre, "l;=g+="},
        {950, 3800, LayoutAlign::Left, "pklzif{s", {}, true},
        {4800, 1650, LayoutAlign::Right, "*]lj^ ?=", kAmountMask},
        {6500, 1650, LayoutAlign::Right, "qm]l*^ ?=", kAmountMask},
        {8200, 1750, LayoutAlign::Right, "df}Hbft ?=", kAmountMask},
        {10000, 800, LayoutAlign::Centre, "*]÷qm]"},
    };
    // In 750 twips, the page caption at 0 sits above the headings, whose rules are at 350 and 710.
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 750).Items;
    head.push_back(PageCaption("k]h g+=", 0));
    AddHeadings(head, columns, 350);
    // AddDetail names the boxes Text1 to Text6; the loop below lowercases those names, and
    // BindField at the end refers to the lowercase names, so both must change together.
    AddDetail(layout, columns);
    // The boxes of the layout are text1 to text6.
    for (LayoutItem& box : layout.BandNamed("Section1").Items)
        box.Name = box.Name.toLower();

    // The working date is written into the label text when the layout is built, not filled in at
    // print time.
    layout.AddBand(LayoutBandKind::PageFooter, "Section3", 350)
        .Items.push_back(ListLabel("lbldate", "ldltM " + workingDate, 0, 30, 5000));
    Items& end = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 400).Items;
    end.push_back(LayoutItem::MakeLine("Line1", 0, 0, kWidth, 0));
    end.push_back(ListLabel("Label9", "s'n hDdf", 950, 60, 4200, LayoutAlign::Left, 9.75, true));
    // columns[2] and columns[3] are the two amount columns that follow the description, so each
    // sum sits under its field.
    end.push_back(Sum("Function1", "Debit", columns[2], 60));
    end.push_back(Sum("Function2", "Credit", columns[3], 60));
    // What the boxes and sums take when a window prints it.
    const QStringList fields = {"SN", "Particular", "Debit", "Credit", "Balance", "Side"};
    // Binds in column order: f = 2 gives text3 the field Debit, the third column, which the
    // Function1 sum above also adds up.
    for (int f = 0; f < fields.size(); ++f)
        layout.BindField(QString("text%1").arg(f + 1), fields[f]);
    return layout;
}

ReportLayout SSTReport1Layout()
{
    ReportLayout layout = ListReportLayout(
        kSSTReport1Name, QStringLiteral("Source Account Statement"), PageKind::PortraitA4);
    layout.Recipe.MarginLeft = 600;
    // An empty report header of height 0, as in AcLedger1Layout.
    layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 0);

    // No column here sets a Format, so the amount fields are passed an empty format.
    const Column columns[] = {
        {0, 900, LayoutAlign::Left, "ef}=g+=", {}, false, TextScript::Latin},
        {950, 1100, LayoutAlign::Left, "ldlt"},
        {2100, 3300, LayoutAlign::Left, "ljj/)f", {}, true},
        {5450, 1450, LayoutAlign::Right, "*]lj^"},
        {6950, 1450, LayoutAlign::Right, "qm]l*^"},
        {8450, 1450, LayoutAlign::Right, "af+sL /sd"},
        {9950, 850, LayoutAlign::Centre, "s}="},
    };
    // 3100 twips holds the picture and name at the top, the two boxes from 1350 to 2650 and the
    // headings from 2700 to 3060.
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 3100).Items;
    head.push_back(LayoutItem::MakePicture("Image1", 0, 0, 1200, 900));
    // Starts at 1300, just right of the 1200-wide picture; its width of 10800 - 2600 = 8200 ends
    // at 9500, leaving 1300 on the right, so the centred name sits in the middle of the page.
    head.push_back(OfficeName(0, kWidth - 2600, 1300));
    head.push_back(ListLabel("LblComm", {}, 1300, 450, kWidth - 2600, LayoutAlign::Centre, 11));
    head.push_back(Latin(ListLabel("Label1", "Source Account Statement", 0, 950, 5000,
                                   LayoutAlign::Left, 12, true)));
    // Shares the 950 row with Label1: the title spans 0 to 5000 and the date spans 5400 to 10800.
    head.push_back(ListLabel("lbldate", {}, 5400, 950, kWidth - 5400, LayoutAlign::Right));
    // The account, and the totals, each in a box with its caption.
    head.push_back(LayoutItem::MakeBox("Shape1", 0, 1350, 5300, 1300));
    head.push_back(Latin(
        ListLabel("Label2", "Report Status:", 100, 1400, 3000, LayoutAlign::Left, 9.75, true)));
    // Inside the left box, 100 to 5200; its 800-twip height ends at 2550, above the box's bottom
    // at 2650, and it can grow for a long name.
    LayoutItem account = ListLabel("lblacname", {}, 100, 1750, 5100);
    account.Height = 800;
    account.CanGrow = true;
    head.push_back(account);
    head.push_back(LayoutItem::MakeBox("Shape2", 5500, 1350, 5300, 1300));
    head.push_back(Latin(
        ListLabel("Label3", "Balance Status:", 5600, 1400, 3000, LayoutAlign::Left, 9.75, true)));
    // captions[i] and totals[i] pair up by index and must stay the same length, as the loop runs
    // twice.
    const QString captions[] = {"*]lj^ hDdfM", "qm]l*^ hDdfM"};
    const QString totals[] = {"DTotal", "CTotal"};
    // At i = 0, Label4 and DTotal go at 1700; at i = 1, Label5 and CTotal go at 2000; then the
    // Status row comes 300 lower at 2300.
    for (int i = 0; i < 2; ++i) {
        head.push_back(
            ListLabel(QString("Label%1").arg(4 + i), captions[i], 5600, 1700 + 300 * i, 2400));
        // From 8100 to 10700, inside the right box that ends at 10800.
        head.push_back(ListLabel(totals[i], {}, 8100, 1700 + 300 * i, 2600, LayoutAlign::Right));
    }
    head.push_back(ListLabel("Status", "af+sL /sdM", 5600, 2300, 2400));
    head.push_back(ListLabel("Balance", {}, 8100, 2300, 2600, LayoutAlign::Right));
    // The headings start at 2700, after the boxes end at 2650.
    AddHeadings(head, columns, 2700);

    AddDetail(layout, columns);

    // Not PageCaption, because this label is Latin and has its own caption.
    layout.AddBand(LayoutBandKind::PageFooter, "Section3", 350)
        .Items.push_back(
            Latin(ListLabel("LblPage", "Page %p", kWidth - 1800, 30, 1800, LayoutAlign::Right)));
    Items& end = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 800).Items;
    end.push_back(LayoutItem::MakeLine("Line1", 0, 0, kWidth, 0));
    // Starts at the description column's left (2100, 3300 wide) and is right-aligned, so the
    // caption ends next to the debit total.
    end.push_back(ListLabel("Label6", "hDdf /sdM", 2100, 60, 3300, LayoutAlign::Right, 9.75, true));
    // These are labels, not sums, at the debit and credit columns' left and width; their text is
    // written in at print time.
    end.push_back(ListLabel("LblDebit", {}, 5450, 60, 1450, LayoutAlign::Right, 9.75, true));
    end.push_back(ListLabel("LblCredit", {}, 6950, 60, 1450, LayoutAlign::Right, 9.75, true));
    end.push_back(Latin(ListLabel("Label7", "Computer generated requires no signature.", 0, 450,
                                  kWidth, LayoutAlign::Centre, 8.25)));
    return layout;
}

ReportLayout RSTReportLayout()
{
    // The width inside the margins on landscape legal paper; the last column ends at 14750 + 450 =
    // 15200.
    constexpr int kLegalWidth = 15200;
    ReportLayout layout = ListReportLayout(
        kRSTReportName, QStringLiteral("Reference Account Statement"), PageKind::LandscapeLegal);
    layout.Recipe.MarginLeft = 600;
    layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 0);

    // The first column starts at 60, not 0, and there are ten columns in all.
    const Column columns[] = {
        {60, 700, LayoutAlign::Left, "ef}=g+=", {}, false, TextScript::Latin},
        {800, 1100, LayoutAlign::Left, "ldlt"},
        {1950, 3200, LayoutAlign::Left, "ljj/)f"},
        {5200, 3400, LayoutAlign::Left, "k|of]hg"},
        {8650, 900, LayoutAlign::Right, "kl/df)f"},
        {9600, 900, LayoutAlign::Right, "b/"},
        {10550, 1350, LayoutAlign::Right, "*]lj^"},
        {11950, 1350, LayoutAlign::Right, "qm]l*^"},
        {13350, 1350, LayoutAlign::Right, "af+sL /sd"},
        {14750, 450, LayoutAlign::Centre, "s}="},
    };
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 3000).Items;
    head.push_back(LayoutItem::MakePicture("Image1", 0, 0, 1395, 1275));
    // Starts at 1500, past the 1395-wide picture; its width of 15200 - 3000 = 12200 ends at 13700,
    // leaving 1500 on the right, so the centred name sits in the middle.
    head.push_back(OfficeName(0, kLegalWidth - 3000, 1500));
    head.push_back(
        ListLabel("LblComm", {}, 1500, 450, kLegalWidth - 3000, LayoutAlign::Centre, 11));
    head.push_back(Latin(ListLabel("Label1", "Reference Account Statement", 0, 1350, 5000,
                                   LayoutAlign::Left, 12, true)));
    // Spans 10000 to 15200, the right end of the title's row.
    head.push_back(ListLabel("lbldate", {}, kLegalWidth - 5200, 1332, 5200, LayoutAlign::Right));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1800, kLegalWidth, 0));
    head.push_back(ListLabel("lblacname", {}, 0, 2130, 8850));
    head.push_back(LayoutItem::MakeLine("Line2", 0, 2520, kLegalWidth, 0));
    // Placed between the rules at 2520 and 2952, not through AddHeadings, whose rules would sit
    // 360 apart.
    AddHeadingLabels(head, columns, 2600);
    head.push_back(LayoutItem::MakeLine("Line3", 0, 2952, kLegalWidth, 0));

    // The FindItem call below looks up Text1, so it must come after this call has added that box.
    AddDetail(layout, columns);
    // Latin figures are wider than the legacy font's: a six-letter reference ("A00123") fits
    // the narrow first box at a smaller size.
    layout.FindItem("Text1")->Font.PointSize = 8.25;

    // The rule spans kLegalWidth, not kWidth, so it reaches across the wider page.
    Items& foot = layout.AddBand(LayoutBandKind::PageFooter, "Section3", 400).Items;
    foot.push_back(LayoutItem::MakeLine("Line4", 0, 0, kLegalWidth, 0));
    foot.push_back(
        Latin(ListLabel("LblPage", "Page %p", kLegalWidth - 1800, 50, 1800, LayoutAlign::Right)));
    // An empty report footer: this statement prints no totals.
    layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 0);
    return layout;
}

ReportLayout GLedgerLayout()
{
    ReportLayout layout =
        ListReportLayout(kGLedgerName, QStringLiteral("Ledger Statement"), PageKind::PortraitA4);
    // No header labels are filled from the recipe; this layout's own page header carries the name,
    // the month and the date.
    layout.Recipe.Header = HeaderLabels::None;
    layout.Recipe.MarginLeft = 600;
    layout.Recipe.MarginBottom = 600;
    layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 0);

    // The amount columns use kPlainAmountMask instead of kAmountMask.
    const Column columns[] = {
        {60, 1200, LayoutAlign::Left, "ldlt"},
        {1310, 800, LayoutAlign::Left, "ef}=g+="},
        {2160, 3700, LayoutAlign::Left, "ljj/)F", {}, true},
        {5910, 1450, LayoutAlign::Right, "*]lj^ ?=", kPlainAmountMask},
        {7410, 1450, LayoutAlign::Right, "qm]l*^ ?", kPlainAmountMask},
        {8910, 1450, LayoutAlign::Right, "af+sL", kPlainAmountMask},
        {10410, 450, LayoutAlign::Centre, "s}="},
    };
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 1850).Items;
    head.push_back(OfficeName(0, kWidth));
    // Its caption, a legacy one, is the window's.
    head.push_back(ListLabel("LblDetails", {}, 0, 480, 3600));
    // The row at 480 is split three ways: 0 to 3600, 3700 to 7100 (centred, bold) and 7200 to
    // 10800.
    head.push_back(ListLabel("LblMonth", {}, 3700, 480, 3400, LayoutAlign::Centre, 9.75, true));
    head.push_back(ListLabel("lbldate", {}, 7200, 480, kWidth - 7200, LayoutAlign::Right));
    // Can grow because it may list several accounts.
    LayoutItem accounts = ListLabel("lblacname", {}, 0, 850, kWidth);
    accounts.CanGrow = true;
    head.push_back(accounts);
    // The rules are at 1250 and 1700, 450 apart; AddHeadings would have put them 360 apart.
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1250, kWidth, 0));
    AddHeadingLabels(head, columns, 1330);
    head.push_back(LayoutItem::MakeLine("Line2", 0, 1700, kWidth, 0));

    AddDetail(layout, columns);

    // Prepared by, submitted by, approved by, each under its rule.
    Items& foot = layout.AddBand(LayoutBandKind::PageFooter, "Section3", 1100).Items;
    AddRuledSignatures(foot, {"tof/ ug{]", "k]z ug{]", ";b/ ug{]"}, 400, kWidth, 2400);
    // Placed at 780, under the signature rules at 400, inside the 1100-twip footer.
    foot.push_back(
        Latin(ListLabel("LblPage", "Page %p", kWidth - 1800, 780, 1800, LayoutAlign::Right)));

    Items& end = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 450).Items;
    end.push_back(LayoutItem::MakeLine("Line3", 0, 0, kWidth, 0));
    // Starts at the description column's left (2160) and is right-aligned, so it ends before the
    // debit column at 5910.
    end.push_back(
        Latin(ListLabel("Label1", "Grand Total", 2160, 80, 3400, LayoutAlign::Right, 9.75, true)));
    const QString totals[] = {"DrTotal", "CrTotal", "BalTotal", "DrCr"};
    // At i = 0, DrTotal sits under columns[3] (debit); at i = 3, DrCr sits under columns[6], the
    // narrow centred column. These are labels that are filled in, not sums.
    for (int i = 0; i < 4; ++i) {
        const Column& under = columns[3 + i];
        end.push_back(
            Latin(ListLabel(totals[i], {}, under.Left, 80, under.Width, under.Align, 9.75, true)));
    }
    return layout;
}

ReportLayout AcLedgerLayout(const QString& workingDate)
{
    ReportLayout layout =
        ListReportLayout(kAcLedgerName, QStringLiteral("Periodic Reports"), PageKind::PortraitA4);
    layout.Recipe.Header = HeaderLabels::NameAddressPhone;
    layout.Recipe.HideMainMenus = true;

    // 1950 twips holds five rows, the last being the date at 1550.
    Items& top = layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 1950).Items;
    top.push_back(OfficeName(0, kWidth));
    top.push_back(ListLabel("lblcomm", {}, 0, 450, kWidth, LayoutAlign::Centre, 11));
    top.push_back(Latin(ListLabel("lblfund", {}, 0, 800, kWidth, LayoutAlign::Centre)));
    top.push_back(ListLabel("lblacname", {}, 0, 1200, kWidth, LayoutAlign::Left, 11, true));
    // Holds the working date when the layout is built, and the window may write the period over
    // it.
    top.push_back(
        ListLabel("lbldate", "ldltM " + workingDate, 0, 1550, kWidth, LayoutAlign::Right));

    const Column columns[] = {
        {0, 1100, LayoutAlign::Left, "ldlt"},
        {1150, 3300, LayoutAlign::Left, "n]vf lzif{s", {}, true},
        {4500, 800, LayoutAlign::Left, "ef}=g+="},
        {5350, 1600, LayoutAlign::Right, "*]lj^ ?=", kAmountMask},
        {7000, 1600, LayoutAlign::Right, "qm]l*^ ?=", kAmountMask},
        {8650, 1600, LayoutAlign::Right, "df}Hbft ?=", kAmountMask},
        {10300, 500, LayoutAlign::Centre, "*]÷qm]"},
    };
    // A page header only as tall as the headings: rules at 0 and 360 within 400.
    AddHeadings(layout.AddBand(LayoutBandKind::PageHeader, "Section2", 400).Items, columns, 0);
    AddDetail(layout, columns);
    layout.AddBand(LayoutBandKind::PageFooter, "Section3", 350)
        .Items.push_back(PageCaption("k]h g+=", 30));
    Items& end = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 400).Items;
    end.push_back(LayoutItem::MakeLine("Line1", 0, 0, kWidth, 0));
    end.push_back(ListLabel("Label9", "s'n hDdf", 1150, 60, 3600, LayoutAlign::Left, 9.75, true));
    // columns[3] and columns[4] are the debit and credit columns of this layout.
    end.push_back(Sum("Function1", "Debit", columns[3], 60));
    end.push_back(Sum("Function2", "Credit", columns[4], 60));
    return layout;
}

ReportLayout AcBalLayout(const QString& workingDate)
{
    ReportLayout layout =
        ListReportLayout(kAcBalName, QStringLiteral("Summary Reports"), PageKind::PortraitA4);
    layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 0);

    // Only the first column has a format that is not an amount mask.
    const Column columns[] = {
        {0, 700, LayoutAlign::Left, "n]=g+=", "0000"},
        {750, 3600, LayoutAlign::Left, "ljj/)F", {}, true},
        {4400, 1500, LayoutAlign::Right, ";Ú/ df}Hbft", kAmountMask},
        {5950, 1300, LayoutAlign::Right, "*]lj^ /sd", kAmountMask},
        {7300, 1300, LayoutAlign::Right, "qm]l*^ /sd", kAmountMask},
        {8650, 1400, LayoutAlign::Right, "af+sL /sd", kAmountMask},
        {10100, 700, LayoutAlign::Centre, "s}lkm"},
    };
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 1900).Items;
    // Fills the top of the header; the labels below start at 850.
    AddOfficeLines(head, kWidth);
    head.push_back(
        ListLabel("Label1", "vftfsf] k|sf/", 0, 850, 1600, LayoutAlign::Left, 9.75, true));
    // Three labels share the row at 850: 0 to 1600, 1700 to 6700 and 6800 to 10800.
    head.push_back(ListLabel("lblacname", {}, 1700, 850, 5000, LayoutAlign::Left, 11, true));
    head.push_back(
        ListLabel("lbldate", "ldltM " + workingDate, 6800, 850, kWidth - 6800, LayoutAlign::Right));
    // The rules are at 1400 and 1760, inside the 1900-twip header.
    AddHeadings(head, columns, 1400);
    AddDetail(layout, columns);
    Items& foot = layout.AddBand(LayoutBandKind::PageFooter, "Section3", 400).Items;
    foot.push_back(LayoutItem::MakeLine("Line1", 0, 0, kWidth, 0));
    foot.push_back(Latin(ListLabel("Label8", "Vessa Jux: Accounting Software.", 3000, 50, 4800,
                                   LayoutAlign::Centre, 8.25)));
    foot.push_back(PageCaption("k]h", 50));
    return layout;
}
