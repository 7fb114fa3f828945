// Posting journal vouchers on both engines: the rows of a new voucher and of an edit, all or
// nothing, the edit rules, bills, claims and several workstations at once.
#include "vouchers/JournalPosting.h"

#include "db/DbError.h"
#include "db/PostingLock.h"
#include "db/Sql.h"
#include "support/PostingWorkers.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/TestChart.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <memory>
#include <set>

namespace {

// Every test starts from a working office with the test chart and a second branch, whose id is 2.
class JournalPosting : public ::testing::Test {
protected:
    JournalPosting()
    {
        AddTestChart(office);
        BookBuilder(office).Branch("Second office"); // branch 2
    }

    QSqlDatabase Db() const { return office.Db(); }
    // Returns the first column of the first row as a long long, for counting queries.
    long long Count(const QString& sql, const SqlParams& params = {}) const
    {
        return ScalarSql(Db(), sql, params).toLongLong();
    }
    // Every row that a posting may touch, to compare before and after a refusal.
    std::vector<SqlRow> Everything() const
    {
        // Master rows come first, ordered by Index_Rec, so a row renumbered or re-marked shows as
        // a difference.
        auto rows = RowsSql(Db(), "SELECT Index_Rec, Voucher_No, Vno, VC, Code, Debit, Credit, "
                                  "Fyear, Status, ClaimR FROM Master ORDER BY Index_Rec");
        for (const auto& r :
             RowsSql(Db(), "SELECT Vno, bFrom, Fyear FROM BillRecord ORDER BY 1, 2"))
            rows.push_back(r);
        // The last entry holds the CurVoucher and IsFree row counts, so a leftover working row or
        // lock also breaks equality.
        rows.push_back(
            {Count("SELECT count(*) FROM CurVoucher"), Count("SELECT count(*) FROM IsFree")});
        return rows;
    }
    SavedVoucher Post(const JournalVoucher& v) { return PostJournalVoucher(office.session(), v); }
    // The voucher as the window holds it after loading it for editing now.
    JournalVoucher Loaded(JournalVoucher v, const SavedVoucher& posted)
    {
        // Typed and loaded serials are set equal, which the posting reads as an unchanged serial.
        v.Mode = VoucherMode::Edit;
        v.VoucherNo = posted.VoucherNo;
        v.LoadedVno = posted.Vno;
        v.TypedVno = posted.Vno;
        // The fingerprint is read from the current year's stored rows, so it matches what Post
        // just wrote.
        v.LoadedRows = LoadedRows(posted.VoucherNo);
        return v;
    }
    RowsFingerprint LoadedRows(int voucherNo)
    {
        return ReadRowsFingerprint(Db(), StoredRows::VoucherLines, office.session().CurrentFyear,
                                   voucherNo);
    }

    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
};

} // namespace

