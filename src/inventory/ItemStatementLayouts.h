// The item statement's printed forms: "Sales_Purchase" with amounts (legal landscape) and
// "Sales_Purchase_Qty" in quantities (portrait A4), their totals in the report footer.
#pragma once

#include "inventory/ItemStatement.h"
#include "layout/ReportLayout.h"

#include <QString>

inline const QString kAmountStatementLayoutName = QStringLiteral("Sales_Purchase");
inline const QString kQuantityStatementLayoutName = QStringLiteral("Sales_Purchase_Qty");

// Header: the office (from the recipe), lbldate "ldltM " + begin + " b]lv " + end and lblacname
// with the item's name; Text1 to Text12 bound to the record set's fields in order; footer
// "hDdf" with the in total (lblsqty), the in amounts' sum (Function2), the out total
// (lblpqty), the out amounts' sum (Function4), the closing quantity (lblQty) and value
// (lblAmount), all "0.00".
ReportLayout AmountStatementLayout(const ItemStatement& statement, const QString& begin,
                                   const QString& end);

// Header as above with LblUnit "OsfO{M " + the item's big unit; Text1 to Text6 bound in
// order; footer "hDdf " with the in total and the out total.
ReportLayout QuantityStatementLayout(const ItemStatement& statement, const QString& begin,
                                     const QString& end);
