// Registration of bill pads: OK's checks in order, the rows a save, an edit and a delete leave,
// two workstations registering at once, and the range boxes reading a typed figure one way.
#include "bills/PadRegistration.h"
#include "bills/windows/BillsWindows.h"
#include "bills/windows/PadRegistrationWindow.h"

#include "bills/BillBook.h"
#include "bills/BillRecords.h"
#include "bills/BillRefused.h"
#include "bills/windows/BillControls.h"
#include "support/DisplayClicks.h"
#include "support/OfficeFixture.h"
#include "support/PasteByKeys.h"
#include "support/RecordingPrompt.h"
#include "support/TypedFigureCases.h"
#include "support/WindowClosing.h"
#include "support/WindowHarness.h"
#include "widgets/FigureBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace billbook;

namespace {

// The pads of a year as "tran:pad from-to" and the stock as "pad from-to", each by pad.
QString BillRows(const QSqlDatabase& db, int fyear = 1)
{
    QStringList rows;
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT TranID, PADID, \"From\", \"To\", rate, amount, qty "
                                   "FROM TblBill WHERE Fyear = ? ORDER BY PADID",
                                   {fyear}))
        rows << QString("%1:%2 %3-%4 %5x%6=%7")
                    .arg(r[0].toInt())
                    .arg(r[1].toInt())
                    .arg(r[2].toInt())
                    .arg(r[3].toInt())
                    .arg(r[6].toInt())
                    .arg(r[4].toDouble())
                    .arg(r[5].toDouble());
    return rows.join(' ');
}

QString StockRows(const QSqlDatabase& db)
{
    QStringList rows;
    for (const SqlRow& r : RowsSql(db, "SELECT ID, TRANID, PADID, \"From\", \"To\", PADCAPACITY "
                                       "FROM tblBillStock ORDER BY ID"))
        rows << QString("%1:%2:%3 %4-%5/%6")
                    .arg(r[0].toInt())
                    .arg(r[1].toInt())
                    .arg(r[2].toInt())
                    .arg(r[3].toInt())
                    .arg(r[4].toInt())
                    .arg(r[5].toInt());
    return rows.join(' ');
}

RegistrationSave Range(int billId, int first, int last, int nobpp, int rate = 2, int replaces = 0)
{
    return {replaces, billId, kDay1, "r",
            CutIntoPads(first, last, nobpp, Money::FromPaisa(rate * 100))};
}

} // namespace

TEST(PadRegistration, OkChecksInOrder)
{
    const QString tooLarge = "2147483648";
    const struct {
        const char* Name;
        PadRangeInput Input;
        QString Message;
        QString Box;
    } cases[] = {
        {"two whole pads", {1, 50, "1", "100"}, "", ""},
        {"one pad", {1, 50, "51", "100"}, "", ""},
        {"start off the grid", {1, 50, "2", "100"}, kBadStartMessage, "txtF"},
        {"end off the grid", {1, 50, "1", "120"}, kBadEndMessage + "50", "txtT"},
        {"one number", {1, 50, "51", "51"}, kBadRangeMessage, "txtF"},
        {"backwards", {1, 50, "101", "100"}, kBadRangeMessage, "txtF"},
        {"empty boxes", {1, 50, "", ""}, kBadRangeMessage, "txtF"},
        {"no registration number", {0, 50, "1", "100"}, kTranNotValidMessage, ""},
        {"pads of one bill take any range", {1, 1, "7", "9"}, "", ""},
        {"no pad size", {1, 0, "1", "100"}, kNoPadSizeMessage, ""},
        {"a pad size below 0", {1, -5, "1", "100"}, kNoPadSizeMessage, ""},
        {"From past an int", {1, 50, tooLarge, "1"}, kNumberTooLargeMessage, "txtF"},
        {"To past an int", {1, 50, "1", tooLarge}, kNumberTooLargeMessage, "txtT"},
        {"the largest end", {1, 1, "2147483000", "2147483647"}, "", ""},
        {"too many pads", {1, 1, "1", "5001"}, kTooManyPadsMessage, "txtT"},
    };
    for (const auto& c : cases) {
        const InputCheck check = CheckPadRange(c.Input);
        EXPECT_EQ(check.Message, c.Message) << c.Name;
        EXPECT_EQ(check.Box, c.Box) << c.Name;
        EXPECT_EQ(check.Icon, c.Message.isEmpty() ? PromptIcon::Information : PromptIcon::None)
            << c.Name;
    }
    const std::vector<BillPad> pads = CutIntoPads(1, 100, 50, Money::FromPaisa(200));
    ASSERT_EQ(pads.size(), 2u);
    EXPECT_EQ(pads[1], (BillPad{51, 100, 50, Money::FromPaisa(200), Money::FromPaisa(10000)}));
    EXPECT_EQ(PadsTotal(pads), Money::FromPaisa(20000));
}

