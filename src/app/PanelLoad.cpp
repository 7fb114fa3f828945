// The main panel's load without its window.
#include "app/PanelLoad.h"

#include "app/FiscalYears.h"
#include "app/HostedServer.h"
#include "app/PanelLoaders.h"
#include "app/SecondaryDatabase.h"
#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/PostingLock.h"
#include "db/SchemaUpgrade.h"
#include "db/Session.h"
#include "db/WriterQueue.h"
#include "text/BsCalendar.h"

#include <QFileInfo>

#include <algorithm>

namespace {
// This function-local static is created on first use and shared by RegisterChartSeeding and
// RegisteredPanelHooks. Only SeedChart is ever set in it; the other hooks stay empty unless a
// caller fills them in its own copy.
PanelLoadHooks& Registered()
{
    static PanelLoadHooks hooks;
    return hooks;
}

// Nobody holds the books locked: a workstation's turn to save has come and it does not take it.
QString SlowTurnNotice()
{
    // Milliseconds are rounded up to whole seconds: 2500 ms gives 3 seconds and 1000 ms gives "1
    // second" without the "s".
    const int seconds = (kPassOverMs + 999) / 1000;
    return QString("Nobody holds the books locked, but a workstation is slow to take its turn "
                   "at saving: it may have stopped responding. The other workstations go on "
                   "without it after %1 second%2; run Refresh again in a moment.")
        .arg(seconds)
        .arg(seconds == 1 ? "" : "s");
}

} // namespace

void RegisterChartSeeding(std::function<void(Session&)> seed)
{
    Registered().SeedChart = std::move(seed);
}

PanelLoadHooks RegisteredPanelHooks()
{
    // A copy is returned, so a registration made later does not change hooks a load already holds.
    return Registered();
}

bool RunPanelLoadFirstPart(Session& session, const PanelLoadHooks& hooks)
{
    // The working date is reset to today on every load.
    session.WorkingDate = TodayBs();
    session.ConfirmExit = true;
    // ChartSeeded is set only in the second part. A first part that is run again before the second
    // part has finished therefore seeds again.
    if (!session.ChartSeeded && hooks.SeedChart)
        hooks.SeedChart(session);
    // The first upgrade group runs before the fiscal-year test, so it also runs when the caller
    // must still show the fiscal-year window.
    UpgradeFirstGroup(session.MainConnection());
    return session.CurrentFyear != 0;
}

std::optional<QString> RunPanelLoadSecondPart(Session& session, const PanelLoadHooks& hooks)
{
    // The branch is read first, but its label text is returned only at the end, after every later
    // step has succeeded.
    const std::optional<QString> branch = LoadBranch(session);
    LoadOptions(session);
    session.ChartSeeded = true;

    // The backup is offered only when the server is not the hosted one, today's file is missing
    // and the hook is set.
    if (!IsHostedServer(session)) {
        const QString file = DailyBackupFileName(session);
        if (!QFileInfo::exists(file) && hooks.OfferBackup)
            hooks.OfferBackup(session, file);
    }
    UpgradeSecondGroup(session.MainConnection());
    session.DaysInYear = 365;
    LoadPenaltyRates(session);
    LoadValuationMethod(session);
    // The secondary database comes last, so a report it makes follows the rest of the load, and
    // its failures are caught there rather than stopping the load.
    LoadSecondaryDatabase(session, hooks);
    return branch;
}

QString BackupFileName(const QString& database, const QString& bsDate)
{
    // bsDate is copied because remove changes the string in place. Every occurrence of that one
    // character is dropped from the date, and a date without it passes unchanged.
    return AppFolder() + "/Data/" + database + QString(bsDate).remove(QChar(0x00F7)) + ".BAK";
}

QString DailyBackupFileName(const Session& session)
{
    return BackupFileName(session.SqlDatabase, TodayBs());
}

