// The texts of a journal grid line.
#include "vouchers/JournalRow.h"

#include "text/ZeroPadded.h"

QStringList RowCells(const JournalRow& row)
{
    const JournalLine& line = row.Line;
    QStringList settled;
    for (const ClaimRef& claim : line.SettledClaims)
        settled << QString::number(claim.VoucherNo);
    return {row.Sn,
            ZeroPadded(line.Code, 4),
            row.Account,
            line.Particular,
            QString::number(line.CareOf),
            line.BillNo,
            line.CBillNo,
            line.Debit.ToText("#,##0.00"),
            line.Credit.ToText("#,##0.00"),
            settled.isEmpty() ? QString::number(line.StoredClaimR) : settled.join(',')};
}
