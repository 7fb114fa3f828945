// Posting inventory vouchers on both engines: the rows written, the numbering of the two
// classes beside the journal's, the items' rates, edits and refusals.
#include "inventory/InventoryPosting.h"

#include "db/DbError.h"
#include "db/PostingLock.h"
#include "db/Sql.h"
#include "inventory/InventoryChart.h"
#include "inventory/ItemRates.h"
#include "support/PostingWorkers.h"
#include "vouchers/Numbering.h"
#include "vouchers/PostingRefused.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include <limits>
#include <set>

namespace {

// Checks what PostInventoryVoucher writes to Master and Acc, and what it refuses. Everything takes
// a snapshot of the Master columns, the IsFree row count and the item rates, and the refusal tests
// compare it before and after. Loaded builds a voucher as the window would hold it after loading,
// with the stored rows' fingerprint, so that edits go through the replace path. The numbering test
// runs a second posting process through StartPostingWorker, so trade and stock-journal serials are
// checked while journal vouchers are posted at the same time. Rates are read back from Acc, and
// each line's own rate from Master.
class InventoryPosting : public ::testing::Test {
protected:
    InventoryPosting() { AddInventoryChart(office); }

    QSqlDatabase Db() const { return office.Db(); }
    // Runs a count or aggregate query and returns it as a long long; a NULL result reads as 0.
    long long Count(const QString& sql, const SqlParams& params = {}) const
    {
        return ScalarSql(Db(), sql, params).toLongLong();
    }
    std::vector<SqlRow> Everything() const
    {
        // Master rows come in Index_Rec order, so any added, removed or renumbered row changes the
        // snapshot.
        auto rows = RowsSql(Db(), "SELECT Index_Rec, Voucher_No, Vno, VC, Code, Debit, Credit, "
                                  "PQty, SQty, Fyear FROM Master ORDER BY Index_Rec");
        // The IsFree row count is appended as a one-column row; after a finished save it is 0, so
        // a leftover lock row shows up.
        rows.push_back({Count("SELECT count(*) FROM IsFree")});
        // Rates of accounts 9300 to 9399, so that a rate written by a refused save would also
        // show.
        for (const auto& r : RowsSql(Db(), "SELECT Accode, Prate, Srate FROM Acc WHERE Accode "
                                           "BETWEEN 9300 AND 9399 ORDER BY Accode"))
            rows.push_back(r);
        return rows;
    }
    SavedVoucher Post(const InventoryVoucher& v)
    {
        return PostInventoryVoucher(office.session(), v);
    }
    // The voucher as the window holds it after loading it for editing now.
    InventoryVoucher Loaded(InventoryVoucher v, const SavedVoucher& posted)
    {
        v.Mode = VoucherMode::Edit;
        v.VoucherNo = posted.VoucherNo;
        v.Vno = posted.Vno;
        // The fingerprint is taken from the voucher's rows as they stand now in the session's
        // current year, including any rows added since posting.
        v.LoadedRows = ReadRowsFingerprint(Db(), StoredRows::VoucherLines,
                                           office.session().CurrentFyear, posted.VoucherNo);
        return v;
    }
    QVariant Rate(const char* column, int code) const
    {
        // The column name is spliced into the text because a column cannot be a bound parameter;
        // only the tests' literal names reach it.
        return ScalarSql(Db(), QString("SELECT %1 FROM Acc WHERE Accode = ?").arg(column), {code});
    }
    // The rate of the voucher's rice line.
    double LineRate(int voucherNo) const
    {
        // Assumes the voucher has a single rice row; with more rows the query returns one of them.
        return ScalarSql(Db(), "SELECT Rate FROM Master WHERE Voucher_No = ? AND Code = ?",
                         {voucherNo, kRice})
            .toDouble();
    }

    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
};

} // namespace