void LoadSecondaryDatabase(Session& session, const PanelLoadHooks& hooks)
{
    // Any std::exception from reading the settings, asking for the password or opening the
    // connection clears the flag and gives the short report. When nothing is stored, the flag is
    // left as it was.
    try {
        std::optional<SecondarySettings> stored = StoredSecondary(session);
        if (!stored)
            return;
        if (stored->Place == PasswordPlace::AskAtStart) {
            const std::optional<QString> typed =
                hooks.AskPassword ? hooks.AskPassword(PasswordQuestionText(
                                        stored->Server, stored->Database, stored->Login))
                                  : std::nullopt;
            // An AskAtStart place with no AskPassword hook counts the same as a declined question.
            if (!typed)
                stored->PasswordProblem = "Its password is not kept on this computer, and none "
                                          "was entered.";
            else
                stored->Password = *typed;
        }
        // A problem from FetchPassword in StoredSecondary, or from the question above, stops the
        // load before any connection is opened.
        if (!stored->PasswordProblem.isEmpty()) {
            session.HasSecondaryDatabase = false;
            if (hooks.Report)
                hooks.Report("Secondary Database not loaded.\n" + stored->PasswordProblem);
            return;
        }
        OpenSecondary(session, *stored);
        session.HasSecondaryDatabase = true;
    } catch (const std::exception&) {
        session.HasSecondaryDatabase = false;
        if (hooks.Report)
            hooks.Report("Secondary Database not loaded.");
    }
}

std::optional<QString> RefreshConnection(Session& session)
{
    session.OpenMainConnection();
    session.ConfirmExit = false;
    // The settings the figures depend on, as another workstation may have changed them.
    ReloadFyearDates(session);
    LoadOptions(session);
    LoadValuationMethod(session);
    LoadPenaltyRates(session);
    const QSqlDatabase db = session.MainConnection();
    // The embedded store's writers pass a workstation slow to take its turn over after
    // kPassOverMs, Refresh among them: it waits less, so that it can still tell why it waited,
    // the look for such a workstation within its wait.
    const bool embedded = DialectOf(db).Name() == "sqlite";
    // On the embedded store the wait is capped at three quarters of the pass-over. For example, a
    // session wait of 10000 ms with a pass-over of 8000 ms gives min(10000, 6000) = 6000 ms.
    // ClearPostingLocks then gets that wait less kHoldUpLookMs, at least 0, leaving time for
    // IsPostingTurnHeldUp.
    const int waitMs = embedded ? std::min(session.PostingLockWaitMs, kPassOverMs * 3 / 4)
                                : session.PostingLockWaitMs;
    try {
        // Only PostingBusyError is turned into a notice here. Other errors propagate.
        ClearPostingLocks(db, embedded ? std::max(waitMs - kHoldUpLookMs, 0) : waitMs);
    } catch (const PostingBusyError&) {
        if (IsPostingTurnHeldUp(db))
            return SlowTurnNotice();
        return "Another workstation is saving into the books and kept them locked for longer "
               "than Refresh waits. A save that is still running frees them when it ends; a "
               "program that was closed or ended frees them at once. Run Refresh again in a "
               "moment.";
    }
    // There Refresh has just had the books' lock itself: a workstation that holds it now is
    // saving, and no server would end one that stopped.
    if (embedded)
        return std::nullopt;
    // On server engines the holder is looked up after the locks are cleared. An empty holder name
    // gives "Another workstation", and the idle bound is rounded up to whole seconds.
    const std::optional<QString> holder = PostingLockHolder(db);
    if (!holder)
        return std::nullopt;
    const QString who =
        holder->isEmpty() ? QString("Another workstation") : "The workstation \"" + *holder + '"';
    return who +
           " holds the posting lock. If it has stopped responding, the server frees the "
           "lock at the latest " +
           QString::number((session.PostingIdleBoundMs + 999) / 1000) +
           " seconds after its last step; post again then.";
}

QString GetWeek(int day)
{
    static const QString names[] = {QStringLiteral("cfOtaf/"), QStringLiteral(";f]daf/"),
                                    QStringLiteral("d+unaf/"), QStringLiteral("aÚwaf/"),
                                    QStringLiteral("laxLaf/"), QStringLiteral("zÚqmaf/"),
                                    QStringLiteral("zlgaf/")};
    // Day numbers 1 to 7 index the names from 0. For example, 0 or 8 gives an empty string.
    return day >= 1 && day <= 7 ? names[day - 1] : QString();
}
