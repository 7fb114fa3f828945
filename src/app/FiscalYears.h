// Fiscal years (table YearSetting): the current year, look-ups and tests of years and dates,
// and the rules of adding, changing and deleting a year. Exactly one year is current.
#pragma once

#include "core/InputCheck.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

struct Session;

// The current year's number (0 when none); sets CurrentFyearFrom, CurrentFyearTo and
// CurrentFyearText only when a year is current. Callers store the result in CurrentFyear.
int GetCurrentFyear(Session& session);

int GetFyearSN(const QSqlDatabase& db, const QString& yearName);
// The year's name with "/" shown as "÷"; "" when there is none.
QString GetFyearText(const QSqlDatabase& db, int sn);
// The year's name as a message in the ordinary font writes it ("2081/82"); its number when the
// year has no row.
QString FyearInMessage(const QSqlDatabase& db, int sn);
// "2069÷70" is valid, "2069÷71", "2099÷00" and texts with "=" are not.
bool IsValidFyearText(const QString& text);
bool IsFyearUsed(const QSqlDatabase& db, const QString& table, int sn);
bool IsDateInFyear(const Session& session, const QString& date);
// The date tested against the year's dates as they stand in the books, not as the session
// loaded them: "" when it lies in them, else the refusal (kDateOutsideYearMessage, or
// kYearGoneMessage when the year is no longer there).
QString DateOutsideYearRefusal(const QSqlDatabase& db, int fyear, const QString& date);
inline const QString kDateOutsideYearMessage =
    QStringLiteral("The date %1 is not in the fiscal year %2, which runs from %3 to %4 as the "
                   "books now stand. Nothing was saved.");
inline const QString kYearGoneMessage =
    QStringLiteral("The fiscal year of this date is no longer in the books. Nothing was saved.");
// Reads the session's year's name and dates again (Refresh): another workstation may have
// changed them. A year no longer there leaves them as they were.
void ReloadFyearDates(Session& session);
bool HasPreviousYearData(const Session& session);

// The first and last day proposed for a valid year name: 2069÷70 gives 2069÷04÷01 and
// 2070÷03÷32.
QString FyearFromDate(const QString& yearName);
QString FyearToDate(const QString& yearName);

struct FiscalYearInput {
    QString Name;
    QString From;
    QString To;
    bool Current = false;
};

struct FiscalYearRow {
    int Sn = 0;
    QString Name; // "/" shown as "÷"
    bool Current = false;
};

// Every year, ordered by name, as the fiscal-year window lists them.
std::vector<FiscalYearRow> ListFiscalYears(const QSqlDatabase& db);
// One year's name and dates ("/" shown as "÷") and its current flag; nothing without a row.
std::optional<FiscalYearInput> LoadFiscalYear(const QSqlDatabase& db, int sn);

// A year added or given new dates that would not keep the year numbers in the order of the
// dates: it must begin after the last day of every year numbered below it (every year, when
// added) and end before the first day of every year numbered above it. %1 names the other
// year, %2 gives its day.
inline const QString kYearBeginsTooEarlyMessage =
    QStringLiteral("The year must begin after the last day of the fiscal year %1 (%2).");
inline const QString kYearEndsTooLateMessage =
    QStringLiteral("The year must end before the first day of the fiscal year %1 (%2).");

// New dates that would leave a row of the year outside them; %1 names the first such row
// ("voucher No. 5 dated 2081÷12÷20").
inline const QString kYearLeavesRowMessage =
    QStringLiteral("The new dates would leave %1 outside the year. The dates were not changed.");

// Each returns the message to show, or "" when the change was made (in one transaction).
// Adding takes a number above every year number that YearSetting or any other table holds (a
// deleted year's rows never pass to a new year), and only a year that begins after the last
// day of every existing year; the first year of an empty table is always current; a current
// year makes every other year not current. A name another year has is refused, and so are new
// dates that would take a year out of the order of the numbers or leave a row of the year (a
// voucher line, a purchase order, a bill record, a bill pad's registration or issue) outside
// them, naming the first such row; a change of dates waits for the posting lock, so that no
// voucher is saved into the year meanwhile (PostingBusyError when it waits too long). The
// stored dates saved again are not tested.
QString AddFiscalYear(const QSqlDatabase& db, const FiscalYearInput& year, int* newSn = nullptr);
QString UpdateFiscalYear(const QSqlDatabase& db, int sn, const FiscalYearInput& year);
// Refuses a year that has voucher lines.
QString DeleteFiscalYear(const QSqlDatabase& db, int sn);

// The year's name as its box shows it ("2081÷82"): an untouched box or "0000÷00" is refused.
InputCheck CheckFiscalYearName(const QString& name);
// The year's first and last day, both valid dates, before the window saves them: a last day
// before the first is refused with the message of an invalid ending date, in TxtTo. Dates
// compare as texts.
InputCheck CheckFiscalYearDates(const QString& from, const QString& to);
