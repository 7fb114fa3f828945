// The item statement's printed forms. Positions and sizes in twips; texts in the Nepali
// display font.
#include "inventory/ItemStatementLayouts.h"

#include "layout/FormatMask.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"
#include "layout/ReportTexts.h"

#include <vector>

namespace {

// One printed column: its heading, its width in twips and its alignment. Columns are laid side by
// side from the left edge.
struct Column {
    QString Heading;
    int Width;
    LayoutAlign Align;
};

// Builds the header's date label: the two date texts as given, between fixed words in the display
// font.
QString DateRange(const QString& begin, const QString& end)
{
    return "ldltM " + begin + " b]lv " + end;
}

// The heading, the column headings over the detail boxes bound in order, and the footer's
// band; gives the columns' left edges.
std::vector<int> StatementBody(ReportLayout& layout, const std::vector<Column>& columns,
                               const QStringList& fields, int width, const QString& begin,
                               const QString& end, const QString& itemName)
{

    // Left edges are running sums of the widths. With widths 1300, 1000 and 4200, the first
    // columns start at 0, 1300 and 2300, and the fourth at 6500.
    std::vector<int> left;
    int x = 0;
    for (const Column& c : columns) {
        left.push_back(x);
        x += c.Width;
    }

    // The header band is 1900 twips high. The item's name sits on the left half and the dates on
    // the right half at 760, with column headings at 1520 between rules at 1480 and 1860.
    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 1900).Items;
    AddOfficeLines(head, width);
    head.push_back(ListLabel("lblacname", ";fdfgsf] gfdM " + itemName, 0, 760, width / 2));
    head.push_back(
        ListLabel("lbldate", DateRange(begin, end), width / 2, 760, width / 2, LayoutAlign::Right));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1480, width, 0));
    for (size_t i = 0; i < columns.size(); ++i)
        head.push_back(ListLabel(QString("Label%1").arg(i + 1), columns[i].Heading, left[i], 1520,
                                 columns[i].Width, columns[i].Align, 9.75, true));
    head.push_back(LayoutItem::MakeLine("Line2", 0, 1860, width, 0));

    auto& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", 270).Items;
    // TextN is bound to fields in order, so fields needs at least as many entries as columns. Both
    // callers pass lists of exactly that length.
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString box = QString("Text%1").arg(i + 1);
        detail.push_back(LayoutItem::MakeField(box, {}, left[i], 0, columns[i].Width, 270, {},
                                               columns[i].Align));
        layout.BindField(box, fields[int(i)]);
    }
    return left;
}

} // namespace

