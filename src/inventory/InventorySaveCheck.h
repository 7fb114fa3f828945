// The checks an inventory voucher passes before it is posted, in the order the window runs
// them; the first that fails gives its message, icon and the box to focus.
#pragma once

#include "core/InputCheck.h"
#include "inventory/InventoryVoucher.h"
#include "money/Money.h"
#include "money/TypedFigure.h"

#include <QString>

// The boxes the checks send the focus to (the inventory window's object names).
inline const QString kInventoryAccountBox = QStringLiteral("txtParticulars");
inline const QString kInventoryDateBox = QStringLiteral("txtdate");
inline const QString kInventoryNarrationBox = QStringLiteral("TxtRemarks1");
inline const QString kInventoryTypeBox = QStringLiteral("txtvtype1");

// The purchase-order and registration (darta) number boxes: whole numbers of their int columns
// (PONo, DartaNo).
inline const FigureBox kPurchaseOrderNoBox{"purchase order number", "TxtPONo",
                                           FigureKind::WholeNumber};
inline const FigureBox kDartaNoBox{"Darta number", "TxtDarta", FigureKind::WholeNumber};

inline const QString kAddTransactionFirstMessage = QStringLiteral("Please, Add transaction first.");
inline const QString kInvalidYearDateMessage = QStringLiteral("Invalid Date of the year entered.");
inline const QString kTypeNarrationMessage =
    QStringLiteral("Please,Type the appropriate narration.");
inline const QString kSelectVoucherTypeMessage = QStringLiteral("Select/Enter Voucher type.");
inline const QString kVoucherNotCompletedMessage =
    QStringLiteral("Voucher is not completed.Please, Complete the transaction in voucher.");

// What the window holds at Save.
struct InventorySaveInput {
    int LineCount = 0;
    QString Date;      // the date box's text after NormalizeDateBox
    QString FyearFrom; // CurrentFyearFrom
    QString FyearTo;   // CurrentFyearTo
    QString Remarks;   // the narration box
    QString Vtype;     // the type box
    Money TotalDebit;
    Money TotalCredit;
    QString PONo;  // the purchase-order number box
    QString Darta; // the registration number box
};

// What the voucher on screen gives the checks, in the year from `fyearFrom` to `fyearTo`.
InventorySaveInput SaveInputOf(const InventoryVoucher& voucher, const QString& fyearFrom,
                               const QString& fyearTo);

// Lines, date inside the year (compared as text), narration, type and balance, then a
// purchase-order and a registration number that are whole numbers of their columns, in that
// order.
InputCheck CheckInventorySave(const InventorySaveInput& input);
