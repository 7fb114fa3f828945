// The stock-out report's page layout. Positions and sizes in twips; texts in the Nepali display
// font.
#include "inventory/StockOutLayout.h"

#include "inventory/StockOut.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/ListReport.h"
#include "text/BsCalendar.h"

namespace {

// The page's printable width in twips, shared by the rules, centred labels and signature
// positions.
constexpr int kWidth = 10800;
constexpr int kRowHeight = 270;
// The six columns: serial or voucher number, description or date, quantity and unit, rate,
// amount, total amount.
constexpr int kColumnLeft[] = {0, 1000, 5400, 7000, 8000, 9300};
constexpr int kColumnWidth[] = {1000, 4400, 1600, 1000, 1300, 1500};

LayoutAlign ColumnAlign(int column)
{
    // The number and description or date columns align left; the figure columns align right.
    return column < 2 ? LayoutAlign::Left : LayoutAlign::Right;
}

} // namespace

ReportLayout StockOutLayout(const QString& from, const QString& to)
{
    ReportLayout layout = ListReportLayout(kStockOutLayoutName, QStringLiteral("Stock Out Reports"),
                                           PageKind::PortraitA4);
    layout.Recipe.Logo = LogoTest::ExactCase;

    const QString month = StockOutMonth(from, to);
    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 2260).Items;
    head.push_back(LayoutItem::MakePicture("Image1", 0, 0, 1200, 900));
    AddOfficeLines(head, kWidth);
    head.push_back(ListLabel("lblTitle", QStringLiteral("df}Hbft lgsf;f ljj/)f"), 0, 760, kWidth,
                             LayoutAlign::Centre, 12, true));
    head.push_back(ListLabel("lblMonth",
                             month.isEmpty() ? QStringLiteral(" ") : GetMonthName(month), 0, 1120,
                             kWidth, LayoutAlign::Centre, 11, true));
    head.push_back(ListLabel("lbldate", "ldltM " + from + " b]lv " + to, 0, 1480, kWidth));
    head.push_back(LayoutItem::MakeLine("Line1", 0, 1840, kWidth, 0));
    const QStringList headings = {QStringLiteral(u"l;=g+=\u00F7ef}=g+="),
                                  QStringLiteral(u"ljj/)f\u00F7ldlt"),
                                  QStringLiteral("kl/df)f"),
                                  QStringLiteral(u"b/\u00F7PsfO{"),
                                  QStringLiteral("/sd ?="),
                                  QStringLiteral(u"s\u00D2n hDdf")};
    // The six headings sit at 1880, between Line1 at 1840 and Line2 at 2220.
    for (int c = 0; c < 6; ++c)
        head.push_back(ListLabel(QString("Label%1").arg(c + 1), headings[c], kColumnLeft[c], 1880,
                                 kColumnWidth[c], ColumnAlign(c), 9.75, true));
    head.push_back(LayoutItem::MakeLine("Line2", 0, 2220, kWidth, 0));

    auto& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", kRowHeight).Items;
    for (int c = 0; c < 6; ++c) {
        const QString box = QString("Text%1").arg(c + 1);
        // Text1 to Text6 are bound by index to Fld1 to Fld6, so these boxes follow
        // kStockOutFields' order.
        detail.push_back(LayoutItem::MakeField(box, {}, kColumnLeft[c], 0, kColumnWidth[c],
                                               kRowHeight, {}, ColumnAlign(c)));
        layout.BindField(box, kStockOutFields[c]);
    }

    // Prepared by, submitted by, approved by, each under its rule.
    auto& end = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 1200).Items;
    const QString captions[] = {QStringLiteral("tof/ ug]{"), QStringLiteral("k]z ug]{"),
                                QStringLiteral(":jLs[t ug]{")};
    constexpr int kSignatureWidth = 2400;
    // (10800 - 2400) / 2 = 4200, so the signatures start at 0, 4200 and 8400, and the last ends at
    // 10800, the right edge.
    const int step = (kWidth - kSignatureWidth) / 2;
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        end.push_back(LayoutItem::MakeLine("SignRule" + number, i * step, 800, kSignatureWidth, 0));
        end.push_back(ListLabel("Sign" + number, captions[i], i * step, 840, kSignatureWidth,
                                LayoutAlign::Centre));
    }

    auto& foot = layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 350).Items;
    foot.push_back(PageNumberLabel(kWidth));
    return layout;
}
