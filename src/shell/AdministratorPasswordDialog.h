// The dialog that asks for the built-in Administrator's first password.
#pragma once

#include <QString>

#include <optional>

// The password typed twice, not empty, both the same; nothing when the user cancelled.
std::optional<QString> AskNewAdministratorPassword();
