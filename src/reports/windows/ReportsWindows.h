// Registers the commands of the report windows.
#pragma once

void RegisterReportsCommands();
