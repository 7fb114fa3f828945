// Registration of the bill windows' commands.
#include "bills/windows/BillsWindows.h"

#include "bills/windows/BillPanelWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterBillsCommands()
{
    RegisterWindow<BillPanelWindow>(Command::BillManagement, "BillManagement",
                                    Place::FixedAt(700, 4200));
}
