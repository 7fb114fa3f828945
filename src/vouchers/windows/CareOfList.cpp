// The care-of pick list of the voucher windows.
#include "vouchers/windows/CareOfList.h"

#include "vouchers/JournalLookups.h"
#include "widgets/PopupLookupList.h"

void ShowCareOfList(PopupLookupList& list, const QSqlDatabase& db, const QString& typed)
{
    // "===" with code "0" is the first entry and stands for no care-of account. names and codes
    // are kept in step, index for index.
    QStringList names{QStringLiteral("===")};
    QStringList codes{QStringLiteral("0")};
    for (const CodedName& n : CareOfNames(db, typed)) {
        names << n.Name;
        codes << QString::number(n.Code);
    }
    list.SetNames(names, codes);
    list.ShowLookupList(typed);
}
