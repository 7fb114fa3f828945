// The program's locks, taken through Dialect::TakeTransactionLock. PostgreSQL holds them as
// advisory locks in the two-key form (one key space, one key per use); on SQLite the write
// transaction's own lock stands for every one of them.
#pragma once

constexpr int kAdvisoryLockSpace = 0x564A5558;
constexpr int kPostingLockKey = 1;
constexpr int kSchemaLockKey = 2;
// The bill pads' registrations and issues: their ids are taken as one above the highest.
constexpr int kBillsLockKey = 3;
