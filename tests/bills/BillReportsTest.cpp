// The bill ledger's three views, the single bill check and the bill statement, on one small
// book: a type of 50 bills per pad, six pads, five issued, three receipt vouchers and one on the
// From date itself.
#include "bills/BillCheck.h"
#include "bills/BillLayouts.h"
#include "bills/BillLedger.h"
#include "bills/BillStatement.h"
#include "bills/windows/BillLedgerWindow.h"
#include "bills/windows/BillStatementWindow.h"
#include "bills/windows/BillsWindows.h"

#include "bills/BillBook.h"
#include "bills/BillRefused.h"
#include "layout/PagedReport.h"
#include "layout/ReportPrint.h"
#include "layout/ReportTexts.h"
#include "support/BookBuilder.h"
#include "support/LayoutCheck.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/ReferenceFile.h"
#include "support/WindowHarness.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/TestChart.h"
#include "vouchers/VoucherCancel.h"
#include "widgets/DateBox.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace billbook;

namespace {

// The income account that type 41 maps to and that every receipt below credits.
constexpr int kIncome = 411;

// The book described above; counters 1 "front" and 2 "back".
void BillBook(OfficeFixture& office)
{
    const QSqlDatabase db = office.Db();
    Type(db, 1, "receipts", 50, 41);
    Mapping(db, 41, "receipts", "411");
    Counter(db, 1, "front");
    Counter(db, 2, "back");
    // Six pads of 50 bills, 1..50 through 251..300; only pad 1 is left in stock.
    for (int pad = 1; pad <= 6; ++pad)
        Pad(db, pad, 1, pad * 50 - 49, pad * 50, 1, 1, pad == 1);
    // Pads 2 and 3 go to counter 1 on kDay2, pads 4 and 5 to counter 1 on kDay3, and pad 6 to
    // counter 2, so counter 1's last issued bill is 250.
    Issued(db, 1, 2, 1, 1, 51, 100, kDay2);
    Issued(db, 2, 3, 1, 1, 101, 150, kDay2);
    Issued(db, 3, 4, 2, 1, 151, 200, kDay3);
    Issued(db, 4, 5, 2, 1, 201, 250, kDay3);
    Issued(db, 5, 6, 3, 2, 251, 300, kDay3);

    BookBuilder book(office);
    book.SubLedger(41, 1, "fees", "PL");
    book.Account(kIncome, 41, "entry fee", "PL");
    // Each receipt debits account 101 and credits the income account with the same amount, under
    // the given serial, date and counter.
    const auto receipt = [&](int voucherNo, const QString& serial, const QString& date, int counter,
                             double amount) {
        book.Voucher({.VoucherNo = voucherNo, .Vno = serial, .Date = date, .Counter = counter},
                     {{101, amount, 0}, {kIncome, 0, amount}});
    };
    // Counter 1 receives 1..50 on kDay2, 121..150 on kDay3 with 125 and 130 cancelled, and
    // 301..310 on kDay1; counter 2 receives 161..180 on kDay3.
    receipt(2, "0001", kDay2, 1, 100);
    Received(db, 2, kIncome, 1, 50, "0", kDay2);
    receipt(3, "0002", kDay3, 1, 60);
    Received(db, 3, kIncome, 121, 150, "125,130", kDay3);
    receipt(4, "0003", kDay3, 2, 40);
    Received(db, 4, kIncome, 161, 180, "0", kDay3);
    receipt(5, "0004", kDay1, 1, 10);
    Received(db, 5, kIncome, 301, 310, "0", kDay1);
}

// A Received request for type 1 and the income account over kDay1..kDay3; counter 0 together with
// kAllCountersName asks for every counter.
BillLedgerRequest Query(int counter, const QString& counterText = "001 front",
                        BillLedgerView view = BillLedgerView::Received)
{
    return {view, 1, {kIncome}, counter, counterText, kDay1, kDay3, 1, false};
}

void Build(const QSqlDatabase& db, BillLedgerView view, BillLedgerRequest request, Report& report)
{
    // The view argument overrides the request's own view, so one Query can feed every view.
    request.View = view;
    BuildBillLedger(db, request, report);
}

QStringList Cells(const Report& report, int row)
{
    return report.RowsOrNone().Cells(row);
}

} // namespace

