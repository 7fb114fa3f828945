// The texts of a journal grid line.
#include "vouchers/JournalRow.h"

#include "text/ZeroPadded.h"

// Views is indexed alongside Lines, one view per line. The key is the line's place, and the shown
// number is the stored RecNo padded to three digits: 7 gives "007".
std::vector<JournalRow> RowsOf(const LoadedVoucher& loaded)
{
    const std::vector<JournalLine>& lines = loaded.Voucher.Lines;
    std::vector<JournalRow> rows;
    for (std::size_t i = 0; i < lines.size(); ++i)
        rows.push_back({lines[i], loaded.Views[i].Particulars(),
                        ZeroPadded(loaded.Views[i].RecNo, 3), int(i)});
    return rows;
}

// Only the voucher lines are kept; the shown account, number and key are dropped.
std::vector<JournalLine> LinesOf(const std::vector<JournalRow>& rows)
{
    std::vector<JournalLine> lines;
    for (const JournalRow& row : rows)
        lines.push_back(row.Line);
    return lines;
}

QStringList RowCells(const JournalRow& row)
{
    const JournalLine& line = row.Line;
    QStringList settled;
    for (const ClaimRef& claim : line.SettledClaims)
        settled << QString::number(claim.VoucherNo);
    // The code is padded to four digits (12 gives "0012") and amounts use a grouped two-decimal
    // pattern. The last cell joins the claim numbers this save settles with commas, such as
    // "41,57", and falls back to the stored ClaimR only when there are none.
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