TEST(PadRegistration, OverlapsAndRatesAreReadFromTheBooks)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Type(db, 1, "a", 50, 0, 2.5);
    Type(db, 2, "b", 50, 0, 3.5);
    RunSql(db, "INSERT INTO BillType (BillID, BillName, NOBPP) VALUES (3, 'no rate', 50)");
    EXPECT_EQ(BillTypeRate(db, 1), Money::FromPaisa(200)) << "halves go to the even rupee";
    EXPECT_EQ(BillTypeRate(db, 2), Money::FromPaisa(400));
    EXPECT_EQ(BillTypeRate(db, 3), Money());

    // An older pad cut on a grid of 30 overlaps the new range only in part.
    Pad(db, 1, 1, 91, 120);
    const auto check = [&](int billId, const char* from, const char* to) {
        return CheckPadRange(db, {1, 50, from, to, billId}).Message;
    };
    EXPECT_EQ(check(1, "51", "100"), kBillExistsMessage);
    EXPECT_EQ(check(1, "1", "50"), "");
    EXPECT_EQ(check(1, "101", "150"), kBillExistsMessage);
    EXPECT_EQ(check(2, "51", "100"), "") << "another type";
    // A pad of another year holds its numbers too: it may still be in stock.
    Pad(db, 2, 1, 151, 200, 2, 2);
    EXPECT_EQ(check(1, "151", "200"), kBillExistsMessage) << "another year";
}

