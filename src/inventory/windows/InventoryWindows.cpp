// Registration of the inventory windows' commands.
#include "inventory/windows/InventoryWindows.h"

#include "db/Session.h"
#include "inventory/InventoryKinds.h"
#include "inventory/PurchaseOrders.h"
#include "inventory/windows/InventoryVoucherWindow.h"
#include "inventory/windows/PurchaseOrderWindow.h"
#include "inventory/windows/StockOutWindow.h"
#include "inventory/windows/StockReportsWindow.h"
#include "inventory/windows/UnitsAndStoresWindow.h"
#include "inventory/windows/ValuationSettingWindow.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/CancelCaller.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

#include <QLineEdit>

namespace {

// The inventory window as the registry opens it, without touching the session's opening mode:
// Ctrl+I clears that mode first, a report's opening has just set it.
const QString kShowInventoryWindow = QStringLiteral("InventoryVoucher.Show");

InventoryVoucherWindow* FindInventoryWindow(WindowHost* frame)
{
    return frame
               ? qobject_cast<InventoryVoucherWindow*>(frame->FindChildWindow(kInventoryWindowName))
               : nullptr;
}

InventoryVoucherWindow* ShowInventoryWindow(WindowHost& frame)
{
    RunCommand(kShowInventoryWindow, frame);
    return FindInventoryWindow(&frame);
}

PurchaseOrderWindow* FindPurchaseOrderWindow(WindowHost* frame)
{
    return frame ? qobject_cast<PurchaseOrderWindow*>(
                       frame->FindChildWindow(kPurchaseOrderWindowName))
                 : nullptr;
}

void RegisterPurchaseOrders()
{
    RegisterWindow<PurchaseOrderWindow>(Command::PurchaseOrder, kPurchaseOrderWindowName,
                                        Place::At(0, 0));
    // The accounts editor, opened from the purchase order with Ctrl+A or Ctrl+N, gives it
    // back: the window shows again and waits in the item box; the main menus come back with
    // the editor's close, since the order window does not hold them.
    RegisterCommand(Command::ReturnTo(kPurchaseOrderWindowName),
                    [](WindowHost& frame, const CommandArgs&) {
                        PurchaseOrderWindow* order = FindPurchaseOrderWindow(&frame);
                        if (!order)
                            return;
                        order->ShowInFrame();
                        order->txtParticulars->setFocus();
                    });
    // The cancel window of Ctrl+D has the order loaded again after zeroing it.
    RegisterCancelCaller(kPurchaseOrderWindowName, [](WindowHost* frame) -> CancelCaller* {
        return FindPurchaseOrderWindow(frame);
    });
}

} // namespace

void RegisterInventoryCommands()
{
    // Also Ctrl+U in the accounts editor's unit box, which runs this command.
    RegisterWindow<UnitsAndStoresWindow>(Command::GeneralSettings, "frmSetting",
                                         Place::At(4600, 1800));
    RegisterWindow<ValuationSettingWindow>(Command::ValuationMethod, "ValuationSetting",
                                           Place::FixedAt(4500, 2500));
    // The inventory voucher: at the top left of the frame.
    RegisterWindow<InventoryVoucherWindow>(kShowInventoryWindow, kInventoryWindowName,
                                           Place::FixedAt(0, 15));
    RegisterCommand(Command::InventoryVoucher, [](WindowHost& frame, const CommandArgs&) {
        frame.session().DialogCaller = kInventoryCaller;
        frame.session().VoucherOpenMode.clear();
        ShowInventoryWindow(frame);
    });
    // One posted inventory voucher, opened from a report line or a list.
    RegisterVoucherWindow(
        kInventoryWindowName,
        {kPurchaseType, kPurchaseReturnType, kSalesType, kSalesReturnType, kStockJournalType},
        [](WindowHost& frame, const VoucherOpenRequest& request) {
            if (InventoryVoucherWindow* w = ShowInventoryWindow(frame))
                Trap([&] { w->OpenPostedVoucher(request); });
        });
    // The cancel window of Ctrl+D takes its audit row's date and number from this window and
    // has it load the cancelled voucher again.
    RegisterCancelCaller(kInventoryCaller, [](WindowHost* frame) -> CancelCaller* {
        return FindInventoryWindow(frame);
    });
    // The accounts editor, opened with Ctrl+A or Ctrl+N, gives the window back: it shows
    // again with the focus in its account box. It holds no menu lock, so the panel and the
    // main menus come back as after the default return.
    RegisterCommand(Command::ReturnTo(kInventoryCaller), [](WindowHost& frame, const CommandArgs&) {
        frame.SetPanelEnabled(true);
        if (InventoryVoucherWindow* w = FindInventoryWindow(&frame))
            w->ReturnFromAccountsEditor();
    });
    RegisterPurchaseOrders();
    RegisterWindow<StockReportsWindow>(Command::StockReports, "StockReports", Place::Maximised());
    RegisterWindow<StockOutWindow>(Command::StockOutReports, "StockOut", Place::Maximised());
}
