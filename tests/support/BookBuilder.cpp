// Writes the rows a test needs into its office.
#include "support/BookBuilder.h"

#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "app/FiscalYears.h"
#include "app/PasswordHash.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "money/Money.h"

#include <stdexcept>

// Every method writes straight into this database through RunSql.
BookBuilder::BookBuilder(OfficeFixture& office) : db_(office.Db()) {}

// The name joins the first year to the last two digits of the next one with "÷": 2081 gives
// "2081÷82", and 2099 gives "2099÷00". The dates come from that name.
int BookBuilder::FiscalYear(int firstYear, bool current)
{
    const QString name =
        QString("%1\u00F7%2").arg(firstYear).arg((firstYear + 1) % 100, 2, 10, QChar('0'));
    const int sn = GetNextId(db_, "YearSetting", "Sn");
    // QuoteName wraps the column name Using, which is also an SQL keyword.
    RunSql(db_,
           "INSERT INTO YearSetting (Sn, FYear, Dfrom, Dto, " + QuoteName("Using") +
               ") VALUES (?, ?, ?, ?, ?)",
           {sn, name, FyearFromDate(name), FyearToDate(name), current ? 1 : 0});
    // When the year is current, every other year has Using cleared, so only the new row stays in
    // use. A year that is not current leaves the others untouched.
    if (current)
        RunSql(db_, "UPDATE YearSetting SET " + QuoteName("Using") + " = 0 WHERE Sn <> ?", {sn});
    return sn;
}

// The password is stored hashed. Super is -1 for a super user and 0 for anyone else; the caller
// chooses the uid.
void BookBuilder::User(int uid, const QString& name, const QString& password, bool super)
{
    RunSql(db_, "INSERT INTO Password (UID, UName, Password, Super) VALUES (?, ?, ?, ?)",
           {uid, name, HashPassword(password), super ? -1 : 0});
}

// Every branch is written with Head 1. When applied is set, the Branch table is emptied first, so
// it ends with this one branch only.
int BookBuilder::Branch(const QString& name, bool applied)
{
    const int sn = GetNextId(db_, "tblBranch", "SN");
    RunSql(db_, "INSERT INTO tblBranch (SN, Name, Head) VALUES (?, ?, 1)", {sn, name});
    if (applied) {
        RunSql(db_, "DELETE FROM Branch");
        RunSql(db_, "INSERT INTO Branch (SN, Name) VALUES (?, ?)", {sn, name});
    }
    return sn;
}

void BookBuilder::Group(int did, const QString& name, const QString& type)
{
    // Default is an SQL keyword too, so the table name is quoted.
    RunSql(db_,
           "INSERT INTO " + QuoteName("Default") + " (DID, Name, Type, Stock) VALUES (?, ?, ?, 0)",
           {did, name, type});
}

// The four top groups take the codes 1 to 4. Only income and expense are typed "PL"; the other two
// take Group's default type.
void BookBuilder::TopGroups()
{
    Group(1, AssetsGroupName);
    Group(2, CapitalLiabilitiesGroupName);
    Group(3, IncomeGroupName, "PL");
    Group(4, ExpenseGroupName, "PL");
}

void BookBuilder::Ledger(int lcode, int did, const QString& name, const QString& type)
{
    RunSql(db_, "INSERT INTO Ledger (Lcode, DID, Name, Type, Stock) VALUES (?, ?, ?, ?, 0)",
           {lcode, did, name, type});
}

// The stock flag is stored as 1 or 0.
void BookBuilder::SubLedger(int subCode, int lcode, const QString& name, const QString& type,
                            bool stock)
{
    RunSql(db_, "INSERT INTO SubLedger (SubCode, LCode, Name, Type, Stock) VALUES (?, ?, ?, ?, ?)",
           {subCode, lcode, name, type, stock ? 1 : 0});
}

void BookBuilder::Account(int accode, int subCode, const QString& name, const QString& type)
{
    RunSql(db_, "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock) VALUES (?, ?, ?, ?, 0)",
           {accode, subCode, name, type});
}