TEST(BillLedger, ReceivedRangesWithABlankRowBeforeEachThatDoesNotFollowOn)
{
    OfficeFixture office;
    BillBook(office);
    Report counter;
    Build(office.Db(), BillLedgerView::Received, Query(1), counter);
    EXPECT_TRUE(MatchesReferenceFile(counter.Headings(), counter.RowsOrNone(),
                                     "fixtures/bills/received-counter.csv"));
    // Six rows for counter 1: its three ranges 1..50, 121..150 and 301..310, each with a blank row
    // before it, so row 3 is the second range with its serial, cancelled list, date, amount and
    // counter.
    ASSERT_EQ(counter.RowCount(), 6);
    EXPECT_EQ(Cells(counter, 3),
              QStringList({"121M150", "P0002", "125,130", kDay3, "60.00", "001 front"}));
    // The rows run by bill number, not by date, so the kDay1 range 301..310 comes last.
    EXPECT_EQ(Cells(counter, 5)[3], kDay1) << "a range on the From date is listed";

    Report all;
    Build(office.Db(), BillLedgerView::Received, Query(0, kAllCountersName), all);
    EXPECT_TRUE(
        MatchesReferenceFile(all.Headings(), all.RowsOrNone(), "fixtures/bills/received-all.csv"));
    // All counters add counter 2's range 161..180 and its blank row, giving eight rows.
    EXPECT_EQ(all.RowCount(), 8);
}

TEST(BillLedger, NotReceivedGapsCountTheIssuedBillsInsideThem)
{
    OfficeFixture office;
    BillBook(office);
    Report report;
    Build(office.Db(), BillLedgerView::NotReceived, Query(1), report);
    ASSERT_FALSE(report.Columns.empty());
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/bills/not-received-counter.csv"));
    // The gaps between the received ranges: 51..120 holds 70 bills, 151..160 holds 10, and the
    // tail 181..250 runs up to counter 1's last issued bill with 70 more.
    ASSERT_EQ(report.RowCount(), 3);
    // The gap 51..120 widened to the pads 51..150: both lie there, 70 of their bills in the gap.
    EXPECT_EQ(Cells(report, 0), QStringList({"121M50", "51M100, 101M150 af^ 70 yfg", "0001 / 0002",
                                             kDay2 + " / " + kDay3, "001 front"}));
    EXPECT_EQ(Cells(report, 1)[1], "10 yfg");
    EXPECT_EQ(Cells(report, 2), QStringList({"181M250", "70 yfg", "0003", kDay3, "001 front"}))
        << "the tail up to the counter's last issued bill";

    Report all;
    Build(office.Db(), BillLedgerView::NotReceived, Query(0, kAllCountersName), all);
    ASSERT_FALSE(all.Columns.empty());
    EXPECT_TRUE(MatchesReferenceFile(all.Headings(), all.RowsOrNone(),
                                     "fixtures/bills/not-received-all.csv"));
    // For every counter there is no tail row, which leaves only the two inner gaps.
    ASSERT_EQ(all.RowCount(), 2) << "no tail for every counter";
    EXPECT_EQ(Cells(all, 0)[1], "hf/L ul/Psf] %}g");

    // A first range above 1 begins with an empty row; a type of no pad size builds nothing.
    RunSql(office.Db(), "DELETE FROM BillRecord WHERE bFrom = 1");
    Report later;
    Build(office.Db(), BillLedgerView::NotReceived, Query(1), later);
    EXPECT_EQ(Cells(later, 0), QStringList(5, QString()));
    // With NOBPP 0 the view builds no columns at all.
    RunSql(office.Db(), "UPDATE BillType SET NOBPP = 0");
    Report none;
    Build(office.Db(), BillLedgerView::NotReceived, Query(1), none);
    EXPECT_TRUE(none.Columns.empty()); // nothing built
    EXPECT_TRUE(none.Columns.empty());
}

