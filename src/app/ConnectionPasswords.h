// Where the workstation keeps the passwords of its server connections: in the desktop's key
// store (app/KeyStore.h). When no store answers on save, the password goes into the profile
// file in the scrambled form that older profiles used, and the user is told; the profile
// records the place of each password, and the program keeps reading the older form.
#pragma once

#include <QString>

enum class PasswordPlace { ProfileFile, KeyStore };

// The place as the profile file records it: "keystore", or "" for the profile file (as in
// profiles written before the key store).
QString PlaceText(PasswordPlace place);
PasswordPlace PlaceFromText(const QString& text);

struct KeptPassword {
    PasswordPlace Place = PasswordPlace::ProfileFile;
    QString FileForm; // what the profile file keeps: the scrambled password, or ""
    QString Notice;   // why the password is in the profile file although the store was tried
};

// Puts the password into the key store under the key; when the store does not answer or
// refuses, gives the file form with a notice. An empty password is kept nowhere.
KeptPassword KeepPassword(const QString& key, const QString& password);

struct FetchedPassword {
    QString Password;
    QString Problem; // why it could not be had; "" when it could
};

// The password kept at the place: read from the key store, or unscrambled from the file form.
FetchedPassword FetchPassword(PasswordPlace place, const QString& key, const QString& fileForm);

// Removes what the key store keeps under the key; a store that does not answer keeps it.
void ForgetPassword(const QString& key);

// The keys: a profile's server password by profile number, server and login; a secondary
// database's by server, database and login.
QString ServerPasswordKey(int profile, const QString& server, const QString& login);
QString SecondaryPasswordKey(const QString& server, const QString& database, const QString& login);
