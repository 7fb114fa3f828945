// Registration of the inventory windows' commands.
#include "inventory/windows/InventoryWindows.h"

#include "inventory/windows/StockOutWindow.h"
#include "inventory/windows/UnitsAndStoresWindow.h"
#include "inventory/windows/ValuationSettingWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterInventoryCommands()
{
    // Also Ctrl+U in the accounts editor's unit box, which runs this command.
    RegisterWindow<UnitsAndStoresWindow>(Command::GeneralSettings, "frmSetting",
                                         Place::At(4600, 1800));
    RegisterWindow<StockOutWindow>(Command::StockOutReports, "StockOut", Place::At(0, 0));
    RegisterWindow<ValuationSettingWindow>(Command::ValuationMethod, "ValuationSetting",
                                           Place::FixedAt(4500, 2500));
}
