// Registers the commands of the voucher windows.
#pragma once

void RegisterVouchersCommands();
