// The interest details of a loan ("Interest Calculated"): how the interest due up to a date is
// made up, the rows of the interest-due computation (a stretch of days on one balance each) and
// their total.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;

// The list's four columns (width 1800 twips each; the first left-aligned).
inline const QStringList kInterestDetailsColumns = {"C)f df}Hbft ldlt", "Aofh nfUg] ;fjf+",
                                                    "uÚh|]sf] lbg", "Aofh /sd"};

struct InterestDetailsLines {
    // Each row's first day of interest (with "/", in the list's ordinary font), |balance|, days
    // and interest as "0.00".
    std::vector<QStringList> Lines;
    QString Total; // "Total Interest : " and the interest of the rows, computed once
};

// The interest-due rows of the loan up to the date at its rate (also one of 0 days); none when
// the loan has no start at all. Throws as the interest computation does.
std::optional<InterestDetailsLines> DispInt(const Session& session, int code, const QString& date);

inline const QString kNoAccountIdMessage = QStringLiteral("Please, select proper Account ID.");
