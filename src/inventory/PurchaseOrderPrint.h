// The printed purchase order: the layout "VchPO" (the office heading, the supplier with its
// address and tax number, the order number and date, the ordered items without prices, the
// remarks and the purchase committee's signatures) and its rows, read from table PO.
#pragma once

#include "inventory/PurchaseOrder.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;

inline const QString kPurchaseOrderLayout = QStringLiteral("VchPO");
inline const QString kOrderNotFoundMessage = QStringLiteral("Record not found.");
// "Voucher No 0 not matched." when Print is pressed with no order chosen.
inline const QString kOrderNotMatchedMessage = QStringLiteral("Voucher No %1 not matched.");

// The print record set's text fields, in order; the detail boxes text1, text2, Text3, Text4
// and Text5 are bound to them in that order.
inline const QStringList kPurchaseOrderPrintFields = {"SN", "Particular", "Remarks", "Qty", "Unit"};
// The detail is filled with blank rows to this many rows.
constexpr int kPurchaseOrderPrintRows = 24;

// The layout with every band, box and caption and its recipe (office name and address, the
// logo "Logo.jpg" in any letter case, A4 portrait, margins left 600 and right 10). The labels
// the print fills are empty.
ReportLayout PurchaseOrderLayout();

// One row per line, counted 1, 2, 3 ...: the item, its description, the quantity as a plain
// number and the unit (the description and unit left blank where none was given); then the
// separator row ("================" under the item) and blank rows (every field " ") up to
// kPurchaseOrderPrintRows rows.
ReportRecordSet PurchaseOrderPrintRows(const std::vector<PurchaseOrderLine>& lines);

struct PurchaseOrderPrintout {
    ReportLayout Layout;
    ReportRecordSet Records{kPurchaseOrderPrintFields};
    QString Date; // the order's date, which the window shows in its date filter
};

// The print of the order of that number in the current fiscal year: the layout's labels
// (remarks, blank when none, date, the number as "00000", the party and its address line) and
// the rows. The party is the order's supplier when it lies under the debtors' other ledger, the
// current liabilities or the creditors, with "address, kfgM PAN" below it; otherwise the
// supplier box's text and a blank line. None when the year has no such order. Throws DbError.
std::optional<PurchaseOrderPrintout> BuildPurchaseOrderPrintout(const Session& session, int orderNo,
                                                                const QString& supplierBoxText);
