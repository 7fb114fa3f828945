// Bill pads across the year end, and windows that keep the year of what they loaded: a pad
// registered in one year is issued and brought back in the next, counted once in every bill
// report; a registration or issue loaded in one year is saved and deleted there after the
// current year has moved on.
#include "bills/BillLedger.h"
#include "bills/BillStatement.h"
#include "bills/PadIssue.h"
#include "bills/PadRegistration.h"
#include "bills/windows/BillsWindows.h"
#include "bills/windows/PadRegistrationWindow.h"

#include "app/FiscalYears.h"
#include "bills/BillBook.h"
#include "bills/BillRefused.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/TestChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace billbook;

namespace {

const QString kYear2Start = QString::fromUtf8("2082\u00F704\u00F701");
const QString kYear2End = QString::fromUtf8("2083\u00F703\u00F732");
QString Year2Day(int month, int day)
{
    return QString::fromUtf8("2082\u00F7%1\u00F7%2")
        .arg(month, 2, 10, QChar('0'))
        .arg(day, 2, 10, QChar('0'));
}

// An office of the year 2081/82 with the fee type of 50 bills a pad mapped to the bill fees,
// and the counters 1 "front" and 2 "back".
struct BillOffice {
    BillOffice()
    {
        AddTestChart(office);
        const QSqlDatabase db = office.Db();
        Type(db, 1, "fees", 50, 90111, 2.0);
        Mapping(db, 90111, "fees", QString::number(kBillFees));
        Counter(db, 1, "front");
        Counter(db, 2, "back");
    }
    Session& S() { return office.session(); }
    QSqlDatabase Db() const { return office.Db(); }

    // The year 2082/83 added and made current, as the fiscal-year window does, or year 1 again.
    void UseYear(int sn)
    {
        if (sn == 2 && !LoadFiscalYear(Db(), 2))
            BookBuilder(office).FiscalYear(2082);
        std::optional<FiscalYearInput> year = LoadFiscalYear(Db(), sn);
        year->Current = true;
        ASSERT_EQ(UpdateFiscalYear(Db(), sn, *year), "");
        S().CurrentFyear = GetCurrentFyear(S());
    }
    SavedRegistration Register(int first, int last, const QString& date)
    {
        return SaveRegistration(S(), {0, 1, date, "r", CutIntoPads(first, last, 50, Rs(2))});
    }
    // Issues the pads of the year's stock that begin at the numbers given.
    int Issue(int counter, const QString& date, const std::vector<int>& froms)
    {
        std::vector<StockPad> ticked;
        for (const StockPad& pad : LoadStockPads(Db(), S().CurrentFyear, 1, "", ""))
            if (std::find(froms.begin(), froms.end(), pad.Pad.From) != froms.end())
                ticked.push_back(pad);
        EXPECT_EQ(ticked.size(), froms.size());
        return SaveIssue(S(), {0, counter, date, "", IssueList(ticked)});
    }
    // A receipt of the bill fees at the counter, with one bill range.
    SavedVoucher Receive(int counter, const QString& date, const QString& range)
    {
        JournalVoucher v = Receipt(100);
        v.Date = date;
        v.CounterId = counter;
        v.Lines[1] = {.Code = kBillFees, .Credit = Rs(100), .BillNo = range, .CBillNo = "0"};
        return PostJournalVoucher(S(), v);
    }
    // The not-received rows of a counter (over year 2 unless given), each as "range|count".
    QStringList NotReceived(int counter, const QString& from = kYear2Start,
                            const QString& to = kYear2End)
    {
        Report report;
        BuildBillLedger(Db(),
                        {BillLedgerView::NotReceived,
                         1,
                         {kBillFees},
                         counter,
                         "c",
                         from,
                         to,
                         S().CurrentFyear,
                         false},
                        report);
        QStringList rows;
        for (int row = 0; row < report.RowCount(); ++row)
            rows << report.RowsOrNone().Cells(row).mid(0, 2).join('|');
        return rows;
    }
    // The statement's three totals: registered, issued and the balance.
    QStringList StatementTotals()
    {
        Report report;
        BuildBillStatement(Db(), {1}, report);
        QStringList totals;
        for (int row = 0; row < report.RowCount(); ++row) {
            const QStringList cells = report.RowsOrNone().Cells(row);
            if (cells[1].trimmed() == "hDdfM" || cells[1].trimmed() == "af+sL hDdfM")
                totals << cells[3];
        }
        return totals;
    }
    QStringList StockFroms()
    {
        QStringList froms;
        for (const StockPad& pad : LoadStockPads(Db(), S().CurrentFyear, 1, "", ""))
            froms << QString::number(pad.Pad.From);
        return froms;
    }

    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
};

} // namespace