TEST_F(InventoryPosting, ANewVoucherWritesEveryColumnOfItsLines)
{
    InventoryVoucher v = RicePurchase();
    // A cheque number of spaces is stored as ===, as are other empty texts such as the credit
    // line's unit and particulars.
    v.ChequeNo = "  ";
    // Empty PONo and BillNo are written as 0 in the PONo and PurBillNo columns.
    v.PONo = "";
    v.BillNo = "";
    v.Darta = "12";
    v.BillDate = QString::fromUtf8("2081\u00F704\u00F702");
    const QString date = QString::fromUtf8("2081\u00F705\u00F710");
    v.Date = date;
    const SavedVoucher posted = Post(v);
    // The first voucher number given in the working office is 2; the numbering test expects the
    // same start.
    EXPECT_EQ(posted.VoucherNo, 2);
    EXPECT_EQ(posted.Vno, "0001");
    EXPECT_EQ(posted.ClassLetter, 'C');
    EXPECT_FALSE(posted.Replaced);
    EXPECT_TRUE(posted.WorkingDateFailure.isEmpty());

    const auto rows = RowsSql(
        Db(),
        "SELECT Index_Rec, Rec_No, BillNo, PQty, SQty, Rate, Unit, Debit, Credit, Code, Date, "
        "Voucher_No, ChequeNo, Particular, Remarks, Bid, aCode, CID, PaidTo, CBillNo, Bill2, "
        "Vtype, Fyear, Status, VC, Vno, AcType, DartaNo, UID, PaidUpto, PONo, PurBillNo, "
        "BillDate FROM Master ORDER BY Index_Rec");
    ASSERT_EQ(rows.size(), 2u);
    const QString noDate = QString::fromUtf8("0000\u00F700\u00F700");
    const QString billDate = v.BillDate;
    // Every header value (date, cheque, remarks, reference, type, year, status, class, serial,
    // registration, bill date) is repeated on both rows. Only the debit line carries the rice
    // code, the quantity in, the rate, the unit and the debit; the credit line carries the
    // customer code and the credit.
    const QStringList expected[] = {
        {"1",           "1",  "0",    "10",       "0",         "12.5",        "Sack", "125",  "0",
         "9301",        date, "2",    "===",      "ten sacks", "Rice bought", "1",    "9303", "0",
         "Zq Customer", "0",  "0",    "Purchase", "1",         "SP",          "C",    "0001", "BS",
         "12",          "1",  noDate, "0",        "0",         billDate},
        {"2",           "2",  "0",    "0",        "0",   "0",           "===", "0",    "125",
         "9303",        date, "2",    "===",      "===", "Rice bought", "1",   "9303", "0",
         "Zq Customer", "0",  "0",    "Purchase", "1",   "SP",          "C",   "0001", "BS",
         "12",          "1",  noDate, "0",        "0",   billDate},
    };
    for (int i = 0; i < 2; ++i) {
        QStringList got;
        for (const QVariant& value : rows[i])
            got << value.toString();
        EXPECT_EQ(got, expected[i]);
    }
    // Posting moves the session's working date to the voucher's date.
    EXPECT_EQ(office.session().WorkingDate, date);
    // No posting-lock row is left after a successful save.
    EXPECT_EQ(Count("SELECT count(*) FROM IsFree"), 0);
}

TEST_F(InventoryPosting, TheHeaderBoxesAreWrittenByTheirValues)
{
    AddPurchaseOrder(office, 7);
    InventoryVoucher v = RicePurchase();
    // A 30-character cheque number is stored cut to its first 20 characters.
    v.ChequeNo = "123456789012345678901234567890";
    v.PONo = "7";
    v.BillNo = "B-17";
    // A reference that names no account is kept as typed in PaidTo, with aCode 0.
    v.ReferenceName = "no such account";
    // A registration number that is no whole number is refused, never written as 0.
    v.Darta = "x";
    try {
        Post(v);
        ADD_FAILURE() << "posted";
    } catch (const PostingRefused& refused) {
        EXPECT_EQ(refused.Message(), "The Darta number \"x\" is not a number. Type "
                                     "digits, as 1500, 1,500 or 1,00,000.");
    }
    // The refused save wrote no row at all.
    EXPECT_EQ(Count("SELECT count(*) FROM Master"), 0);
    // Indian digit grouping is accepted: 1,00,000 is stored as 100000.
    v.Darta = "1,00,000";
    Post(v);
    const auto rows = RowsSql(
        Db(), "SELECT DISTINCT ChequeNo, PONo, PurBillNo, DartaNo, aCode, PaidTo FROM Master");
    ASSERT_EQ(rows.size(), 1u);
    QStringList got;
    for (const QVariant& value : rows[0])
        got << value.toString();
    EXPECT_EQ(got,
              QStringList({"12345678901234567890", "7", "B-17", "100000", "0", "no such account"}));
}

