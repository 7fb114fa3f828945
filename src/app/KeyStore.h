// The desktop's key store (a Secret Service such as GNOME Keyring, or KWallet), where the
// workstation keeps the passwords of its server connections. Every call waits a bounded time:
// a locked store may ask for its own password first, and one that has not answered by then
// counts as no store. Nothing is ever written anywhere else in its place: when no store
// answers, the caller decides what to do.
#pragma once

#include <QString>

enum class KeyStoreAnswer {
    Done,     // written, read or removed
    NotFound, // nothing is kept under that key
    NoStore,  // no store answered (none running, none reachable, or not within the wait)
    Refused,  // the store answered and refused (access denied)
};

struct KeyStoreResult {
    KeyStoreAnswer Answer = KeyStoreAnswer::NoStore;
    QString Text;   // what was read
    QString Reason; // the store's own words when it did not do it
};

class KeyStore {
public:
    virtual ~KeyStore() = default;
    virtual KeyStoreResult Read(const QString& key) = 0;
    virtual KeyStoreResult Write(const QString& key, const QString& text) = 0;
    virtual KeyStoreResult Remove(const QString& key) = 0;
};

// The store the program uses. Until one is installed, no store answers.
KeyStore& Keys();
// Installs a store (the caller keeps ownership); nullptr: none.
void SetKeyStore(KeyStore* store);

// How long a call waits for the store by default: time for a locked store's own password prompt.
inline constexpr int kKeyStoreWaitMs = 30000;

// The desktop's store, reached through QtKeychain under one service name (the program's own;
// tests use one of their own). QtKeychain's unencrypted fallback is never used.
class DesktopKeyStore : public KeyStore {
public:
    explicit DesktopKeyStore(QString service, int waitMs = kKeyStoreWaitMs);
    KeyStoreResult Read(const QString& key) override;
    KeyStoreResult Write(const QString& key, const QString& text) override;
    KeyStoreResult Remove(const QString& key) override;

private:
    QString service_;
    int waitMs_;
};
