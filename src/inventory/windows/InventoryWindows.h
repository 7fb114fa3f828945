// Registers the commands of the inventory windows.
#pragma once

void RegisterInventoryCommands();
