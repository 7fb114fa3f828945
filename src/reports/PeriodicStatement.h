// The periodic statement ("Periodic"): the statement of the session's periodic account for a
// period, as the records of its print "AcLedger": one opening line for every row before the
// beginning date, then the lines of the period with the balance after each, signed.
#pragma once

#include "layout/ReportRecordSet.h"
#include "money/Money.h"
#include "reports/StatementFamily.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

inline const QString kNoRecordFound = QStringLiteral("No Record found.");
inline const QStringList kPeriodicFields = {"Date",   "Remarks", "Vno",   "Debit",
                                            "Credit", "Balance", "Status"};

struct PeriodicStatement {
    ReportRecordSet Records{kPeriodicFields};
    // The account line of the print: ">L " + name + ", " + address for an account with personal
    // details, otherwise name + "sf] ljj/)F".
    QString AccountLine;
    Money TotalDr;
    Money TotalCr;
};

// The statement of the account (of every fiscal year) from the beginning date to the ending
// date.
PeriodicStatement BuildPeriodicStatement(const QSqlDatabase& db, int code,
                                         const StatementDates& dates);

// The labels of "AcLedger": office name, address and telephone, the account line and period.
std::vector<std::pair<QString, QString>> PeriodicStatementLabels(const PeriodicStatement& statement,
                                                                 const QString& officeName,
                                                                 const QString& officeAddress,
                                                                 const QString& officePhone,
                                                                 const StatementDates& dates);
