// The hosted database server's settings.
#include "app/HostedServer.h"

#include "app/LocalFiles.h"
#include "db/Dialect.h"
#include "db/Session.h"

namespace {
QString Setting(const Session& session, const QString& name)
{
    const QSqlDatabase profile = session.ProfileConnection();
    return profile.isOpen() ? GetInstallSetting(profile, name) : QString();
}
} // namespace

bool IsHostedServer(const Session& session)
{
    // An empty setting never matches, even when the session's server name is empty too.
    const QString hosted = Setting(session, kHostedBackupServerSetting);
    return !hosted.isEmpty() && session.SqlServer == hosted &&
           DialectOfServer(session.SqlServer).HasServerCatalogue();
}

QString HostedBackupScheme(const Session& session)
{
    const bool plain = Setting(session, kHostedBackupSchemeSetting)
                           .trimmed()
                           .compare("http", Qt::CaseInsensitive) == 0;
    return plain ? QStringLiteral("http://") : QStringLiteral("https://");
}

QString HostedBackupFolder(const Session& session)
{
    const QString folder = Setting(session, kHostedBackupFolderSetting);
    return folder.isEmpty() ? kDefaultHostedBackupFolder : folder;
}
