// Lays a record set through a layout: bands in order, a new page where the next band does not
// fit above the page footer, page headers and footers on every page, group headers and footers
// where the group field changes, sums over the report, the group or the page.
#pragma once

#include "layout/PagedReport.h"

#include <QFont>

class ReportLayout;
class ReportRecordSet;

PagedReport PageReport(const ReportLayout& layout, const ReportRecordSet& records);

// The font of an item in its print face (text/PrintFonts.h), sized in twips (pixel size =
// points x 20): measuring and painting use it on a device or painter whose unit is one twip.
QFont TwipsFont(const LayoutFont& font);
