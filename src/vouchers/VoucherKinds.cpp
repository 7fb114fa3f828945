// The kinds of voucher kept in Master.
#include "vouchers/VoucherKinds.h"

QChar ClassLetterOf(const QString& vtype)
{
    return vtype.isEmpty() ? QChar('A') : vtype.back().toUpper();
}

QString VoucherRef(QChar classLetter, const QString& serial)
{
    return classLetter + serial;
}

bool IsJournalType(const QString& vtype)
{
    if (vtype == QLatin1String("Journal"))
        return true;
    return vtype.size() == 9 && vtype.startsWith(QLatin1String("Journal-")) && vtype[8] >= 'A' &&
           vtype[8] <= 'F';
}