TEST_F(InventoryPosting, TradeAndStockJournalClassesAreNumberedApartWhileJournalsArePosted)
{
    // Another workstation posts journal vouchers while this one posts trade vouchers and stock
    // journals, for as long as the other is at work.
    constexpr int journals = 12;
    // Starts a separate process, named ws0, that posts 12 journal vouchers and waits up to 30 s
    // for the posting lock, so the two sides contend for it.
    auto worker = StartPostingWorker(office, "ws0", {.WaitMs = 30000, .Count = journals});
    // This session also waits up to 30 s for the lock, so contention slows saves without refusing
    // them.
    office.session().PostingLockWaitMs = 30000;
    // Indexed by the bool stockJournal: false for trade, true for stock journals.
    QStringList serials[2]; // trade, stock journal
    QElapsedTimer clock;
    clock.start();
    int posted = 0;
    // waitForFinished(0) looks at the process without waiting (state() alone is not updated).
    while (posted < 6 || (!worker->waitForFinished(0) && clock.elapsed() < 60000)) {
        // Every third save (0, 3, 6 and so on) is a stock journal, the rest are purchases.
        const bool stockJournal = posted % 3 == 0;
        const SavedVoucher p = Post(stockJournal ? SugarStockJournal() : RicePurchase());
        EXPECT_EQ(p.ClassLetter, stockJournal ? 'S' : 'C');
        serials[stockJournal] << p.Vno;
        ++posted;
    }
    // The worker may already have stopped, and otherwise gets 60 s more; its error output is shown
    // if it fails.
    ASSERT_TRUE(worker->state() == QProcess::NotRunning || worker->waitForFinished(60000));
    EXPECT_EQ(worker->exitCode(), 0) << worker->readAllStandardError().constData();

    // Each class numbers from 0001 with no gap, however the journals fall between its vouchers.
    for (const QStringList& series : serials)
        for (int i = 0; i < series.size(); ++i)
            EXPECT_EQ(series[i], FormatSerial(i + 1));
    // Every voucher, journal or inventory, has a number of its own; the numbers have no gap.
    std::set<int> numbers;
    for (const SqlRow& r : RowsSql(Db(), "SELECT DISTINCT Voucher_No FROM Master"))
        numbers.insert(r.at(0).toInt());
    // Journals and inventory vouchers share one voucher-number sequence: the distinct count equals
    // all saves, running from 2 to journals + posted + 1.
    ASSERT_EQ(int(numbers.size()), journals + posted);
    EXPECT_EQ(*numbers.begin(), 2);
    EXPECT_EQ(*numbers.rbegin(), journals + posted + 1);
    // Each voucher is two rows, each with its own Index_Rec.
    EXPECT_EQ(Count("SELECT count(DISTINCT Index_Rec) FROM Master"), 2 * (journals + posted));
    // Stock journals alone are in class S, two rows each.
    EXPECT_EQ(Count("SELECT count(*) FROM Master WHERE VC = 'S'"), 2 * serials[1].size());
}

