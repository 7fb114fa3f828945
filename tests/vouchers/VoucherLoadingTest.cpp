// Loading posted journal vouchers: the pickers' lists with their filters and order, picking by
// serial value and by number, and a voucher loaded with every field and line mark.
#include "vouchers/VoucherLoading.h"
#include "vouchers/JournalBook.h"

#include "db/Dialect.h"
#include "db/Sql.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using B = JournalBook;
// In the cases, both kNoDate and kZeroDate list vouchers of every date, while kDay2 keeps only
// vouchers posted on that day.
const QString kNoDate = QString::fromUtf8("====\u00F7==\u00F7==");
const QString kZeroDate = QString::fromUtf8("0000\u00F700\u00F700");
const QString kDay2 = QString::fromUtf8("2081\u00F704\u00F702");

// A two-line voucher of the type's class on cash and fees.
void Post(BookBuilder& b, VoucherLine v)
{
    // For a Journal type, the class is the type's last letter ("Journal-B" gives "B"); other types
    // keep the class they are given.
    if (v.Type.startsWith("Journal"))
        v.Class = v.Type.right(1);
    b.Voucher(v, {{B::kCash, 100}, {B::kFees, 0, 100}});
}

} // namespace

TEST(VoucherLoading, TheListsHoldTheClassInTheBranchYearAndDateOrderedBySerialValue)
{
    OfficeFixture office;
    JournalBook book(office);
    BookBuilder& b = book.Builder();
    const QSqlDatabase db = office.Db();
    const Session& session = office.session();

    // Vouchers 2, 3, 4, 5 and 9 are the ones expected under class B. The others differ in class,
    // branch, year or type, or use a missing account.
    Post(b, {.VoucherNo = 2, .Vno = "0002", .Type = "Journal-B"});
    Post(b, {.VoucherNo = 3, .Vno = "10000", .Type = "Journal-B", .Date = kDay2});
    Post(b, {.VoucherNo = 4, .Vno = "9999", .Type = "Journal-B"});
    Post(b, {.VoucherNo = 5, .Vno = "7", .Type = "Journal-B", .Date = kDay2});
    Post(b, {.VoucherNo = 6, .Vno = "0001", .Type = "Journal-A"}); // another class
    Post(b, {.VoucherNo = 7, .Vno = "0003", .Type = "Journal-B", .Branch = B::kOtherBranch});
    Post(b, {.VoucherNo = 2, .Vno = "0004", .Type = "Journal-B", .Fyear = B::kNextYear});
    Post(b, {.VoucherNo = 8, .Vno = "0005", .Class = "B", .Type = "Purchase"}); // inventory
    Post(b, {.VoucherNo = 9, .Vno = "0006b", .Type = "Journal-B"});             // upper-cased
    // A line on an account that is gone lists nothing.
    b.Line({.VoucherNo = 10, .Vno = "0008", .Class = "B", .Type = "Journal-B", .Code = 999});

    struct Case {
        QString date;
        QChar letter;
        QStringList serials;
        QList<int> numbers;
    };
    // Serial values order the list numerically: 0002=2, 0006B=6, 7, 9999, 10000, whereas text
    // order would put "10000" before "7".
    const Case cases[] = {
        {kNoDate, 'B', {"0002", "0006B", "7", "9999", "10000"}, {2, 9, 5, 4, 3}},
        {kZeroDate, 'B', {"0002", "0006B", "7", "9999", "10000"}, {2, 9, 5, 4, 3}},
        {kDay2, 'B', {"7", "10000"}, {5, 3}},
        {kNoDate, 'A', {"0001"}, {6}},
        {kNoDate, 'D', {}, {}},
    };
    for (const Case& c : cases) {
        const VoucherPickLists lists = LoadVoucherNo(db, session, c.date, c.letter);
        EXPECT_EQ(lists.Serials, c.serials) << c.date.toStdString() << " " << c.letter.toLatin1();
        EXPECT_EQ(lists.Numbers, c.numbers) << c.date.toStdString() << " " << c.letter.toLatin1();
    }

    // session refers to office.session(), so these changes reach the next calls. The other branch
    // lists only its own "0003", and the next year lists only its voucher 2.
    office.session().CurrentBranchId = B::kOtherBranch;
    EXPECT_EQ(LoadVoucherNo(db, session, kNoDate, 'B').Serials, QStringList{"0003"});
    office.session().CurrentFyear = B::kNextYear;
    office.session().CurrentBranchId = B::kMainBranch;
    EXPECT_EQ(LoadVoucherNo(db, session, kNoDate, 'B').Numbers, QList<int>{2});
}

