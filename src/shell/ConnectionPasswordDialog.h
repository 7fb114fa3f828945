// The small dialogs of server passwords: the one that asks for a password that is not kept,
// and the choice of where a password goes when no key store answers.
#pragma once

#include "app/ConnectionPasswords.h"

#include <QString>

#include <optional>

class QComboBox;

// Shows the question with a password box; the password typed, or nothing when the user
// cancelled.
std::optional<QString> AskConnectionPassword(const QString& question);

// The choice box: "Ask for the password at each start" (the first, the default) or "Keep it in
// a file only you can read".
QComboBox* NewWithoutKeyStoreBox();
PasswordPlace WithoutKeyStoreChoice(const QComboBox* box);
// Shows the choice that keeps the password where it is: the file when it is kept in the
// profile file, else the default.
void ShowWithoutKeyStoreChoice(QComboBox* box, bool keptInFile);
