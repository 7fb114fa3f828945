// The result of paging a record set through a layout: pages of placed items, in twips from
// the top-left corner of the paper. Painting only replays these.
#pragma once

#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "layout/PageKind.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

struct PlacedItem {
    LayoutItemKind Kind = LayoutItemKind::Label;
    LayoutBandKind Band = LayoutBandKind::Detail;
    QString Name;
    QRect Rect; // twips on the paper
    QString Text;
    LayoutFont Font;
    LayoutAlign Align = LayoutAlign::Left;
    bool Wrap = false;
    int LineWidth = 15;
    QImage Picture;
};

struct PlacedPage {
    std::vector<PlacedItem> Items;
    // Every placed item of that name on this page, in order.
    std::vector<const PlacedItem*> Named(const QString& name) const;
    // The texts of every placed item of that name on this page.
    QStringList Texts(const QString& name) const;
};

struct PagedReport {
    PageKind Page = PageKind::PortraitA4;
    int PageWidth = 0;  // twips
    int PageHeight = 0; // twips
    std::vector<PlacedPage> Pages;
    int PageCount() const { return int(Pages.size()); }
};

// The paper of a page kind in twips (width, height) as it lies for printing.
QSize PaperTwips(PageKind page);