// Serials of one value follow in the order of their texts, then of their numbers; serials
// that begin with no digit (a sign included) count as 0.
TEST(VoucherLoading, SerialsOfOneValueFollowByTextThenNumber)
{
    OfficeFixture office;
    JournalBook book(office);
    BookBuilder& b = book.Builder();
    for (const auto& [number, serial] :
         {std::pair{2, "2"}, {3, "0002"}, {4, "02"}, {5, "A1"}, {6, "02"}, {7, "1"}, {8, "-3"}})
        Post(b, {.VoucherNo = number, .Vno = serial, .Type = "Journal-A"});

    const VoucherPickLists lists = LoadVoucherNo(office.Db(), office.session(), kNoDate, 'A');
    // Values: "-3" and "A1" are 0, "1" is 1, and the rest are 2. Within value 0, "-3" sorts before
    // "A1" by text; within 2, "0002" < "02" < "2", and the two "02" follow by number, 4 then 6.
    EXPECT_EQ(lists.Serials, (QStringList{"-3", "A1", "1", "0002", "02", "02", "2"}));
    EXPECT_EQ(lists.Numbers, (QList<int>{8, 5, 7, 3, 4, 6, 2}));
}

TEST(VoucherLoading, AYearOfTensOfThousandsOfSerialsIsListedByOneQuery)
{
    OfficeFixture office;
    JournalBook book(office);
    const QSqlDatabase db = office.Db();
    constexpr int kVouchers = 30000;
    // Vouchers 2 to 30001 with serials "1" to "30000", written at once.
    RunSql(db,
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
           "INSERT INTO Master (Index_Rec, Rec_No, Voucher_No, Vno, VC, Vtype, Status, Date, "
           "Code, Debit, Credit, Bid, Fyear) SELECT i, 1, i + 1, CAST(i AS varchar(15)), 'A', "
           "'Journal-A', 'JV', CAST(? AS varchar(10)), CAST(? AS int), 5, 0, CAST(? AS int), "
           "CAST(? AS int) FROM n",
           {kVouchers, kBookDate, B::kCash, B::kMainBranch, B::kThisYear});

    const long long before = StatementCount();
    QElapsedTimer timer;
    timer.start();
    const VoucherPickLists lists = LoadVoucherNo(db, office.session(), kNoDate, 'A');
    const qint64 ms = timer.elapsed();
    // Exactly two statements: the list is not built with one query per voucher.
    EXPECT_EQ(StatementCount() - before, 2); // the list of branches, then the year's lines
    ASSERT_EQ(lists.Serials.size(), kVouchers);
    ASSERT_EQ(lists.Numbers.size(), kVouchers);
    // Serial values rise with i, so index i holds serial i + 1 and voucher i + 2.
    for (int i = 0; i < kVouchers; ++i) {
        ASSERT_EQ(lists.Serials.at(i), QString::number(i + 1));
        ASSERT_EQ(lists.Numbers.at(i), i + 2);
    }
    // The time is only recorded and never asserted.
    RecordProperty("LoadVoucherNoMs", QString::number(ms).toStdString());
}

