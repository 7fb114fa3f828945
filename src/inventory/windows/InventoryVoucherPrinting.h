// Printing a posted inventory voucher through the layout preview (preview, print, PDF): the
// one entry point of the inventory voucher window's two print buttons.
//
//   "&Print" (CmdPrint):          ShowInventoryPrint(session_, InventoryPrintKind::Voucher,
//                                                    ShownTexts(), frame_->HostWidget());
//   "Print &Dakhila" (CmdBill):   const InventoryPrintShown shown = ShowInventoryPrint(
//                                     session_, InventoryPrintKind::GoodsReceipt, ShownTexts(),
//                                     frame_->HostWidget());
//                                 if (!shown.VoucherDate.isNull())
//                                 VDate->SetDate(shown.VoucherDate);
//
// where ShownTexts() copies the window's boxes and labels into InventoryWindowTexts. The
// voucher's lines are read into memory first, so no query stays open while the preview is
// shown; database errors go to the caller's trap.
#pragma once

#include "inventory/InventoryVoucherPrint.h"

#include <QString>

class QWidget;
class ReportPreviewWindow;
struct Session;

enum class InventoryPrintKind { Voucher, GoodsReceipt };

struct InventoryPrintShown {
    // The preview, which stays open after the call (not modal); nullptr when none was opened.
    ReportPreviewWindow* Preview = nullptr;
    // The goods receipt's voucher date, which the window puts into its date filter; null
    // otherwise.
    QString VoucherDate;
};

// The voucher print of the voucher chosen in the voucher-number combo: "No voucher found."
// when the combo is empty. The goods receipt of the voucher in the voucher-number label:
// "Voucher No " + the label + " not matched." when its number is 0. Either: "Record not
// found." when the voucher has no lines in the current fiscal year.
InventoryPrintShown ShowInventoryPrint(const Session& session, InventoryPrintKind kind,
                                       const InventoryWindowTexts& window,
                                       QWidget* parent = nullptr);
