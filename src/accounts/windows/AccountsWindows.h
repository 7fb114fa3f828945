// Registers the windows and commands of the chart library (accounts editor, opening balances,
// merging, account type repair) and plugs the seeding of the built-in chart into the main
// panel's load.
#pragma once

void RegisterAccountsCommands();