TEST(VoucherLoading, AnySerialFormOfTheSameValueFindsTheVoucher)
{
    OfficeFixture office;
    JournalBook book(office);
    BookBuilder& b = book.Builder();
    const QSqlDatabase db = office.Db();
    Session& session = office.session();

    Post(b, {.VoucherNo = 2, .Vno = "7", .Type = "Journal-A"}); // a loan receipt's form
    Post(b, {.VoucherNo = 3, .Vno = "0012", .Type = "Journal-A"});
    Post(b, {.VoucherNo = 4, .Vno = "10000", .Type = "Journal-A"});
    Post(b, {.VoucherNo = 5, .Vno = "0012", .Type = "Journal-B"});
    Post(b, {.VoucherNo = 6, .Vno = "0013", .Type = "Journal-A", .Branch = B::kOtherBranch});
    Post(b, {.VoucherNo = 7, .Vno = "0013", .Type = "Journal-A"});
    Post(b, {.VoucherNo = 2, .Vno = "0020", .Type = "Journal-A", .Fyear = B::kNextYear});

    struct Case {
        QString typed;
        QChar letter;
        int number;
    };
    const Case cases[] = {
        {"0007", 'A', 2}, {"7", 'A', 2},     {"00007", 'A', 2}, {"12", 'A', 3},
        {"0012", 'B', 5}, {"10000", 'A', 4}, {"1000", 'A', 0},  {"0013", 'A', 7},
        {"0020", 'A', 0}, {"00", 'A', 0},    {"", 'A', 0},      {"X7", 'A', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetV(db, session, c.typed, c.letter), c.number)
            << c.typed.toStdString() << " " << c.letter.toLatin1();

    session.CurrentBranchId = B::kOtherBranch;
    // Serial 0013 exists in both branches, so the answer depends on the current branch.
    EXPECT_EQ(GetV(db, session, "13", 'A'), 6); // where serials repeat, the branch's own

    EXPECT_EQ(LoadVoucherSN(db, session, 6), QString("0013"));
    // The serial is looked up only within the current branch, so voucher 7 of the main branch
    // gives nullopt here.
    EXPECT_EQ(LoadVoucherSN(db, session, 7), std::nullopt); // another branch's
    session.CurrentBranchId = B::kMainBranch;
    EXPECT_EQ(LoadVoucherSN(db, session, 2), QString("7"));
    EXPECT_EQ(LoadVoucherSN(db, session, 99), std::nullopt);
}

TEST(VoucherLoading, TheSqlSerialValueAgreesWithTheProgramsOnEveryForm)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    ExecSql(db, "CREATE TABLE SerialTest (Vno varchar(15))");
    const QStringList serials = {"0007", "7",  "7B", "0012X3", "10000", "A12",  "",
                                 " 7",   "-7", "+7", "7e3",    "7.9",   "0000", "999999999999999"};
    for (const QString& serial : serials)
        RunSql(db, "INSERT INTO SerialTest (Vno) VALUES (?)", {serial});
    RunSql(db, "INSERT INTO SerialTest (Vno) VALUES (?)", {NullText()});
    const std::vector<SqlRow> rows =
        RowsSql(db, "SELECT Vno, " + DialectOf(db).SerialValueSql("Vno") + " FROM SerialTest");
    // One row per serial plus the Null row. Each row is checked on its own, so their order does
    // not matter.
    ASSERT_EQ(rows.size(), size_t(serials.size()) + 1);
    for (const SqlRow& row : rows)
        EXPECT_EQ(row.at(1).toLongLong(), SerialValue(row.at(0).toString()))
            << row.at(0).toString().toStdString();
}