// Pads 1-50 and 51-100 registered in year 1, 1-50 issued and bills 1-10 brought back there;
// 11-20 brought back in year 2, then 51-100 issued in year 2 and 71-80 brought back.
TEST(BillPadsAcrossTheYearEnd, CountOnceInEveryBillReport)
{
    BillOffice b;
    b.Register(1, 100, kBookDate);
    b.Issue(1, kBookDate, {1});
    b.Receive(1, QString::fromUtf8("2081\u00F705\u00F701"), "1M10");

    b.UseYear(2);
    EXPECT_EQ(b.StockFroms(), QStringList({"51"})) << "the pad left in stock is offered";
    EXPECT_EQ(CheckPadRange(b.Db(), {NextRegistrationId(b.Db()), 50, "51", "100", 1}).Message,
              kBillExistsMessage);
    try {
        b.Register(51, 100, kYear2Start);
        ADD_FAILURE() << "a pad of year 1 was registered again";
    } catch (const BillRefused& refused) {
        EXPECT_EQ(refused.Message(), kBillExistsMessage);
    }
    EXPECT_EQ(b.StatementTotals(), QStringList({"2 Kof*", "1 Kof*", "1 Kof*"}));

    b.Receive(1, Year2Day(4, 15), "11M20");
    EXPECT_EQ(b.NotReceived(1), QStringList({"|", "21M50|30 yfg"}))
        << "the pad issued in year 1 is still at the counter";

    b.Issue(1, Year2Day(5, 1), {51});
    b.Receive(1, Year2Day(5, 10), "71M80");
    EXPECT_EQ(b.NotReceived(1),
              QStringList({"|", "71M20|1M50, 51M100 af^ 50 yfg", "81M100|20 yfg"}));
    EXPECT_EQ(b.StatementTotals(), QStringList({"2 Kof*", "2 Kof*", "0 Kof*"}));
    EXPECT_TRUE(b.StockFroms().isEmpty());

    // Year 1 reads the same pads once.
    b.UseYear(1);
    EXPECT_EQ(b.StatementTotals(), QStringList({"2 Kof*", "2 Kof*", "0 Kof*"}));
    EXPECT_TRUE(b.StockFroms().isEmpty());
}

// Two counters of one type: the front issued bills 301-350, the back 351-400, and the front
// brought back 301-305. Each counter's not-received bills are its own; every counter keeps
// the gaps as they stand and has no tail.
TEST(BillLedger, ACountersNotReceivedBillsAreItsOwn)
{
    BillOffice b;
    b.Register(301, 400, kBookDate);
    b.Issue(1, kBookDate, {301});
    b.Issue(2, kBookDate, {351});
    b.Receive(1, QString::fromUtf8("2081\u00F704\u00F710"), "301M305");
    const auto rows = [&](int counter) {
        return b.NotReceived(counter, kBookDate, b.S().CurrentFyearTo);
    };
    EXPECT_EQ(rows(1), QStringList({"|", "306M350|45 yfg"}));
    EXPECT_EQ(rows(2), QStringList({"|", "351M400|50 yfg"}));
    EXPECT_EQ(rows(0), QStringList({"|"}));

    // A gap of less than a pad counts the counter's bills in it only.
    b.Receive(1, QString::fromUtf8("2081\u00F704\u00F711"), "346M360");
    EXPECT_EQ(rows(1), QStringList({"|", "346M305|40 yfg"}));
    EXPECT_EQ(rows(2), QStringList({"|", "346M305|hf/L ul/Psf] %}g", "361M400|40 yfg"}));
    EXPECT_EQ(rows(0), QStringList({"|", "346M305|40 yfg"}));
}

