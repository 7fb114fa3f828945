// The whole program's office schema: the database layer's catalogue and every library's
// tables added to it.
#pragma once

// Registers every library's tables, and the inventory's pricing of stock-journal issues that
// the writers below it call (accounts/StockMoves.h); the program's start-up and the test
// support call it before any books are opened. Harmless when called again.
void RegisterProgramSchema();