TEST(BillLedger, IssuedSpansGroupedByCounterOrType)
{
    OfficeFixture office;
    BillBook(office);
    Report byCounter;
    Build(office.Db(), BillLedgerView::Issued, Query(1), byCounter);
    EXPECT_TRUE(MatchesReferenceFile(byCounter.Headings(), byCounter.RowsOrNone(),
                                     "fixtures/bills/issued-counter.csv"));
    // The issued spans for counter 1: row 1 names the counter they are grouped under, and row 2
    // joins pads 2 and 3 of transaction 1 into one span, 51..150, as two pads.
    ASSERT_EQ(byCounter.RowCount(), 4);
    EXPECT_EQ(Cells(byCounter, 1)[1], "front");
    EXPECT_EQ(Cells(byCounter, 2).mid(0, 5), QStringList({"1", kDay2, "51", "150", "2 Kof*"}));

    BillLedgerRequest byType = Query(1);
    // Grouping by type puts the type's name on the group row in place of the counter's.
    byType.GroupByType = true;
    Report typed;
    Build(office.Db(), BillLedgerView::Issued, byType, typed);
    EXPECT_EQ(Cells(typed, 1)[1], "receipts");
    Report all;
    Build(office.Db(), BillLedgerView::Issued, Query(0, kAllCountersName), all);
    // The issued view lists nothing when asked for every counter.
    EXPECT_EQ(all.RowCount(), 0);

    RunSql(office.Db(), "UPDATE BillType SET NOBPP = 0");
    Report broken;
    // With NOBPP 0 the pad count cannot be worked out, so the build throws PadCountError and keeps
    // the two rows it had written.
    EXPECT_THROW(Build(office.Db(), BillLedgerView::Issued, Query(1), broken), PadCountError);
    EXPECT_EQ(broken.RowCount(), 2) << "the rows before the failure stay";
}

// A receipt whose billable lines each carry the same range writes one record per line: the
// received view still gives one row per voucher and range, with the voucher's credits once
// (20 + 10 on two accounts, 20 + 20, and 15 + 15 on one account), for a counter and for all.
// A gap's pads start with the pad that holds its first bill: with 1..150 issued and 151..200
// received, the last bill received before at 45, 49 or 50 leaves 105, 101 or 100 unreceived.
TEST(BillLedger, AReceiptCountsOnceAndAGapStartsAtThePadOfItsFirstBill)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Type(db, 1, "receipts", 50, 41);
    Counter(db, 1, "front");
    BookBuilder book(office);
    book.SubLedger(41, 1, "fees", "PL");
    book.Account(kIncome, 41, "entry fee", "PL");
    book.Account(kIncome + 1, 41, "form fee", "PL");
    // Writes one BillRecord per credit line, all with the same range, then debits 101 with the
    // credits' total.
    const auto receipt = [&](int voucherNo, std::vector<Posting> credits, int from, int to) {
        double total = 0;
        for (const Posting& p : credits) {
            total += p.Credit;
            Received(db, voucherNo, p.Code, from, to);
        }
        credits.insert(credits.begin(), Posting{101, total, 0});
        book.Voucher({.VoucherNo = voucherNo,
                      .Vno = QString("%1").arg(voucherNo, 4, 10, QChar('0')),
                      .Date = kDay2,
                      .Counter = 1},
                     credits);
    };
    // Voucher 2 credits 20 and 10 on two accounts, voucher 3 credits 20 and 20, and voucher 4
    // credits 15 and 15 on one account; each must appear once with totals 30, 40 and 30.
    receipt(2, {{kIncome, 0, 20}, {kIncome + 1, 0, 10}}, 301, 310);
    receipt(3, {{kIncome, 0, 20}, {kIncome + 1, 0, 20}}, 311, 320);
    receipt(4, {{kIncome, 0, 15}, {kIncome, 0, 15}}, 321, 330);
    for (const int counter : {1, 0}) {
        BillLedgerRequest query = Query(counter);
        query.Accounts = {kIncome, kIncome + 1};
        Report report;
        Build(db, BillLedgerView::Received, query, report);
        // Four rows: a blank row, then the three ranges, which follow on from one another so no
        // blank row comes between them.
        ASSERT_EQ(report.RowCount(), 4) << counter;
        QStringList amounts;
        for (int row = 1; row < 4; ++row)
            amounts << Cells(report, row)[0] + " " + Cells(report, row)[1] + " " +
                           Cells(report, row)[4];
        EXPECT_EQ(amounts, QStringList({"301M310 P0002 30.00", "311M320 P0003 40.00",
                                        "321M330 P0004 30.00"}))
            << counter;
    }

    RunSql(db, "DELETE FROM BillRecord");
    // Pads 1..4 hold bills 1..200, none in stock, each issued to counter 1 on kDay2 in transaction
    // 1.
    for (int pad = 1; pad <= 4; ++pad) {
        Pad(db, pad, 1, pad * 50 - 49, pad * 50, 1, 1, false);
        Issued(db, pad, pad, 1, 1, pad * 50 - 49, pad * 50, kDay2);
    }
    // Voucher 3 receives 151..200; each case below rewrites voucher 2's earlier range.
    Received(db, 3, kIncome, 151, 200, "0", kDay3);
    const struct {
        int lastBefore;
        QString count;
    } gaps[] = {{45, "1M50, 51M100, 101M150 af^ 105 yfg"},
                {49, "1M50, 51M100, 101M150 af^ 101 yfg"},
                {50, "51M100, 101M150 af^ 100 yfg"}};
    for (const auto& g : gaps) {
        RunSql(db, "DELETE FROM BillRecord WHERE Vno = 2");
        // Worked out: last bill 45 leaves 46..150, 105 bills, starting in pad 1..50 so that pad is
        // listed; 49 leaves 50..150, 101 bills, still in pad 1; 50 leaves 51..150, 100 bills,
        // starting in pad 51..100 so pad 1 drops out.
        Received(db, 2, kIncome, 1, g.lastBefore);
        Report report;
        Build(db, BillLedgerView::NotReceived, Query(1), report);
        ASSERT_EQ(report.RowCount(), 1) << g.lastBefore;
        EXPECT_EQ(Cells(report, 0),
                  QStringList({"151M" + QString::number(g.lastBefore), g.count, "0002 / 0003",
                               kDay2 + " / " + kDay3, "001 front"}))
            << g.lastBefore;
    }
}

