// Which posted vouchers the journal window may save again.
#include "vouchers/JournalEditRules.h"

#include "vouchers/VoucherKinds.h"

bool JournalMaySave(const QString& vtype, const QStringList& statuses)
{
    // A type outside the journal types refuses before any status is looked at. A journal type with
    // an empty statuses list may be saved.
    if (!kJournalTypes.contains(vtype))
        return false;
    for (const QString& status : statuses)
        if (status == kInventoryStatus || status == kLoanStatus || status == kLoanReceiptStatus ||
            status == kOpeningStatus)
            return false;
    return true;
}

EditRights LoadedVoucherRights(bool superUser, bool readOnly)
{
    // Read-only turns off Save and the grid together, even for a super user, so the two rights are
    // always equal here.
    const bool may = superUser && !readOnly;
    return {may, may};
}

bool SaveEnabledOnEdit(bool superUser)
{
    return superUser;
}
