// Registers the commands whose windows this library builds: users and passwords, the option
// flags, branches and counters, and the applied branch.
#pragma once

void RegisterAdminCommands();
