// The printed final reports. Positions and sizes in twips; texts in the legacy print font at
// 9.75 points unless an item says otherwise.
#include "reports/FinalReportLayouts.h"

#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"

#include <vector>

namespace {

using Items = std::vector<LayoutItem>;

// Builds the label with MakeLabel and then sets its size and weight. Callers get 9.75 points and
// regular weight unless they pass others: the title uses 14.25, and the office address and year
// lines use 11.25.
LayoutItem Label(const QString& name, const QString& text, int left, int top, int width, int height,
                 LayoutAlign align = LayoutAlign::Left, double points = 9.75, bool bold = false)
{
    LayoutItem item = LayoutItem::MakeLabel(name, text, left, top, width, height, align);
    item.Font.PointSize = points;
    item.Font.Bold = bold;
    return item;
}

// A column heading: bold, one line high.
LayoutItem Heading(const QString& name, const QString& text, int left, int top, int width,
                   LayoutAlign align = LayoutAlign::Left)
{
    // Every column heading is 240 twips high at 9.75 points. Only the left edge, width and
    // alignment vary, and the amount headings are right-aligned to sit over their right-aligned
    // fields.
    return Label(name, text, left, top, width, 240, align, 9.75, true);
}

// Without a format the field prints its text as it stands. The code fields pass kFinalCodeMask
// here, and the amounts pass kFinalAmountMask through Amount.
LayoutItem Field(const QString& name, int left, int top, int width, int height,
                 const QString& format = {}, LayoutAlign align = LayoutAlign::Left)
{
    return LayoutItem::MakeField(name, {}, left, top, width, height, format, align);
}

// Every amount box is 240 twips high and right-aligned under kFinalAmountMask, so a negative
// figure prints in parentheses: -1234.5 becomes (1,234.50). Only the left edge and width differ
// between the columns.
LayoutItem Amount(const QString& name, int left, int top, int width)
{
    return Field(name, left, top, width, 240, kFinalAmountMask, LayoutAlign::Right);
}

// Vertical rules of one height, named and placed in order.
void AddRules(Items& items, const QStringList& names, const std::vector<int>& lefts, int top,
              int height)
{
    // The loop runs over lefts and takes names at the same position, so names must hold at least
    // as many entries as lefts. Each rule is a line of zero width from top down height twips.
    for (size_t i = 0; i < lefts.size(); ++i)
        items.push_back(LayoutItem::MakeLine(names[qsizetype(i)], lefts[i], top, 0, height));
}

// The layout with its page, margins and office heading, and the empty report header.
ReportLayout FinalLayout(const QString& name)
{
    // Both reports share 420-twip side margins, 500-twip top and bottom margins, the
    // name-and-address header and portrait A4. The report header band Section4 is added with
    // height 0, so it takes no space.
    ReportLayout layout(name, QStringLiteral("Final Reports"));
    layout.MarginLeft = 420;
    layout.MarginRight = 420;
    layout.MarginTop = 500;
    layout.MarginBottom = 500;
    layout.Recipe.Header = HeaderLabels::NameAddress;
    layout.Recipe.Page = PageKind::PortraitA4;
    layout.AddBand(LayoutBandKind::ReportHeader, "Section4", 0);
    return layout;
}

// The office's name and address and the title, centred across the width. Their texts, and those
// of the year and date lines, are filled when the report prints.
Items PageHeaderTop(int width)
{
    // The title starts empty and sits below the two office lines. The name runs from 0 to 420 and
    // the address from 420 to 720; the title sits at 852, 405 twips high and underlined.
    LayoutItem title = Label("LblCap", {}, 0, 852, width, 405, LayoutAlign::Centre, 14.25);
    title.Font.Underline = true;
    return {Label("lblcomname", " ", 0, 0, width, 420, LayoutAlign::Centre, 14.25),
            Label("lblcomm", " ", 0, 420, width, 300, LayoutAlign::Centre, 11.25), title};
}

// Holds the footer positions that differ between the two reports, whose page widths are 11055 and
// 10515. Everything else in AddFooters is shared.
struct Footer {
    QString Text; // the program's line, in English
    int TextLeft; // and its box
    int TextWidth;
    int PageLeft;   // the page caption "k]h"; the page number follows it
    int RuleWidth;  // the rule above the footer
    int FrameWidth; // the closing rectangle of the report
};

void AddFooters(ReportLayout& layout, const Footer& f)
{
    // The page footer is 285 twips high: a horizontal rule along its top edge, the program line in
    // 8.25-point Latin script, and the page caption.
    Items& foot = layout.AddBand(LayoutBandKind::PageFooter, "Section3", 285).Items;
    foot.push_back(LayoutItem::MakeLine("Line19", 0, 0, f.RuleWidth, 0));
    LayoutItem program =
        InScript(Label("Label8", f.Text, f.TextLeft, 30, f.TextWidth, 255, LayoutAlign::Centre),
                 TextScript::Latin);
    program.Font.PointSize = 8.25;
    foot.push_back(program);
    foot.push_back(Label("Label6", "k]h", f.PageLeft, 0, 540, 285));
    // The page number starts 630 twips right of the caption, for example a caption at 9840 puts
    // the number at 10470. The report footer then closes the report with a 60-twip box across
    // FrameWidth.
    foot.push_back(PageNumberLabel("Label5", f.PageLeft + 630, 0, 480, 240));
    layout.AddBand(LayoutBandKind::ReportFooter, "Section5", 60)
        .Items.push_back(LayoutItem::MakeBox("Shape1", 0, 0, f.FrameWidth, 60));
}

} // namespace

