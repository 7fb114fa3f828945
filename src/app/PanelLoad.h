// The main panel's load without its window: working date, seeding, the schema upgrade, the
// fiscal-year test, then branch, options, backup offer, the second upgrade group, the loan day
// basis, penalty rates, valuation method and the secondary database.
#pragma once

#include "app/ConnectionPasswords.h"

#include <QString>

#include <functional>
#include <optional>

struct Session;

// Offers the backup window on today's file.
using BackupOffer = std::function<void(Session&, const QString& backupFile)>;

struct PanelLoadHooks {
    // Seeds the missing parts of the built-in chart of accounts (the chart library sets it).
    std::function<void(Session&)> SeedChart;
    // Offers the backup window when today's backup file is missing and the server is not the
    // hosted one (the main panel sets it to open the window in its frame; without it nothing is
    // offered).
    BackupOffer OfferBackup;
    // Shows "Secondary Database not loaded." (the window layer sets it; tests record it).
    std::function<void(const QString& message)> Report;
    // Asks for the secondary database's password when this workstation keeps none (the window
    // layer sets it; without it the database is not loaded).
    ConnectionPasswordQuestion AskPassword;
};

// The seam through which a library above this one takes part in the load (a plain function, so
// that tests run the load without a frame): the chart library registers the seeding.
void RegisterChartSeeding(std::function<void(Session&)> seed);
// The registered seams, for a load to run with.
PanelLoadHooks RegisteredPanelHooks();

// Steps up to the fiscal-year test; false when no fiscal year is current (the caller then shows
// the fiscal-year window and resumes with the second part once a year is current).
bool RunPanelLoadFirstPart(Session& session, const PanelLoadHooks& hooks);

// The steps after the fiscal-year test; gives the branch label's new text, if any.
std::optional<QString> RunPanelLoadSecondPart(Session& session, const PanelLoadHooks& hooks);

// The backup file of a database on a day: the data folder's "Data" folder, the database name,
// the date's digits (YYYYMMDD) and ".BAK". DailyBackupFileName: today's, for the session's
// database.
QString BackupFileName(const QString& database, const QString& bsDate);
QString DailyBackupFileName(const Session& session);

// Opens the stored secondary database, if any (see SecondaryDatabase.h).
void LoadSecondaryDatabase(Session& session, const PanelLoadHooks& hooks);

// Refresh (F5): a new MainConnection from the session's settings, no exit question any more,
// the settings that figures depend on read again (the year's dates, the option flags, the
// valuation method, the penalty rates), and every posting-lock row removed. It ends no other
// workstation's session: when another workstation holds the posting lock, it gives a notice that
// names it (where the engine can tell) and says when the server frees it. On the embedded store
// Refresh waits less than the writers' pass-over (kPassOverMs): when another workstation keeps the
// books locked past it, or is slow to take its turn, the notice says which and no row is removed; a
// save that begins after Refresh had the lock is no notice. A failure stops at that step and
// propagates.
std::optional<QString> RefreshConnection(Session& session);

// The Nepali weekday name for a day number (Sunday = 1); "" for any other number.
QString GetWeek(int day);