TEST_F(JournalPosting, ANewVoucherWritesEveryColumnOfItsLines)
{
    JournalVoucher v = Receipt();
    // A blank payee is stored as "===", as is the second line's empty narration.
    v.PaidTo = " ";
    // Thirty characters are given and twenty are stored.
    v.ChequeNo = "123456789012345678901234567890";
    v.CounterId = 3;
    // The second line's CareOf puts the cash code on the second row, while the first row's CareOf
    // stays 0.
    v.Lines[1].CareOf = kCash;
    const QString date = QString::fromUtf8("2081\u00F705\u00F710");
    v.Date = date;
    const SavedVoucher posted = Post(v);
    // The first voucher number here is 2 and the class serial starts at 0001; the concurrent test
    // expects the same start.
    EXPECT_EQ(posted.VoucherNo, 2);
    EXPECT_EQ(posted.Vno, "0001");
    EXPECT_EQ(posted.ClassLetter, 'A');
    EXPECT_TRUE(posted.WorkingDateFailure.isEmpty());

    const auto rows = RowsSql(
        Db(),
        "SELECT Index_Rec, Rec_No, Particular, Debit, Credit, Code, AcType, Date, Voucher_No, "
        "Vno, Vtype, Remarks, PaidTo, BillNo, CBillNo, Bid, CID, Status, UID, Fyear, VC, "
        "CareOf, ClaimR, PaidUpto, PONo, PurBillNo, BillDate, ChequeNo, DartaNo, aCode "
        "FROM Master ORDER BY Index_Rec");
    ASSERT_EQ(rows.size(), 2u);
    // Date columns the voucher leaves unset hold this all-zero date.
    const QString noDate = QString::fromUtf8("0000\u00F700\u00F700");
    // Both rows share the voucher's header values: date, numbers, type, remarks, payee, cheque,
    // branch 1, counter 3, status JV, user 1, year 1 and class A.
    const QStringList expected[] = {
        {"1",   "1",    "cash",      "500",
         "0",   "9201", "BS",        date,
         "2",   "0001", "Journal-A", "Fees received",
         "===", "0",    "0",         "1",
         "3",   "JV",   "1",         "1",
         "A",   "0",    "0",         noDate,
         "0",   "0",    noDate,      "12345678901234567890",
         "0",   "9202"},
        {"2",   "2",    "===",       "0",
         "500", "9202", "BS",        date,
         "2",   "0001", "Journal-A", "Fees received",
         "===", "0",    "0",         "1",
         "3",   "JV",   "1",         "1",
         "A",   "9201", "0",         noDate,
         "0",   "0",    noDate,      "12345678901234567890",
         "0",   "9202"},
    };
    for (int i = 0; i < 2; ++i) {
        QStringList got;
        for (const QVariant& value : rows[i])
            got << value.toString();
        EXPECT_EQ(got, expected[i]);
    }
    // Posting moves the session's working date to the voucher's date.
    EXPECT_EQ(office.session().WorkingDate, date);
    // Both tables are empty again, so the posting released its lock and its working row.
    EXPECT_EQ(Count("SELECT count(*) FROM IsFree"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM CurVoucher"), 0);

    // The next voucher of the class takes the next numbers.
    const SavedVoucher next = Post(Receipt());
    EXPECT_EQ(next.VoucherNo, 3);
    EXPECT_EQ(next.Vno, "0002");
}

TEST_F(JournalPosting, AnEditReplacesOnlyItsOwnYearsRows)
{
    BookBuilder book(office);
    // The same voucher number in another year, with a bill row.
    book.Voucher({.VoucherNo = 2, .Vno = "0009", .Fyear = 5}, {{kCash, 7, 0}, {kParty, 0, 7}});
    RunSql(Db(),
           "INSERT INTO BillRecord (Vno, Accode, bDate, bFrom, bTo, bCancel, Fyear) "
           "VALUES (2, ?, ?, 1, 5, '0', 5)",
           {kBillFees, kBookDate});
    const SavedVoucher posted = Post(Receipt());
    ASSERT_EQ(posted.VoucherNo, 2);

    // The edit raises both lines to 800 and adds a pair of 1, giving four rows numbered 1 to 4
    // under the kept serial.
    JournalVoucher edit = Loaded(Receipt(800), posted);
    edit.Lines.push_back({.Code = kCash, .Debit = Rs(1)});
    edit.Lines.push_back({.Code = kParty, .Credit = Rs(1)});
    const SavedVoucher saved = Post(edit);
    EXPECT_EQ(saved.VoucherNo, 2);
    EXPECT_EQ(saved.Vno, "0001");

    EXPECT_EQ(RowsSql(Db(), "SELECT Rec_No, Debit, Credit, Vno FROM Master WHERE Fyear = 1 "
                            "ORDER BY Index_Rec"),
              (std::vector<SqlRow>{{1, 800.0, 0.0, "0001"},
                                   {2, 0.0, 800.0, "0001"},
                                   {3, 1.0, 0.0, "0001"},
                                   {4, 0.0, 1.0, "0001"}}));
    EXPECT_EQ(Count("SELECT count(*) FROM Master WHERE Fyear = 5 AND Voucher_No = 2"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM BillRecord WHERE Fyear = 5"), 1);
    // CurVoucher holds a single summary row whose debit and credit totals are both 800 + 1 = 801.
    EXPECT_EQ(
        RowsSql(Db(), "SELECT SN, tDate, Vno, Debit, Credit, UID, Fyear, aCode FROM CurVoucher"),
        (std::vector<SqlRow>{{1, kBookDate, "0001", 801.0, 801.0, 1, 1, kParty}}));
}

TEST_F(JournalPosting, AFailureOnAMiddleLineLeavesNothingBehind)
{
    BookBuilder book(office);
    // Voucher 20 is the claim the first line settles, so the posting also has claim marks to
    // write.
    book.Voucher({.VoucherNo = 20, .Vno = "0020"}, {{kParty, 9, 0}, {kCash, 0, 9}});
    const SavedVoucher posted = Post(Receipt());
    // Line 3 repeats line 1's account, narration and debit, which this index refuses.
    ExecSql(Db(), "CREATE UNIQUE INDEX IX_Test_Line ON Master (Code, Particular, Debit)");
    JournalVoucher edit = Loaded(Receipt(), posted);
    edit.Lines = {
        {.Code = kBillFees,
         .Credit = Rs(100),
         .Particular = "one",
         .BillNo = "1M10",
         .CBillNo = "0",
         .SettledClaims = {{1, 20}}},
        {.Code = kCash, .Debit = Rs(100), .Particular = "two"},
        {.Code = kBillFees, .Credit = Rs(5), .Particular = "one"},
        {.Code = kCash, .Debit = Rs(5), .Particular = "four"},
        {.Code = kCash, .Particular = "five"},
    };
    // The snapshot covers Master, BillRecord and the working tables, so any partial write or
    // leftover lock fails the comparison.
    const auto before = Everything();
    EXPECT_THROW(Post(edit), DbError);
    EXPECT_EQ(Everything(), before);
    // The lock must be released even when the posting throws.
    EXPECT_TRUE(IsPostingFree(Db()));
}

TEST_F(JournalPosting, ABusyLockEndsInItsMessageWithNothingWritten)
{
    // Another connection holds the posting lock for the whole test.
    PostingLock held(office.OpenConnection("other"), "other-ws", 1000);
    // A short wait keeps the test quick; Post must give up with PostingBusyError instead of
    // waiting for the holder.
    office.session().PostingLockWaitMs = 200;
    try {
        Post(Receipt());
        ADD_FAILURE() << "the lock must not be had";
    } catch (const PostingBusyError& e) {
        EXPECT_FALSE(e.Description().isEmpty());
    }
    // No voucher rows exist after the refusal.
    EXPECT_EQ(Count("SELECT count(*) FROM Master"), 0);
}

TEST_F(JournalPosting, EditsAreRefusedUnlessTheyReplaceAJournalVoucherOfTheYear)
{
    BookBuilder book(office);
    const SavedVoucher posted = Post(Receipt());
    // Vouchers other windows wrote, and one of an older copy with a status of its own.
    book.Voucher({.VoucherNo = 10, .Class = "C", .Type = "Purchase", .Status = "SP"},
                 {{kCash, 5, 0}, {kParty, 0, 5}});
    book.Voucher({.VoucherNo = 11, .Class = "B", .Type = "Journal-B", .Status = "Loan"},
                 {{kCash, 5, 0}, {kParty, 0, 5}});
    book.Voucher({.VoucherNo = 12, .Status = "LoanR"}, {{kCash, 5, 0}, {kParty, 0, 5}});
    book.Voucher({.VoucherNo = 13, .Type = "Sales", .Status = "JV"},
                 {{kCash, 5, 0}, {kParty, 0, 5}});
    // Voucher 0 carries the opening balances, so choosing that number counts as nothing loaded.
    book.Voucher({.VoucherNo = 0, .Type = "Opening Balance", .Status = "OP"},
                 {{kCash, 5, 0}, {kParty, 0, 5}});
    book.Voucher({.VoucherNo = 14, .Vno = "0014", .Status = "OLD"},
                 {{kCash, 5, 0}, {kParty, 0, 5}});

    struct Case {
        const char* what;
        int voucherNo;
        bool super;
        QString message;
    };
    const std::vector<Case> cases = {
        {"not a super user", posted.VoucherNo, false, kNoEditAuthorityMessage},
        {"nothing loaded", 0, true, kNothingLoadedMessage},
        {"not in this year", 99, true, kVoucherGoneMessage.arg(99)},
        {"inventory", 10, true, kNotJournalMessage},
        {"loan", 11, true, kNotJournalMessage},
        {"loan receipt", 12, true, kNotJournalMessage},
        {"not a journal type", 13, true, kNotJournalMessage},
        {"opening", 0, true, kNothingLoadedMessage},
    };
    // One snapshot serves every case, since a refusal must write nothing.
    const auto before = Everything();
    for (const Case& c : cases) {
        office.session().IsSuperUser = c.super;
        JournalVoucher edit = Loaded(Receipt(), posted);
        // Only the voucher number changes, while the fingerprint stays that of the posted receipt.
        edit.VoucherNo = c.voucherNo;
        try {
            Post(edit);
            ADD_FAILURE() << c.what;
        } catch (const PostingRefused& e) {
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
        EXPECT_EQ(Everything(), before) << c.what;
    }

    // A journal voucher with an older status is saved as "JV".
    office.session().IsSuperUser = true;
    // Voucher 14's status is neither a refused kind nor JV, and the edit is still accepted.
    JournalVoucher older = Receipt();
    older.Mode = VoucherMode::Edit;
    older.VoucherNo = 14;
    older.LoadedVno = older.TypedVno = "0014";
    older.LoadedRows = LoadedRows(14);
    // The serial 0014 is kept and both rows are rewritten with status JV.
    EXPECT_EQ(Post(older).Vno, "0014");
    EXPECT_EQ(RowsSql(Db(), "SELECT DISTINCT Status FROM Master WHERE Voucher_No = 14"),
              (std::vector<SqlRow>{{"JV"}}));
}

TEST_F(JournalPosting, AnEditedVoucherKeepsOrChangesItsSerialByTheRules)
{
    Session& s = office.session();
    BookBuilder book(office);
    // Typed serials are zero-padded to four digits, so "3" equals 0003. A serial held by another
    // voucher of the same class and branch is refused. A change of class or branch takes that
    // sequence's next serial, B0002 or A0010. Merged branches share one sequence, so branch 2's
    // 0009 is then taken. Serials have 15 digits of room and the next serial must also fit, so
    // 999999999999999 is refused.
    struct Case {
        const char* what;
        QString type;
        int branch;
        QString typed;
        bool merged;
        QString serial; // the serial saved; empty when refused
    };
    // The edited voucher is A0003 of branch 1, beside A0001, A0002 and B0001 there and A0009
    // of branch 2.
    const std::vector<Case> cases = {
        {"unchanged", "Journal-A", 1, "0003", false, "0003"},
        {"the same value typed", "Journal-A", 1, "3", false, "0003"},
        {"nothing typed", "Journal-A", 1, "", false, "0003"},
        {"a free serial typed", "Journal-A", 1, "7", false, "0007"},
        {"a taken serial typed", "Journal-A", 1, "0001", false, ""},
        {"not a number typed", "Journal-A", 1, "x1", false, ""},
        {"another class", "Journal-B", 1, "0003", false, "0002"},
        {"another class, a taken serial typed", "Journal-B", 1, "0001", false, ""},
        {"another branch", "Journal-A", 2, "0003", false, "0010"},
        {"another branch, merged", "Journal-A", 2, "0003", true, "0003"},
        {"another branch's serial typed", "Journal-A", 1, "0009", false, "0009"},
        {"another branch's serial typed, merged", "Journal-A", 1, "0009", true, ""},
        {"the highest serial that leaves room", "Journal-A", 1, "999999999999998", false,
         "999999999999998"},
        {"a serial with no room after it", "Journal-A", 1, "999999999999999", false, ""},
        {"a serial longer than its column", "Journal-A", 1, "0000000000000012", false, ""},
        {"a serial of 22 digits", "Journal-A", 1, "1234567890123456789012", false, ""},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the same books: A0001 to A0003 and B0001 in branch 1, and A0009 in
        // branch 2 under voucher 50.
        RunSql(Db(), "DELETE FROM Master");
        s.OptionMergeAllBranches = false;
        Post(Receipt());
        Post(Receipt());
        const SavedVoucher edited = Post(Receipt());
        ASSERT_EQ(edited.Vno, "0003");
        JournalVoucher other = Receipt();
        other.Vtype = "Journal-B";
        Post(other);
        book.Voucher({.VoucherNo = 50, .Vno = "0009", .Branch = 2},
                     {{kCash, 1, 0}, {kParty, 0, 1}});
        // The setup always numbers with branches kept apart; only the edit sees the case's merge
        // option.
        s.OptionMergeAllBranches = c.merged;

        JournalVoucher edit = Loaded(Receipt(), edited);
        edit.Vtype = c.type;
        edit.BranchId = c.branch;
        edit.TypedVno = c.typed;
        QString saved;
        try {
            saved = Post(edit).Vno;
        } catch (const PostingRefused& e) {
            // Only the cases with no expected serial may be refused.
            EXPECT_TRUE(c.serial.isEmpty()) << c.what << ": " << e.what();
        }
        EXPECT_EQ(saved, c.serial) << c.what;
        // A refused edit leaves both rows of the voucher at 0003.
        const QString written = c.serial.isEmpty() ? "0003" : c.serial;
        EXPECT_EQ(Count("SELECT count(*) FROM Master WHERE Voucher_No = ? AND Vno = ?",
                        {edited.VoucherNo, written}),
                  2)
            << c.what;
    }
}

TEST_F(JournalPosting, ASerialThatDoesNotFitIsRefusedByName)
{
    const SavedVoucher posted = Post(Receipt());
    const auto before = Everything();
    JournalVoucher edit = Loaded(Receipt(), posted);
    // Surrounding spaces are trimmed before the check, and the message quotes the trimmed serial
    // and the 15-digit width.
    edit.TypedVno = " 999999999999999 ";
    try {
        Post(edit);
        ADD_FAILURE() << "a serial with no room after it was saved";
    } catch (const PostingRefused& e) {
        EXPECT_EQ(e.Message(), kSerialTooLongMessage.arg("999999999999999", "15"));
    }
    EXPECT_EQ(Everything(), before);
}

TEST_F(JournalPosting, AClassWithNoSerialLeftRefusesItsNextVoucherByName)
{
    BookBuilder book(office);
    // The class's highest serial, as the books may hold it; PostgreSQL holds no longer one.
    QStringList highest = {"999999999999999"};
    // Only SQLite can hold the longer serials, so those extra cases run there alone.
    if (office.engine() == "sqlite")
        highest << "1000000000000000"
                << "1234567890123456789012";
    for (const QString& serial : highest) {
        SCOPED_TRACE(serial.toStdString());
        RunSql(Db(), "DELETE FROM Master");
        // Voucher 7 holds the class's highest serial, after which no serial fits.
        book.Voucher({.VoucherNo = 7, .Vno = serial}, {{kCash, 5, 0}, {kParty, 0, 5}});
        JournalVoucher other = Receipt();
        other.Vtype = "Journal-B";
        // A class B voucher gives the test something to load and move into class A.
        const SavedVoucher payment = Post(other);
        const auto before = Everything();
        // The message names the class, the voucher holding the highest serial, that serial with
        // its class letter, and the width.
        const QString message = kClassFullMessage.arg("A", "7", "A" + serial, "15");

        // A new voucher of the class, and an edit moved into it.
        JournalVoucher moved = Loaded(Receipt(), payment);
        // Both the new voucher and the edit moved into the full class get the same refusal and
        // leave the books unchanged.
        for (const JournalVoucher& v : {Receipt(), moved}) {
            try {
                Post(v);
                ADD_FAILURE() << "a serial past the column was written";
            } catch (const PostingRefused& e) {
                EXPECT_EQ(e.Message(), message);
            }
            EXPECT_EQ(Everything(), before);
        }
        // Other classes go on numbering.
        EXPECT_EQ(Post(other).Vno, "0002");
    }
}

TEST_F(JournalPosting, OnlyBillableLinesWriteBillTextsAndBillRows)
{
    JournalVoucher v = Receipt(600);
    // Each bill range reads from M to, so 101M150 gives a row from 101 to 150. The ranges and the
    // cancel lists split on the same separator and pair in order, so 105,107 goes with the first
    // range and 0 with the second.
    const QString bills = QString::fromUtf8("101M150\u00F7201M210");
    const QString cancels = QString::fromUtf8("105,107\u00F70");
    // The boxes carry over to the lines after the bill line.
    v.Lines = {{.Code = kCash, .Debit = Rs(600)},
               {.Code = kBillFees, .Credit = Rs(580), .BillNo = bills, .CBillNo = cancels},
               {.Code = kCash, .Debit = Rs(0), .BillNo = bills, .CBillNo = cancels},
               {.Code = kOtherIncome, .Credit = Rs(20), .BillNo = bills, .CBillNo = cancels}};
    const SavedVoucher posted = Post(v);
    // Only the kBillFees line keeps its bill texts; the other lines carry the same boxes but store
    // "0".
    EXPECT_EQ(
        RowsSql(Db(), "SELECT Rec_No, BillNo, CBillNo FROM Master ORDER BY Index_Rec"),
        (std::vector<SqlRow>{{1, "0", "0"}, {2, bills, cancels}, {3, "0", "0"}, {4, "0", "0"}}));
    // There is one BillRecord row per range, under the voucher number, the bill account, the book
    // date and year 1.
    EXPECT_EQ(RowsSql(Db(), "SELECT Vno, Accode, bDate, bFrom, bTo, bCancel, Fyear FROM BillRecord "
                            "ORDER BY bFrom"),
              (std::vector<SqlRow>{{posted.VoucherNo, kBillFees, kBookDate, 101, 150, "105,107", 1},
                                   {posted.VoucherNo, kBillFees, kBookDate, 201, 210, "0", 1}}));
}

TEST_F(JournalPosting, AReloadedReceiptSavedAgainKeepsItsMarksBillsAndStoredClaim)
{
    BookBuilder book(office);
    // Claims: voucher 20 of this year and of an earlier one, and voucher 21 of this year.
    book.Voucher({.VoucherNo = 20, .Vno = "0020"}, {{kParty, 9, 0}, {kCash, 0, 9}});
    book.Voucher({.VoucherNo = 20, .Vno = "0020", .Fyear = 7}, {{kParty, 9, 0}, {kCash, 0, 9}});
    book.Voucher({.VoucherNo = 21, .Vno = "0021"}, {{kParty, 9, 0}, {kCash, 0, 9}});
    // The opening balances: one voucher of every account's opening row.
    book.Voucher({.VoucherNo = 0, .Vno = "0000", .Fyear = 0}, {{kBillFees, 9, 0}, {kCash, 0, 9}});
    JournalVoucher v = Receipt(100);
    v.Lines = {{.Code = kCash, .Debit = Rs(100)},
               {.Code = kBillFees,
                .Credit = Rs(100),
                .BillNo = "1M10",
                .CBillNo = "4",
                .SettledClaims = {{1, 20}, {1, 21}, {0, 0}}}};
    const SavedVoucher posted = Post(v);
    // Of the opening voucher, only the claim account's row is settled.
    EXPECT_EQ(RowsSql(Db(), "SELECT Code, coalesce(ClaimR, 0) FROM Master WHERE Fyear = 0 "
                            "ORDER BY Index_Rec"),
              (std::vector<SqlRow>{{kBillFees, posted.VoucherNo}, {kCash, 0}}));
    const QString marks =
        "SELECT Fyear, Voucher_No, coalesce(ClaimR, 0) FROM Master WHERE Voucher_No IN "
        "(20, 21) ORDER BY Fyear, Voucher_No, Index_Rec";
    const std::vector<SqlRow> marked = {{1, 20, posted.VoucherNo},
                                        {1, 20, posted.VoucherNo},
                                        {1, 21, posted.VoucherNo},
                                        {1, 21, posted.VoucherNo},
                                        {7, 20, 0},
                                        {7, 20, 0}};
    EXPECT_EQ(RowsSql(Db(), marks), marked);
    // A later voucher settled this receipt as a claim.
    RunSql(Db(), "UPDATE Master SET ClaimR = 77 WHERE Voucher_No = ? AND Fyear = 1",
           {posted.VoucherNo});
    // The bill rows are kept to check that saving again rewrites them identically.
    const auto bills = RowsSql(Db(), "SELECT * FROM BillRecord");

    // Loaded again, with its stored marks and its settled claims ticked, and saved unchanged.
    JournalVoucher reloaded = Loaded(v, posted);
    // The stored mark goes back onto each line, as loading the receipt would carry it.
    for (JournalLine& line : reloaded.Lines)
        line.StoredClaimR = 77;
    Post(reloaded);
    // Saving again leaves the marks on vouchers 20 and 21 as they were and the other year's rows
    // untouched.
    EXPECT_EQ(RowsSql(Db(), marks), marked);
    EXPECT_EQ(RowsSql(Db(), "SELECT * FROM BillRecord"), bills);
    // The receipt's own rows keep the stored mark 77.
    EXPECT_EQ(
        Count("SELECT count(*) FROM Master WHERE Voucher_No = ? AND Fyear = 1 AND ClaimR = 77",
              {posted.VoucherNo}),
        2);
    // A new voucher never starts as a settled claim.
    JournalVoucher copy = v;
    // The stored mark must be ignored for a new voucher; clearing the settled claims keeps this
    // copy from marking vouchers 20 and 21 again.
    copy.Lines[0].StoredClaimR = 77;
    copy.Lines[1].SettledClaims.clear();
    const SavedVoucher fresh = Post(copy);
    EXPECT_EQ(Count("SELECT count(*) FROM Master WHERE Voucher_No = ? AND ClaimR <> 0",
                    {fresh.VoucherNo}),
              0);
}

TEST_F(JournalPosting, WorkstationsPostingAtOnceTakeDistinctGapFreeNumbers)
{
    constexpr int workers = 3;
    constexpr int each = 8;
    // Three workers post eight vouchers each at once.
    RunPostingWorkers(office, workers, each);
    std::set<int> numbers;
    std::set<QString> serials;
    std::set<int> rows;
    for (const SqlRow& r : RowsSql(Db(), "SELECT Voucher_No, Vno, Index_Rec FROM Master")) {
        numbers.insert(r.at(0).toInt());
        serials.insert(r.at(1).toString());
        rows.insert(r.at(2).toInt());
    }
    constexpr int vouchers = workers * each;
    // The set sizes prove the values are distinct, and with the lowest and highest values they
    // prove there are no gaps: 24 vouchers take numbers 2 to 25, serials 0001 to 0024 and
    // Index_Rec 1 to 48.
    ASSERT_EQ(int(numbers.size()), vouchers);
    EXPECT_EQ(*numbers.begin(), 2);
    EXPECT_EQ(*numbers.rbegin(), vouchers + 1);
    ASSERT_EQ(int(serials.size()), vouchers);
    EXPECT_EQ(*serials.begin(), "0001");
    EXPECT_EQ(*serials.rbegin(), FormatSerial(vouchers));
    ASSERT_EQ(int(rows.size()), 2 * vouchers);
    EXPECT_EQ(*rows.begin(), 1);
    EXPECT_EQ(*rows.rbegin(), 2 * vouchers);
    // Every number and serial pair owns exactly two rows, so no voucher's lines were split or
    // mixed with another's.
    EXPECT_EQ(Count("SELECT count(*) FROM (SELECT Voucher_No FROM Master GROUP BY Voucher_No, Vno "
                    "HAVING count(*) = 2) x"),
              vouchers);
}
