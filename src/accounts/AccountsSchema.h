// The office tables that only the chart of accounts names: a sub-ledger's bill setting and
// the unit names. Every other table the chart reads belongs to the database layer.
#pragma once

// Adds them to the office catalogue; harmless when called again.
void RegisterAccountsSchema();
