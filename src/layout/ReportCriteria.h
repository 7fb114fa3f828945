// What the criteria of a report hold as data, for the report windows' pickers (widgets/
// ReportPicker.h) and the builders below them: a picked account and a pair of dates.
#pragma once

#include <QString>

// A name of a pick list and the account behind it.
struct AccountChoice {
    QString Name;
    int Code = 0;
    friend bool operator==(const AccountChoice&, const AccountChoice&) = default;
};

// The dates of a statement as the boxes hold them.
struct StatementDates {
    QString From;
    QString To;
};

// The first and last date of an account's rows.
struct AccountDateSpan {
    QString First;
    QString Last;
};
