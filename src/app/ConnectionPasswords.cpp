// Where the workstation keeps the passwords of its server connections.
#include "app/ConnectionPasswords.h"

#include "app/KeyStore.h"
#include "text/Scramble.h"

#include <QStringList>
#include <QUrl>

namespace {

const QString kKeyStorePlace = QStringLiteral("keystore");

// The store's own words, after the program's sentence.
QString WithReason(const QString& sentence, const QString& reason)
{
    return reason.isEmpty() ? sentence : sentence + "\nThe key store said: " + reason;
}

// The parts joined by "/", each percent-encoded so that no two lists of parts give one key.
QString KeyOf(const QStringList& parts)
{
    QStringList encoded;
    for (const QString& part : parts)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return encoded.join('/');
}

} // namespace

QString PlaceText(PasswordPlace place)
{
    return place == PasswordPlace::KeyStore ? kKeyStorePlace : QString();
}

PasswordPlace PlaceFromText(const QString& text)
{
    return text == kKeyStorePlace ? PasswordPlace::KeyStore : PasswordPlace::ProfileFile;
}

KeptPassword KeepPassword(const QString& key, const QString& password)
{
    if (password.isEmpty())
        return {};
    const KeyStoreResult r = Keys().Write(key, password);
    if (r.Answer == KeyStoreAnswer::Done)
        return {PasswordPlace::KeyStore, {}, {}};
    const QString sentence =
        r.Answer == KeyStoreAnswer::Refused
            ? "The desktop's key store refused the password, so it is kept in the profile file "
              "of this computer instead."
            : "No key store of the desktop answered, so the password is kept in the profile "
              "file of this computer instead.";
    return {PasswordPlace::ProfileFile, ScrambleText(password), WithReason(sentence, r.Reason)};
}

FetchedPassword FetchPassword(PasswordPlace place, const QString& key, const QString& fileForm)
{
    if (place == PasswordPlace::ProfileFile)
        return {UnscrambleText(fileForm), {}};
    const KeyStoreResult r = Keys().Read(key);
    switch (r.Answer) {
    case KeyStoreAnswer::Done:
        return {r.Text, {}};
    case KeyStoreAnswer::NotFound:
        return {{},
                "The desktop's key store no longer holds the password of this connection. "
                "Enter the password again and save."};
    case KeyStoreAnswer::Refused:
        return {{},
                WithReason("The desktop's key store refused to give the password of this "
                           "connection. Enter the password again, or allow the program to "
                           "read it.",
                           r.Reason)};
    case KeyStoreAnswer::NoStore:
        break;
    }
    return {{},
            WithReason("The password of this connection is kept in the desktop's key store, "
                       "which did not answer. Unlock the key store and start again, or enter "
                       "the password.",
                       r.Reason)};
}

void ForgetPassword(const QString& key)
{
    Keys().Remove(key);
}

QString ServerPasswordKey(int profile, const QString& server, const QString& login)
{
    return KeyOf({"server", QString::number(profile), server, login});
}

QString SecondaryPasswordKey(const QString& server, const QString& database, const QString& login)
{
    return KeyOf({"secondary", server, database, login});
}
