// The printed layouts of the periodic and budget reports. Texts in the legacy print font unless
// an item says otherwise.
#include "reports/PeriodicLayouts.h"

#include "layout/FormItems.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"

#include <algorithm>
#include <vector>

namespace {

using Items = std::vector<LayoutItem>;

// A column heading: bold, one line high.
LayoutItem Heading(const QString& name, const QString& text, int left, int top, int width,
                   LayoutAlign align = LayoutAlign::Centre)
{
    // Every heading is 270 high, 9.75 points and bold, and is centred unless told otherwise.
    return FormLabel(name, text, left, top, width, 270, align, 9.75, true);
}

LayoutItem Field(const QString& name, int left, int top, int width, const QString& format = {},
                 LayoutAlign align = LayoutAlign::Left, double points = 9.75)
{
    // Fields are 240 high with no source set here; the point size is set on the item after it is
    // made.
    LayoutItem item = LayoutItem::MakeField(name, {}, left, top, width, 240, format, align);
    item.Font.PointSize = points;
    return item;
}

// A figure: right-aligned, in the ordinary font (its minus sign is no bracket).
LayoutItem Figure(const QString& name, int left, int top, int width, const QString& format)
{
    return InScript(Field(name, left, top, width, format, LayoutAlign::Right), TextScript::Latin);
}

// A column heading: its box and alignment.
struct HeadingCell {
    QString Name;
    QString Text;
    int Left;
    int Width;
    LayoutAlign Align;
};

// Upright rules at the borders, named "<prefix>1", "<prefix>2", ...
void AddUprights(Items& items, const QString& prefix, const std::vector<int>& borders, int top,
                 int height)
{
    // Numbering starts at 1 and follows the order of borders, so the first border gets
    // "<prefix>1".
    int n = 0;
    for (int x : borders)
        items.push_back(LayoutItem::MakeLine(prefix + QString::number(++n), x, top, 0, height));
}

// The column headings at `top` between the rules "Line1" at `above` and "Line2" at `below`,
// across the width, with upright rules "HeadRule1", ... at the borders between the two.
void AddHeadingRow(Items& head, const std::vector<HeadingCell>& cells,
                   const std::vector<int>& borders, int above, int top, int below)
{
    // The last border serves as the full width of both rules, so borders must not be empty and
    // must end at the right edge.
    head.push_back(FormRule("Line1", 0, above, borders.back()));
    for (const HeadingCell& c : cells)
        head.push_back(Heading(c.Name, c.Text, c.Left, top, c.Width, c.Align));
    head.push_back(FormRule("Line2", 0, below, borders.back()));
    // The uprights run from `above` down to `below`, joining the two rules.
    AddUprights(head, "HeadRule", borders, above, below - above);
}

// The office's name, address and a third line (the telephone or the fiscal year), centred.
void AddOfficeLines(Items& head, int width, double namePoints, double linePoints,
                    const std::vector<int>& tops, bool nameBold = true)
{
    // tops needs at least three entries. The name's height is the smaller of 480 and the gap to
    // the second line, so it never overlaps that line.
    head.push_back(FormLabel("lblcomname", " ", 0, tops[0], width, std::min(480, tops[1] - tops[0]),
                             LayoutAlign::Centre, namePoints, nameBold));
    head.push_back(
        FormLabel("lblcomm", " ", 0, tops[1], width, 330, LayoutAlign::Centre, linePoints));
    head.push_back(
        FormLabel("lblfund", " ", 0, tops[2], width, 330, LayoutAlign::Centre, linePoints));
}

struct Margins {
    // Right and Bottom default to 400 and 500, so callers that give two values set only Left and
    // Top.
    int Left, Top, Right = 400, Bottom = 500;
};

ReportLayout Layout(const QString& name, PageKind page, const Margins& margins,
                    const QString& caption = QStringLiteral("Comparision Reports"))
{
    // Copies the four margins and the page kind onto a new layout. Header, logo and menu settings
    // are left to each caller.
    ReportLayout layout(name, caption);
    layout.MarginLeft = margins.Left;
    layout.MarginTop = margins.Top;
    layout.MarginRight = margins.Right;
    layout.MarginBottom = margins.Bottom;
    layout.Recipe.Page = page;
    return layout;
}

} // namespace

