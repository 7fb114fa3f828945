// The two pages the layouts print on.
#pragma once

#include <QPageLayout>

enum class PageKind { PortraitA4, LandscapeLegal };

// The paper, orientation and zero margins of a page kind (the layout places its own margins).
QPageLayout ReportPageLayout(PageKind page);
