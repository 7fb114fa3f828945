// The page layout "RptCheckList" that the voucher check list previews on.
#pragma once

#include "layout/ReportLayout.h"
#include "vouchers/CheckList.h"

#include <QString>

inline const QString kCheckListLayoutName = QStringLiteral("RptCheckList");

// The layout with its heading (office name and address from the recipe, the title, the dates
// and the filter), the five column captions, the detail boxes Text1 to Text6 bound to the
// record set's six fields (Text1, the voucher number, hidden) and the page number.
ReportLayout CheckListLayout(const CheckListFilter& filter, const QString& fyearText);
