// Registration of the loan windows' commands.
#include "loans/windows/LoansWindows.h"

#include "loans/windows/PenaltySettingsWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

void RegisterLoansCommands()
{
    RegisterWindow<PenaltySettingsWindow>(Command::PenaltySettings, "OtherSetting",
                                          Place::FixedAt(4500, 2500));
}