TEST(VoucherLoading, AVoucherLoadsWithEveryFieldAndLineMarkOfItsBranchAndYear)
{
    OfficeFixture office;
    JournalBook book(office);
    BookBuilder& b = book.Builder();
    const QSqlDatabase db = office.Db();
    Session& session = office.session();

    // Voucher returns the line rows that SetColumns then addresses, in the order the lines were
    // given.
    const std::vector<int> rows =
        b.Voucher({.VoucherNo = 5,
                   .Vno = "0003",
                   .Class = "A",
                   .Type = "Journal-A",
                   .Date = kDay2,
                   .Remarks = "fees of the day",
                   .Counter = 3,
                   .Uid = 7},
                  {{B::kCash, 1500.5}, {B::kFees, 0, 1500.5}, {B::kBank, 0, 0}});
    book.SetColumns(rows[0], {{"ChequeNo", "chq 12"},
                              {"PaidTo", "Ram"},
                              {"aCode", B::kClaim},
                              {"BillNo", "0"},
                              {"CBillNo", "0"},
                              {"CareOf", 0},
                              {"ClaimR", 0},
                              {"Particular", "cash in"}});
    book.SetColumns(rows[1], {{"BillNo", "101M150\u00F7201M210"},
                              {"CBillNo", "105,107\u00F70"},
                              {"CareOf", B::kBank},
                              {"ClaimR", 9}});
    // The third row keeps Null bill texts, care-of, claim mark and paid-to.

    const std::optional<LoadedVoucher> loaded = LoadVoucher(db, session, 5);
    ASSERT_TRUE(loaded);
    const JournalVoucher& v = loaded->Voucher;
    EXPECT_EQ(v.Mode, VoucherMode::Edit);
    EXPECT_EQ(v.VoucherNo, 5);
    EXPECT_EQ(v.LoadedVno, "0003");
    // Just after loading, the typed serial equals the stored one.
    EXPECT_EQ(v.TypedVno, "0003");
    EXPECT_EQ(v.Vtype, "Journal-A");
    EXPECT_EQ(v.Date, kDay2);
    EXPECT_EQ(v.Remarks, "fees of the day");
    EXPECT_EQ(v.PaidTo, "Ram");
    EXPECT_EQ(v.ChequeNo, "chq 12");
    EXPECT_EQ(v.AccountOf, B::kClaim);
    EXPECT_EQ(v.CounterId, 3);
    EXPECT_EQ(v.BranchId, B::kMainBranch);
    EXPECT_EQ(loaded->VC, QChar('A'));
    EXPECT_EQ(loaded->BillNo, "0");
    EXPECT_EQ(loaded->BranchName, "Head office");
    EXPECT_EQ(loaded->CounterName, "Counter three");
    EXPECT_EQ(loaded->AccountOfName, "Claim advance");
    EXPECT_EQ(loaded->PosterUid, 7);
    EXPECT_EQ(loaded->Statuses, QStringList{"JV"});
    EXPECT_FALSE(loaded->ReadOnly);

    ASSERT_EQ(v.Lines.size(), 3u);
    ASSERT_EQ(loaded->Views.size(), 3u);
    const JournalLine& cash = v.Lines[0];
    EXPECT_EQ(cash.Code, B::kCash);
    // 1500.5 is 150050 paisa.
    EXPECT_EQ(cash.Debit, Money::FromPaisa(150050));
    EXPECT_TRUE(cash.Credit.IsZero());
    EXPECT_EQ(cash.Particular, "cash in");
    EXPECT_EQ(loaded->Views[0].RecNo, 1);
    // The debit line and the credit line carry different endings after the account name.
    EXPECT_EQ(loaded->Views[0].Particulars(), "Cash *]=");

    const JournalLine& fees = v.Lines[1];
    EXPECT_EQ(fees.Credit, Money::FromPaisa(150050));
    EXPECT_EQ(fees.BillNo, "101M150\u00F7201M210");
    EXPECT_EQ(fees.CBillNo, "105,107\u00F70");
    EXPECT_EQ(fees.CareOf, B::kBank);
    EXPECT_EQ(fees.StoredClaimR, 9);
    EXPECT_TRUE(fees.SettledClaims.empty());
    EXPECT_EQ(loaded->Views[1].Particulars(), "Fees qm]=");

    const JournalLine& zero = v.Lines[2]; // both amounts 0: the credit mark
    // With both amounts 0, the line gets the same ending as the credit line above.
    EXPECT_EQ(loaded->Views[2].Particulars(), "Bank one qm]=");
    EXPECT_EQ(loaded->Views[2].RecNo, 3);
    // The Null columns of the third row load as "0" and 0.
    EXPECT_EQ(zero.BillNo, "0");
    EXPECT_EQ(zero.CBillNo, "0");
    EXPECT_EQ(zero.CareOf, 0);
    EXPECT_EQ(zero.StoredClaimR, 0);

    // Null paid-to reads "==="; a voucher of another branch, of another year, or number 0 is
    // not loaded.
    b.Voucher({.VoucherNo = 6, .Type = "Journal-B", .Uid = 2}, {{B::kFuel, 10}, {B::kCash, 0, 10}});
    EXPECT_EQ(LoadVoucher(db, session, 6)->Voucher.PaidTo, "===");
    // The voucher was posted without a counter, so no counter name is found.
    EXPECT_EQ(LoadVoucher(db, session, 6)->CounterName, ""); // no counter 0
    b.Voucher({.VoucherNo = 7, .Branch = B::kOtherBranch}, {{B::kFuel, 10}, {B::kCash, 0, 10}});
    b.Voucher({.VoucherNo = 8, .Fyear = B::kNextYear}, {{B::kFuel, 10}, {B::kCash, 0, 10}});
    EXPECT_FALSE(LoadVoucher(db, session, 7).has_value());
    EXPECT_FALSE(LoadVoucher(db, session, 8).has_value());
    // Another branch's voucher, another year's voucher and number 0 all give nullopt, while 7
    // loads once the branch is switched.
    EXPECT_FALSE(LoadVoucher(db, session, 0).has_value());
    session.CurrentBranchId = B::kOtherBranch;
    EXPECT_EQ(LoadVoucher(db, session, 7)->BranchName, "Second office");
}

