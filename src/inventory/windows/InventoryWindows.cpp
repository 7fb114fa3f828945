// Registration of the inventory windows' commands.
#include "inventory/windows/InventoryWindows.h"

#include "inventory/PurchaseOrders.h"
#include "inventory/windows/PurchaseOrderWindow.h"
#include "inventory/windows/StockOutWindow.h"
#include "inventory/windows/StockReportsWindow.h"
#include "inventory/windows/UnitsAndStoresWindow.h"
#include "inventory/windows/ValuationSettingWindow.h"
#include "vouchers/windows/CancelCaller.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QMdiSubWindow>

namespace {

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
                        if (auto* sub = qobject_cast<QMdiSubWindow*>(order->parentWidget()))
                            sub->show();
                        order->show();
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
    RegisterPurchaseOrders();
    RegisterWindow<StockReportsWindow>(Command::StockReports, "StockReports", Place::At(0, 0));
    RegisterWindow<StockOutWindow>(Command::StockOutReports, "StockOut", Place::At(0, 0));
}
