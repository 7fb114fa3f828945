// The kinds of voucher kept in Master.
#include "vouchers/VoucherKinds.h"

// A type's last character decides its class: "Journal-b" gives 'B', and "Sales" gives 'S'.
QChar ClassLetterOf(const QString& vtype)
{
    return vtype.isEmpty() ? QChar('A') : vtype.back().toUpper();
}

QString VoucherRef(QChar classLetter, const QString& serial)
{
    return classLetter + serial;
}

QString VoucherHoldsAmount(const QString& voucherNo, const QString& fyear)
{
    // Both arguments are pasted into the SQL as text, so they must be expressions of the outer
    // statement; the alias h keeps the inner Master apart from an outer one.
    return "EXISTS (SELECT 1 FROM Master h WHERE h.Voucher_No = " + voucherNo +
           " AND h.Fyear = " + fyear + " AND (h.Debit <> 0 OR h.Credit <> 0))";
}

bool IsJournalType(const QString& vtype)
{
    if (vtype == QLatin1String("Journal"))
        return true;
    // Nine characters with a letter A to F: "Journal-C" passes, while "Journal-G" and "Journal-AB"
    // fail.
    return vtype.size() == 9 && vtype.startsWith(QLatin1String("Journal-")) && vtype[8] >= 'A' &&
           vtype[8] <= 'F';
}
