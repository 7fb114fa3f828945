// The bills library's part of the office schema: the bill types, the mapping of their income
// accounts, and the indexes the bill windows read through.
#pragma once

// Registers the tables and indexes; the program's start-up and the test support call it.
void RegisterBillsSchema();
