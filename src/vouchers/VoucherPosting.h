// The posting skeleton. Every voucher posting (the journal's, the inventory's, and the loan
// issue's and receipt's after them) writes its voucher through PostVoucher: the posting lock,
// the accounts its lines name, the check and removal of the voucher an edit replaces (still as
// it was loaded), its rows written and numbered in one statement, the commit and the working
// date. A posting supplies only what is its own: the values of its head and lines, its type
// rules and its checks.
#pragma once

#include "money/Money.h"
#include "text/BsDate.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherLines.h"
#include "vouchers/VoucherRows.h"

#include <QChar>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

struct Session;

inline const QString kUnknownAccountMessage =
    QStringLiteral("The account of line %1 (code %2) is not in the chart. Nothing was saved.");

// An account that a voucher line names, as the postings need it.
struct LineAccount {
    QString AcType;
    // A bill rate above 0 under the income group (IsBillableIncomeAccount).
    bool Billable = false;
    // A stock item, or an account under the fixed-assets ledger (IsStockOrFixedAsset).
    bool StockOrFixedAsset = false;
    // Its units and their conversion pair (Null as a null QVariant).
    QVariant BigUnit;
    QVariant SmallUnit;
    QVariant BigUnitNo;
    QVariant SmallUnitNo;
};
using LineAccounts = std::map<int, LineAccount>;

// The accounts that the lines name (each line's code, in line order), in one query. Throws
// PostingRefused (kUnknownAccountMessage) for the first line whose account is not in the chart.
LineAccounts ReadLineAccounts(const QSqlDatabase& db, const std::vector<int>& codes);

// A line's row as every posting writes it: its number and narration, its amounts, its account
// and that account's type; the posting adds the columns of its own.
template <typename Line>
MasterRow LineRow(const Line& line, int recNo, const QString& particular,
                  const LineAccounts& accounts)
{
    MasterRow row;
    row.RecNo = recNo;
    row.Particular = particular;
    row.Debit = DebitOf(line);
    row.Credit = CreditOf(line);
    row.Code = line.Code;
    row.AcType = accounts.at(line.Code).AcType;
    return row;
}

// One stored row of a voucher that an edit replaces.
struct StoredRow {
    QString Status;
    QString Vtype;
    QChar ClassLetter; // VC without blanks, upper case; none when blank
    int Branch = 0;
    QString Vno;
    int RecNo = 0;
    bool InChart = false; // its account is in the chart
};

// What the year holds of a voucher: its rows in the order they were written.
struct StoredVoucher {
    std::vector<StoredRow> Rows;
    // The first row in line order (Rec_No, then as written) that own accepts; null when none.
    const StoredRow* FirstInLineOrder(const std::function<bool(const StoredRow&)>& own) const;
};
// The voucher's rows of that year; none when it has none.
std::optional<StoredVoucher> ReadStoredVoucher(const QSqlDatabase& db, int fyear, int voucherNo);

// The serial an edited voucher keeps: its stored one, or the next of its class (in the form)
// when it moved to another class or, while serials are counted per branch, another branch.
QString KeptSerial(const QSqlDatabase& db, int fyear, const StoredRow& stored, QChar classLetter,
                   std::optional<int> serialBranch, SerialForm form = SerialForm::FourDigits);

// The totals of a voucher's lines in paisa; throws PostingRefused (refusal) when the debits and
// the credits differ.
LineTotals BalancedTotals(const LineTotals& totals, const QString& refusal);
template <typename Line>
LineTotals BalancedTotals(const std::vector<Line>& lines, const QString& refusal)
{
    return BalancedTotals(TotalsOf(lines), refusal);
}

// The checks a posting makes again inside the lock, on the books as they stand rather than as
// the window or the login loaded them (another workstation may have changed them since); each
// throws PostingRefused, and nothing is written:
// - the date lies in its year's dates (DateOutsideYearRefusal);
void RefuseVoucherDateOutsideYear(const QSqlDatabase& db, int fyear, const QString& date);
// - the user the session logged in as is still in the books (DeletedUserRefusal);
void RefuseDeletedUser(const QSqlDatabase& db, const Session& session);
// - the branch it is posted under is still listed (IsPostableBranch).
void RefuseDeletedBranch(const QSqlDatabase& db, int branch);
inline const QString kDeletedBranchMessage =
    QStringLiteral("The branch No. %1, which this voucher is saved under, is no longer in the "
                   "list of branches (another workstation deleted it). Apply a branch (\"Apply "
                   "Branch\") and save again. Nothing was saved.");

