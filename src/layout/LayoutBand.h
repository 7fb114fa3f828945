// A horizontal band of a layout: its kind, height in twips and items.
#pragma once

#include "layout/LayoutItem.h"

#include <QString>

#include <vector>

enum class LayoutBandKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter
};

struct LayoutBand {
    LayoutBandKind Kind = LayoutBandKind::Detail;
    QString Name; // "Section1" ...
    int Height = 0;
    bool Visible = true;
    // Group header and footer: a new group starts where this field's value changes.
    QString GroupField;
    std::vector<LayoutItem> Items;
};
