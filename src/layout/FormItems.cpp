// The shared pieces of printed forms. Positions and sizes in twips.
#include "layout/FormItems.h"

#include <algorithm>

LayoutItem FormLabel(const QString& name, const QString& text, int left, int top, int width,
                     int height, LayoutAlign align, double points, bool bold)
{
    LayoutItem item = LayoutItem::MakeLabel(name, text, left, top, width, height, align);
    item.Font.PointSize = points;
    item.Font.Bold = bold;
    return item;
}

LayoutItem FormRule(const QString& name, int left, int top, int width)
{
    return LayoutItem::MakeLine(name, left, top, width, 0);
}

void AddColumnHeadings(std::vector<LayoutItem>& items, std::span<const int> borders,
                       const QStringList& headings, int top, int height)
{
    // Both rules span from the first border to the last, so borders needs at least one entry;
    // front() and back() are read without a check.
    const int width = borders.back() - borders.front();
    items.push_back(FormRule("Line1", borders.front(), top, width));
    // Stops at whichever runs out first, headings or gaps between borders: 4 borders give at most
    // 3 headings, and any further headings are dropped. Each label sits 100 twips inside the top
    // and bottom rules, so it is height - 200 tall.
    for (int i = 0; i < headings.size() && i + 1 < int(borders.size()); ++i)
        items.push_back(FormLabel(QString("Heading%1").arg(i + 1), headings[i], borders[i],
                                  top + 100, borders[i + 1] - borders[i], height - 200,
                                  LayoutAlign::Centre));
    items.push_back(FormRule("Line2", borders.front(), top + height, width));
    int n = 0;
    // One upright rule per border, numbered from 1, each the full heading height from top down to
    // Line2.
    for (int x : borders)
        items.push_back(LayoutItem::MakeLine(QString("HeadRule%1").arg(++n), x, top, 0, height));
}

void AddSignature(std::vector<LayoutItem>& items, int n, const QString& caption, int left, int top,
                  int captionWidth, int dotsWidth)
{
    // The caption and the dotted line are both 300 twips tall, and the dots begin exactly where
    // the caption's width ends.
    items.push_back(FormLabel(QString("Sign%1").arg(n), caption, left, top, captionWidth, 300));
    items.push_back(FormLabel(QString("Dots%1").arg(n), kSignatureDots, left + captionWidth, top,
                              dotsWidth, 300));
}

void AddRuledSignatures(std::vector<LayoutItem>& items, const QStringList& captions, int top,
                        int pageWidth, int width)
{
    // With one caption the gap count is kept at 1, so the division below never divides by zero;
    // that caption then sits at left 0.
    const int gaps = std::max(1, int(captions.size()) - 1);
    // With 3 captions, pageWidth 10000 and width 2000, step is 4000: the lefts are 0, 4000 and
    // 8000, and the last rule ends at 10000, the page's right edge.
    const int step = (pageWidth - width) / gaps;
    for (int i = 0; i < captions.size(); ++i) {
        const int left = i * step;
        items.push_back(FormRule(QString("SignRule%1").arg(i + 1), left, top, width));
        // The caption hangs 60 twips below its rule and is centred across the same width.
        items.push_back(FormLabel(QString("Sign%1").arg(i + 1), captions[i], left, top + 60, width,
                                  300, LayoutAlign::Centre));
    }
}
