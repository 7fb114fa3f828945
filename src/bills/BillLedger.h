// The bill ledger of one bill type over a date range, in three views: the ranges that receipt
// vouchers recorded, the gaps between them with the pads issued into them, and the issues to a
// counter. The builder fills a Report for the shared report window.
#pragma once

#include "bills/BillRecords.h"
#include "core/InputCheck.h"
#include "layout/ReportTable.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

enum class BillLedgerView { Received, NotReceived, Issued };

// The item of the counter list that stands for every counter (number 0).
inline const QString kAllCountersName = QStringLiteral("-;a}_");

struct BillLedgerRequest {
    BillLedgerView View = BillLedgerView::Received;
    int BillId = 0;
    std::vector<int> Accounts = {}; // the ticked income accounts
    int Counter = 0;                // 0: every counter
    QString CounterText = {};       // the counter list's text, shown on the rows
    QString From = {};
    QString To = {};
    int Fyear = 0;
    bool GroupByType = false; // the Issued view's grouping (else by counter)
};

inline const QString kSelectBillTypeMessage = QStringLiteral("Select BillType from the list.");
inline const QString kDateOrderMessage =
    QStringLiteral("Ending Date must be greater than Beginning date.");
// Search's checks: a ticked account, then the dates in order (equal dates pass).
InputCheck CheckBillLedgerSearch(const BillLedgerRequest& request);

// The bill types that have a mapping row, by id, and the mapped accounts of one (their codes and
// names; none for a type without a mapping). A mapping that cannot be read throws
// MapInUnreadable.
std::vector<BillPick> LoadMappedBillTypes(const QSqlDatabase& db);
std::vector<BillPick> LoadMappedAccounts(const QSqlDatabase& db, int billId);

// The columns of each view.
std::vector<ReportColumn> BillLedgerColumns(BillLedgerView view);

// "P0012" for receipt serial 0012 of class A, "aL0003" for class B: the voucher as the bill
// windows show it.
QString VoucherMark(const QString& classLetter, const QString& serial);

// The columns of the request's view, then its rows. The received view gives one row per
// voucher and range, with the voucher's credits counted once; the received and not-received
// views leave out the ranges of a voucher that holds no amount (a cancelled one). The
// not-received view of a type of no bills per pad builds nothing; the issued view throws
// PadCountError at the first row of such a type (the rows before stay).
void BuildBillLedger(const QSqlDatabase& db, const BillLedgerRequest& request, Report& report,
                     const ReportProgress& progress = {});

namespace bills {
// The count text of a gap of received bills (gapFirst..gapLast) that spans a pad or more: the
// counter's pads issued in the year wholly inside first..last (the gap widened to whole pads),
// as "51M100, 151M200", then " af^ " and the number of the gap's bills inside them with " yfg";
// empty when no pad lies there.
QString GetBillCount(const QSqlDatabase& db, const BillLedgerRequest& query, int first, int last,
                     int gapFirst, int gapLast);
} // namespace bills
