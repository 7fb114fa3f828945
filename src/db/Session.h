// The session state that the windows share: connections, the active profile's settings,
// office details, fiscal year, working date, user, branch, options and the tags by which one
// window tells another who opened it. One object, reached through AppSession().
#pragma once

#include "db/ConnectionSettings.h"
#include "db/LockedCommit.h"

#include <QSqlDatabase>
#include <QString>

struct Session {
    Session();

    // Connection names carry this prefix, so that tests can keep two workstations in one
    // process. The program leaves it empty.
    QString ConnectionPrefix;
    QString MainConnectionName() const { return ConnectionPrefix + "MainConnection"; }
    QString SystemConnectionName() const { return ConnectionPrefix + "SystemConnection"; }
    QString SecondaryConnectionName() const { return ConnectionPrefix + "SecondaryConnection"; }
    QString ProfileConnectionName() const { return ConnectionPrefix + "ProfileConnection"; }
    QString LocalDatabaseName() const { return ConnectionPrefix + "LocalDatabase"; }

    // The open connections (invalid when not open). No window keeps one between events.
    QSqlDatabase MainConnection() const;
    QSqlDatabase SystemConnection() const;
    QSqlDatabase SecondaryConnection() const;
    QSqlDatabase ProfileConnection() const; // the local profile file
    QSqlDatabase LocalDatabase() const;     // the local users file
    bool HasSecondaryDatabase = false;

    // Connection settings of the active profile, always plain.
    QString SqlServer;
    QString SqlLogin;
    QString SqlPassword;
    QString SqlDatabase;
    int ActiveProfileId = 0;
    ConnectionSettings Settings() const;

    // Replaces MainConnection by a new connection on SqlDatabase and runs the program's own
    // upgrade steps on it (db/ProgramSteps.h) before anything else reads the books: every
    // opening of the office books (server setting, login, Refresh) comes through here. It
    // also forgets what the books keep of workstations gone since (Dialect::
    // ForgetGoneWorkstations). Throws DbError.
    void OpenMainConnection();
    // The same on that database, which becomes SqlDatabase once its connection is open.
    void OpenMainConnection(const QString& database);
    // Opens MainConnection, and SystemConnection on the server's catalogue where the server
    // has one (the embedded store has none). Throws DbError.
    void OpenConnections();

    // Office details (legacy-encoded texts).
    QString OfficeName;
    QString OfficeAddress;
    QString OfficePhone;
    QString OfficePan; // the office's tax number (Company.Pan), printed on loan receipt slips

    // Fiscal year.
    int CurrentFyear = 0;
    QString CurrentFyearText;
    QString CurrentFyearFrom;
    QString CurrentFyearTo;

    QString WorkingDate;

    // User.
    int CurrentUserId = 0;
    QString CurrentUserName;
    bool IsSuperUser = false;
    QString EditedUserName;

    // Branch, options and methods.
    int CurrentBranchId = 0;
    bool OptionBudgetRestriction = false;   // Options.op1
    bool OptionBalanceRestriction = false;  // Options.op2
    bool OptionAutoBackup = false;          // Options.op3
    bool OptionBudgeting = false;           // Options.op4
    bool OptionInventoryAccounting = false; // Options.op5
    bool OptionMergeAllBranches = false;    // Options.op6
    QString ValuationMethod;
    int DaysInYear = 0;
    double PenaltyRate1 = 0;
    double PenaltyRate2 = 0;
    double PenaltyRate3 = 0;
    double PenaltyRate4 = 0;

    // Start-up and exit flags.
    bool ConfirmExit = false;
    bool ChartSeeded = false;
    bool ServerSettingFromMenu = false;

    // Tags between windows.
    QString StatementCaller;
    QString DialogCaller;
    QString VoucherOpenMode;
    int OpenVoucherNo = 0;
    QString SelectedVoucherNo;
    // The loan account that the loan receipt window hands to the loan set-up window; never
    // cleared, so it presets that window's account whenever it loads.
    QString ScheduleAccountName;
    // A voucher opened from a report for reading only. Nothing sets it yet: it stays false.
    bool IsReadOnly = false;
    // The account of the periodic statement. Nothing sets it yet: it stays 0.
    int PeriodicAccountCode = 0;

    // How long a posting waits for another workstation's posting before it gives up.
    int PostingLockWaitMs = 10000;
    // How a posting's commit meets the disk (db/LockedCommit.h): while other workstations post
    // too, the program frees the posting lock before the flush and confirms the flush after;
    // Durable holds the lock through it, for comparison.
    LockedCommit PostingCommit = LockedCommit::FlushAfterReleaseWhenShared;
    // Identifies this workstation's posting in IsFree and its server connections to others
    // (host and process).
    QString WorkstationId;
    // A server ends this workstation's session when it sits inside a transaction for longer
    // than this without a statement (a frozen or lost workstation), which frees its locks.
    int IdleTransactionBoundMs = kIdleTransactionBoundMs;
    // The same for a posting's transaction (PostingLock), which the office waits for.
    int PostingIdleBoundMs = kPostingIdleBoundMs;
    // Either end gives the link up when the other acknowledges nothing for this long.
    int LinkSilenceBoundMs = kLinkSilenceBoundMs;
};

// The one session of the program.
Session& AppSession();

// Reads the six option flags from the first row of Options (all off when it has none).
// Database errors propagate to the caller.
void LoadOptions(Session& session);
