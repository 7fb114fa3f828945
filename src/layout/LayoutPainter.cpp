// Painting placed pages.
#include "layout/LayoutPainter.h"

#include "layout/LayoutPager.h"
#include "layout/PageKind.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

int TextFlags(const PlacedItem& item)
{
    // Text always hangs from the box's top edge. Wrapping is set only for items that may grow,
    // which matches how the pager measured their height.
    int flags = Qt::AlignTop | Qt::TextDontClip;
    switch (item.Align) {
    case LayoutAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case LayoutAlign::Centre:
        flags |= Qt::AlignHCenter;
        break;
    case LayoutAlign::Right:
        flags |= Qt::AlignRight;
        break;
    }
    if (item.Wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void PaintItem(QPainter& painter, const PlacedItem& item)
{
    const QRect r = item.Rect;
    switch (item.Kind) {
    case LayoutItemKind::Label:
    case LayoutItemKind::Field:
    case LayoutItemKind::Sum: {
        if (item.Text.isEmpty())
            return;
        painter.save();
        // Clip across, not down: a glyph may reach a little below a tight box.
        painter.setClipRect(r.adjusted(0, -r.height(), 0, r.height()));
        painter.setFont(TwipsFont(item.Font));
        painter.setPen(Qt::black);
        painter.drawText(r, TextFlags(item), item.Text);
        painter.restore();
        return;
    }
    case LayoutItemKind::Line:
        painter.setPen(QPen(Qt::black, item.LineWidth));
        // Draws from the rect's top-left corner to its bottom-right corner. A width of 0 gives a
        // vertical rule, and a height of 0 gives a horizontal one.
        painter.drawLine(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        return;
    case LayoutItemKind::Box:
        painter.setPen(QPen(Qt::black, item.LineWidth));
        painter.setBrush(Qt::NoBrush);
        // With NoBrush, only the outline of the box is drawn.
        painter.drawRect(QRectF(r.left(), r.top(), r.width(), r.height()));
        return;
    case LayoutItemKind::Picture: {
        // The image is scaled to fit inside the rect while keeping its shape, and it is anchored
        // at the rect's top-left.
        const QSize fitted = item.Picture.size().scaled(r.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(r.topLeft(), fitted), item.Picture);
        return;
    }
    }
}

} // namespace

void PaintPage(QPainter& painter, const PlacedPage& page)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PlacedItem& item : page.Items)
        PaintItem(painter, item);
}

bool PaintPages(QPagedPaintDevice& device, double scale, QPointF paperCorner,
                const PagedReport& report)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int p = 0; p < report.PageCount(); ++p) {
        // The device already starts on a first page, so a new page is asked for only before the
        // second page and later ones.
        if (p > 0)
            device.newPage();
        // save and restore give each page the same translate and scale, instead of stacking them
        // from page to page.
        painter.save();
        painter.translate(paperCorner);
        painter.scale(scale, scale);
        PaintPage(painter, report.Pages[size_t(p)]);
        painter.restore();
    }
    return painter.end();
}

bool WriteReportPdf(const QString& path, const PagedReport& report)
{
    QPdfWriter writer(path);
    // At 1440 dots per inch, one device unit is one twip. The zero margins of the page layout put
    // the origin at the paper's corner, which is why a scale of 1 and no shift are enough.
    writer.setResolution(1440);
    writer.setPageLayout(ReportPageLayout(report.Page));
    writer.setCreator(QStringLiteral("Vessa Jux"));
    return PaintPages(writer, 1.0, QPointF(), report);
}
