// The fit check of printed forms.
#include "support/LayoutCheck.h"

#include "layout/LayoutPager.h"
#include "layout/ReportLayout.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <optional>

namespace {

bool HasText(const PlacedItem& item)
{
    // Only labels, fields and sums carry text, and whitespace-only text counts as none.
    return (item.Kind == LayoutItemKind::Label || item.Kind == LayoutItemKind::Field ||
            item.Kind == LayoutItemKind::Sum) &&
           !item.Text.trimmed().isEmpty();
}

double Advance(const PlacedItem& item, const QString& text)
{
    // The width is measured in the item's print face, in the units of the item's rectangles
    // (twips, as the fault messages say).
    return QFontMetricsF(TwipsFont(item.Font)).horizontalAdvance(text);
}

// What an item shows on paper: a text's line placed by its alignment inside the box (the whole
// box when it wraps), a picture's fitted image. Nothing for rules and empty texts.
std::optional<QRectF> Ink(const PlacedItem& item)
{
    // Built from left, top, width and height, so the right edge is left + width; QRect::right()
    // would give one less.
    const QRectF box(item.Rect.left(), item.Rect.top(), item.Rect.width(), item.Rect.height());
    // The image is scaled to fit the box with its aspect kept, anchored at the top left. A 100x30
    // image in a 1000x300 box fills the whole box.
    if (item.Kind == LayoutItemKind::Picture && !item.Picture.isNull())
        return QRectF(box.topLeft(),
                      QSizeF(item.Picture.size().scaled(item.Rect.size(), Qt::KeepAspectRatio)));
    if (!HasText(item))
        return std::nullopt;
    if (item.Wrap)
        return box;
    // For example, width 400 right-aligned in a box from 1000 to 2000 gives ink from 1600 to 2000.
    const double width = Advance(item, item.Text);
    switch (item.Align) {
    case LayoutAlign::Left:
        return QRectF(box.left(), box.top(), width, box.height());
    case LayoutAlign::Centre:
        return QRectF(box.center().x() - width / 2, box.top(), width, box.height());
    case LayoutAlign::Right:
        return QRectF(box.right() - width, box.top(), width, box.height());
    }
    return box;
}

QString Describe(const PlacedItem& item)
{
    // An item with no text is named alone; otherwise its text follows in quotes.
    return item.Text.isEmpty() ? item.Name : QString("%1 \"%2\"").arg(item.Name, item.Text);
}

// The widest piece of a text that must stand on one line: the whole text, or its longest word
// when the box wraps.
double NeededWidth(const PlacedItem& item)
{
    // A single-line text needs its whole width. A wrapped one may break between words, so only its
    // widest word must fit.
    if (!item.Wrap)
        return Advance(item, item.Text);
    double widest = 0;
    for (const QString& word : item.Text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        widest = std::max(widest, Advance(item, word));
    return widest;
}

// A rule that runs through the inside of an ink rectangle.
bool Crosses(const PlacedItem& rule, const QRectF& ink)
{
    // A zero-width rule is vertical and a zero-height rule horizontal. The ink must straddle the
    // rule's position strictly and overlap its span, so a rule lying on the ink's edge does not
    // count. A rule with both sides nonzero never crosses.
    const QRect& r = rule.Rect;
    if (r.width() == 0)
        return ink.left() < r.left() && r.left() < ink.right() &&
               ink.top() < r.top() + r.height() && r.top() < ink.bottom();
    if (r.height() == 0)
        return ink.top() < r.top() && r.top() < ink.bottom() && ink.left() < r.left() + r.width() &&
               r.left() < ink.right();
    return false;
}

} // namespace

PagedReport PageAsPrinted(ReportLayout layout, const ReportRecordSet& records,
                          const OfficeHeading& office)
{
    // The layout is taken by value, so the recipe changes this copy only.
    ApplyLayoutRecipe(layout, office);
    return PageReport(layout, records);
}

QStringList LayoutFaults(const PagedReport& report)
{
    QStringList faults;
    for (int p = 0; p < report.PageCount(); ++p) {
        const PlacedPage& page = report.Pages[size_t(p)];
        const QString where = QString("page %1: ").arg(p + 1);
        std::vector<std::pair<const PlacedItem*, QRectF>> inks;
        for (const PlacedItem& item : page.Items) {
            const QRect& r = item.Rect;
            // The far edges are left + width and top + height, compared with the page's size.
            if (r.left() < 0 || r.top() < 0 || r.left() + r.width() > report.PageWidth ||
                r.top() + r.height() > report.PageHeight)
                faults << where + QString("%1 reaches outside the page").arg(Describe(item));
            if (HasText(item)) {
                const double needed = NeededWidth(item);
                // One twip of slack allows for rounding in measurement.
                if (needed > r.width() + 1)
                    faults << where + QString("%1 needs %2 twips in a box of %3")
                                          .arg(Describe(item))
                                          .arg(qRound(needed))
                                          .arg(r.width());
            }
            // Only items with ink take part in the overlap and rule checks.
            if (const auto ink = Ink(item))
                inks.emplace_back(&item, *ink);
        }
        // Each pair is checked once (j > i). QRectF::intersects is false for rectangles that only
        // share an edge, so neighbours that meet are not reported.
        for (size_t i = 0; i < inks.size(); ++i) {
            for (size_t j = i + 1; j < inks.size(); ++j)
                if (inks[i].second.intersects(inks[j].second))
                    faults << where + QString("%1 overlaps %2")
                                          .arg(Describe(*inks[i].first), Describe(*inks[j].first));
            // Every ink is checked against every rule on the page; rules have no ink of their own,
            // so they are never reported as overlapping.
            for (const PlacedItem& rule : page.Items)
                if (rule.Kind == LayoutItemKind::Line && Crosses(rule, inks[i].second))
                    faults << where + QString("%1 is crossed by the rule %2")
                                          .arg(Describe(*inks[i].first), rule.Name);
        }
    }
    return faults;
}
