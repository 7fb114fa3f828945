// Registration of the inventory windows' commands.
#include "inventory/windows/InventoryWindows.h"

#include "inventory/windows/ValuationSettingWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterInventoryCommands()
{
    RegisterWindow<ValuationSettingWindow>(Command::ValuationMethod, "ValuationSetting",
                                           Place::FixedAt(4500, 2500));
}