ReportLayout MReportLayout()
{
    constexpr int width = 10815;
    ReportLayout layout = Layout(kMReportName, PageKind::PortraitA4, {400, 400});
    layout.Recipe.Header = HeaderLabels::NameAddressPhone;
    layout.Recipe.HideMainMenus = true;
    // A zero-height report header. Each layout here adds its bands in the order report header,
    // page header, detail, page footer, report footer.
    layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 0);

    // Six borders make five columns. The same list draws the heading uprights and the detail
    // uprights, so the columns line up across both bands.
    const std::vector<int> borders{0, 800, 5467, 7267, 9028, width};
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 2430).Items;
    // With tops {0, 432, 800}, the name label is held to 432 high.
    AddOfficeLines(head, width, 14.25, 11.25, {0, 432, 800});
    head.back() = InScript(head.back(), TextScript::Latin); // the telephone
    LayoutItem title = FormLabel("lbldetails", "t\"ngfTds cfo tyf Joo ljj/)f", 0, 1455, 6000, 360,
                                 LayoutAlign::Left, 12, true);
    title.Font.Underline = true;
    head.push_back(title);
    // The date label has no text and stretches from 6312 to the right edge.
    head.push_back(FormLabel("lbldate", {}, 6312, 1500, width - 6312, 300, LayoutAlign::Right));
    // The heading rules sit at 1980 and 2370, with the headings at 2046 between them.
    AddHeadingRow(head,
                  {{"Label1", "qm=;+=", 0, 705, LayoutAlign::Centre},
                   {"Label2", "ljj/)F", 885, 4455, LayoutAlign::Left},
                   {"m1", "cfo÷Joo", 5610, 1605, LayoutAlign::Right},
                   {"m2", "ah]^ /sd", 7335, 1605, LayoutAlign::Right},
                   {"Label13", "ah]^ af+sL", 9132, 1590, LayoutAlign::Right}},
                  borders, 1980, 2046, 2370);

    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 300).Items;
    // The serial field is centred and in the Latin script, unlike the name field next to it.
    detail.push_back(
        InScript(Field("Text1", 0, 30, 705, {}, LayoutAlign::Centre), TextScript::Latin));
    detail.push_back(Field("Text2", 900, 30, 4440));
    // The three figures use "0.00", with no thousands separator.
    detail.push_back(Figure("Text3", 5595, 30, 1620, "0.00"));
    detail.push_back(Figure("Text4", 7320, 30, 1605, "0.00"));
    detail.push_back(Figure("Text5", 9132, 30, 1575, "0.00"));
    // The detail uprights, Line1 to Line6, span the 300-high band and continue the heading's
    // rules.
    AddUprights(detail, "Line", borders, 0, 300);

    layout.AddBand(LayoutBandKind::PageFooter, "Section3", 0);
    layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 0);
    return layout;
}

ReportLayout ComparisionsLayout()
{
    constexpr int width = 18300;
    // Landscape legal, with an 800 left margin and the default right and bottom margins.
    ReportLayout layout = Layout(kComparisionsName, PageKind::LandscapeLegal, {800, 400});

    // Office labels that nothing fills.
    Items& top = layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 1500).Items;
    top.push_back(FormLabel("lblbcom", " ", 0, 0, width, 300, LayoutAlign::Centre));
    AddOfficeLines(top, width, 14.25, 11.25, {300, 780, 1110});

    // Serial and heading, then the three columns of each side under its caption.
    const std::vector<int> borders{0, 800, 6900, 8800, 10700, 12600, 14500, 16400, width};
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 800).Items;
    head.push_back(FormRule("Line1", 0, 30, width));
    head.push_back(Heading("Label1", "qm=;+=", 0, 270, 800));
    head.push_back(Heading("Label2", "pklzif{s", 800, 270, 6100));
    // The two side captions sit at 80, above Line2, each spanning 5700, which is three columns of
    // 1900.
    head.push_back(Heading("Label9", "cfDbfgL tkm{", 6900, 80, 5700));
    head.push_back(Heading("Label10", "vr{ tkm{", 12600, 80, 5700));
    // Line2 starts at 6900 and runs width − 6900 = 11400 to the right edge, so it lies under the
    // side captions only.
    head.push_back(FormRule("Line2", 7000 - 100, 400, width - 6900));
    const QStringList side{"cg\"dflgt", "jf:tljs", "af+sL /sd"};
    // i % 3 repeats the three captions for each side. For i from 0 to 5, border i + 2 gives the
    // left and the next border gives the width, producing Label3 to Label8.
    for (int i = 0; i < 6; ++i)
        head.push_back(Heading(QString("Label%1").arg(i + 3), side[i % 3], borders[size_t(i + 2)],
                               460, borders[size_t(i + 3)] - borders[size_t(i + 2)]));
    head.push_back(FormRule("Line3", 0, 770, width));
    // Full-height uprights stand only at the outer and side borders. The inner column borders get
    // SideRule uprights from 400 to 770, below Line2.
    AddUprights(head, "HeadRule", {0, 800, 6900, 12600, width}, 30, 740);
    AddUprights(head, "SideRule", {8800, 10700, 14500, 16400}, 400, 370);

    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 300).Items;
    // The serial is formatted "000".
    detail.push_back(
        InScript(Field("Text1", 50, 30, 700, "000", LayoutAlign::Centre), TextScript::Latin));
    detail.push_back(Field("Text2", 900, 30, 5900));
    // Each figure, Text3 to Text8, is inset 40 from its border and is 1820 wide inside a 1900
    // column.
    for (int i = 0; i < 6; ++i)
        detail.push_back(Figure(QString("Text%1").arg(i + 3), borders[size_t(i + 2)] + 40, 30, 1820,
                                "#,##0.00"));
    AddUprights(detail, "Line", borders, 0, 300);

    layout.AddBand(LayoutBandKind::PageFooter, "Section3", 0);
    Items& foot = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 400).Items;
    foot.push_back(FormRule("Line4", 0, 0, width));
    // Function1 to Function6 sit under the six figure columns, with the same inset, width and
    // format.
    for (int i = 0; i < 6; ++i)
        foot.push_back(
            InScript(LayoutItem::MakeSum(QString("Function%1").arg(i + 1), {},
                                         borders[size_t(i + 2)] + 40, 80, 1820, 240, "#,##0.00"),
                     TextScript::Latin));
    return layout;
}

