// The loans library's part of the office schema: the indexes its look-ups read through.
#pragma once

// Registers the indexes; the program's start-up and the test support call it.
void RegisterLoansSchema();