// A receipt of bills 301..310 cancelled and entered again with the same range: the bill
// ledger and the bill check read as in a book where only the second was entered (but for its
// serial and number, which the cancelled voucher keeps). The cancel deletes the voucher's
// records of its year alone; records that older books still hold for a cancelled voucher are
// skipped.
TEST(BillLedger, ACancelledReceiptTakesItsBillsBack)
{
    // Each Book is a working office with the test chart, a fee type of sub code 90111, counter 1,
    // and pad 7 of bills 301..350 issued to it on kDay1.
    struct Book {
        Book()
        {
            AddTestChart(office);
            const QSqlDatabase db = office.Db();
            Type(db, 1, "fees", 50, 90111);
            Counter(db, 1, "front");
            Pad(db, 7, 1, 301, 350, 1, 1, false);
            Issued(db, 1, 7, 1, 1, 301, 350, kDay1);
        }
        SavedVoucher Post()
        {
            JournalVoucher v = Receipt(100);
            v.Date = kDay2;
            v.CounterId = 1;
            v.Lines[1] = {
                .Code = kBillFees, .Credit = Rs(100), .BillNo = "301M310", .CBillNo = "0"};
            return PostJournalVoucher(office.session(), v);
        }
        // The received and not-received rows and the check of bill 305, each voucher's
        // serial and number written as "#".
        QStringList Views(const SavedVoucher& shown)
        {
            BillLedgerRequest query = Query(1);
            query.Accounts = {kBillFees};
            QStringList texts;
            for (const BillLedgerView view :
                 {BillLedgerView::Received, BillLedgerView::NotReceived}) {
                Report report;
                Build(office.Db(), view, query, report);
                for (int row = 0; row < report.RowCount(); ++row)
                    texts << Cells(report, row).join('|');
            }
            for (const auto& [first, second] :
                 CheckBill(office.Db(), {"001 fees", {kBillFees}, "front", 305}))
                texts << first + '|' + second;
            // The number that follows this text and the voucher's serial are both written as "#",
            // so views from two books can match although the re-entered voucher has a new serial
            // and number.
            const QString number = "ef}r/ g+=|";
            return texts.replaceInStrings(shown.Vno, "#")
                .replaceInStrings(number + QString::number(shown.VoucherNo), number + "#");
        }
        OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
    };

    Book fresh;
    const QStringList expected = fresh.Views(fresh.Post());
    // The fresh book's answer must hold the replaced number, or the replacement would have done
    // nothing and the comparison below would miss any difference in it.
    ASSERT_TRUE(expected.contains("ef}r/ g+=|#")) << expected.join('\n').toStdString();

    Book cancelled;
    Session& s = cancelled.office.session();
    const SavedVoucher first = cancelled.Post();
    // The same number in the next year keeps its records.
    billbook::Received(cancelled.office.Db(), first.VoucherNo, kBillFees, 901, 910, "0", kDay2, 2);
    CancelVoucher(s, {first.VoucherNo, kDay2, first.Vno,
                      ReadRowsFingerprint(cancelled.office.Db(), StoredRows::VoucherLines,
                                          s.CurrentFyear, first.VoucherNo)});
    // Only the year-2 record is left, so the cancel removed the records of its own year alone.
    EXPECT_EQ(RowsSql(cancelled.office.Db(), "SELECT Fyear FROM BillRecord"),
              std::vector<SqlRow>{{2}});
    const SavedVoucher again = cancelled.Post();
    // The re-entered receipt must read exactly as the single receipt in the fresh book.
    EXPECT_EQ(cancelled.Views(again), expected);

    // Books that kept the cancelled voucher's records read the same.
    Received(cancelled.office.Db(), first.VoucherNo, kBillFees, 301, 310, "0", kDay2);
    EXPECT_EQ(cancelled.Views(again), expected);
}

