// Registration of the inventory windows' commands.
#include "inventory/windows/InventoryWindows.h"

#include "inventory/windows/StockReportsWindow.h"
#include "inventory/windows/ValuationSettingWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterInventoryCommands()
{
    RegisterWindow<ValuationSettingWindow>(Command::ValuationMethod, "ValuationSetting",
                                           Place::FixedAt(4500, 2500));
    RegisterWindow<StockReportsWindow>(Command::StockReports, "StockReports", Place::At(0, 0));
}
