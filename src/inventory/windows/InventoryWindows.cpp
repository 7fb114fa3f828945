// Registration of the inventory windows' commands.
#include "inventory/windows/InventoryWindows.h"

#include "inventory/windows/StockReportsWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterInventoryCommands()
{
    RegisterWindow<StockReportsWindow>(Command::StockReports, "StockReports", Place::At(0, 0));
}
