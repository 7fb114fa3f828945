// Issue of bill pads: the stock list and its filters, the issue's rows, an edit that returns a
// pad, a delete that returns them all, and the window's ticks.
#include "bills/PadIssue.h"
#include "bills/windows/BillsWindows.h"
#include "bills/windows/PadIssueWindow.h"

#include "bills/BillBook.h"
#include "bills/BillRecords.h"
#include "bills/BillRefused.h"
#include "bills/windows/BillControls.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace billbook;

namespace {

// Joins the first bill number of each pad in the order LoadStockPads returns them, so a whole
// filter result compares as one string such as "1,51,101".
QString Froms(const std::vector<StockPad>& pads)
{
    QStringList froms;
    for (const StockPad& pad : pads)
        froms << QString::number(pad.Pad.From);
    return froms.join(',');
}

// Each stock row as "pad/tran", ordered by pad; for example "2/7" is pad 2 back in stock under
// issue 7, and an empty stock gives "".
QString StockPads(const QSqlDatabase& db)
{
    QStringList rows;
    for (const SqlRow& r : RowsSql(db, "SELECT PADID, TRANID FROM tblBillStock ORDER BY PADID"))
        rows << QString("%1/%2").arg(r[0].toInt()).arg(r[1].toInt());
    return rows.join(' ');
}

// The issue rows: "tran:pad counter" of TblCIB, and the movement rows' count.
QString IssueRows(const QSqlDatabase& db)
{
    // The inner join keeps only issue rows that have a movement row with the same pad and
    // transaction, so a row missing from either table drops out; "7:1@1 ISSUE 100" is pad 1 of
    // issue 7 at counter 1 for 100.
    QStringList rows;
    for (const SqlRow& r : RowsSql(db, "SELECT c.tranid, c.padid, c.Acid, m.TYPE, m.amount FROM "
                                       "TblCIB c INNER JOIN TBLTRANSACTION m ON m.padid = c.padid "
                                       "AND m.tranid = c.tranid ORDER BY c.padid"))
        rows << QString("%1:%2@%3 %4 %5")
                    .arg(r[0].toInt())
                    .arg(r[1].toInt())
                    .arg(r[2].toInt())
                    .arg(r[3].toString())
                    .arg(r[4].toDouble());
    return rows.join(' ');
}

// Three pads of fifty bills at 2 rupees, in stock: 1-50, 51-100, 101-150.
void ThreePads(const QSqlDatabase& db)
{
    // Fifty bills a pad at the 2-rupee rate give each pad 100 rupees, the amount seen in the issue
    // rows and the 10000 paisa below.
    Type(db, 1, "a", 50);
    Counter(db, 1, "front");
    Counter(db, 2, "back");
    Pad(db, 1, 1, 1, 50);
    Pad(db, 2, 1, 51, 100);
    Pad(db, 3, 1, 101, 150);
}

std::vector<BillPad> Lines(const std::vector<StockPad>& pads)
{
    return IssueList(pads);
}

} // namespace

// A filter matches the beginning of a pad's first or last number: From "1" keeps 1 and 101, To
// "100" keeps only 51-100, and "%" or "_" match nothing, so they are not treated as wildcards.
TEST(PadIssue, TheStockListFiltersByTheNumbersBeginnings)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    ThreePads(db);
    // This pad belongs to another year, so it never appears in the year-1 lists below.
    Pad(db, 4, 1, 151, 200, 1, 2); // another year
    const struct {
        const char* From;
        const char* To;
        const char* Froms;
    } cases[] = {{"", "", "1,51,101"}, {"1", "", "1,101"},      {"10", "", "101"},
                 {"", "100", "51"},    {"5", "1", "51"},        {"%", "", ""},
                 {"_", "", ""},        {"123456789012", "", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Froms(LoadStockPads(db, 1, 1, c.From, c.To)), c.Froms) << c.From << "|" << c.To;
    const std::vector<StockPad> pads = LoadStockPads(db, 1, 1, "", "");
    EXPECT_EQ(pads[0].PadFigure, "50");
    const std::vector<BillPad> lines = IssueList({pads[0], pads[1]});
    // One pad of 50 bills at 2 rupees is 10000 paisa; the two lines together total 20000.
    EXPECT_EQ(lines[1].Amount, Money::FromPaisa(10000));
    EXPECT_EQ(PadsTotal(lines), Money::FromPaisa(20000));
}

