// Paging a record set through a layout.
#include "layout/LayoutPager.h"

#include "layout/FormatMask.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"
#include "money/Money.h"
#include "money/NumberMask.h"
#include "text/PrintFonts.h"
#include "text/TextMatch.h"

#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>

#include <algorithm>
#include <cmath>
#include <optional>

// Compares names with EqualsNoCase, so "LblPage" also finds "lblpage". The pointers point into
// Items and hold only while that vector is not changed.
std::vector<const PlacedItem*> PlacedPage::Named(const QString& name) const
{
    std::vector<const PlacedItem*> found;
    for (const PlacedItem& item : Items)
        if (EqualsNoCase(item.Name, name))
            found.push_back(&item);
    return found;
}

// Collects one text per match, in the order the items were placed on the page.
QStringList PlacedPage::Texts(const QString& name) const
{
    QStringList texts;
    for (const PlacedItem* item : Named(name))
        texts << item->Text;
    return texts;
}

// Works from Qt's defined size of the paper. A4 is held upright and legal is turned to landscape,
// which is the same orientation ReportPageLayout gives each kind.
QSize PaperTwips(PageKind page)
{
    const bool legal = page == PageKind::LandscapeLegal;
    // A4 is defined in millimetres and legal in inches: convert from the defining unit.
    const QPageSize size(legal ? QPageSize::Legal : QPageSize::A4);
    // There are 1440 twips to an inch and 25.4 mm to an inch. A4 at 210 x 297 mm becomes 11906 x
    // 16838 twips after rounding. Legal at 8.5 x 14 in becomes 12240 x 20160, and is then
    // transposed to 20160 x 12240.
    const double perUnit = size.definitionUnits() == QPageSize::Millimeter ? 1440 / 25.4 : 1440;
    const QSizeF defined = size.definitionSize();
    const QSize portrait(int(std::lround(defined.width() * perUnit)),
                         int(std::lround(defined.height() * perUnit)));
    return legal ? portrait.transposed() : portrait;
}

QFont TwipsFont(const LayoutFont& font)
{
    QFont f = PrintFont(font.Family);
    // One point is 20 twips, so 9.75 points gives a pixel size of 195. The size is never allowed
    // below 1, so a zero or negative point size still makes a usable font.
    f.setPixelSize(std::max(1, int(std::lround(font.PointSize * 20))));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    return f;
}

namespace {

// Only labels, fields and sums carry text. Lines, boxes and pictures are placed with an empty text
// and never grow.
bool HasText(LayoutItemKind kind)
{
    return kind == LayoutItemKind::Label || kind == LayoutItemKind::Field ||
           kind == LayoutItemKind::Sum;
}

// Rows [first, last) over which a sum is taken.
struct RowRange {
    int First = 0;
    int Last = 0;
};

class Pager {
public:
    Pager(const ReportLayout& layout, const ReportRecordSet& records)
        : layout_(layout), records_(records)
    {
        report_.Page = layout.Recipe.Page;
        const QSize paper = PaperTwips(report_.Page);
        report_.PageWidth = paper.width();
        report_.PageHeight = paper.height();
        // The page footer is held ahead of time because its height decides where the body must
        // stop on every page.
        pageFooter_ = Visible(layout.Band(LayoutBandKind::PageFooter));
        // Body bands must end above the page footer. For example, a page height of 16838, a bottom
        // margin of 500 and a footer of 300 leave 16038 for the body.
        bodyBottom_ =
            report_.PageHeight - layout.MarginBottom - (pageFooter_ ? pageFooter_->Height : 0);
        groupHeader_ = Visible(layout.Band(LayoutBandKind::GroupHeader));
        groupFooter_ = Visible(layout.Band(LayoutBandKind::GroupFooter));
        // The group field is taken from the group header if there is one, else from the group
        // footer. When it is empty, no grouping takes place at all.
        groupField_ = groupHeader_   ? groupHeader_->GroupField
                      : groupFooter_ ? groupFooter_->GroupField
                                     : QString();
    }

