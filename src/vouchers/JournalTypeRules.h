// What the chosen voucher type does to the entry row of the journal voucher window: the
// default line narration and the state of the two bill boxes.
#pragma once

#include <QString>

struct JournalTypeRule {
    enum class BillBoxes {
        Enabled,      // bill ranges may be entered (receipts)
        DisabledZero, // disabled, both holding "0"
        Unchanged,    // left as they were
    };
    QString Narration;
    BillBoxes Bills = BillBoxes::Unchanged;
};

// The rule of a type text; any text that is not one of the five journal types takes the
// payment narration and leaves the bill boxes as they are.
JournalTypeRule RuleOfJournalType(const QString& vtype);
