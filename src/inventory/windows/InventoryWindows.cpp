// Registration of the inventory windows' commands.
#include "inventory/windows/InventoryWindows.h"

#include "inventory/windows/StockOutWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterInventoryCommands()
{
    RegisterWindow<StockOutWindow>(Command::StockOutReports, "StockOut", Place::At(0, 0));
}