    PagedReport Run()
    {
        const int n = records_.RowCount();
        const RowRange all{0, n};
        // The first page is opened before any row is read, so the report header and page header
        // are placed even when there are no rows.
        StartPage(0);
        int groupStart = 0;
        for (int row = 0; row < n; ++row) {
            // A group begins at row 0 and again wherever the group field's value differs from the
            // row before. With values A, A, B, row 2 closes the footer over rows [0, 2) and opens
            // a header over [2, 3).
            if (!groupField_.isEmpty() && (row == 0 || records_.Value(row, groupField_) !=
                                                           records_.Value(row - 1, groupField_))) {
                if (row > 0)
                    Place(groupFooter_, row - 1, {groupStart, row});
                groupStart = row;
                // The header's sum range is found by scanning ahead with GroupOf, so a sum in a
                // group header already shows the whole group's total.
                Place(groupHeader_, row, GroupOf(row));
            }
            // Each detail band sums over its own row only, the range [row, row + 1).
            Place(Visible(layout_.Band(LayoutBandKind::Detail)), row, {row, row + 1});
        }
        // The last group is closed after the loop, because no change of value follows it.
        if (!groupField_.isEmpty() && n > 0)
            Place(groupFooter_, n - 1, {groupStart, n});
        // The report footer sums over every row. It is given the last row as its record.
        Place(Visible(layout_.Band(LayoutBandKind::ReportFooter)), n - 1, all);
        EndPage();
        NumberPages();
        // The report is moved out of the object, so Run is used once for each Pager.
        return std::move(report_);
    }

private:
    static const LayoutBand* Visible(const LayoutBand* band)
    {
        return band && band->Visible ? band : nullptr;
    }

    // Scans forward while the value stays equal, which assumes the rows arrive already ordered by
    // the group field.
    RowRange GroupOf(int row) const
    {
        const QString key = records_.Value(row, groupField_);
        int last = row + 1;
        while (last < records_.RowCount() && records_.Value(last, groupField_) == key)
            ++last;
        return {row, last};
    }

    // The sum shown through the item's mask. A mask of two decimals shows amounts: they are
    // added in paisa, so the total is exact and equals the rows as shown. Other sums
    // (quantities, rates) add the doubles.
    QString Sum(const LayoutItem& item, RowRange rows) const
    {
        const int f = records_.FieldIndex(item.DataField);
        // When a value is out of Money's range, PaisaSum comes back empty and the sum falls back
        // to adding doubles. In both paths, rows whose text ReadNumber cannot read are skipped.
        if (MaskDecimals(item.Format) == 2) {
            if (const auto total = PaisaSum(f, rows))
                return total->ToText(item.Format);
        }
        long double total = 0;
        for (int r = rows.First; r < rows.Last; ++r)
            if (const auto v = ReadNumber(records_.Value(r, f)))
                total += *v;
        // Printing with 15 significant digits drops the small noise that comes from adding doubles
        // before the mask formats the result.
        return ApplyFormatMask(QString::number(double(total), 'g', 15), item.Format);
    }

    // Empty when a value is beyond the amounts Money takes.
    std::optional<Money> PaisaSum(int field, RowRange rows) const
    {
        Money total;
        for (int r = rows.First; r < rows.Last; ++r) {
            if (const auto v = ReadNumber(records_.Value(r, field))) {
                const std::optional<Money> amount = Money::FromRupees(*v);
                if (!amount)
                    return std::nullopt;
                total += *amount;
            }
        }
        return total;
    }

    QString TextOf(const LayoutItem& item, int row, RowRange sumRows) const
    {
        switch (item.Kind) {
        case LayoutItemKind::Label:
            return item.Text;
        case LayoutItemKind::Field:
            return ApplyFormatMask(records_.Value(row, item.DataField), item.Format);
        case LayoutItemKind::Sum:
            return Sum(item, sumRows);
        default:
            return {};
        }
    }

    // Height an item needs for its text when it may grow.
    static int GrownHeight(const LayoutItem& item, const QString& text)
    {
        // An item that cannot grow, or has no text, or has no width, keeps its designed height.
        if (!item.CanGrow || text.isEmpty() || item.Width <= 0)
            return item.Height;
        const QFontMetricsF metrics(TwipsFont(item.Font));
        // The measuring box is one item wide and 1e7 twips tall, so word wrapping alone decides
        // the height. The font is in twips, so the result is in twips too.
        const QRectF need = metrics.boundingRect(QRectF(0, 0, item.Width, 1e7),
                                                 Qt::TextWordWrap | Qt::AlignLeft, text);
        // The item never shrinks below its designed height. Partial twips round up.
        return std::max(item.Height, int(std::ceil(need.height())));
    }

