// Registration of the inventory windows' commands.
#include "inventory/windows/InventoryWindows.h"

#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterInventoryCommands() {}
