// Reading a date text "YYYY÷MM÷DD" part by part, as the date boxes and the logic check it.
#pragma once

#include "text/BsDate.h"

#include <QString>

// What ValidateDateText finds, in the order it checks.
enum DateTextCode : short {
    DateBadCharacter = 1, // a character that is neither a digit nor "÷"
    DateBadYear = 2,      // year outside 1500 to 6000
    DateBadMonth = 3,     // month outside 1 to 12
    DateBadDay = 4,       // day outside 1 to 32
    DateValid = 5,
};

// Classifies a date text; the length and the places of the separators are not examined.
DateTextCode ValidateDateText(const QString& text);

// The message the date check shows for what ValidateDateText found; "" for a valid date.
QString DateTextMessage(DateTextCode code);

// A date that a record will store (a voucher's, a receipt's, a disbursement's, a year's bounds)
// must be a day of the calendar: a year of its table (1500 to 5000) and a day within its month's
// length. Day 32 of a month of 31 days, as a report's range writes a month's end, is not. The
// refusal in words naming the date (`what`: "The voucher date 2084/03/32 is no day of the
// calendar: month 03 of 2084 has 31 days."), or "" for a day of the calendar. The text passed
// ValidateDateText.
QString CalendarDayRefusal(const QString& date, const QString& what);
// What the refusal of a voucher's date calls it.
inline const QString kVoucherDateWhat = QStringLiteral("voucher date");
// The calendar's last day of a month, as a date text ("2084÷03÷31").
QString LastDayOfMonth(int year, int month);

// The value of a date part's leading digits; 0 when there are none.
int LeadingDateNumber(const QString& part);