TEST(BillLedger, SearchChecksAndTheLayouts)
{
    BillLedgerRequest query = Query(1);
    // Equal From and To dates pass; a To date before the From date is refused for its date order.
    EXPECT_TRUE(CheckBillLedgerSearch(query).Passed());
    query.From = query.To;
    EXPECT_TRUE(CheckBillLedgerSearch(query).Passed()) << "equal dates pass";
    query.From = kDay3;
    query.To = kDay2;
    EXPECT_EQ(CheckBillLedgerSearch(query).Message, kDateOrderMessage);
    query.Accounts.clear();
    // With the dates still reversed, an empty account list gives the type message, so the account
    // check comes first.
    EXPECT_EQ(CheckBillLedgerSearch(query).Message, kSelectBillTypeMessage);
    EXPECT_EQ(VoucherMark("B", "0007"), "aL0007");

    for (const BillLedgerView view :
         {BillLedgerView::Received, BillLedgerView::NotReceived, BillLedgerView::Issued}) {
        ReportLayout layout = BillLedgerLayout(view);
        // Each view's layout must bind its print recipe without throwing.
        EXPECT_NO_THROW(BindReportPrint(layout, BillLedgerRecipe(view, "a", kDay1, kDay3, "c")));
    }
    ReportLayout statement = BillStatementLayout();
    EXPECT_NO_THROW(BindReportPrint(statement, BillStatementRecipe(kDay1)));
}

TEST(BillCheck, DetectErrorAndTheKeyFilter)
{
    const struct {
        const char* Typed;
        const char* Clean;
    } texts[] = {{"12 - 15 ,", "12,15"}, {"12,,15", "12,15"}, {"abc", ""}, {"0", ""}, {"7", "7"},
                 {"12,0", "12,"},        {"100", "100"},      {"", ""}};
    for (const auto& t : texts)
        EXPECT_EQ(bills::DetectError(t.Typed).toStdString(), std::string(t.Clean)) << t.Typed;

    const struct {
        const char* Text;
        int Caret;
        char Key;
        std::optional<QChar> In;
    } keys[] = {{"12", 2, '5', QChar('5')},    {"12", 2, '-', QChar(',')},
                {"12", 2, ',', QChar(',')},    {"", 0, ',', std::nullopt},
                {"12,", 3, ',', std::nullopt}, {"12,5", 2, ',', std::nullopt},
                {"12", 1, 'a', std::nullopt}};
    for (const auto& k : keys)
        EXPECT_EQ(bills::BillNoKey(k.Text, k.Caret, QChar(k.Key)), k.In) << k.Text << " " << k.Key;
}