TEST(PadRegistration, SaveEditAndDeleteLeaveTheirRows)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const Session& s = office.session();
    const QSqlDatabase db = office.Db();
    Type(db, 1, "a", 50);
    Pad(db, 7, 1, 1001, 1050, 3, 0, false); // a pad of an earlier year

    const SavedRegistration first = SaveRegistration(s, Range(1, 1, 100, 50));
    EXPECT_EQ(first.TranId, 4) << "one above the highest of every year";
    EXPECT_EQ(first.PadIds, (std::vector<int>{8, 9}));
    EXPECT_EQ(BillRows(db), "4:8 1-50 50x2=100 4:9 51-100 50x2=100");
    EXPECT_EQ(StockRows(db), "1:4:8 1-50/50 2:4:9 51-100/50");
    const SavedRegistration second = SaveRegistration(s, Range(1, 101, 150, 50));
    EXPECT_EQ(LoadRegistrationIds(db, s.CurrentFyear, 0), (std::vector<int>{4, 5}));

    // Saving a loaded registration again: new number, new pad ids, the same stock.
    std::optional<LoadedRegistration> loaded = LoadRegistration(db, s.CurrentFyear, 4);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->Moved);
    EXPECT_EQ(loaded->Pads.size(), 2u);
    EXPECT_EQ(loaded->Pads[0].Amount, Money::FromPaisa(10000));
    const SavedRegistration again = SaveRegistration(s, {4, 1, kDay2, "x", loaded->Pads});
    EXPECT_EQ(again.TranId, 6);
    EXPECT_EQ(BillRows(db), "5:10 101-150 50x2=100 6:11 1-50 50x2=100 6:12 51-100 50x2=100");
    EXPECT_EQ(RowsSql(db, "SELECT 1 FROM tblBillStock").size(), 3u);

    // A range over the registration's own pads is refused; one beside them replaces them.
    EXPECT_EQ(CheckPadRange(db, {6, 50, "1", "150", 1}).Message,
              kBillExistsMessage);
    // Its number and ids are taken after the delete: here they come back.
    SaveRegistration(s, Range(1, 151, 200, 50, 2, 6));
    EXPECT_EQ(BillRows(db), "5:10 101-150 50x2=100 6:11 151-200 50x2=100");

    // Once a pad has moved, neither a save nor a delete touches the registration.
    Issued(db, 1, 11, 1, 1, 151, 200);
    RunSql(db, "DELETE FROM tblBillStock WHERE PADID = 11");
    EXPECT_TRUE(LoadRegistration(db, s.CurrentFyear, 6)->Moved);
    const QString before = BillRows(db) + StockRows(db);
    try {
        SaveRegistration(s, Range(1, 201, 250, 50, 2, 6));
        ADD_FAILURE() << "a moved registration was saved";
    } catch (const BillRefused& refused) {
        EXPECT_EQ(refused.Message(), kPadsMovedMessage);
    }
    EXPECT_THROW(DeleteRegistration(s, 6), BillRefused);
    EXPECT_EQ(BillRows(db) + StockRows(db), before);

    DeleteRegistration(s, second.TranId);
    EXPECT_EQ(BillRows(db), "6:11 151-200 50x2=100");
    EXPECT_EQ(StockRows(db), "");
    EXPECT_EQ(BillRows(db, 0), "3:7 1001-1050 50x2=100") << "another year stays";
}

TEST(PadRegistration, TwoWorkstationsTakeDistinctIdsAndAWaitThatRunsOutWritesNothing)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& a = office.session();
    Session& b = office.OtherWorkstation("second");
    Type(a.MainConnection(), 1, "a", 50);
    b.PostingLockWaitMs = 200;
    {
        BillsLock held(a.MainConnection(), 1000);
        EXPECT_THROW(SaveRegistration(b, Range(1, 1, 50, 50)), BillsBusyError);
    }
    EXPECT_EQ(BillRows(a.MainConnection()), "");
    const SavedRegistration fromA = SaveRegistration(a, Range(1, 1, 50, 50));
    const SavedRegistration fromB = SaveRegistration(b, Range(1, 51, 100, 50));
    EXPECT_NE(fromA.TranId, fromB.TranId);
    EXPECT_NE(fromA.PadIds, fromB.PadIds);
    // The second workstation's save sees the first one's pads.
    EXPECT_THROW(SaveRegistration(b, Range(1, 1, 50, 50)), BillRefused);
}

