// The program's advisory locks on PostgreSQL (two-key form: one key space, one key per use).
#pragma once

constexpr int kAdvisoryLockSpace = 0x564A5558;
constexpr int kPostingLockKey = 1;
constexpr int kSchemaLockKey = 2;
