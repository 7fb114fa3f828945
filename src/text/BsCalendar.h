// The Bikram Sambat calendar: the month-length table for the years 1500 to 5000, conversion of
// AD dates, date arithmetic on BsDate texts and the Nepali month names.
//
// Every operation that reads the table throws BsCalendarError for a date outside it (a year
// outside 1500 to 5000, NoDate, a month outside 1 to 12, a result past 5000÷12÷31), for an
// unreadable date and for a negative count: it never returns a wrong date.
#pragma once

#include "text/BsCalendarError.h"
#include "text/BsDate.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

// The days of months 1 to 12 of one year.
using BsYearLengths = std::array<std::uint8_t, 12>;

// Builds the month-length table once per process; later calls do nothing. The operations
// below call it themselves.
void InitBsCalendar();

// The month lengths of a year of the table.
const BsYearLengths& BsMonthLengths(int year);
// The days of one month of the table.
int BsMonthLength(int year, int month);
// The days of one year of the table (365 or 366).
int BsYearLength(int year);

// The BS date of an AD date (proleptic Gregorian), from AD 1443-04-05 (BS 1500÷01÷01) on.
QString ConvertAdToBs(const QDate& ad);
// The same for an AD date as text: "yyyy/mm/dd", "yyyy-mm-dd" or the system's short or long
// date format.
QString ConvertAdToBs(const QString& adText);
// Today's BS date from the computer's clock.
QString TodayBs();

// The date n days later; a day beyond its month's length runs on into the next month.
QString AddBsDays(const QString& date, int days);
// The date n months later with the same day number (never clamped to the new month's length).
// Reads no table: any four-digit year is accepted.
QString AddBsMonths(const QString& date, int months);
// The days from the earlier of the two dates to the later; day 32 counts as one day after
// day 31. When the first is later in text order the two variables are exchanged, so the
// caller's variables come back earlier first. Two dates of the same year and month are
// counted without the table.
int CountBsDays(QString& first, QString& second);
// The whole months from the earlier to the later date, one less when the later day number is
// smaller. Reads no table; parts without digits count as 0.
double CountBsMonths(QString first, QString second);

// The month's name in the legacy font encoding for a text whose leading digits (after blanks)
// give 1 to 12, as "04", " 5" or the "1=" of a half-typed date; the empty text otherwise.
QString GetMonthName(const QString& month);
