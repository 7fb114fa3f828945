// Registers the commands of the loan windows.
#pragma once

void RegisterLoansCommands();