ReportLayout AmountStatementLayout(const ItemStatement& statement, const QString& begin,
                                   const QString& end)
{
    // The twelve amount columns add up to 18300 twips, leaving 700 of the 19000 unused at the
    // right.
    constexpr int kWidth = 19000;
    const auto R = LayoutAlign::Right, L = LayoutAlign::Left;
    const std::vector<Column> columns = {
        {"ldlt", 1300, L},   {"ef}=g+=", 1000, L}, {"ljj/)f", 4200, L},  {"kl/df)f", 1300, R},
        {"b/", 1200, R},     {"/sd ?=", 1500, R},  {"kl/df)f", 1300, R}, {"b/", 1200, R},
        {"/sd ?=", 1500, R}, {"OsfO", 1000, L},    {"kl/df)f", 1300, R}, {"/sd ?=", 1500, R}};
    ReportLayout layout = ListReportLayout(
        kAmountStatementLayoutName, QStringLiteral("Item Statement"), PageKind::LandscapeLegal);
    const std::vector<int> left = StatementBody(layout, columns, kAmountStatementFields, kWidth,
                                                begin, end, statement.ItemName);
    // The groups over the columns: goods in, goods out, stock.
    auto& head = layout.BandNamed("PageHeader").Items;
    // The group labels sit at 1120, above the column headings, and are added after StatementBody
    // has created the header band. LblIn spans 4000 twips from left[3] (6500), exactly the in
    // quantity, rate and amount columns (1300 + 1200 + 1500). LblOut does the same from left[6],
    // and LblStock covers 1300 + 1500 from left[10].
    head.push_back(
        ListLabel("LblIn", "cfPsf]", left[3], 1120, 4000, LayoutAlign::Centre, 9.75, true));
    head.push_back(
        ListLabel("LblOut", "uPsf]", left[6], 1120, 4000, LayoutAlign::Centre, 9.75, true));
    head.push_back(
        ListLabel("LblStock", "df}Hbft", left[10], 1120, 2800, LayoutAlign::Centre, 9.75, true));

    auto& foot = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 450).Items;
    foot.push_back(LayoutItem::MakeLine("Line3", 0, 20, kWidth, 0));
    foot.push_back(
        ListLabel("LblTotal", "hDdf", left[2], 80, 4200, LayoutAlign::Right, 9.75, true));
    // The quantity totals come from the statement, while Function2 and Function4 are sums the
    // report takes over the PAmt and SAmt fields. The opening row puts 0.00 in both, so those sums
    // cover the listed lines only.
    foot.push_back(ListLabel("lblsqty", TwoDecimals(statement.InTotal), left[3], 80, 1300, R));
    foot.push_back(LayoutItem::MakeSum("Function2", "PAmt", left[5], 80, 1500, 300, "0.00"));
    foot.push_back(ListLabel("lblpqty", TwoDecimals(statement.OutTotal), left[6], 80, 1300, R));
    foot.push_back(LayoutItem::MakeSum("Function4", "SAmt", left[8], 80, 1500, 300, "0.00"));
    foot.push_back(ListLabel("lblQty", TwoDecimals(statement.Closing), left[10], 80, 1300, R));
    // The closing value is the statement's value by its method, not a sum of printed amounts.
    foot.push_back(ListLabel("lblAmount", TwoDecimals(statement.ClosingValue.ToRupees()), left[11],
                             80, 1500, R));

    auto& page = layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 350).Items;
    page.push_back(PageNumberLabel(kWidth));
    return layout;
}

ReportLayout QuantityStatementLayout(const ItemStatement& statement, const QString& begin,
                                     const QString& end)
{
    // The six columns add up exactly to 10800 twips, the form's full width.
    constexpr int kWidth = 10800;
    const auto R = LayoutAlign::Right, L = LayoutAlign::Left;
    const std::vector<Column> columns = {{"ldlt", 1300, L},   {"ef}=g+=", 1000, L},
                                         {"ljj/)f", 4300, L}, {"cfPsf]", 1400, R},
                                         {"uPsf]", 1400, R},  {"df}Hbft", 1400, R}};
    ReportLayout layout = ListReportLayout(kQuantityStatementLayoutName,
                                           QStringLiteral("Item Statement"), PageKind::PortraitA4);
    const std::vector<int> left = StatementBody(layout, columns, kQuantityStatementFields, kWidth,
                                                begin, end, statement.ItemName);
    // The unit label takes the height where the amounts form places its group headings, on the
    // left half.
    layout.BandNamed("PageHeader")
        .Items.push_back(ListLabel("LblUnit", "OsfO{M " + statement.BigUnit, 0, 1120, kWidth / 2));

    auto& foot = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 450).Items;
    foot.push_back(LayoutItem::MakeLine("Line3", 0, 20, kWidth, 0));
    foot.push_back(ListLabel("LblTotal", "hDdf ", left[2], 80, 4300, R, 9.75, true));
    foot.push_back(ListLabel("lblInTotal", TwoDecimals(statement.InTotal), left[3], 80, 1400, R));
    // This form's footer carries no closing quantity or value.
    foot.push_back(ListLabel("lblOutTotal", TwoDecimals(statement.OutTotal), left[4], 80, 1400, R));

    auto& page = layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 350).Items;
    page.push_back(PageNumberLabel(kWidth));
    return layout;
}
