// A line of the journal window's grid and the texts of its cells.
#pragma once

#include "vouchers/JournalVoucher.h"
#include "vouchers/LoadedVoucher.h"

#include <QString>
#include <QStringList>

#include <vector>

// A line of the grid: the voucher line, its account as the grid shows it (the name and its side
// mark), its number as shown (a loaded line's stored number "007", else its row) and its key.
struct JournalRow {
    JournalLine Line = {};
    QString Account = {};
    QString Sn = {};
    int Key = 0;
};
inline Money DebitOf(const JournalRow& row)
{
    return row.Line.Debit;
}
inline Money CreditOf(const JournalRow& row)
{
    return row.Line.Credit;
}
inline void Renumber(JournalRow& row, int number)
{
    row.Sn = QString::number(number);
}

// The lines of a voucher loaded, keyed by their place.
std::vector<JournalRow> RowsOf(const LoadedVoucher& loaded);
// The voucher lines that the rows hold, as the posting takes them.
std::vector<JournalLine> LinesOf(const std::vector<JournalRow>& rows);

// The grid's cells of a line, in the order of the window's columns. ClaimR shows the claims the
// line settles, else the receipt that settled it.
QStringList RowCells(const JournalRow& row);
