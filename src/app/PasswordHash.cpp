// Salted Argon2id password hashes.
#include "app/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace {
// One shared cost is read by every HashPassword call. It starts at libsodium's interactive limits
// until SetPasswordHashCost replaces it.
struct Cost {
    unsigned long long ops = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    size_t mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
};

Cost& CurrentCost()
{
    static Cost cost;
    return cost;
}

void InitSodium()
{
    // The static runs sodium_init once. A failure is remembered, so every later call throws again.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The password library could not start");
}
} // namespace

void SetPasswordHashCost(unsigned long long opsLimit, size_t memLimit)
{
    CurrentCost() = {opsLimit, memLimit};
}

void UseMinimumPasswordHashCost()
{
    SetPasswordHashCost(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
}

QString HashPassword(const QString& password)
{
    InitSodium();
    const QByteArray plain = password.toUtf8();
    // The buffer has room for the longest hash string libsodium writes, with its terminating zero.
    // fromLatin1 reads up to that zero.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.constData(), static_cast<unsigned long long>(plain.size()),
                          CurrentCost().ops, CurrentCost().mem) != 0)
        throw std::runtime_error("Not enough memory to protect the password");
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& storedHash, const QString& password)
{
    InitSodium();
    const QByteArray hash = storedHash.toLatin1();
    // The stored text must fit with a terminating zero. The buffer is zero-filled, so the copy
    // always ends in one, and an empty or over-long text is rejected without calling libsodium.
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray plain = password.toUtf8();
    char buffer[crypto_pwhash_STRBYTES] = {};
    std::copy(hash.begin(), hash.end(), buffer);
    return crypto_pwhash_str_verify(buffer, plain.constData(),
                                    static_cast<unsigned long long>(plain.size())) == 0;
}

bool IsPasswordHash(const QString& stored)
{
    // Only the prefix is tested. Full parsing happens in VerifyPassword.
    return stored.startsWith(QLatin1String("$argon2id$"));
}