TEST(BillCheck, AnswersFromTheRangeThatHoldsTheNumber)
{
    OfficeFixture office;
    BillBook(office);
    const auto answer = [&](qint64 billNo) {
        return CheckBill(office.Db(), {"001 receipts", {kIncome}, "front", billNo});
    };
    // Bill 20 lies in 1..50, received by voucher 2 on kDay2 for counter 1: nine answer lines come
    // back, the type first and a rule of 45 "=" second.
    const BillAnswer inside = answer(20);
    ASSERT_EQ(inside.size(), 9u);
    EXPECT_EQ(inside[0].first, "001 receipts");
    EXPECT_EQ(inside[1].first, QString(45, '='));
    EXPECT_EQ(inside[2].second, "20");
    EXPECT_EQ(inside[4].second, "front") << "the voucher's counter";
    EXPECT_EQ(inside[5].second, kDay2);
    EXPECT_EQ(inside[6].second, "2");
    EXPECT_EQ(inside[7].second, "cfDbfgL af+w]sf]");
    // Bill 130 is in the cancelled list "125,130" of the range 121..150.
    EXPECT_EQ(answer(130)[7].second, "/$ ul/Psf]") << "a cancelled number";
    // Bill 170 falls in counter 2's range 161..180, and the counter line follows the voucher, not
    // the requested counter "front".
    EXPECT_EQ(answer(170)[4].second, "back");
    // Bill 0, bill 60 (issued but never received) and bill 400 (beyond every pad) each give three
    // lines naming the number and the requested counter.
    for (const qint64 missing : {0, 60, 400}) {
        const BillAnswer none = answer(missing);
        ASSERT_EQ(none.size(), 3u) << missing;
        EXPECT_EQ(none[2].first, "/l;b g+= " + QString::number(missing) + " k|fKt ePsf] %}g");
        EXPECT_EQ(none[2].second, "front af^");
    }
}

TEST(BillStatement, RegisteredAndIssuedPadsWithTheBalance)
{
    OfficeFixture office;
    BillBook(office);
    Report report;
    BuildBillStatement(office.Db(), {1}, report);
    EXPECT_TRUE(MatchesReferenceFile(report.Headings(), report.RowsOrNone(),
                                     "fixtures/bills/statement.csv"));
    const int rows = report.RowCount();
    ASSERT_GT(rows, 6);
    // Row 2 is the registration: transaction 1 on kDay1, bills 1 to 300, six pads.
    EXPECT_EQ(Cells(report, 2), QStringList({"1", kDay1, "1 b]lv 300", "6 Kof*"}));
    EXPECT_EQ(Cells(report, 4)[3], "6 Kof*") << "registered";
    EXPECT_EQ(Cells(report, 8)[1], kBlankCell) << "a blank row before a span that starts at 51";
    // Near the end the five issued pads are listed, then the balance of 6 - 5 = 1 pad.
    EXPECT_EQ(Cells(report, rows - 3)[3], "5 Kof*") << "issued";
    EXPECT_EQ(Cells(report, rows - 1)[3], "1 Kof*") << "the balance";

    Report none;
    // Bill id 0 matches no type, so the balance is 0 pads.
    BuildBillStatement(office.Db(), {0}, none);
    EXPECT_EQ(Cells(none, none.RowCount() - 1)[3], "0 Kof*");
}