ReportLayout FReportsLayout()
{
    ReportLayout layout = FinalLayout(kFReportsName);

    // The 2130-twip page header holds the office lines and title at width 11040, the year line
    // across the page at 1395, and the date right-aligned at 8220 on nearly the same line. The
    // framed heading row runs from 1740 to 2115.
    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 2130).Items;
    head = PageHeaderTop(11040);
    head.push_back(Label("Lblyear", {}, 15, 1395, 11025, 285, LayoutAlign::Centre, 11.25, true));
    head.push_back(Label("lbldate", {}, 8220, 1374, 2820, 285, LayoutAlign::Right));
    head.push_back(LayoutItem::MakeBox("Shape2", 0, 1740, 11055, 375));
    // The heading lefts 60, 1038, 5730, 7578 and 9456 match the detail fields below, so each
    // caption stands over its column.
    head.push_back(Heading("Label2", "l;=g+=", 60, 1824, 795));
    head.push_back(Heading("Label3", "ljj/)F", 1038, 1830, 4140));
    head.push_back(Heading("Label13", "/sd ?=", 5730, 1830, 1554, LayoutAlign::Right));
    head.push_back(Heading("Label14", "*]lj^ ?=", 7578, 1830, 1584, LayoutAlign::Right));
    head.push_back(Heading("Label15", "qm]l*^ ?=", 9456, 1824, 1524, LayoutAlign::Right));
    // These rules separate the five heading columns. The detail band repeats them at the same
    // lefts, plus the outer edges 0 and 11052, so the column lines join across the two bands.
    AddRules(head, {"Line12", "Line5", "Line8", "Line7"}, {945, 5511, 7503, 9366}, 1755, 375);

    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 300).Items;
    // text1 to text5 receive SN, AcName, Amount, Debit and Credit in that order, following
    // kFReportsFields.
    detail.push_back(Field("text1", 60, 15, 810, 240, kFinalCodeMask));
    detail.push_back(Field("text2", 1038, 15, 4140, 255));
    detail.push_back(Amount("text3", 5730, 15, 1554));
    detail.push_back(Amount("text4", 7578, 15, 1599));
    detail.push_back(Amount("text5", 9456, 15, 1539));
    AddRules(detail, {"Line13", "Line6", "Line11", "Line2", "Line1", "Line10"},
             {0, 945, 5511, 7503, 9366, 11052}, 0, 300);

    AddFooters(layout, {.Text = "Vessa Jux: Nepali Accounting Software.",
                        .TextLeft = 3693,
                        .TextWidth = 3525,
                        .PageLeft = 9840,
                        .RuleWidth = 11052,
                        .FrameWidth = 11055});
    return layout;
}

ReportLayout FReportBSLayout()
{
    ReportLayout layout = FinalLayout(kFReportBSName);

    Items& head = layout.AddBand(LayoutBandKind::PageHeader, "Section2", 2130).Items;
    // This layout is narrower: 10464 for the top lines and 10515 for the heading box. The year
    // sits left within the first 4815 twips and the date right from 4875, so the two share one
    // line without overlapping.
    head = PageHeaderTop(10464);
    head.push_back(Label("Lblyear", {}, 0, 1395, 4815, 285, LayoutAlign::Left, 11.25, true));
    head.push_back(Label("lbldate", {}, 4875, 1374, 5589, 285, LayoutAlign::Right));
    head.push_back(LayoutItem::MakeBox("Shape2", 0, 1740, 10515, 375));
    head.push_back(Heading("Label2", "l;=g+=", 60, 1824, 945));
    head.push_back(Heading("Label3", "ljj/)F", 1263, 1830, 4650));
    head.push_back(Heading("Label13", "/sd ?=", 6654, 1830, 1689, LayoutAlign::Right));
    head.push_back(Heading("Label14", "hDdf ?=", 8625, 1830, 1833, LayoutAlign::Right));
    AddRules(head, {"Line12", "Line5", "Line8"}, {1080, 6594, 8550}, 1755, 375);

    Items& detail = layout.AddBand(LayoutBandKind::Detail, "Section1", 270).Items;
    // The detail band is 270 twips with its fields at top 0, and text1 to text4 take SN, AcName,
    // Amount and Balance in that order. The rules at 1080, 6594 and 8550 line up with the heading
    // rules above.
    detail.push_back(Field("text1", 60, 0, 960, 240, kFinalCodeMask));
    detail.push_back(Field("text2", 1263, 0, 4650, 240));
    detail.push_back(Amount("text3", 6654, 0, 1689));
    detail.push_back(Amount("text4", 8625, 0, 1848));
    AddRules(detail, {"Line13", "Line6", "Line11", "Line2", "Line1"}, {0, 1080, 6594, 8550, 10515},
             0, 270);

    AddFooters(layout, {.Text = "Vessa Jux: Accounting Software.",
                        .TextLeft = 3837,
                        .TextWidth = 3480,
                        .PageLeft = 9408,
                        .RuleWidth = 10515,
                        .FrameWidth = 10515});
    return layout;
}
