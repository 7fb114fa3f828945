// The built-in Administrator's password.
#include "app/AdministratorPassword.h"

#include "app/LocalFiles.h"
#include "app/PasswordHash.h"
#include "db/Session.h"

QString AdministratorHash(Session& session, const PasswordQuestion& ask)
{
    QSqlDatabase profile = session.ProfileConnection();
    if (!profile.isOpen())
        profile = OpenProfileFile(session);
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