TEST_F(InventoryPosting, OnlyASaleOrPurchaseOfAnItemAtARateSetsItsRate)
{
    struct Case {
        const char* Name;
        QString Vtype;
        int Code;
        double Rate;
        QVariant Prate; // expected; a Null QVariant: unchanged (Null)
        QVariant Srate;
    };
    // Prate is set only by purchases and Srate only by sales; returns, stock journals and
    // non-items leave both NULL, and a fixed asset is priced like an item.
    const Case cases[] = {
        {"purchase of an item", "Purchase", kRice, 12.5, 12.5, QVariant()},
        {"sale of an item", "Sales", kRice, 15.25, QVariant(), 15.25},
        {"purchase of a fixed asset", "Purchase", kFurniture, 900, 900, QVariant()},
        {"purchase return", "Purchase Return", kRice, 12.5, QVariant(), QVariant()},
        {"sales return", "Sales Return", kRice, 12.5, QVariant(), QVariant()},
        {"stock journal", "Stock Journal", kRice, 12.5, QVariant(), QVariant()},
        // The latest purchase at a rate above 0 is the first case's.
        {"rate 0", "Purchase", kRice, 0, 12.5, QVariant()},
        {"not an item", "Purchase", kCustomer, 12.5, QVariant(), QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rates are cleared before each case, so a rate found afterward was written by this save;
        // the rate 0 case still ends with 12.5, so the save takes the rate from the latest stored
        // purchase above 0 instead of the current line.
        RunSql(Db(), "UPDATE Acc SET Prate = NULL, Srate = NULL");
        InventoryVoucher v = RicePurchase();
        v.Vtype = c.Vtype;
        v.Lines[0].Code = c.Code;
        v.Lines[0].Rate = c.Rate;
        // The second line goes to an account whose rates must stay NULL, so only the first line's
        // code can gain a rate.
        v.Lines[1].Code = kElsewhere;
        Post(v);
        const QVariant prate = Rate("Prate", c.Code);
        const QVariant srate = Rate("Srate", c.Code);
        EXPECT_EQ(prate.isNull(), c.Prate.isNull());
        EXPECT_EQ(srate.isNull(), c.Srate.isNull());
        if (!c.Prate.isNull()) {
            EXPECT_DOUBLE_EQ(prate.toDouble(), c.Prate.toDouble());
        }
        if (!c.Srate.isNull()) {
            EXPECT_DOUBLE_EQ(srate.toDouble(), c.Srate.toDouble());
        }
        EXPECT_TRUE(Rate("Prate", kElsewhere).isNull());
    }
}

TEST_F(InventoryPosting, TheLastLineOfAnItemDecidesItsRate)
{
    InventoryVoucher v = RicePurchase();
    InventoryLine second = v.Lines[0];
    second.SN = 3;
    second.Rate = 11;
    second.Debit = Rs(110);
    // The copy keeps the rice code, adds a second line at rate 11 with debit 110, and the credit
    // becomes 125 + 110 = 235 so the voucher balances.
    v.Lines.push_back(second);
    v.Lines[1].Credit = Rs(235);
    Post(v);
    // The later rice line, at 11, decides Prate over the first at 12.5.
    EXPECT_DOUBLE_EQ(Rate("Prate", kRice).toDouble(), 11);
}

TEST_F(InventoryPosting, AnItemsRateIsKeptPerBigUnitAndProposedSoNext)
{
    struct Case {
        const char* Name;
        QString SmallUnit;
        int BigUnitNo;
        int SmallUnitNo;
        QString Vtype;
        QString Unit; // of the line
        double Rate;  // of the line
        double Kept;  // Prate or Srate
        double Piece; // proposed next for a line in pieces
    };
    // BigUnitNo big units equal SmallUnitNo small units. With 1 box = 12 pieces, a box at 30 gives
    // 30 / 12 = 2.5 a piece, and a piece at 2.5 is kept as 2.5 × 12 = 30 a box. With 2 boxes = 5
    // pieces, a piece sold at 3.1 is kept as 3.1 × 5 / 2 = 7.75 a box, and lowercase pcs still
    // matches Pcs. Without a small unit both units are offered 30.
    const Case cases[] = {
        {"a purchase of boxes", "Pcs", 1, 12, "Purchase", "Box", 30, 30, 2.5},
        {"a purchase of pieces", "Pcs", 1, 12, "Purchase", "Pcs", 2.5, 30, 2.5},
        {"a sale of pieces, 5 to 2 boxes", "Pcs", 2, 5, "Sales", "pcs", 3.1, 7.75, 3.1},
        {"an item without a small unit", "===", 0, 0, "Purchase", "Box", 30, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RunSql(Db(),
               "UPDATE Acc SET BigUnit = 'Box', SmallUnit = ?, BigUnitNo = ?, SmallUnitNo = ?, "
               "Prate = NULL, Srate = NULL WHERE Accode = ?",
               {c.SmallUnit, c.BigUnitNo, c.SmallUnitNo, kRice});
        InventoryVoucher v = RicePurchase();
        v.Vtype = c.Vtype;
        v.Lines[0].Unit = c.Unit;
        v.Lines[0].Rate = c.Rate;
        const int voucherNo = Post(v).VoucherNo;
        const bool purchase = c.Vtype == "Purchase";
        EXPECT_DOUBLE_EQ(Rate(purchase ? "Prate" : "Srate", kRice).toDouble(), c.Kept);
        // The line keeps its own rate; the next line is offered the rate of its unit.
        EXPECT_DOUBLE_EQ(LineRate(voucherNo), c.Rate);
        const QString side = purchase ? "D" : "C";
        // D asks for the purchase rate and C for the sales rate, matching the voucher's type.
        EXPECT_DOUBLE_EQ(GetDefaultUnitRate(Db(), kRice, side, "Box"), c.Kept);
        EXPECT_DOUBLE_EQ(GetDefaultUnitRate(Db(), kRice, side, c.SmallUnit), c.Piece);
    }
}

TEST_F(InventoryPosting, ANegativeRateStaysOnItsLineButIsNoDefaultRate)
{
    // Rates that a negative line rate must not overwrite.
    RunSql(Db(), "UPDATE Acc SET Prate = 12, Srate = 15 WHERE Accode = ?", {kRice});
    for (const QString vtype : {"Purchase", "Sales"}) {
        SCOPED_TRACE(vtype.toStdString());
        InventoryVoucher v = RicePurchase();
        v.Vtype = vtype;
        v.Lines[0].Rate = -12.5;
        EXPECT_DOUBLE_EQ(LineRate(Post(v).VoucherNo), -12.5);
    }
    // Both kept rates are unchanged, though each line holds -12.5.
    EXPECT_DOUBLE_EQ(Rate("Prate", kRice).toDouble(), 12);
    EXPECT_DOUBLE_EQ(Rate("Srate", kRice).toDouble(), 15);
}

// The purchase-order and registration numbers go whole to their int columns, up to the
// largest; a larger one is refused and nothing is written.
TEST_F(InventoryPosting, HeaderNumbersFitTheirColumnsOrAreRefused)
{
    InventoryVoucher v = RicePurchase();
    // The int maximum, 2147483647, is accepted and stored whole.
    v.Darta = "2147483647";
    Post(v);
    EXPECT_EQ(ScalarSql(Db(), "SELECT max(DartaNo) FROM Master").toLongLong(), 2147483647);
    // The snapshot is taken after the accepted save, so each refusal below must leave it
    // unchanged.
    const auto before = Everything();
    const struct {
        QString po, darta, message;
    } cases[] = {
        {"2147483648", "0", "A purchase order number may not be above 2147483647."},
        {"0", "12345678901234567890", "A Darta number may not be above 2147483647."},
    };
    for (const auto& c : cases) {
        v.PONo = c.po;
        v.Darta = c.darta;
        try {
            Post(v);
            ADD_FAILURE() << c.message.toStdString();
        } catch (const PostingRefused& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(Everything(), before);
    }
}

TEST_F(InventoryPosting, AQuantityOrRateThatIsNotANumberIsRefused)
{
    const auto before = Everything();
    // NaN and both infinities, each tried once as quantity and once as rate.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double Qty;
        double Rate;
    };
    for (const Case& c : {Case{nan, 12.5}, Case{inf, 12.5}, Case{-inf, 12.5}, Case{10, nan},
                          Case{10, inf}, Case{10, -inf}}) {
        SCOPED_TRACE(testing::Message() << c.Qty << " at " << c.Rate);
        InventoryVoucher v = RicePurchase();
        // On the second line, so that a check of the first alone would not do.
        std::swap(v.Lines[0], v.Lines[1]);
        v.Lines[1].Qty = c.Qty;
        v.Lines[1].Rate = c.Rate;
        try {
            Post(v);
            ADD_FAILURE() << "a quantity or rate that is not a number must not be saved";
        } catch (const PostingRefused& e) {
            // The message names the line by its place, 2.
            EXPECT_EQ(e.Message(), kNotANumberMessage.arg(2));
        }
        EXPECT_EQ(Everything(), before);
    }
}

TEST_F(InventoryPosting, AnEditReplacesEveryRowOfTheVoucherInItsYear)
{
    BookBuilder book(office);
    const SavedVoucher first = Post(RicePurchase());
    const SavedVoucher second = Post(RicePurchase());
    // A stray row of the voucher that the window never showed, and the same number elsewhere.
    book.Line({.RecNo = 9,
               .VoucherNo = first.VoucherNo,
               .Vno = "0001",
               .Class = "C",
               .Type = "Purchase",
               .Status = "JV",
               .Code = kElsewhere});
    book.Voucher({.VoucherNo = first.VoucherNo, .Fyear = 5}, {{kRice, 7, 0}, {kCustomer, 0, 7}});
    // Rows written by the edit will have a larger Index_Rec than this.
    const long long lastIndex = Count("SELECT max(Index_Rec) FROM Master");

    // The fingerprint is taken after the stray row was added, so the edit is based on the rows as
    // they now stand.
    InventoryVoucher edit = Loaded(RicePurchase(), first);
    edit.Remarks = "Rice and sugar bought";
    // A sugar line goes in as SN 2; the rice credit line moves to SN 3 and its credit becomes 125
    // + 10 = 135 to balance.
    edit.Lines.insert(edit.Lines.begin() + 1, {.SN = 2,
                                               .Code = kSugar,
                                               .Particulars = "Zq Sugar *]=",
                                               .Unit = "Kg",
                                               .Qty = 2,
                                               .Rate = 5,
                                               .Debit = Rs(10)});
    edit.Lines[2].SN = 3;
    edit.Lines[2].Credit = Rs(135);
    const SavedVoucher posted = Post(edit);
    EXPECT_EQ(posted.VoucherNo, first.VoucherNo);
    EXPECT_EQ(posted.Vno, first.Vno);
    EXPECT_TRUE(posted.Replaced);

    // Only the current year's rows of the voucher: the three new lines, so the stray RecNo 9 row
    // is gone and every row is freshly written.
    const auto rows = RowsSql(Db(),
                              "SELECT Rec_No, Code, Vno, Remarks, Index_Rec > ? FROM Master "
                              "WHERE Voucher_No = ? AND Fyear = 1 ORDER BY Index_Rec",
                              {lastIndex, first.VoucherNo});
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].at(0).toInt(), i + 1);
        EXPECT_EQ(rows[i].at(2).toString(), "0001");
        EXPECT_EQ(rows[i].at(3).toString(), "Rice and sugar bought");
        EXPECT_EQ(rows[i].at(4).toInt(), 1);
    }
    EXPECT_EQ(rows[1].at(1).toInt(), kSugar);
    // The other year's rows under the same number stay as they were.
    EXPECT_EQ(
        Count("SELECT count(*) FROM Master WHERE Voucher_No = ? AND Fyear = 5", {first.VoucherNo}),
        2);
    // The second voucher is not touched.
    EXPECT_EQ(Count("SELECT count(*) FROM Master WHERE Voucher_No = ?", {second.VoucherNo}), 2);
}