TEST(PadRegistrationWindow, BuildsSavesLoadsAndRefusesMovedPads)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    Type(db, 1, "a", 50, 0, 2.0);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    auto* w = windows.Open<PadRegistrationWindow>(BillCommand::BillEntry, "FRMBILLENTRY");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Bill Entry");
    EXPECT_EQ(w->TranId(), 1);
    EXPECT_FALSE(w->cmdOK->isEnabled());
    EXPECT_EQ(w->EditCaptionColour(), QColor(Qt::yellow));
    w->cmbBt->setCurrentIndex(0);
    w->cmbBt_Chosen(0);
    w->txtF->setText("1");
    w->txtT->setText("125");
    EXPECT_EQ(w->txtQty->text(), "125");
    EXPECT_EQ(w->txtNop->text(), "2.5");
    w->cmdOK->click();
    EXPECT_EQ(prompt.Shown, QStringList{kBadEndMessage + "50"});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::None);
    w->txtT->setText("100");
    w->cmdOK->click();
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->txtTamt->text(), "200.00");
    prompt.Answers = {true};
    w->cmdSave->click();
    EXPECT_EQ(BillRows(db), "1:1 1-50 50x2=100 1:2 51-100 50x2=100");
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_EQ(w->cmbTid->count(), 1);
    EXPECT_EQ(windows.frame.statusBar()->currentMessage(),
              "Registration 1 saved: 2 pad(s) in stock.");

    // Loaded with a moved pad: dark red, no Save, and Delete refuses.
    Issued(db, 1, 2, 1, 1, 51, 100);
    w->Check1->click();
    w->cmbTid->setCurrentIndex(0);
    w->cmbTid_Chosen(0);
    EXPECT_TRUE(w->Editing());
    EXPECT_EQ(w->txtT->text(), "100");
    EXPECT_EQ(w->EditCaptionColour(), QColor(192, 0, 0));
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->cmdOK->isEnabled());
    w->cmdDelete->click();
    EXPECT_EQ(prompt.Shown.last(), kPadsMovedMessage);

    RunSql(db, "DELETE FROM TBLTRANSACTION");
    w->cmbTid_Chosen(0);
    EXPECT_EQ(w->EditCaptionColour(), QColor(Qt::black));
    prompt.Answers = {true};
    w->cmdDelete->click();
    EXPECT_EQ(prompt.Shown.last(), kSureToDeleteQuestion);
    EXPECT_EQ(BillRows(db), "");
    EXPECT_FALSE(w->Editing());
}

// The From and To boxes read a typed or pasted text by the one grammar, whether left before OK
// or not: a whole number cuts the pads from or to its value, and Save writes them; any other text
// is refused on leaving and at OK, naming the box, shows no count and cuts no pad ("12abc" passed
// as 12 and was cut from 0, "1,000" as 1).
TEST(PadRegistrationWindow, TheRangeBoxesReadATypedFigureOneWay)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    Type(db, 1, "a", 1, 0, 2.0); // pads of one bill: any range
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    auto* w = windows.Open<PadRegistrationWindow>(BillCommand::BillEntry, "FRMBILLENTRY");
    ASSERT_TRUE(w);
    for (QLineEdit* box : {w->txtF, w->txtT})
        for (const TypedFigureCase& c : kTypedFigureCases)
            for (const bool left : {false, true}) {
                const QString typed = QString::fromUtf8(c.Text);
                if (typed.size() > CappedChars(box))
                    continue; // a longer paste is refused whole (FigureBoxCapTest)
                SCOPED_TRACE(
                    (box->objectName() + " \"" + typed + (left ? "\" left" : "\" not left"))
                        .toStdString());
                const bool refused = QString(c.WholeNumber) == "refused";
                const qint64 number = refused ? 3 : qint64(QString(c.WholeNumber).toDouble());
                w->cmdAdd_Click();
                w->cmbBt->setCurrentIndex(0);
                w->cmbBt_Chosen(0);
                // The other end two bills away.
                QLineEdit* other = box == w->txtF ? w->txtT : w->txtF;
                other->setText(
                    QString::number(box == w->txtF ? number + 2 : std::max<qint64>(number - 2, 0)));
                box->setText(typed);
                prompt.Shown.clear();
                if (left)
                    emit box->editingFinished();
                const QStringList leftMessages = prompt.Shown;
                prompt.Shown.clear();
                w->cmdOK->click();
                if (!refused && (box == w->txtF || number > 0)) {
                    EXPECT_TRUE(leftMessages.isEmpty()) << leftMessages.join('|').toStdString();
                    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
                    EXPECT_EQ(w->txtQty->text(), "3");
                    prompt.Answers = {true};
                    w->cmdSave->click();
                    const QString end = box == w->txtF ? "min(\"From\")" : "max(\"To\")";
                    EXPECT_EQ(ScalarSql(db, "SELECT " + end + " FROM TblBill").toLongLong(),
                              number);
                    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM TblBill").toInt(), 3);
                    RunSql(db, "DELETE FROM tblBillStock");
                    RunSql(db, "DELETE FROM TblBill");
                    continue;
                }
                EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
                EXPECT_FALSE(w->cmdSave->isEnabled());
                if (!refused) { // an empty To box holds 0: no range ends below its start
                    EXPECT_EQ(prompt.Shown, QStringList{kBadRangeMessage});
                    continue;
                }
                EXPECT_TRUE(w->txtQty->text().isEmpty());
                EXPECT_TRUE(
                    prompt.Shown.value(0).startsWith("The bill number \"" + typed.trimmed() + "\""))
                    << prompt.Shown.join('|').toStdString();
                if (left) {
                    EXPECT_EQ(leftMessages, QStringList{prompt.Shown.value(0)});
                }
                EXPECT_EQ(box->text(), typed) << "the box keeps what was typed";
            }
}

