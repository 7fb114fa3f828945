// The fit check of printed forms: a layout paged as its preview pages it, and every placed item
// that reaches outside its page, covers its neighbour or a rule, or holds a text wider than its
// box (a text the painter would clip). Texts are measured in the faces they print in
// (TwipsFont), which are the same on every machine.
#pragma once

#include "layout/LayoutRecipe.h"
#include "layout/PagedReport.h"

#include <QStringList>

class ReportLayout;
class ReportRecordSet;

// The pages of a layout after its recipe ran with these office details, as a preview shows them.
PagedReport PageAsPrinted(ReportLayout layout, const ReportRecordSet& records,
                          const OfficeHeading& office);

// One line per fault, naming the page, the items and the measures; empty when all fits.
QStringList LayoutFaults(const PagedReport& report);
