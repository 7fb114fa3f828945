// A posted journal voucher as loading gives it back to the window: the voucher and its lines
// as the posting code takes them again, and what the window shows beside them.
#pragma once

#include "vouchers/AccountPicker.h"
#include "vouchers/JournalVoucher.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

// What the grid shows of a loaded line beyond its JournalLine.
struct LoadedLineView {
    int RecNo = 0;       // the grid's serial ("000")
    QString AccountName; // Acc.Name, without the side mark
    // Debit when the line has a debit amount, else Credit (a line with both amounts 0 too).
    LineSide Side = LineSide::Credit;
    // The "PARTICULARS" column: the name with its side mark.
    QString Particulars() const { return SideEntryText(AccountName, Side); }
};

struct LoadedVoucher {
    // Mode Edit, VoucherNo, LoadedVno (also TypedVno), the voucher fields and one line per row
    // in Index_Rec order, each with its stored ClaimR.
    JournalVoucher Voucher;
    std::vector<LoadedLineView> Views; // in step with Voucher.Lines
    QChar VC;                          // the stored class letter (LblVC)
    QString BillNo;                    // the first line's bill text (the bill box)
    QString BranchName;                // "" when the branch is gone
    QString CounterName;               // as GetFieldValue gives it: " " for a Null name
    QString AccountOfName;             // "" when none
    int PosterUid = 0;                 // who posted it (the voucher print's "Posted by")
    QStringList Statuses;              // the distinct statuses of its rows
    // The journal window may not save it (JournalMaySave): Save and the grid stay disabled.
    bool ReadOnly = false;
};