    void Place(const LayoutBand* band, int row, RowRange sumRows)
    {
        if (!band)
            return;
        struct Ready {
            const LayoutItem* Item;
            QString Text;
            int Height;
        };
        std::vector<Ready> ready;
        // The band grows by the largest extra height any single item needs. For example, a
        // 300-high band holding an item that needs 600 grows by 300, to 600.
        int growth = 0;
        for (const LayoutItem& item : band->Items) {
            if (!item.Visible)
                continue;
            Ready r{&item, HasText(item.Kind) ? TextOf(item, row, sumRows) : QString(),
                    item.Height};
            if (HasText(item.Kind))
                r.Height = GrownHeight(item, r.Text);
            growth = std::max(growth, r.Height - item.Height);
            ready.push_back(r);
        }
        const int height = band->Height + growth;
        // A band with no height and no visible items takes no space and cannot start a page.
        if (height <= 0 && ready.empty())
            return;
        const bool pageBand =
            band->Kind == LayoutBandKind::PageHeader || band->Kind == LayoutBandKind::PageFooter;
        // Page headers and footers never break a page. A body band breaks one only when some body
        // is already on the page, so a band taller than the whole body is placed on a fresh page
        // instead of breaking again and again.
        if (!pageBand && y_ + height > bodyBottom_ && bodyPlaced_) {
            EndPage();
            StartPage(row);
        }
        const int top = y_;
        for (Ready& r : ready) {
            const LayoutItem& item = *r.Item;
            // An empty picture draws nothing, but its band still takes its full height.
            if (item.Kind == LayoutItemKind::Picture && item.Picture.isNull())
                continue;
            // Vertical rules that reach the band's bottom stretch with it.
            if (item.Kind == LayoutItemKind::Line && item.Width == 0 &&
                item.Top + item.Height >= band->Height)
                r.Height += growth;
            PlacedItem placed;
            placed.Kind = item.Kind;
            placed.Band = band->Kind;
            placed.Name = item.Name;
            // Item positions are relative to the band. Here they become paper coordinates: across
            // from the left margin, and down from the band's top.
            placed.Rect =
                QRect(layout_.MarginLeft + item.Left, top + item.Top, item.Width, r.Height);
            placed.Text = r.Text;
            placed.Font = item.Font;
            placed.Align = item.Align;
            placed.Wrap = item.CanGrow;
            placed.LineWidth = item.LineWidth;
            placed.Picture = item.Picture;
            page_->Items.push_back(placed);
        }
        y_ += height;
        if (!pageBand)
            bodyPlaced_ = true;
        // pageRows_ grows by one detail row at a time, so the page footer's sums cover exactly the
        // detail rows placed on that page.
        if (band->Kind == LayoutBandKind::Detail)
            pageRows_.Last = row + 1;
    }

    void StartPage(int row)
    {
        report_.Pages.emplace_back();
        // The pointer is taken again after each emplace_back, because the vector may move its
        // earlier pages.
        page_ = &report_.Pages.back();
        y_ = layout_.MarginTop;
        bodyPlaced_ = false;
        pageRows_ = {row, row};
        // The report header appears on the first page only. It sums over all rows.
        if (report_.Pages.size() == 1)
            Place(Visible(layout_.Band(LayoutBandKind::ReportHeader)), 0, {0, records_.RowCount()});
        // The report header does not count as body. As a result, the first body band stays on this
        // page whatever its height. While the report header is being placed, bodyPlaced_ is false,
        // so that Place cannot break the page from inside StartPage.
        bodyPlaced_ = false;
        // A page header's sum range is the empty range [row, row), so any sum in it totals no
        // rows.
        Place(Visible(layout_.Band(LayoutBandKind::PageHeader)), row, {row, row});
    }

    void EndPage()
    {
        if (!pageFooter_)
            return;
        // The footer is pinned to the bottom, right above the bottom margin, however much body the
        // page holds.
        y_ = bodyBottom_;
        // On a page without detail rows, Last - 1 could be -1, so the record is clamped to row 0.
        Place(pageFooter_, std::max(0, pageRows_.Last - 1), pageRows_);
    }

    // Runs only after every page exists, so the page count "%P" is known. Only labels are changed.
    // "%p" becomes the page number counting from 1, and "%D" becomes today's date in the default
    // locale's long format.
    void NumberPages()
    {
        const QString count = QString::number(report_.PageCount());
        const QString today = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
        for (int p = 0; p < report_.PageCount(); ++p)
            for (PlacedItem& item : report_.Pages[size_t(p)].Items)
                if (item.Kind == LayoutItemKind::Label)
                    item.Text = QString(item.Text)
                                    .replace("%p", QString::number(p + 1))
                                    .replace("%P", count)
                                    .replace("%D", today);
    }

    const ReportLayout& layout_;
    const ReportRecordSet& records_;
    PagedReport report_;
    PlacedPage* page_ = nullptr;
    const LayoutBand* pageFooter_ = nullptr;
    const LayoutBand* groupHeader_ = nullptr;
    const LayoutBand* groupFooter_ = nullptr;
    QString groupField_;
    int y_ = 0;
    int bodyBottom_ = 0;
    bool bodyPlaced_ = false;
    RowRange pageRows_;
};

} // namespace

PagedReport PageReport(const ReportLayout& layout, const ReportRecordSet& records)
{
    return Pager(layout, records).Run();
}