TEST(VoucherLoading, AnotherWritersVoucherLoadsReadOnly)
{
    OfficeFixture office;
    JournalBook book(office);
    BookBuilder& b = book.Builder();
    const QSqlDatabase db = office.Db();

    b.Voucher({.VoucherNo = 2, .Status = "LoanR"}, {{B::kCash, 10}, {B::kFees, 0, 10}});
    b.Voucher({.VoucherNo = 3, .Class = "C", .Type = "Sales", .Status = "SP"},
              {{B::kCash, 10}, {B::kFees, 0, 10}});
    b.Voucher({.VoucherNo = 4, .Type = "Journal-F", .Status = ""},
              {{B::kCash, 10}, {B::kFees, 0, 10}});
    // The LoanR journal and the SP sales voucher load read-only; the Journal-F voucher with an
    // empty status does not.
    EXPECT_TRUE(LoadVoucher(db, office.session(), 2)->ReadOnly);
    EXPECT_TRUE(LoadVoucher(db, office.session(), 3)->ReadOnly);
    EXPECT_FALSE(LoadVoucher(db, office.session(), 4)->ReadOnly);
}

TEST(VoucherLoading, PickingBySerialOrNumberLoadsEmptiesOrLeavesTheWindow)
{
    OfficeFixture office;
    JournalBook book(office);
    BookBuilder& b = book.Builder();
    const QSqlDatabase db = office.Db();
    const Session& session = office.session();

    Post(b, {.VoucherNo = 2, .Vno = "0001", .Type = "Journal-A"});
    Post(b, {.VoucherNo = 3, .Vno = "0002", .Type = "Journal-A"});
    Post(b, {.VoucherNo = 4, .Vno = "0003", .Type = "Journal-A", .Branch = B::kOtherBranch});
    const VoucherPickLists lists = LoadVoucherNo(db, session, kNoDate, 'A');
    ASSERT_EQ(lists.Serials, (QStringList{"0001", "0002"}));
    // A list left over from another branch, as a stale list would be.
    const VoucherPickLists stale = {{"0001", "0003"}, {2, 4}};

    struct Case {
        QString text;
        bool bySerial;
        const VoucherPickLists* lists;
        PickOutcome outcome;
        int number;
        QString message;
    };
    const Case cases[] = {
        {"0002", true, &lists, PickOutcome::Loaded, 3, ""},
        {"00", true, &lists, PickOutcome::Emptied, 0, ""},
        {"0009", true, &lists, PickOutcome::Emptied, 0, kNotValidVoucherNoMessage},
        {"", true, &lists, PickOutcome::Emptied, 0, ""},
        {"0003", true, &stale, PickOutcome::Emptied, 4, kVoucherNotFoundMessage},
        {"3", false, &lists, PickOutcome::Loaded, 3, ""},
        {"9", false, &lists, PickOutcome::Emptied, 0, kNotValidSerialNoMessage},
        {"4", false, &stale, PickOutcome::Unchanged, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + (c.bySerial ? " by serial" : " by number"));
        // Only a pick by serial takes the class letter.
        const VoucherPick pick = c.bySerial ? PickBySerial(db, session, c.text, *c.lists, 'A')
                                            : PickByNumber(db, session, c.text, *c.lists);
        EXPECT_EQ(pick.Outcome, c.outcome);
        EXPECT_EQ(pick.VoucherNo, c.number);
        EXPECT_EQ(pick.Message, c.message);
        EXPECT_EQ(pick.Voucher.has_value(), c.outcome == PickOutcome::Loaded);
    }
}
