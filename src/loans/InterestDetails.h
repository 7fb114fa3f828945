// The interest details of a loan ("Interest Calculated"): how the interest due up to a date is
// made up, as the one row of the interest-due computation.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct Session;

// The list's four columns (width 1800 twips each; the first left-aligned).
inline const QStringList kInterestDetailsColumns = {"C)f df}Hbft ldlt", "Aofh nfUg] ;fjf+",
                                                    "uÚh|]sf] lbg", "Aofh /sd"};

struct InterestDetailsLine {
    // The first day of interest (with "/", in the list's ordinary font), |balance|, days and
    // interest as "0.00".
    QStringList Cells;
    QString Total; // "Total Interest : " and the interest
};

// The last interest-due row of the loan up to the date at its rate (also one of 0 days); none
// when the loan has no start at all. Throws as the interest computation does.
std::optional<InterestDetailsLine> DispInt(const Session& session, int code, const QString& date);

inline const QString kNoAccountIdMessage = QStringLiteral("Please, select proper Account ID.");
