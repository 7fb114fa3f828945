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
#include "vouchers/VoucherCancel.h"
#include "vouchers/windows/VoucherWindowRegistry.h"
#include "widgets/Commands.h"
#include "widgets/TargetOpeners.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

void RegisterInventoryCommands()
{
    // Also Ctrl+U in the accounts editor's unit box, which runs this command.
    RegisterWindow<UnitsAndStoresWindow>(Command::GeneralSettings, "frmSetting",
                                         Place::At(4600, 1800));
    RegisterWindow<ValuationSettingWindow>(Command::ValuationMethod, "ValuationSetting",
                                           Place::FixedAt(4500, 2500));
    // The inventory voucher (Ctrl+I): at the top left of the frame; it opens the posted
    // vouchers of the five inventory types.
    RegisterVoucherWindow<InventoryVoucherWindow>(
        {.Command = Command::InventoryVoucher,
         .ObjectName = kInventoryWindowName,
         .Place = Place::FixedAt(0, 15),
         .CallerTag = kInventoryCaller,
         .Vtypes = {kPurchaseType, kPurchaseReturnType, kSalesType, kSalesReturnType,
                    kStockJournalType},
         .Preparing = [](Session& session) {
             session.DialogCaller = kInventoryCaller;
             session.VoucherOpenMode.clear();
         }});
    RegisterVoucherWindow<PurchaseOrderWindow>({.Command = Command::PurchaseOrder,
                                                .ObjectName = kPurchaseOrderWindowName,
                                                .Place = Place::At(0, 0),
                                                .CallerTag = kPurchaseOrderCaller});
    RegisterWindow<StockReportsWindow>(Command::StockReports, "StockReports", Place::Maximised());
    // A report row's item opens its statement in the stock reports window, which takes the
    // item (and the dates given) from the arguments.
    RegisterCommand(OpenTargetCommand(TargetKind::Item),
                    [](WindowHost& frame, const CommandArgs& args) {
                        RunCommand(Command::StockReports, frame, args);
                    });
    RegisterWindow<StockOutWindow>(Command::StockOutReports, "StockOut", Place::Maximised());
}
