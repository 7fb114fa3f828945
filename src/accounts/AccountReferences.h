// Rows that name an account besides its own voucher lines: the lines' reference account
// ("Account Of") and care-of, bill records and bill mappings, purchase orders (their item and
// their supplier), store transfers, a loan's set-up and schedule, and the edits' audit rows. A
// merge moves them with the lines, so that the books read as if the lines had been entered
// under the target; a delete is refused while one names the account. Database errors throw
// DbError.
#pragma once

#include "core/InputCheck.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// The words that refuse deleting the account while a row other than its own voucher lines names
// it, naming the first such row: a voucher holding an amount that names it as its Account Of or
// care-of, a bill record, a purchase order (item or supplier), a store transfer, a bill mapping;
// "" when none does. Its own loan set-up and schedule go with it, and the edits' audit rows
// stay.
QString AccountNamedElsewhere(const QSqlDatabase& db, int code);

// The same for a sub-ledger with no account left: a bill type that counts its bills under it, or
// a bill mapping of it; "" when none does. Its own bill-pad row stays, as it always has.
QString SubLedgerNamedElsewhere(const QSqlDatabase& db, int subCode);

// The refusal of a merge whose source holds what could not follow its lines to the target, in
// words naming both, before anything is written: bills (bill records of the lines merged, or,
// merging every line, a bill mapping) for a target that is no income account or that is mapped
// to another bill type; merging every line, a loan's terms (its set-up) while the loan is still
// owed and the target holds terms of its own. vouchers: the listed vouchers of the year, or
// null for every line.
InputCheck CheckMergeReferences(const QSqlDatabase& db, int source, int target,
                                const std::vector<int>* vouchers, int currentFyear);

// Moves to the target what names the source: in the lines merged (every line, or those of the
// listed vouchers of the year), their reference account and care-of, and their bill records;
// the bill mappings then name the target beside (every line merged: instead of) the source, and
// the target takes the source's bill rate when it has none. Merging every line also moves the
// purchase orders' item and supplier, the store transfers, the audit rows, and the loan set-up
// and schedule when the target has none. Within the caller's transaction.
void MoveAccountReferences(const QSqlDatabase& db, int source, int target,
                           const std::vector<int>* vouchers, int currentFyear);