TEST_F(InventoryPosting, AnEditThatChangesClassTakesTheNextSerialOfTheNewClass)
{
    Post(RicePurchase());
    Post(RicePurchase());
    // After two purchases, class C stands at 0002 and this stock journal is S 0001.
    const SavedVoucher journal = Post(SugarStockJournal());
    InventoryVoucher edit = Loaded(RicePurchase(), journal);
    edit.Vtype = "Sales";
    const SavedVoucher posted = Post(edit);
    EXPECT_EQ(posted.VoucherNo, journal.VoucherNo);
    EXPECT_EQ(posted.ClassLetter, 'C');
    // Moving the voucher to Sales keeps its number but gives it C's next serial, 0003, and leaves
    // no S rows behind.
    EXPECT_EQ(posted.Vno, "0003");
    EXPECT_EQ(Count("SELECT count(*) FROM Master WHERE VC = 'S'"), 0);
}

TEST_F(InventoryPosting, AClassWithNoSerialLeftRefusesItsNextVoucherByName)
{
    BookBuilder book(office);
    // Class C already holds the 15-digit serial 999999999999999, so the next serial cannot be
    // given.
    book.Voucher({.VoucherNo = 5,
                  .Vno = "999999999999999",
                  .Class = "C",
                  .Type = "Purchase",
                  .Status = "SP"},
                 {{kRice, 5, 0}, {kCustomer, 0, 5}});
    // Class S is numbered on its own, so it still gives 0001.
    const SavedVoucher journal = Post(SugarStockJournal()); // class S numbers on
    EXPECT_EQ(journal.Vno, "0001");
    InventoryVoucher moved = Loaded(RicePurchase(), journal);
    moved.Vtype = "Sales";
    const auto before = Everything();
    // Both a new purchase and an edit moving the stock journal into class C are refused.
    for (const InventoryVoucher& v : {RicePurchase(), moved}) {
        try {
            Post(v);
            ADD_FAILURE() << "a serial past the column was written";
        } catch (const PostingRefused& e) {
            // The message carries the class letter, voucher 5 that holds the highest serial, that
            // serial with its class letter, and 15.
            EXPECT_EQ(e.Message(), kClassFullMessage.arg("C", "5", "C999999999999999", "15"));
        }
        EXPECT_EQ(Everything(), before);
    }
}