ReportLayout MonthlyReportLayout()
{
    constexpr int width = 18500;
    ReportLayout layout = Layout(kMonthlyReportName, PageKind::LandscapeLegal, {400, 400});
    layout.Recipe.HideMainMenus = true;
    layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 0);

    // Serial and heading, three branches of two columns, then the totals, the budget and the
    // remainder.
    std::vector<int> borders{0, 800, 4900};
    for (int i = 1; i <= 9; ++i)
        borders.push_back(4900 + i * 1500);
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 2250).Items;
    AddOfficeLines(head, width, 14.25, 11.25, {0, 430, 760});
    head.push_back(FormLabel("lbldetails", " ", 0, 1100, 12000, 330, LayoutAlign::Left, 12, true));
    head.push_back(FormLabel("lbldate", " ", 12500, 1100, width - 12500, 330, LayoutAlign::Right));
    head.push_back(FormRule("Line1", 0, 1500, width));
    head.push_back(Heading("Label1", "qm=;+=", 0, 1700, 800));
    head.push_back(Heading("Label2", "pklzif{s", 800, 1700, 4100));
    const QStringList pair{"sf]", ";Ddsf]"};
    // Branch b's left is borders[2 + 2b], that is 4900, 7900 or 10900. Its caption spans 3000 at
    // 1560, and its two 1500-wide sub-headings (m1 to m6) sit below it at 1900.
    for (int b = 0; b < 3; ++b) {
        const int left = borders[size_t(2 + 2 * b)];
        head.push_back(
            Heading(QString("Br%1").arg(b + 1), QString("zfvf %1").arg(b + 1), left, 1560, 3000));
        for (int i = 0; i < 2; ++i)
            head.push_back(
                Heading(QString("m%1").arg(2 * b + i + 1), pair[i], left + i * 1500, 1900, 1500));
    }
    // Line2 runs from 4900 for 9000, to 13900, and separates the branch captions from their
    // sub-headings.
    head.push_back(FormRule("Line2", 4900, 1850, 9000));
    // The three total headings start at 13900, 15400 and 16900, which are borders 8 to 10.
    head.push_back(Heading("Label8", "hDdf /sd", 13900, 1700, 1500));
    head.push_back(Heading("Label13", "hDdf ah]^", 15400, 1700, 1500));
    head.push_back(Heading("Label14", "af+sL /sd", 16900, 1700, 1500));
    head.push_back(FormRule("Line3", 0, 2220, width));
    // The header's uprights stand only at branch and total borders, so no upright divides a
    // branch's two sub-headings there.
    AddUprights(head, "HeadRule", {0, 800, 4900, 7900, 10900, 13900, 15400, 16900, width}, 1500,
                720);

    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 300).Items;
    detail.push_back(
        InScript(Field("Text1", 50, 30, 700, {}, LayoutAlign::Centre), TextScript::Latin));
    detail.push_back(Field("Text2", 900, 30, 3900));
    // Nine figures, Text3 to Text11, sit at borders 2 to 10, each inset 25 and 1450 wide.
    for (int i = 0; i < 9; ++i)
        detail.push_back(
            Figure(QString("Text%1").arg(i + 3), borders[size_t(i + 2)] + 25, 30, 1450, "0.00"));
    AddUprights(detail, "Line", borders, 0, 300);

    // The page footer holds only a rule at 30.
    layout.AddBand(LayoutBandKind::PageFooter, "Section3", 60)
        .Items.push_back(FormRule("Line4", 0, 30, width));
    Items& foot = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 400).Items;
    foot.push_back(
        FormLabel("Label3", "hDdf art ?=", 900, 80, 3900, 270, LayoutAlign::Left, 9.75, true));
    // The sums t1 to t9 line up with the nine detail figures.
    for (int i = 0; i < 9; ++i)
        foot.push_back(
            InScript(LayoutItem::MakeSum(QString("t%1").arg(i + 1), {}, borders[size_t(i + 2)] + 25,
                                         80, 1450, 240, "0.00"),
                     TextScript::Latin));
    return layout;
}

