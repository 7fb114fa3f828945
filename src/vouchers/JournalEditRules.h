// Which posted vouchers the journal window may save again, and what a user may do with a
// loaded voucher: the rules that Save and the line grid follow in Edit mode.
#pragma once

#include <QString>
#include <QStringList>

// A voucher whose rows were written by the inventory, opening-balance or loan windows, or whose
// type is not one of the journal window's types, is never saved through the journal window:
// saving it there would lose its quantities, rates, status, class and paid-up-to date.
// statuses are the distinct Status values of its rows (Null read as "").
bool JournalMaySave(const QString& vtype, const QStringList& statuses);

// Save and the line grid of a voucher loaded in Edit mode: only a super user saves or changes
// lines, and nobody changes a voucher that the journal window may not save.
struct EditRights {
    bool SaveEnabled = false;
    bool GridEnabled = false;
    friend bool operator==(const EditRights&, const EditRights&) = default;
};
EditRights LoadedVoucherRights(bool superUser, bool readOnly);
// Save when Edit is chosen, before a voucher is loaded.
bool SaveEnabledOnEdit(bool superUser);