TEST(BillLayouts, RealisticRowsFitTheirBoxes)
{
    OfficeFixture office;
    BillBook(office);
    const QSqlDatabase db = office.Db();
    const OfficeHeading heading{"sfof{no", "sf7df*f}+", {}};
    for (const BillLedgerView view :
         {BillLedgerView::Received, BillLedgerView::NotReceived, BillLedgerView::Issued}) {
        Report report;
        BuildBillLedger(db, Query(1, "001 front", view), report);
        ReportLayout layout = BillLedgerLayout(view);
        const ReportPrintRecipe recipe = BillLedgerRecipe(view, "sf]if", kDay1, kDay3, "001 front");
        BindReportPrint(layout, recipe);
        // Every ledger layout prints on portrait A4.
        EXPECT_EQ(layout.Recipe.Page, PageKind::PortraitA4);
        const PagedReport paged =
            PageAsPrinted(layout, ReportPrintRecords(report.RowsOrNone(), recipe), heading);
        // LayoutFaults lists any box that a row overflows; an empty join means every row fits.
        EXPECT_EQ(LayoutFaults(paged).join('\n').toStdString(), "") << layout.Name.toStdString();
    }
    Report statement;
    BuildBillStatement(db, {1}, statement);
    ReportLayout layout = BillStatementLayout();
    const ReportPrintRecipe recipe = BillStatementRecipe(kDay1);
    BindReportPrint(layout, recipe);
    const PagedReport paged =
        PageAsPrinted(layout, ReportPrintRecords(statement.RowsOrNone(), recipe), heading);
    EXPECT_EQ(LayoutFaults(paged).join('\n').toStdString(), "");
}

TEST(BillLedgerWindow, MarksViewsRefusesSearchesAndExportsWithItsHeading)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    BillBook(office);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    auto* w = windows.Open<BillLedgerWindow>(BillCommand::BillLedger, "BillLedger");
    ASSERT_TRUE(w);
    // The window opens with the Received view marked.
    EXPECT_EQ(w->MarkedView(), BillLedgerView::Received);
    EXPECT_TRUE(w->MnuReceived->isChecked());
    // The marked item moves the mark on; another item takes it.
    w->MnuReceived->trigger();
    EXPECT_EQ(w->MarkedView(), BillLedgerView::NotReceived);
    w->Mnunotreceived->trigger();
    EXPECT_EQ(w->MarkedView(), BillLedgerView::Received);
    w->MnuIssued->trigger();
    w->MnuIssued->trigger();
    EXPECT_EQ(w->MarkedView(), BillLedgerView::Received);
    EXPECT_FALSE(w->MnuIssued->isChecked());

    w->CmdSearch_Click();
    // A search before any type is chosen is refused with a critical prompt.
    EXPECT_EQ(prompt.Shown, QStringList{kSelectBillTypeMessage});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);

    ASSERT_EQ(w->TxtBill->count(), 1);
    w->TxtBill->setCurrentIndex(0);
    w->TxtBill_Chosen(0);
    ASSERT_EQ(w->LstAc->count(), 1);
    w->LstAc->item(0)->setCheckState(Qt::Checked);
    w->TxtCounter->setCurrentIndex(0);
    w->TxtFrom->SetDate(kDay1);
    w->TxtTo->SetDate(kDay3);
    w->CmdSearch_Click();
    // Six rows, as in the received ledger for counter 1.
    EXPECT_EQ(w->Shown().RowCount(), 6);
    // The export starts with the office name, a blank line, the date line and the column headings,
    // separated by CR LF.
    EXPECT_TRUE(w->Exported().Text().startsWith(office.session().OfficeName + "\r\n\r\nldlt " +
                                                kDay1 + " b]lv " + kDay3 + "\r\n/l;b g+=\t"));
    EXPECT_NE(w->CmdPrint_Click(), nullptr);

    // A type of no pad size leaves the rows as they were.
    RunSql(office.Db(), "UPDATE BillType SET NOBPP = 0");
    w->Mnunotreceived->trigger();
    w->CmdSearch_Click();
    EXPECT_EQ(w->Shown().RowCount(), 6);
}

TEST(BillStatementWindow, ShowsThePadsOfTheChosenTypeAndPrintsThem)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    BillBook(office);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    auto* w = windows.Open<BillStatementWindow>(BillCommand::BillStatement, "BillStatement");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Bill Statement");
    w->CmbBT->setCurrentIndex(0);
    EXPECT_EQ(w->BillId(), 1);
    w->CmdShow_Click();
    // The last row's fourth cell is the balance of one pad, as in the statement test.
    EXPECT_EQ(w->Shown().RowsOrNone().Cell(w->Shown().RowCount() - 1, 3), "1 Kof*");
    EXPECT_NE(w->CmdPrint_Click(), nullptr);
    w->CmbBT->setEditText("typed");
    // BillId follows the chosen list item, so text typed into the box gives 0.
    EXPECT_EQ(w->BillId(), 0) << "a typed text chooses no type";
}
