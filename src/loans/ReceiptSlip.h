// The receipt slip of a loan receipt: its nineteen fields, filled from what the receipt window
// shows, on the slip's printed layout, shown in the "Print Preview" window ("CrystalReports").
#pragma once

#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"
#include "money/Money.h"

#include <QString>
#include <QStringList>

struct Session;

// The preview's name: a new slip replaces the one open.
inline const QString kReceiptSlipPreview = QStringLiteral("CrystalReports");

// What the receipt window shows when the slip is printed.
struct ReceiptSlipInput {
    int Code = 0;         // the loan account
    QString Date;         // the receipt date
    QString InterestUpTo; // the interest-up-to date
    QString LoanDate;     // the loan's start
    Money Principal;
    Money Interest;
    Money Penalty;
    Money LoanDue;           // the outstanding shown
    bool EditRecord = false; // "Edit Record" ticked: a saved receipt loaded
    int VoucherNo = 0;       // the receipt's number: the one loaded, or the one saved last
    int Fyear = 0;           // the receipt's fiscal year
};

// Fields 1 to 19: the office, its PAN, the date, the amounts, the interest-up-to date in
// brackets (a single space for a loaded receipt), the user, the loan's start, the loan's balance
// before the receipt (for a loaded receipt the account's balance up to its date without it)
// and after it, the receipt's number and the account's name. Throws DbError.
QStringList ReceiptSlipFields(const Session& session, const ReceiptSlipInput& input);

// The slip's layout: the fields "Field1" to "Field19" in its page header with their captions,
// boxes and rules; half an A4 page, portrait.
ReportLayout CrystalLoanLayout();

struct ReceiptSlip {
    ReportLayout Layout;
    ReportRecordSet Records; // one row, so that the slip prints one page
};
ReceiptSlip BuildReceiptSlip(const Session& session, const ReceiptSlipInput& input);