TEST_F(InventoryPosting, AnEditWithoutItsVoucherIsSavedAsNewLeavingOthersUntouched)
{
    BookBuilder book(office);
    const SavedVoucher kept = Post(RicePurchase());
    // A journal voucher, and an inventory voucher of another year, under the next numbers.
    book.Voucher({.VoucherNo = 3}, {{kCustomer, 5, 0}, {kElsewhere, 0, 5}});
    // Voucher 4 is an inventory voucher of year 5, so in the current year the next free number is
    // 4.
    book.Voucher({.VoucherNo = 4, .Class = "C", .Type = "Purchase", .Status = "SP", .Fyear = 5},
                 {{kRice, 5, 0}, {kCustomer, 0, 5}});
    const QString all = "SELECT Index_Rec, Voucher_No, Vno, VC, Code, Debit, Credit, PQty, SQty, "
                        "Fyear FROM Master WHERE Index_Rec <= ? ORDER BY Index_Rec";
    const long long lastIndex = Count("SELECT max(Index_Rec) FROM Master");
    const auto before = RowsSql(Db(), all, {lastIndex});

    struct Case {
        const char* Name;
        int VoucherNo;
    };
    // Numbering counts the current year alone: the other year's voucher 4 does not stop the first
    // new save from taking 4, and the C serials continue from the kept voucher's 0001 as 0002,
    // 0003 and 0004.
    int expectedNo = 4;
    for (const Case& c : {Case{"another year's voucher", 4}, Case{"a failed load", 0},
                          Case{"a journal voucher's number", 3}}) {
        SCOPED_TRACE(c.Name);
        InventoryVoucher edit = RicePurchase();
        edit.Mode = VoucherMode::Edit;
        edit.VoucherNo = c.VoucherNo;
        const SavedVoucher posted = Post(edit);
        // An edit whose voucher number is not an inventory voucher of the current year is saved as
        // new and replaces nothing.
        EXPECT_FALSE(posted.Replaced);
        EXPECT_EQ(posted.VoucherNo, expectedNo);
        EXPECT_EQ(posted.Vno, FormatSerial(expectedNo - 2));
        ++expectedNo;
    }
    // What was there before is all still there.
    EXPECT_EQ(RowsSql(Db(), all, {lastIndex}), before);
    EXPECT_EQ(
        Count("SELECT count(*) FROM Master WHERE Voucher_No = ? AND Fyear = 1", {kept.VoucherNo}),
        2);
}