// What every row of a voucher carries.
struct VoucherHead {
    QString Date; // Bikram Sambat date text; also the working date after the posting
    QString Vtype;
    QString Status;
    QChar ClassLetter; // VC
    QString Remarks;
    QString PaidTo;
    QString ChequeNo; // as typed: its first 20 characters are written, "===" when blank
    int Branch = 0;   // Bid; serials are counted for it unless OptionMergeAllBranches
    int CounterId = 0;
    int AccountOf = 0; // aCode
    int UserId = 0;
    int Fyear = 0;
    QString PaidUpto = NoDate;
    int PONo = 0;
    QString PurBillNo = QStringLiteral("0");
    QString BillDate = NoDate;
    int DartaNo = 0;
};

// The head of a voucher of that type and status, dated, for the session's user, year and
// branch; the posting fills in the rest.
VoucherHead NewHead(const Session& session, const QString& vtype, const QString& status,
                    QChar classLetter, const QString& date);

// One posting as PostVoucher runs it. The steps run inside the posting lock, in this order.
struct VoucherPosting {
    VoucherHead Head;
    SerialForm Serial = SerialForm::FourDigits;
    std::vector<int> Codes; // each line's account, in line order (ReadLineAccounts)
    // What the posting checks of the books as they stand, under the lock before anything is
    // written (what its window proposed from may have changed since: a loan's figures, a sale's
    // bill numbers, a purchase's order): throws PostingRefused.
    std::function<void(const QSqlDatabase&)> Checks;
    // An edit: the voucher it replaces and the fingerprint of its rows as loaded; 0 for a new
    // voucher.
    int EditedVoucherNo = 0;
    RowsFingerprint LoadedRows;
    // Edit: the stored row whose serial the edit keeps, refusing (PostingRefused) a voucher it
    // may not replace; null to post the voucher as a new one.
    std::function<const StoredRow*(const std::optional<StoredVoucher>&)> Replaces;
    // Edit: the voucher stays in the branch it was stored in (that row's Bid, read under the
    // lock) whatever branch the head names, and its serials are counted there; a voucher
    // posted as new takes the head's branch.
    bool KeepsStoredBranch = false;
    // Edit, once the rows are found still as loaded: the serial written (KeptSerial unless
    // given).
    std::function<QString(const QSqlDatabase&, const StoredRow&)> EditedSerial;
    // Edit: what goes with the old rows, before they are deleted (the journal's audit row).
    std::function<void(const QSqlDatabase&, const VoucherNumbers&)> Replacing;
    // The lines' own values, given their accounts.
    std::function<std::vector<MasterRow>(const LineAccounts&)> Lines;
    // What the voucher writes besides its rows, once they are in (bills, claims, rates).
    std::function<void(const QSqlDatabase&, const VoucherNumbers&)> Written;
};

// What a posting wrote.
struct SavedVoucher {
    int VoucherNo = 0;
    QString Vno;           // the class serial written
    QChar ClassLetter;     // VC
    bool Replaced = false; // an edit replaced the voucher it loaded
    RowsFingerprint Rows;  // when replaced: the fingerprint of the rows written
    // The stock-journal issues the save priced again (accounts/StockMoves.h).
    int PricedAgain = 0;
    // "number: description" when the voucher was saved but the working date could not be
    // stored; empty otherwise.
    QString WorkingDateFailure;
};

// Posts the voucher under the session's posting lock, in one transaction: the date, the user
// and the branch are checked again (RefuseVoucherDateOutsideYear, RefuseDeletedUser,
// RefuseDeletedBranch; an edit may keep the branch it was stored in); a new voucher is
// numbered inside the lock (Voucher_No and the next class serial, counted for the head's branch
// unless OptionMergeAllBranches); an edit whose voucher is replaced refuses rows changed since
// they were loaded (kChangedElsewhereMessage), then deletes them and writes the lines under the
// same number (and, with KeepsStoredBranch, in the stored branch). All or nothing: throws
// PostingRefused, PostingBusyError (the lock was held past Session::PostingLockWaitMs) or DbError,
// and then nothing was written.
SavedVoucher PostVoucher(Session& session, const VoucherPosting& posting);
