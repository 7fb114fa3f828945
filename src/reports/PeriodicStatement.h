// The periodic statement ("Periodic"): the statement of the session's periodic account for a
// period, as the records of its print "AcLedger": one opening line for what the account brings
// into the period, then the lines of the period with the balance after each, signed.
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

// The statement of the account from the beginning date to the ending date, in the current
// year: what the account brings into the period under the one year rule (YearRangeRowsOf: an
// account of type "PL" starts the year at nothing, any other brings forward the opening voucher
// and the earlier years), then the year's lines of the period.
struct PeriodicRequest {
    int Fyear = 0;          // CurrentFyear
    QString FyearFrom = {}; // CurrentFyearFrom
    int Code = 0;
    StatementDates Dates;
};
PeriodicStatement BuildPeriodicStatement(const QSqlDatabase& db, const PeriodicRequest& request);

// The labels of "AcLedger": office name, address and telephone, the account line and period.
std::vector<std::pair<QString, QString>> PeriodicStatementLabels(const PeriodicStatement& statement,
                                                                 const QString& officeName,
                                                                 const QString& officeAddress,
                                                                 const QString& officePhone,
                                                                 const StatementDates& dates);
