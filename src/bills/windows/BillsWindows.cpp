// Registration of the bill windows' commands.
#include "bills/windows/BillsWindows.h"

#include "bills/windows/BillCheckWindow.h"
#include "bills/windows/BillLedgerWindow.h"
#include "bills/windows/BillMappingWindow.h"
#include "bills/windows/BillPanelWindow.h"
#include "bills/windows/BillStatementWindow.h"
#include "bills/windows/BillTypeWindow.h"
#include "bills/windows/PadIssueWindow.h"
#include "bills/windows/PadRegistrationWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterBillsCommands()
{
    // Each call ties a command to a window class, a registry key and a placement. The key matches
    // the object name that the window's constructor sets: "BillType", "FRMISSUE" and
    // "FRMBILLENTRY" among those shown. The bill panel alone is keyed by the general
    // Command::BillManagement rather than a BillCommand constant, and its placement has no close
    // box.
    RegisterWindow<BillPanelWindow>(Command::BillManagement, "BillManagement",
                                    Place::FixedWithoutCloseBoxAt(700, 4200));
    RegisterWindow<BillTypeWindow>(BillCommand::BillTypes, "BillType", Place::FixedAt(2000, 1200));
    // The key is spelled "BillMaping", unlike the command BillCommand::BillMapping. The two are
    // separate strings, so changing one does not change the other.
    RegisterWindow<BillMappingWindow>(BillCommand::BillMapping, "BillMaping",
                                      Place::FixedAt(4000, 1600));
    RegisterWindow<PadRegistrationWindow>(BillCommand::BillEntry, "FRMBILLENTRY",
                                          Place::FixedAt(3540, 885));
    RegisterWindow<PadIssueWindow>(BillCommand::BillIssue, "FRMISSUE", Place::FixedAt(2220, 750));
    // Among the bill windows, only the ledger opens maximised rather than at a fixed place.
    RegisterWindow<BillLedgerWindow>(BillCommand::BillLedger, "BillLedger", Place::Maximised());
    RegisterWindow<BillCheckWindow>(BillCommand::BillCheck, "ExtractBill",
                                    Place::FixedAt(2400, 1000));
    RegisterWindow<BillStatementWindow>(BillCommand::BillStatement, "BillStatement",
                                        Place::FixedAt(1800, 600));
}
