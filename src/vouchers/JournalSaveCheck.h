// The checks a journal voucher passes before it is posted, in the order the journal window
// runs them; the first that fails gives its message, icon and the box to focus.
#pragma once

#include "core/InputCheck.h"
#include "money/Money.h"
#include "vouchers/JournalVoucher.h"

#include <QString>

struct Session;

// The boxes the checks send the focus to (the journal window's object names).
inline const QString kJournalAccountBox = QStringLiteral("txtParticulars");
inline const QString kJournalDateBox = QStringLiteral("TxtDate");
inline const QString kJournalTypeBox = QStringLiteral("txtvtype1");
inline const QString kJournalNarrationBox = QStringLiteral("txtremarks1");
inline const QString kJournalAccountOfBox = QStringLiteral("TxtAccountOf");
inline const QString kJournalSerialBox = QStringLiteral("TxtVno");

// The refusal of a voucher without its reference ("Account Of"), with the ledgers under which
// such an account is made: a fresh chart has none yet.
QString AccountOfMissingMessage();
// The refusal of a deposit voucher without its counter user, with where counter users are
// made: a fresh office has none.
QString CounterMissingMessage();

// What the window holds at Save.
struct JournalSaveInput {
    int LineCount = 0;
    QString Date;      // the date box's text, blanks shown as "="
    QString FyearFrom; // CurrentFyearFrom
    QString FyearTo;   // CurrentFyearTo
    Money TotalDebit;
    Money TotalCredit;
    QString Vtype;
    QString Remarks; // the voucher narration
    QString InWords; // the amount in words
    int AccountOf = 0;
    int CounterId = 0;  // the SN of the counter named in the counter box, 0 when none
    QString RetypedVno; // Edit: the serial typed in place of the one loaded (RetypedSerial)
};

// The input of the voucher to be posted, its totals summed from its lines, in the session's
// fiscal year; inWords is the words box as the window shows it.
JournalSaveInput SaveInputOf(const JournalVoucher& voucher, const Session& session,
                             const QString& inWords);

// Lines, date, date inside the year, balance, type, narration, words, "Account Of" party and,
// for a deposit voucher, the counter, then a retyped serial, which must fit (TypedSerialFits).
// A blank paid-to box passes (it is saved as "===").
// A blank date box is refused with "Enter valid date." and the focus; any other bad date with
// the date check's own message, the focus left where it is.
InputCheck CheckJournalSave(const JournalSaveInput& input);