TEST(PadIssue, IssueEditAndDeleteMovePadsBetweenStockAndCounter)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const Session& s = office.session();
    const QSqlDatabase db = office.Db();
    ThreePads(db);
    // This issue, numbered 6 in an earlier year, is why the next issue is numbered 7.
    Issued(db, 9, 9, 6, 2, 901, 950, kDay1, 0); // an issue of an earlier year

    const std::vector<StockPad> stock = LoadStockPads(db, s.CurrentFyear, 1, "", "");
    const int tranId = SaveIssue(s, {0, 1, kDay2, "r", Lines(stock)});
    EXPECT_EQ(tranId, 7) << "issue numbers go on across years";
    EXPECT_EQ(IssueRows(db), "7:1@1 ISSUE 100 7:2@1 ISSUE 100 7:3@1 ISSUE 100 6:9@2 ISSUE 100");
    EXPECT_EQ(StockPads(db), "");
    EXPECT_EQ(LoadIssueIds(db, s.CurrentFyear), std::vector<int>{7});

    // Loaded and saved with the middle pad unticked: that pad goes back to stock.
    std::optional<LoadedIssue> loaded = LoadIssue(db, s.CurrentFyear, tranId);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CounterName, "front");
    EXPECT_EQ(loaded->Pads[0].PadFigure, "1");
    EXPECT_TRUE(loaded->Free);
    // Saving under the same number keeps issue 7 but moves the ticked pads to counter 2; pad 2,
    // left out, returns to stock under issue 7.
    EXPECT_EQ(SaveIssue(s, {tranId, 2, kDay3, "x", Lines({loaded->Pads[0], loaded->Pads[2]})}),
              tranId);
    EXPECT_EQ(IssueRows(db), "7:1@2 ISSUE 100 7:3@2 ISSUE 100 6:9@2 ISSUE 100");
    EXPECT_EQ(StockPads(db), "2/7");

    // A pad issued by another workstation meanwhile is refused, nothing written.
    const std::vector<StockPad> again = LoadStockPads(db, s.CurrentFyear, 1, "", "");
    // This save issues pad 2 as issue 8; the second save uses the same list, now stale, and is
    // refused without writing a row.
    SaveIssue(s, {0, 1, kDay3, "", Lines(again)});
    EXPECT_THROW(SaveIssue(s, {0, 1, kDay3, "", Lines(again)}), BillRefused);
    EXPECT_EQ(RowsSql(db, "SELECT 1 FROM TblCIB WHERE tranid = 8").size(), 1u);

    // Delete puts every pad back, numbered one above the highest issue at that moment.
    DeleteIssue(s, tranId);
    EXPECT_EQ(StockPads(db), "1/9 3/9");
    EXPECT_EQ(GetNextIssueTranId(db), 9);

    // An issue whose pad has moved since stays whole.
    Issued(db, 20, 2, 10, 1, 51, 100);
    EXPECT_FALSE(LoadIssue(db, s.CurrentFyear, 8)->Free);
    EXPECT_THROW(DeleteIssue(s, 8), BillRefused);
    EXPECT_THROW(SaveIssue(s, {8, 1, kDay3, "", {}}), BillRefused);
    EXPECT_EQ(RowsSql(db, "SELECT 1 FROM TblCIB WHERE tranid = 8").size(), 1u);
}

// A pad size of 0 leaves the pad count with nothing to divide by; LoadIssue throws PadCountError
// instead of returning an issue.
TEST(PadIssue, ALoadedIssueOfATypeWithoutPadSizeGivesTheDivisionError)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Type(db, 1, "a", 0);
    Pad(db, 1, 1, 1, 50, 1, 1, false);
    Issued(db, 1, 1, 1, 1, 1, 50);
    EXPECT_THROW(LoadIssue(db, 1, 1), PadCountError);
}