ReportLayout PReportsLayout()
{
    constexpr int width = 10995;
    // All four margins are given here, and the caption replaces the default one.
    ReportLayout layout = Layout(kPReportsName, PageKind::PortraitA4, {450, 500, 450, 500},
                                 QStringLiteral("Periodic Reports"));
    layout.Recipe.Header = HeaderLabels::NameAddress;
    layout.Recipe.Logo = LogoTest::AnyCase;
    layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 0);

    // Seven borders make six columns. The detail fields use their own lefts and widths, set
    // slightly inside these borders.
    const std::vector<int> borders{0, 3690, 5538, 7173, 8823, 10503, width};
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 2340).Items;
    head.push_back(LayoutItem::MakePicture("Image1", 0, 0, 1635, 945));
    // The office lines span 10935, not the 10995 width. The name is 18 points and not bold.
    AddOfficeLines(head, 10935, 18, 12, {0, 550, 900}, false);
    head.push_back(FormLabel("LblCaption", "cfjlws k|ltj]bg", 0, 1335, 4290, 330, LayoutAlign::Left,
                             12, true));
    LayoutItem month =
        FormLabel("LblMonth", "dlxgf", 4320, 1335, 1986, 330, LayoutAlign::Centre, 12, true);
    month.Font.Underline = true;
    head.push_back(month);
    head.push_back(FormLabel("LblDate", {}, 6375, 1350, 4575, 300, LayoutAlign::Right));
    // The heading rules sit at 1890 and 2325.
    AddHeadingRow(head,
                  {{"Label2", "ljj/)f", 45, 3585, LayoutAlign::Left},
                   {"Label3", "c=Nof= ;f/]sf]", 3789, 1700, LayoutAlign::Left},
                   {"Label4", "*]lj^ /sd", 5583, 1545, LayoutAlign::Right},
                   {"Label5", "qm]l*^ /sd", 7203, 1575, LayoutAlign::Right},
                   {"Label6", "af+sL /sd", 8853, 1605, LayoutAlign::Right},
                   {"Label7", "s}=", 10533, 420, LayoutAlign::Left}},
                  borders, 1890, 1965, 2325);

    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 330).Items;
    detail.push_back(Field("Text1", 45, 45, 3585));
    // lefts and widths pair by index for Text2 to Text6. The last, narrow column is left-aligned
    // and the other four are right-aligned, all at 9 points.
    const int lefts[] = {3753, 5583, 7218, 8868, 10533};
    const int widths[] = {1740, 1545, 1560, 1605, 420};
    for (int i = 0; i < 5; ++i)
        detail.push_back(Field(QString("Text%1").arg(i + 2), lefts[i], 45, widths[i], {},
                               i < 4 ? LayoutAlign::Right : LayoutAlign::Left, 9));
    AddUprights(detail, "Line", borders, 0, 330);
    // A rule at 315 closes each 330-high detail row.
    detail.push_back(FormRule("LineBottom", 0, 315, width));

    Items& foot = layout.AddBand(LayoutBandKind::PageFooter, "Section3", 315).Items;
    foot.push_back(FormRule("Line19", 0, 30, width));
    // The "%D" label is in the Latin script at 8.25 points.
    LayoutItem printed = InScript(FormLabel("Label8", "%D", 30, 75, 4815, 240), TextScript::Latin);
    printed.Font.PointSize = 8.25;
    foot.push_back(printed);

    Items& end = layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 1905).Items;
    end.push_back(FormRule("Line20", 0, 15, width));
    // The three signature captions are laid out in the 1905-high report footer.
    AddRuledSignatures(end, {"tof/ ug{]", "k]z ug{]", ";b/ ug{]"}, 1395, width, 1650);
    return layout;
}
