// Salted Argon2id password hashes (the only form in which user passwords are kept).
#pragma once

#include <QString>

// The cost of a new hash. The program uses libsodium's interactive limits; tests set the
// minimum so that they stay fast. Existing hashes carry their own cost.
void SetPasswordHashCost(unsigned long long opsLimit, size_t memLimit);
void UseMinimumPasswordHashCost();

// A new salted hash of the password (a text of at most 128 characters). Throws
// std::runtime_error when the system has not enough memory for it.
QString HashPassword(const QString& password);

// True when the password matches the stored hash; false for an empty or malformed hash.
bool VerifyPassword(const QString& storedHash, const QString& password);

// True when a stored password is an Argon2id hash string. Books written by older copies keep
// passwords as typed; the login replaces them by their hash.
bool IsPasswordHash(const QString& stored);
