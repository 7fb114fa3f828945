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