// A text pasted into a range box that it refuses: Close (clicked as on a display), Escape and
// the close box close the window at once and say nothing.
TEST(PadRegistrationWindow, ClosesAtOnceWhateverABoxHolds)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Type(office.Db(), 1, "a", 1, 0, 2.0);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    PadRegistrationWindow* w = nullptr;
    const struct {
        const char* Name;
        std::function<void()> Close;
    } ways[] = {
        {"Close clicked", [&] { ClickAsOnADisplay(w->cmdCancel); }},
        {"Escape", [&] { QTest::keyClick(w->txtF, Qt::Key_Escape); }},
        {"the close box",
         [&] { ASSERT_TRUE(ClickCloseBox(qobject_cast<QMdiSubWindow*>(w->parentWidget()))); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        w = windows.Open<PadRegistrationWindow>(BillCommand::BillEntry, "FRMBILLENTRY");
        ASSERT_TRUE(w);
        windows.frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
        w->cmdAdd_Click();
        w->txtF->setFocus();
        QApplication::clipboard()->setText("12abc");
        w->txtF->paste();
        prompt.Shown.clear();
        const QPointer<PadRegistrationWindow> open = w;
        way.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
        EXPECT_TRUE(!open || !open->isVisible()) << "the window stayed open";
    }
}

// A bill number pasted longer than its box's seventeen characters (ten, their grouping commas,
// and a point and two decimals) is refused whole, naming the box, and the pads are cut to the
// number the box held (in ten, "1000000000000" was cut to 1000000000); a paste within them is
// taken, the largest bill number grouped among them.
TEST(PadRegistrationWindow, ABillNumberPastedLongerThanItsBoxIsRefusedNeverCut)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    const QSqlDatabase db = office.Db();
    Type(db, 1, "a", 1, 0, 2.0); // pads of one bill: any range
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    auto* w = windows.Open<PadRegistrationWindow>(BillCommand::BillEntry, "FRMBILLENTRY");
    ASSERT_TRUE(w);
    w->cmbBt->setCurrentIndex(0);
    w->cmbBt_Chosen(0);
    w->txtF->setText("1");
    w->txtT->setText("3");
    for (QLineEdit* box : {w->txtF, w->txtT}) {
        const QString before = box->text();
        prompt.Shown.clear();
        PasteOverByKeys(box, "100000000000000000");
        EXPECT_EQ(prompt.Shown,
                  QStringList{TooLongMessage("bill number", "100000000000000000", 17)});
        EXPECT_EQ(box->text(), before);
    }
    PasteOverByKeys(w->txtT, "2,14,74,83,647");
    EXPECT_EQ(w->txtT->text(), "2,14,74,83,647");
    w->txtT->setText("3");
    prompt.Shown.clear();
    w->cmdOK->click();
    prompt.Answers = {true};
    w->cmdSave->click();
    EXPECT_EQ(BillRows(db), "1:1 1-1 1x2=2 1:2 2-2 1x2=2 1:3 3-3 1x2=2");
}
