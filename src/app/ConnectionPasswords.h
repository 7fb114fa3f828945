// Where the workstation keeps the passwords of its server connections: in the desktop's key
// store (app/KeyStore.h). When no store answers on save (or it refuses), the user's choice
// holds: the password is asked for at each start and kept nowhere (the default), or it goes
// into the profile file, which only the user's account can read, in the scrambled form that
// older profiles used. The profile records the place of each password, and the program keeps
// reading the older form.
#pragma once

#include <QString>

#include <functional>
#include <optional>

// ProfileFile is also the place of no password at all (the embedded store needs none).
enum class PasswordPlace { ProfileFile, KeyStore, AskAtStart };

// The place as the profile file records it: "keystore", "ask", or "" for the profile file (as
// in profiles written before the key store).
QString PlaceText(PasswordPlace place);
PasswordPlace PlaceFromText(const QString& text);

// What the place means for the password, in a sentence or two for the user: for the profile
// file, no more protection than the file's permissions.
QString PlaceDescription(PasswordPlace place);

struct KeptPassword {
    PasswordPlace Place = PasswordPlace::ProfileFile;
    QString FileForm; // what the profile file keeps: the scrambled password, or ""
    QString Notice;   // where the password went although the store was tried, and what it means
};

// Puts the password into the key store under the key; when the store does not answer or
// refuses, follows withoutStore (AskAtStart: nothing is kept; ProfileFile: the file form) and
// says so in a notice. An empty password is kept nowhere.
KeptPassword KeepPassword(const QString& key, const QString& password,
                          PasswordPlace withoutStore = PasswordPlace::AskAtStart);

struct FetchedPassword {
    QString Password;
    QString Problem; // why it could not be had; "" when it could
};

// The password kept at the place: read from the key store, or unscrambled from the file form;
// "" without a problem for a password that is asked for at each start.
FetchedPassword FetchPassword(PasswordPlace place, const QString& key, const QString& fileForm);

// Asks the user for the password of a connection whose password is not kept, with the question
// given; nothing when the user cancelled. The program shows a dialog
// (shell/ConnectionPasswordDialog.h); tests answer it themselves.
using ConnectionPasswordQuestion = std::function<std::optional<QString>(const QString& question)>;
// The question for the password of the login on the server (and database).
QString PasswordQuestionText(const QString& server, const QString& database, const QString& login);

// Removes what the key store keeps under the key; a store that does not answer keeps it.
void ForgetPassword(const QString& key);

// The keys: a profile's server password by profile number, server and login; a secondary
// database's by server, database and login.
QString ServerPasswordKey(int profile, const QString& server, const QString& login);
QString SecondaryPasswordKey(const QString& server, const QString& database, const QString& login);
