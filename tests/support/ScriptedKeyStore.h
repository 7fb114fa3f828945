// A key store for tests that answers as told: it keeps what is written while it answers Done,
// and otherwise gives the set answer and reason to every call. Installs itself for its
// lifetime and puts the store before it back.
#pragma once

#include "app/KeyStore.h"

#include <QMap>
#include <QString>

class ScriptedKeyStore : public KeyStore {
public:
    ScriptedKeyStore();
    ~ScriptedKeyStore() override;

    KeyStoreResult Read(const QString& key) override;
    KeyStoreResult Write(const QString& key, const QString& text) override;
    KeyStoreResult Remove(const QString& key) override;

    KeyStoreAnswer Answer = KeyStoreAnswer::Done;
    QString Reason;
    QMap<QString, QString> Kept;
    int Calls = 0;

private:
    KeyStore* before_;
};
