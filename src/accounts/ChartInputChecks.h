// The accounts editor's checks of a typed ledger, sub-ledger or account before it is saved:
// pure functions of the row that give the message to show and the box to focus.
#pragma once

#include "accounts/ChartEditing.h"
#include "core/InputCheck.h"

// A name is missing when it holds only spaces or the empty-field mark.
bool IsBlankName(const QString& text);

// A ledger needs a name and the type "PL" or "BS" (the row holds the type as typed, trimmed and
// in capitals).
InputCheck CheckLedgerInput(const LedgerRow& row);
// A sub-ledger needs a name and a type.
InputCheck CheckSubLedgerInput(const SubLedgerRow& row);

// An account is checked in three steps, in this order, as the editor asks them:
// its name, and with personal information the contact person, address, phone, remarks and type;
InputCheck CheckAccountInput(const AccountRow& row);
// then its group (the editor shows this refusal as an error);
InputCheck CheckAccountGroup(const AccountRow& row);
// then, in a stock or fixed-assets group, its unit.
InputCheck CheckAccountUnit(const AccountRow& row, bool stockOrFixedGroup);

// The bills per pad typed for a sub-ledger that behaves as a general bill pad: a number its
// column holds ("A number of bills per pad may not be above ...").
InputCheck CheckBillsPerPad(const QString& typed);
// The minimum balance typed for an account: an amount ("A minimum balance may not be above
// ...").
InputCheck CheckMinimumBalance(const QString& typed);
