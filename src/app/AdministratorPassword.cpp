// The built-in Administrator's password.
#include "app/AdministratorPassword.h"

#include "app/LocalFiles.h"
#include "app/PasswordHash.h"
#include "db/Session.h"

namespace {
// Reads and stores the built-in Administrator's hash in the profile database, using the session's
// profile connection when it is open and otherwise the one OpenProfileFile returns.
// AdministratorHash returns a stored hash first. Otherwise it asks, then hashes and stores a
// non-empty answer, and returns "" when there is no question, a cancel or an empty password.
QSqlDatabase Profile(Session& session)
{
    const QSqlDatabase profile = session.ProfileConnection();
    return profile.isOpen() ? profile : OpenProfileFile(session);
}
} // namespace

QString AdministratorHash(Session& session, const PasswordQuestion& ask)
{
    const QSqlDatabase profile = Profile(session);
    const QString stored = GetInstallSetting(profile, kAdministratorHashSetting);
    if (!stored.isEmpty())
        return stored;
    const std::optional<QString> password = ask ? ask() : std::nullopt;
    if (!password || password->isEmpty())
        return {};
    const QString hash = HashPassword(*password);
    SetInstallSetting(profile, kAdministratorHashSetting, hash);
    return hash;
}

void KeepAdministratorHash(Session& session, const QString& hash)
{
    SetInstallSetting(Profile(session), kAdministratorHashSetting, hash);
}
