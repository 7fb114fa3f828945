// Registers the commands whose windows the chart library builds (accounts editor, account
// type repair) and plugs the seeding of the built-in chart into the main panel's load.
#pragma once

void RegisterAccountsCommands();
