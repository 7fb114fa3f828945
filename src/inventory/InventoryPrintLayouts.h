// The two forms a posted inventory voucher prints on: the voucher itself ("VchPrint_Item"),
// titled by its type, and the goods receipt ("VchDakhila") with its receiving certificate.
#pragma once

#include "layout/ReportLayout.h"

#include <QString>
#include <QStringList>

inline const QString kInventoryVoucherLayout = QStringLiteral("VchPrint_Item");
inline const QString kGoodsReceiptLayout = QStringLiteral("VchDakhila");
// Both previews carry this caption.
inline const QString kInventoryPrintCaption = QStringLiteral("Voucher_Print_Item");

// The voucher print's text fields, in order; the detail boxes text1, Text2, text3, Text4,
// Text5, Text6, text7 and text8 are bound to them in that order.
inline const QStringList kInventoryVoucherPrintFields = {"SN",   "Code", "AcName", "qty",
                                                         "Rate", "Unit", "Debit",  "Credit"};
// The goods receipt's text fields, in order; the detail boxes text1, text2, Text3, Text4,
// Text5 and text6 are bound to them in that order.
inline const QStringList kGoodsReceiptPrintFields = {"SN",   "Particular", "Qty",
                                                     "Unit", "Rate",       "Amount"};

// The words after each voucher print's title.
inline const QString kVoucherTitleEnd = QStringLiteral(" ef}r/");

// The title of the voucher print by the type of the voucher last loaded, without
// kVoucherTitleEnd; empty for a type that is not one of the five inventory types.
QString InventoryVoucherTitle(const QString& loadedType);

// The voucher form with every band, box and caption, its designed margins (left 200, right
// 10, top and bottom 800) and its recipe (office name and address, the logo "Logo.jpg" in any
// letter case, A4 portrait). The purchase fields (LblAdeshNo, TxtAdeshNo, LblBillNo,
// TxtBillNo, LblBillDate, TxtBilldate) are hidden; the labels the print fills are empty.
ReportLayout InventoryVoucherLayout();

// The goods-receipt form with every band, box and caption and its recipe (office name and
// address, the logo in any letter case, A4 portrait, margins left 600 and right 10 set when it
// opens; top and bottom 800 as designed). The labels the print fills are empty.
ReportLayout GoodsReceiptLayout();
