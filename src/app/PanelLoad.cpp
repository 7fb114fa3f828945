// The main panel's load without its window.
#include "app/PanelLoad.h"

#include "app/LocalFiles.h"
#include "app/PanelLoaders.h"
#include "app/SecondaryDatabase.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/PostingLock.h"
#include "db/SchemaUpgrade.h"
#include "db/Session.h"
#include "text/BsCalendar.h"

#include <QFileInfo>

namespace {
PanelLoadHooks& Registered()
{
    static PanelLoadHooks hooks;
    return hooks;
}
} // namespace

void RegisterChartSeeding(std::function<void(Session&)> seed)
{
    Registered().SeedChart = std::move(seed);
}

void RegisterBackupOffer(std::function<void(Session&, const QString& backupFile)> offer)
{
    Registered().OfferBackup = std::move(offer);
}

PanelLoadHooks RegisteredPanelHooks()
{
    return Registered();
}

bool RunPanelLoadFirstPart(Session& session, const PanelLoadHooks& hooks)
{
    session.WorkingDate = TodayBs();
    session.ConfirmExit = true;
    if (!session.ChartSeeded && hooks.SeedChart)
        hooks.SeedChart(session);
    UpgradeFirstGroup(session.MainConnection());
    return session.CurrentFyear != 0;
}

std::optional<QString> RunPanelLoadSecondPart(Session& session, const PanelLoadHooks& hooks)
{
    const std::optional<QString> branch = LoadBranch(session);
    LoadOptions(session);
    session.ChartSeeded = true;

    const QSqlDatabase profile = session.ProfileConnection();
    const QString hosted =
        profile.isOpen() ? GetInstallSetting(profile, kHostedBackupServerSetting) : QString();
    if (hosted.isEmpty() || session.SqlServer != hosted) {
        const QString file = DailyBackupFileName(session);
        if (!QFileInfo::exists(file) && hooks.OfferBackup)
            hooks.OfferBackup(session, file);
    }
    UpgradeSecondGroup(session.MainConnection());
    session.DaysInYear = 365;
    LoadPenaltyRates(session);
    LoadValuationMethod(session);
    LoadSecondaryDatabase(session, hooks);
    return branch;
}

QString DailyBackupFileName(const Session& session)
{
    return AppFolder() + "/Data/" + session.SqlDatabase + QString(TodayBs()).remove(QChar(0x00F7)) +
           ".BAK";
}

void LoadSecondaryDatabase(Session& session, const PanelLoadHooks& hooks)
{
    try {
        const std::optional<SecondarySettings> stored = StoredSecondary(session);
        if (!stored)
            return;
        OpenSecondary(session, *stored);
        session.HasSecondaryDatabase = true;
    } catch (const std::exception&) {
        session.HasSecondaryDatabase = false;
        if (hooks.Report)
            hooks.Report("Secondary Database not loaded.");
    }
}

void RefreshConnection(Session& session)
{
    session.OpenMainConnection();
    session.ConfirmExit = false;
    ClearPostingLocks(session.MainConnection());
}

QString GetWeek(int day)
{
    static const QString names[] = {QStringLiteral("cfOtaf/"), QStringLiteral(";f]daf/"),
                                    QStringLiteral("d+unaf/"), QStringLiteral("aÚwaf/"),
                                    QStringLiteral("laxLaf/"), QStringLiteral("zÚqmaf/"),
                                    QStringLiteral("zlgaf/")};
    return day >= 1 && day <= 7 ? names[day - 1] : QString();
}