// The first line is written as given. The second gets a fresh index, RecNo 2, the counter account
// and the debit and credit swapped, so a 500 debit on the item becomes a 500 credit on the
// account. Its quantities and rate are zero, so only the item line moves stock.
void BookBuilder::StockVoucher(VoucherLine itemLine, int counterAccount)
{
    Line(itemLine);
    itemLine.IndexRec = 0;
    itemLine.RecNo = 2;
    itemLine.Code = counterAccount;
    std::swap(itemLine.Debit, itemLine.Credit);
    itemLine.QtyIn = itemLine.QtyOut = itemLine.Rate = 0;
    Line(itemLine);
}

int BookBuilder::Line(const VoucherLine& line)
{
    // An IndexRec of 0 asks GetNextId for a new index; any other value is used as given.
    const int index = line.IndexRec != 0 ? line.IndexRec : GetNextId(db_, "Master", "Index_Rec");
    // The width 4 is a minimum, so voucher 7 gives "0007" and voucher 12345 gives "12345".
    const QString vno =
        line.Vno.isEmpty() ? QString("%1").arg(line.VoucherNo, 4, 10, QChar('0')) : line.Vno;
    // Only columns that every book has, so that older books take the rows too.
    RunSql(db_,
           "INSERT INTO Master (Index_Rec, Rec_No, Voucher_No, Vno, VC, Vtype, Status, Date, "
           "Code, Debit, Credit, PQty, SQty, Rate, Unit, Particular, Remarks, CID, Bid, UID, "
           "Fyear, AcType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
           "?)",
           {index,           line.RecNo,   line.VoucherNo, vno,         line.Class,
            line.Type,       line.Status,  line.Date,      line.Code,   line.Debit,
            line.Credit,     line.QtyIn,   line.QtyOut,    line.Rate,   line.Unit,
            line.Particular, line.Remarks, line.Counter,   line.Branch, line.Uid,
            line.Fyear,      line.AcType});
    if (line.PaidUpto) // a column that an upgrade step adds: only when the test names it
        RunSql(db_, "UPDATE Master SET PaidUpto = ? WHERE Index_Rec = ?", {*line.PaidUpto, index});
    return index;
}

// The line is written with class "C" and status "SP"; passing an indexRec of 0 lets Line choose
// the index.
int BookBuilder::StockLine(int code, const QString& type, const QString& date, int fyear, double in,
                           double rate, double out, int indexRec)
{
    return Line({.IndexRec = indexRec,
                 .Class = "C",
                 .Type = type,
                 .Status = "SP",
                 .Date = date,
                 .Code = code,
                 .QtyIn = in,
                 .QtyOut = out,
                 .Rate = rate,
                 .Fyear = fyear});
}

std::vector<int> BookBuilder::Voucher(const VoucherLine& voucher,
                                      const std::vector<Posting>& postings)
{
    // Money adds the amounts exactly: postings of 100 debit and 99.50 credit throw before any row
    // is written, so the book is left as it was.
    Money debit;
    Money credit;
    for (const Posting& p : postings) {
        debit += Money::FromRupeesChecked(p.Debit);
        credit += Money::FromRupeesChecked(p.Credit);
    }
    if (debit != credit)
        throw std::invalid_argument(QString("voucher %1 is not balanced: debit %2, credit %3")
                                        .arg(voucher.VoucherNo)
                                        .arg(debit.ToText("0.00"), credit.ToText("0.00"))
                                        .toStdString());
    std::vector<int> indexes;
    VoucherLine line = voucher;
    // Each posting gets a fresh index, even if the voucher passed in had one. RecNo counts 1, 2, 3
    // and so on, in the order of the postings.
    line.IndexRec = 0;
    for (const Posting& p : postings) {
        line.RecNo = int(indexes.size()) + 1;
        line.Code = p.Code;
        line.Debit = p.Debit;
        line.Credit = p.Credit;
        indexes.push_back(Line(line));
    }
    // With no postings, both totals are zero, nothing is written and the list comes back empty.
    return indexes;
}

std::vector<int> BookBuilder::OpeningVoucher(const std::vector<Posting>& postings,
                                             const QString& date)
{
    // The opening voucher takes number 0 and fiscal year 0, and the opening constants for its Vno,
    // type, status and texts.
    VoucherLine opening;
    opening.VoucherNo = 0;
    opening.Vno = kOpeningVno;
    opening.Type = kOpeningVtype;
    opening.Status = kOpeningStatus;
    opening.Date = date;
    opening.Particular = kOpeningParticular;
    opening.Remarks = kOpeningParticular;
    opening.Fyear = 0;
    return Voucher(opening, postings);
}
