// What the office's list reports share on paper: a one-line label in the display font, the
// page with its margins and the office's name and address, and the heading lines that carry
// them at the top of each page.
#pragma once

#include "layout/LayoutItem.h"
#include "layout/PageKind.h"
#include "layout/ReportLayout.h"

#include <vector>

// A label one line (300 twips) high.
LayoutItem ListLabel(const QString& name, const QString& text, int left, int top, int width,
                     LayoutAlign align = LayoutAlign::Left, double points = 9.75,
                     bool bold = false);

// The page number ("Page 1") at the right of a page footer, in the Latin print font.
LayoutItem PageNumberLabel(int width);
// The page number alone ("1") in a box of its own, in the Latin print font: after a legacy
// caption such as "k]h" (page).
LayoutItem PageNumberLabel(const QString& name, int left, int top, int width, int height,
                           LayoutAlign align = LayoutAlign::Right);

// A list report: margins of 550 twips at the sides and 500 at the top and bottom, the office's
// name and address filled in at print time, on the page given.
ReportLayout ListReportLayout(const QString& name, const QString& caption, PageKind page);

// The office's name (14 points, bold) and its address (11 points) centred across the width,
// at the top of a page header: lblcomname and lblcomm, which the recipe fills.
void AddOfficeLines(std::vector<LayoutItem>& head, int width);
