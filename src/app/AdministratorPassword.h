// The built-in Administrator's password: the installation keeps only its hash. When it has
// none yet, the password is asked for (typed twice) the first time the built-in user must be
// created; it follows later changes of the built-in user's password.
#pragma once

#include <QString>

#include <functional>
#include <optional>

struct Session;

// Asks for a new password; nothing when the user cancelled. The program shows a dialog
// (shell/AdministratorPasswordDialog.h); tests answer it themselves.
using PasswordQuestion = std::function<std::optional<QString>()>;

// The stored hash, or the hash of a newly asked password (then stored); "" when cancelled.
QString AdministratorHash(Session& session, const PasswordQuestion& ask);
// Stores the built-in user's new hash as the installation's, after the user's password changed
// in the books: books created later on this installation take the present password.
void KeepAdministratorHash(Session& session, const QString& hash);