TEST_F(InventoryPosting, ARefusedSaveLeavesNoRowAndNoLockRow)
{
    const auto before = Everything();
    // Saving needs a super user; the flag is set back afterward for the checks below.
    office.session().IsSuperUser = false;
    try {
        Post(RicePurchase());
        ADD_FAILURE() << "a user who is not a super user must not save";
    } catch (const PostingRefused& e) {
        EXPECT_EQ(e.Message(), kNoSaveAuthorityMessage);
    }
    EXPECT_EQ(Everything(), before);
    office.session().IsSuperUser = true;

    InventoryVoucher unknown = RicePurchase();
    // 9399 is in the inventory range but is no account, so the save is refused.
    unknown.Lines[1].Code = 9399;
    EXPECT_THROW(Post(unknown), PostingRefused);
    EXPECT_EQ(Everything(), before);
    // The refusal released the posting lock.
    EXPECT_TRUE(IsPostingFree(Db()));

    {
        // Another connection holds the posting lock for the rest of this block.
        PostingLock held(office.OpenConnection("other"), "other-ws", 1000);
        // This session waits only 200 ms, so the save gives up with PostingBusyError.
        office.session().PostingLockWaitMs = 200;
        EXPECT_THROW(Post(RicePurchase()), PostingBusyError);
    }
    EXPECT_EQ(Everything(), before);
    // Once the other holder goes out of scope the lock is free again.
    EXPECT_TRUE(IsPostingFree(Db()));
}