// A registration and an issue loaded in year 1 are saved and deleted in year 1 after the
// current year moved to year 2; a registration's date lies in its year.
TEST(BillPadsAcrossTheYearEnd, AWindowSavesIntoTheYearOfWhatItLoaded)
{
    BillOffice b;
    const SavedRegistration saved = b.Register(101, 150, kBookDate);
    const std::optional<LoadedRegistration> loaded =
        LoadRegistration(b.Db(), b.S().CurrentFyear, saved.TranId);
    ASSERT_TRUE(loaded);
    b.UseYear(2);
    const auto registrations = [&] {
        return RowsSql(b.Db(), "SELECT Fyear, \"From\", remarks FROM TblBill ORDER BY PADID");
    };
    const SavedRegistration again = SaveRegistration(
        b.S(), {loaded->TranId, 1, kBookDate, "new remarks", loaded->Pads, loaded->Fyear});
    EXPECT_EQ(registrations(), (std::vector<SqlRow>{{1, 101, "new remarks"}}))
        << "registered once, in its own year";
    EXPECT_EQ(b.StatementTotals(), QStringList({"1 Kof*", "0 Kof*", "1 Kof*"}));

    // A delete that names no year acts on the current one, where the registration is not: it
    // says so instead of answering as if it had deleted.
    try {
        DeleteRegistration(b.S(), again.TranId);
        ADD_FAILURE() << "a delete of nothing passed";
    } catch (const BillRefused& refused) {
        EXPECT_EQ(refused.Message(), kRegistrationGoneMessage);
    }
    DeleteRegistration(b.S(), again.TranId, 1);
    EXPECT_TRUE(registrations().empty());

    // A registration dated outside the year it goes into is refused, nothing written.
    try {
        b.Register(101, 150, kBookDate);
        ADD_FAILURE() << "a year-1 date was registered into year 2";
    } catch (const BillRefused& refused) {
        EXPECT_TRUE(refused.Message().startsWith("The date " + kBookDate))
            << refused.Message().toStdString();
    }
    EXPECT_TRUE(registrations().empty());

    // An issue of year 1 deleted after the switch puts its pad back into stock.
    b.UseYear(1);
    b.Register(101, 150, kBookDate);
    const int issue = b.Issue(1, kBookDate, {101});
    const std::optional<LoadedIssue> issued = LoadIssue(b.Db(), 1, issue);
    ASSERT_TRUE(issued);
    b.UseYear(2);
    EXPECT_THROW(DeleteIssue(b.S(), issue), BillRefused);
    DeleteIssue(b.S(), issue, issued->Fyear);
    EXPECT_EQ(b.StockFroms(), QStringList({"101"}));
    EXPECT_EQ(b.StatementTotals(), QStringList({"1 Kof*", "0 Kof*", "1 Kof*"}));
}

// The registration window keeps the year of the registration it loaded.
TEST(PadRegistrationWindow, SavesTheLoadedRegistrationInItsYearAfterTheYearSwitched)
{
    BillOffice b;
    const SavedRegistration saved = b.Register(101, 150, kBookDate);
    RecordingPrompt prompt;
    WindowHarness windows(b.S(), RegisterBillsCommands);
    auto* w = windows.Open<PadRegistrationWindow>(BillCommand::BillEntry, "FRMBILLENTRY");
    ASSERT_TRUE(w);
    w->Check1->click();
    w->cmbTid->setCurrentIndex(w->cmbTid->findData(saved.TranId));
    w->cmbTid_Chosen(w->cmbTid->currentIndex());
    ASSERT_TRUE(w->cmdSave->isEnabled());
    b.UseYear(2);
    w->txtRemarks->setText("typed later");
    prompt.Answers = {true};
    w->cmdSave->click();
    EXPECT_EQ(RowsSql(b.Db(), "SELECT Fyear, remarks FROM TblBill"),
              (std::vector<SqlRow>{{1, "typed later"}}))
        << prompt.Shown.join('\n').toStdString();
}
