// Writes the rows a test needs into its office in a few readable calls: fiscal years, users,
// branches, chart rows, voucher lines, whole vouchers and the opening-balance voucher. Every
// value is bound; only columns that every book has are written (none that an upgrade step
// adds, unless a test names one), so that older books take the rows too.
#pragma once

#include "support/OfficeFixture.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

// The first day of the fiscal year 2081/82: the date of a line that names none.
inline const QString kBookDate = QString::fromUtf8("2081\u00F704\u00F701");

// One row of Master. The fields follow the table's column order, so that a test can name the
// few it cares about ({.VoucherNo = 2, .Code = 11, .Debit = 5}); the others keep the values a
// journal voucher line of year 1, user 1 and branch 1 has. Columns not listed stay Null.
struct VoucherLine {
    int IndexRec = 0; // Index_Rec; 0 takes the one above the table's highest
    int RecNo = 1;    // Rec_No: the line's place in its voucher
    int VoucherNo = 1;
    QString Vno = {};           // the class serial; empty writes VoucherNo in four digits
    QString Class = "A";        // VC
    QString Type = "Journal-A"; // Vtype
    QString Status = "JV";
    QString Date = kBookDate;
    int Code = 0; // the account (Acc.Accode)
    double Debit = 0;
    double Credit = 0;
    double QtyIn = 0;  // PQty
    double QtyOut = 0; // SQty
    double Rate = 0;
    QString Unit = "===";
    QString Particular = "==="; // the line's narration
    QString Remarks = "===";    // the voucher's narration
    int Counter = 0;            // CID
    int Branch = 1;             // Bid
    int Uid = 1;
    int Fyear = 1;
    QString AcType = "BS";
    // Master.PaidUpto, a column an upgrade step adds: written only when given (a loan
    // receipt's interest paid-up-to date, or NoDate); otherwise Null.
    std::optional<QString> PaidUpto = std::nullopt;
};

// One line of a whole voucher.
struct Posting {
    int Code = 0;
    double Debit = 0;
    double Credit = 0;
};

class BookBuilder {
public:
    explicit BookBuilder(OfficeFixture& office);

    // The fiscal year that begins in firstYear ("2081÷82", from 2081÷04÷01 to 2082÷03÷32),
    // numbered one above the highest. A current year makes every other year not current, as
    // the fiscal-year window does. Gives its Sn.
    int FiscalYear(int firstYear = 2081, bool current = true);

    // A user whose password is stored as the program stores it (a salted hash).
    void User(int uid, const QString& name, const QString& password, bool super = false);

    // A branch (a head office) with the next id; an applied branch is also the one this
    // database posts under. Gives its id.
    int Branch(const QString& name, bool applied = false);

    // The four levels of the chart, each under the parent code given.
    void Group(int did, const QString& name, const QString& type = "BS");
    // The four top groups: 1 assets and 2 capital and liabilities ("BS"), 3 income and
    // 4 expenditure ("PL").
    void TopGroups();
    void Ledger(int lcode, int did, const QString& name, const QString& type = "BS");
    void SubLedger(int subCode, int lcode, const QString& name, const QString& type = "BS",
                   bool stock = false);
    void Account(int accode, int subCode, const QString& name, const QString& type = "BS");

    // Writes one line as given. Gives its Index_Rec.
    int Line(const VoucherLine& line);

    // A line of an inventory voucher (class "C", status "SP") moving an item's stock: `in`
    // units in and `out` out at the rate. Index_Rec as Line takes it; gives it.
    int StockLine(int code, const QString& type, const QString& date, int fyear, double in,
                  double rate, double out = 0, int indexRec = 0);

    // A two-line inventory voucher: the item's line as given, then the counter account's (Rec_No
    // 2) with the debit and credit swapped and no quantities or rate.
    void StockVoucher(VoucherLine itemLine, int counterAccount);

    // A whole voucher: one line per posting, in Rec_No 1, 2, ... and the next Index_Rec, each
    // with the voucher's fields from `voucher` (its Index_Rec, Rec_No, Code, Debit and Credit
    // are not used). Throws std::invalid_argument, writing nothing, when the debits and
    // credits differ in paisa. Gives the lines' Index_Rec.
    std::vector<int> Voucher(const VoucherLine& voucher, const std::vector<Posting>& postings);

    // The opening-balance voucher as the opening-balance window writes it: Voucher_No 0,
    // Fyear 0, Vno "00000", type "Opening Balance", status "OP". Balanced, as Voucher.
    std::vector<int> OpeningVoucher(const std::vector<Posting>& postings,
                                    const QString& date = kBookDate);

private:
    QSqlDatabase db_;
};
