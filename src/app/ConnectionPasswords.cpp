// Where the workstation keeps the passwords of its server connections.
#include "app/ConnectionPasswords.h"

#include "app/KeyStore.h"
#include "text/Scramble.h"

#include <QStringList>
#include <QUrl>

namespace {

// These two texts are what the profile file records, and PlaceFromText maps them back; changing
// either makes places already recorded read back as the profile file.
const QString kKeyStorePlace = QStringLiteral("keystore");
const QString kAskPlace = QStringLiteral("ask");

// The store's own words, after the program's sentence.
QString WithReason(const QString& sentence, const QString& reason)
{
    // An empty reason leaves the program's sentence alone, with no "The key store said:" line
    // after it.
    return reason.isEmpty() ? sentence : sentence + "\nThe key store said: " + reason;
}

// The parts joined by "/", each percent-encoded so that no two lists of parts give one key.
QString KeyOf(const QStringList& parts)
{
    // Percent-encoding turns a "/" inside a part into "%2F", so {"a/b", "c"} gives "a%2Fb/c" and
    // {"a", "b/c"} gives "a/b%2Fc".
    QStringList encoded;
    for (const QString& part : parts)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return encoded.join('/');
}

} // namespace

QString PlaceText(PasswordPlace place)
{
    // ProfileFile gets the empty text, and PlaceFromText reads "" and any other unknown text back
    // as ProfileFile.
    switch (place) {
    case PasswordPlace::KeyStore:
        return kKeyStorePlace;
    case PasswordPlace::AskAtStart:
        return kAskPlace;
    case PasswordPlace::ProfileFile:
        break;
    }
    return {};
}

PasswordPlace PlaceFromText(const QString& text)
{
    if (text == kKeyStorePlace)
        return PasswordPlace::KeyStore;
    return text == kAskPlace ? PasswordPlace::AskAtStart : PasswordPlace::ProfileFile;
}

QString PlaceDescription(PasswordPlace place)
{
    switch (place) {
    case PasswordPlace::KeyStore:
        return "The password is kept in the desktop's key store.";
    case PasswordPlace::AskAtStart:
        return "The password is not kept: the program asks for it at each start.";
    case PasswordPlace::ProfileFile:
        break;
    }
    return "The password is kept in the profile file of this computer, which only your user "
           "account may read. It is not encrypted there: anyone who can read that file (an "
           "administrator of this computer, a copy of your home folder) can read the password.";
}

// An empty password returns the default KeptPassword: place ProfileFile with an empty file form
// and no notice, and the store is never called.
KeptPassword KeepPassword(const QString& key, const QString& password, PasswordPlace withoutStore)
{
    if (password.isEmpty())
        return {};
    const KeyStoreResult r = Keys().Write(key, password);
    if (r.Answer == KeyStoreAnswer::Done)
        return {PasswordPlace::KeyStore, {}, {}};
    // Every answer but Done and Refused, including NotFound, gets the "no key store answered"
    // wording.
    const QString cause = r.Answer == KeyStoreAnswer::Refused
                              ? "The desktop's key store refused the password. "
                              : "No key store of the desktop answered. ";
    // Any withoutStore other than ProfileFile, KeyStore included, falls back to AskAtStart.
    const PasswordPlace place = withoutStore == PasswordPlace::ProfileFile
                                    ? PasswordPlace::ProfileFile
                                    : PasswordPlace::AskAtStart;
    const QString notice = WithReason(cause + PlaceDescription(place), r.Reason);
    if (place == PasswordPlace::AskAtStart)
        return {place, {}, notice};
    // Only the profile-file fallback hands back a file form for the caller to save.
    return {place, ScrambleText(password), notice};
}

FetchedPassword FetchPassword(PasswordPlace place, const QString& key, const QString& fileForm)
{
    // The profile-file and ask-at-start places never call the key store; the latter returns an
    // empty password with no problem.
    if (place == PasswordPlace::ProfileFile)
        return {UnscrambleText(fileForm), {}};
    if (place == PasswordPlace::AskAtStart)
        return {};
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
    // NoStore leaves the switch and gets the message below, as would any answer not listed here.
    case KeyStoreAnswer::NoStore:
        break;
    }
    return {{},
            WithReason("The password of this connection is kept in the desktop's key store, "
                       "which did not answer. Unlock the key store and start again, or enter "
                       "the password.",
                       r.Reason)};
}

// The store's answer is dropped, so a refusal or a store that does not answer goes unreported to
// the caller.
void ForgetPassword(const QString& key)
{
    Keys().Remove(key);
}

QString ServerPasswordKey(int profile, const QString& server, const QString& login)
{
    // The leading "server" or "secondary" part keeps the two kinds of key apart even when the
    // parts after it are equal.
    return KeyOf({"server", QString::number(profile), server, login});
}

QString SecondaryPasswordKey(const QString& server, const QString& database, const QString& login)
{
    return KeyOf({"secondary", server, database, login});
}

QString PasswordQuestionText(const QString& server, const QString& database, const QString& login)
{
    // The arguments fill %1, %2 and %3 in order: login, server, database.
    return QString("The password of the login \"%1\" on the server %2 (database %3) is not kept "
                   "on this computer. Enter it:")
        .arg(login, server, database);
}
