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

// The value of a date part's leading digits; 0 when there are none.
int LeadingDateNumber(const QString& part);
