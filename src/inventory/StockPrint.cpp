// The printed stock list. Positions and sizes in twips; texts in the Nepali display font.
#include "inventory/StockPrint.h"

#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"

#include <array>

namespace {

constexpr int kWidth = 10800;
// Left edges and widths of the eight columns.
constexpr std::array<int, 8> kLeft = {0, 800, 4300, 5300, 6400, 7500, 8600, 9500};
constexpr std::array<int, 8> kColumnWidth = {800, 3500, 1000, 1100, 1100, 1100, 900, 1300};
// The mark of a red row stands at the left of the name column, before the name.
constexpr int kMarkWidth = 200;

} // namespace

ReportPrintRecipe StockPrintRecipe(StockReportKind kind)
{
    ReportPrintRecipe recipe{.Fields = kStockPrintFields,
                             .ColouredRowMark =
                                 ReportPrintRecipe::RowMark{kStockPrintFields[8], kStockAlarmMark},
                             .EmptyMessage = {}};
    if (kind == StockReportKind::Position)
        recipe.Cells = {{0}, {1}, {2}, {6}, {9}, {12}, {13}, {14}};
    else
        recipe.Cells = {{0}, {1}, {2}, {4}, {5}, {6}, {7}, {8}};
    return recipe;
}

ReportLayout StockPrintLayout(const QString& title, const QString& workingDate,
                              bool withAlarmLegend)
{
    ReportLayout layout = ListReportLayout(kStockPrintLayoutName, QStringLiteral("Stock Report"),
                                           PageKind::PortraitA4);

    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 1900).Items;
    AddOfficeLines(head, kWidth);
    head.push_back(ListLabel("lblfund", title, 0, 760, kWidth, LayoutAlign::Centre, 12, true));
    head.push_back(ListLabel("lbldate", "ldltM " + workingDate, 0, 1120, kWidth / 2));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1480, kWidth, 0));
    const QStringList headings = {"l;=g+=", "ljj/)F", "PsfO{", "cfPsf]",
                                  "uPsf]",  "af+sL ", "b/",    "/sd ?="};
    for (int i = 0; i < 8; ++i)
        head.push_back(ListLabel(QString("Label%1").arg(i + 1), headings[i], kLeft[i], 1520,
                                 kColumnWidth[i], i < 3 ? LayoutAlign::Left : LayoutAlign::Right,
                                 9.75, true));
    head.push_back(LayoutItem::MakeLine("Line2", 0, 1860, kWidth, 0));

    auto& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", 270).Items;
    for (int i = 0; i < 8; ++i) {
        const QString box = QString("Text%1").arg(i + 1);
        // The name gives the mark its place, and a long name goes on in more lines.
        const int mark = i == 1 ? kMarkWidth : 0;
        LayoutItem field =
            LayoutItem::MakeField(box, {}, kLeft[i] + mark, 0, kColumnWidth[i] - mark, 270, {},
                                  i < 3 ? LayoutAlign::Left : LayoutAlign::Right);
        field.CanGrow = i == 1;
        detail.push_back(field);
        layout.BindField(box, kStockPrintFields[i]);
    }
    // The mark and the legend are English signs.
    detail.push_back(InScript(LayoutItem::MakeField("Text9", {}, kLeft[1], 0, kMarkWidth, 270),
                              TextScript::Latin));
    layout.BindField("Text9", kStockPrintFields[8]);

    auto& foot = layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 350).Items;
    foot.push_back(PageNumberLabel(kWidth));

    if (withAlarmLegend)
        layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 400)
            .Items.push_back(InScript(
                ListLabel("LblLegend", kStockAlarmMark + ": " + kStockAlarmMeaning, 0, 60, kWidth),
                TextScript::Latin));
    return layout;
}
