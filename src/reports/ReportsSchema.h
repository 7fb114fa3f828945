// The reports library's part of the office schema: the voucher remarks that its look-ups read,
// and the index of the reference-account statements.
#pragma once

// Registers the tables and indexes; the program's start-up and the test support call it.
void RegisterReportsSchema();