TEST(PadIssueWindow, TicksBuildTheIssueListAndEditReturnsPads)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    ThreePads(db);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    auto* w = windows.Open<PadIssueWindow>(BillCommand::BillIssue, "FRMISSUE");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Bill Issue");
    EXPECT_FALSE(w->cmdSave->isEnabled());
    w->cmbBt->setCurrentIndex(0);
    w->ShowBill();
    EXPECT_EQ(w->lblmes->text(), " Pad Available to issue ( 3 ).");
    w->ListView2->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->ListView2->topLevelItem(2)->setCheckState(0, Qt::Checked);
    // A ticked row is shown blue and bold, an unticked one red, and each ticked pad adds a line of
    // 100.00 to the total.
    EXPECT_EQ(w->ListView2->topLevelItem(0)->foreground(0).color(), QColor(Qt::blue));
    EXPECT_TRUE(w->ListView2->topLevelItem(0)->font(0).bold());
    EXPECT_EQ(w->ListView2->topLevelItem(1)->foreground(0).color(), QColor(Qt::red));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(5), "100.00");
    EXPECT_EQ(w->txtAtbp->text(), "200.00");
    EXPECT_FALSE(w->cmdSave->isEnabled()) << "no counter yet";
    // Save needs both ticked pads and a counter; the index is set and the handler is called
    // directly.
    w->cmbuser->setCurrentIndex(1);
    w->cmbuser_Chosen(1);
    EXPECT_TRUE(w->cmdSave->isEnabled());

    // The first column's header ticks every pad, and again unticks them.
    w->ListView2_HeaderClick(0);
    EXPECT_EQ(w->Lines().size(), 0u) << "two were ticked: the mark was set";
    w->ListView2_HeaderClick(0);
    EXPECT_EQ(w->Lines().size(), 3u);
    prompt.Answers = {true};
    w->cmdSave->click();
    EXPECT_EQ(IssueRows(db), "1:1@1 ISSUE 100 1:2@1 ISSUE 100 1:3@1 ISSUE 100");
    EXPECT_FALSE(w->Editing());
    // Confirmed in the status bar; the type's stock is shown again, without the pads issued.
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(), "Issue 1 saved: 3 pad(s) issued.");
    EXPECT_EQ(w->cmbBt->currentIndex(), 0);
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 0);
    EXPECT_EQ(w->lblmes->text(), " Pad Available to issue ( 0 ).");
    EXPECT_FALSE(w->cmdSave->isEnabled());

    // Ticking Check1 turns on edit mode; choosing issue 1 loads its three pads and locks the type
    // box.
    w->Check1->click();
    w->cmbTid->setCurrentIndex(0);
    w->cmbTid_Chosen(0);
    ASSERT_TRUE(w->Editing());
    EXPECT_FALSE(w->cmbBt->isEnabled()) << "the type stays while an issue is loaded";
    EXPECT_EQ(w->lblmes->text(), "Pad issued ( 3 )");
    EXPECT_EQ(w->EditCaptionColour(), QColor(Qt::black));
    w->ListView2->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    prompt.Answers = {true};
    w->cmdSave->click();
    EXPECT_EQ(IssueRows(db), "1:1@1 ISSUE 100 1:3@1 ISSUE 100");
    // Unticking pad 2 and saving sends it back to stock under issue 1, and the stock count rises
    // to 1.
    EXPECT_EQ(StockPads(db), "2/1");
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(), "Issue 1 saved: 2 pad(s) issued.");
    EXPECT_EQ(w->lblmes->text(), " Pad Available to issue ( 1 ).") << "the pad returned";

    // Unticking Edit puts the loaded issue aside: nothing to save twice.
    w->Check1->click();
    w->cmbTid->setCurrentIndex(0);
    w->cmbTid_Chosen(0);
    w->Check1->click();
    EXPECT_FALSE(w->Editing());
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 0);
    EXPECT_TRUE(w->cmbBt->isEnabled());
}
