// Registers the commands whose windows this library builds: users and passwords, the option
// flags, branches and counters, the applied branch, and the vendor listing with its objectives.
#pragma once

void RegisterAdminCommands();
