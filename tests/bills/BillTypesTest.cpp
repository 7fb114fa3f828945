// The bill types and the mapping of their income accounts: the logic, and the two windows, whose
// bills-per-pad box reads a typed figure one way.
#include "bills/BillTypes.h"
#include "bills/windows/BillMappingWindow.h"
#include "bills/windows/BillTypeWindow.h"
#include "bills/windows/BillsWindows.h"

#include "accounts/ChartNames.h"
#include "bills/BillBook.h"
#include "support/BookBuilder.h"
#include "support/DisplayClicks.h"
#include "support/OfficeFixture.h"
#include "support/PasteByKeys.h"
#include "support/RecordingPrompt.h"
#include "support/TypedFigureCases.h"
#include "support/TypedKeyByKey.h"
#include "support/WindowHarness.h"
#include "widgets/FigureBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace billbook;

namespace {

// An income group with two sub-ledgers (fees 41 with accounts 411 and 412, rent 42), and an
// expense sub-ledger that the bill types never offer.
void IncomeChart(OfficeFixture& office)
{
    BookBuilder book(office);
    book.Group(4, IncomeGroupName, "PL");
    book.Ledger(40, 4, "income", "PL");
    book.SubLedger(41, 40, "fees", "PL");
    book.SubLedger(42, 40, "rent", "PL");
    book.Account(411, 41, "entry fee", "PL");
    book.Account(412, 41, "form fee", "PL");
    book.Group(5, "expenses", "PL");
    book.Ledger(50, 5, "costs", "PL");
    book.SubLedger(51, 50, "salaries", "PL");
}

// The bill type window over the income chart, its frame active.
struct TypeWindow {
    explicit TypeWindow(OfficeFixture& office)
        : windows((IncomeChart(office), office.session()), RegisterBillsCommands)
    {
        w = windows.Open<BillTypeWindow>(BillCommand::BillTypes, "BillType");
        windows.frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    }
    RecordingPrompt prompt;
    WindowHarness windows;
    BillTypeWindow* w = nullptr;
};

QStringList Captions(const BillTypeWindow& w)
{
    return {w.CmdAdd->text(), w.CmdEdit->text(), w.CmdDelete->text()};
}

QString Types(const QSqlDatabase& db)
{
    QStringList rows;
    for (const SqlRow& r :
         RowsSql(db, "SELECT BillID, BillName, NOBPP, SubCode FROM BillType ORDER BY BillID"))
        rows << QString("%1 %2 %3 %4")
                    .arg(r[0].toInt())
                    .arg(r[1].toString())
                    .arg(r[2].toInt())
                    .arg(r[3].toInt());
    return rows.join('|');
}

QListWidgetItem* ItemWithData(QListWidget* list, int id)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == id)
            return list->item(i);
    return nullptr;
}

} // namespace

TEST(BillTypes, MapInIsReadAsANumberListOrRefused)
{
    const struct {
        const char* Text;
        std::optional<std::vector<int>> Codes;
    } cases[] = {{"0", std::vector<int>{}},
                 {"12,15", std::vector<int>{12, 15}},
                 {" 7 , 8", std::vector<int>{7, 8}},
                 {"", std::nullopt},
                 {"12,", std::nullopt},
                 {"1) or (1=1", std::nullopt},
                 {"12;15", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseMapIn(c.Text), c.Codes) << c.Text;
    EXPECT_EQ(MapInText({}), "0");
    EXPECT_EQ(MapInText({411, 412}), "411,412");
}

TEST(BillTypes, MappingIsOneRowPerSubLedger)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    IncomeChart(office);
    EXPECT_EQ(LoadIncomeSubLedgers(db), (std::vector<BillPick>{{41, "fees"}, {42, "rent"}}));
    ApplyMapping(db, 41, "a", {412, 411});
    EXPECT_EQ(LoadMapping(db, 41), (std::vector<int>{411, 412})) << "stored in code order";
    // A second type of the same sub-ledger overwrites the row.
    ApplyMapping(db, 41, "b", {});
    EXPECT_EQ(RowsSql(db, "SELECT Name, MapIn FROM MappingBill").size(), 1u);
    EXPECT_EQ(ScalarSql(db, "SELECT MapIn FROM MappingBill").toString(), "0");
    EXPECT_EQ(LoadMapping(db, 42), std::vector<int>{});
    RunSql(db, "UPDATE MappingBill SET MapIn = '1) OR (1=1'");
    EXPECT_THROW(LoadMapping(db, 41), MapInUnreadable);
}

TEST(BillTypeWindow, AddsEditsAndDeletesThroughItsModes)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    TypeWindow t(office);
    BillTypeWindow* w = t.w;
    ASSERT_TRUE(w);
    RecordingPrompt& prompt = t.prompt;
    EXPECT_EQ(w->TxtType->count(), 2) << "the income sub-ledgers only";
    EXPECT_FALSE(w->TxtBillName->isEnabled());
    EXPECT_EQ(Captions(*w), QStringList({"&Add", "&Edit", "&Delete"}));

    w->CmdAdd->click();
    EXPECT_EQ(Captions(*w), QStringList({"&Cancel", "&Edit", "&Save"}));
    EXPECT_FALSE(w->CmdEdit->isEnabled());
    EXPECT_FALSE(w->List1->isEnabled());
    w->TxtBillName->setText("receipts");
    w->TxtNOBPP->setText("50");
    w->TxtType->setCurrentIndex(0);
    emit w->TxtType->activated(0);
    w->CmdDelete->click(); // Save
    EXPECT_EQ(Types(db), "1 receipts 50 41");
    EXPECT_EQ(Captions(*w), QStringList({"&Add", "&Edit", "&Delete"}));
    EXPECT_EQ(w->List1->item(0)->text(), "001 receipts");
    EXPECT_EQ(w->SubCode(), 0) << "the sub-ledger held is cleared with its box";

    // A following Add without choosing a sub-ledger stores none.
    w->CmdAdd->click();
    w->TxtBillName->setText("rent");
    w->CmdDelete->click();
    EXPECT_EQ(Types(db), "1 receipts 50 41|2 rent 0 0");

    w->List1_Click(ItemWithData(w->List1, 1));
    EXPECT_EQ(w->TxtType->currentText(), "fees");
    EXPECT_EQ(w->TxtNOBPP->text(), "50");
    w->CmdEdit->click();
    EXPECT_EQ(Captions(*w), QStringList({"&Add", "&Cancel", "&Update"}));
    EXPECT_FALSE(w->CmdAdd->isEnabled());
    w->TxtNOBPP->setText("25");
    w->CmdDelete->click(); // Update
    EXPECT_EQ(Types(db), "1 receipts 25 41|2 rent 0 0");

    // A type with pads in any year stays without a word; one without is deleted after Yes.
    Pad(db, 1, 1, 1, 25, 1, 7);
    w->List1_Click(ItemWithData(w->List1, 1));
    w->CmdDelete->click();
    EXPECT_TRUE(prompt.Shown.isEmpty());
    w->List1_Click(ItemWithData(w->List1, 2));
    prompt.Answers = {false};
    w->CmdDelete->click();
    EXPECT_EQ(prompt.Shown, QStringList{kDeleteBillTypeQuestion});
    prompt.Answers = {true};
    w->CmdDelete->click();
    EXPECT_EQ(Types(db), "1 receipts 25 41");
    EXPECT_EQ(w->List1->count(), 1);
}

TEST(BillMappingWindow, TicksTheMappedAccountsAndAppliesTheTicks)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    IncomeChart(office);
    // Two types of one name: each is found by its id.
    Type(db, 1, "same", 50, 42);
    Type(db, 2, "same", 50, 41);
    Mapping(db, 41, "same", "412");
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    auto* w = windows.Open<BillMappingWindow>(BillCommand::BillMapping, "BillMaping");
    ASSERT_TRUE(w);

    w->CmdOK->click();
    EXPECT_EQ(prompt.Shown, QStringList{kTickTopicMessage});

    w->TxtBillName->setCurrentIndex(1);
    w->TxtBillName_Chosen(1);
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(0)->text(), "0411\tentry fee");
    EXPECT_EQ(w->List1->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(w->Text1->text(), "412");
    w->List1->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(w->Text1->text(), "411,412");
    w->CmdOK->click();
    EXPECT_EQ(prompt.Shown.last(), kMappedMessage);
    EXPECT_EQ(LoadMapping(db, 41), (std::vector<int>{411, 412}));

    // A type whose sub-ledger has no accounts lists none and maps "0".
    w->TxtBillName->setCurrentIndex(0);
    w->TxtBillName_Chosen(0);
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_EQ(w->Text1->text(), "0");
    w->CmdOK->click();
    EXPECT_EQ(ScalarSql(db, "SELECT MapIn FROM MappingBill WHERE Subcode = 42").toString(), "0");
}

// The bills-per-pad box reads a typed or pasted text by the one grammar, whether it was left
// before Save or not: a whole number is stored as its value; any other text is refused on
// leaving and at Save, naming the box, and no type is stored ("1,0000" and "12abc" were stored
// as 0, "1,00,000" too).
TEST(BillTypeWindow, TheBillsPerPadBoxReadsATypedFigureOneWay)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    TypeWindow t(office);
    BillTypeWindow* w = t.w;
    ASSERT_TRUE(w);
    RecordingPrompt& prompt = t.prompt;
    int names = 0;
    for (const TypedFigureCase& c : kTypedFigureCases)
        for (const bool left : {false, true}) {
            const QString typed = QString::fromUtf8(c.Text);
            if (typed.size() > CappedChars(w->TxtNOBPP))
                continue; // a longer paste is refused whole (FigureBoxCapTest)
            SCOPED_TRACE((typed + (left ? " left" : " not left")).toStdString());
            if (w->CmdAdd->text() == "&Add")
                w->CmdAdd->click();
            const QString name = QString("t%1").arg(++names);
            w->TxtBillName->setText(name);
            w->TxtNOBPP->setText(typed);
            prompt.Shown.clear();
            if (left)
                emit w->TxtNOBPP->editingFinished();
            const QStringList leftMessages = prompt.Shown;
            prompt.Shown.clear();
            w->CmdDelete->click(); // Save
            const std::vector<SqlRow> stored =
                RowsSql(db, "SELECT NOBPP FROM BillType WHERE BillName = ?", {name});
            if (QString(c.WholeNumber) != "refused") {
                EXPECT_TRUE(leftMessages.isEmpty()) << leftMessages.join('|').toStdString();
                EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
                ASSERT_EQ(stored.size(), 1u);
                EXPECT_EQ(QString::number(stored[0].at(0).toDouble(), 'f', 2), c.WholeNumber);
                continue;
            }
            EXPECT_TRUE(prompt.Shown.value(0).startsWith("The number of bills per pad \"" +
                                                         typed.trimmed() + "\""))
                << prompt.Shown.join('|').toStdString();
            if (left) {
                EXPECT_EQ(leftMessages, QStringList{prompt.Shown.value(0)});
            }
            EXPECT_EQ(w->TxtNOBPP->text(), typed) << "the box keeps what was typed";
            EXPECT_TRUE(stored.empty());
        }
}

// A text pasted into the bills-per-pad box that it refuses: Add's Cancel, clicked as on a
// display, cancels at the first click and says nothing; leaving the box for another box still
// refuses it.
TEST(BillTypeWindow, CancelGoesOnWhateverTheBoxHolds)
{
    OfficeFixture office;
    TypeWindow t(office);
    BillTypeWindow* w = t.w;
    ASSERT_TRUE(w);
    RecordingPrompt& prompt = t.prompt;
    const auto paste = [&] {
        w->TxtNOBPP->setFocus();
        QApplication::clipboard()->setText("12abc");
        w->TxtNOBPP->selectAll();
        w->TxtNOBPP->paste();
    };
    w->CmdAdd->click();
    w->TxtBillName->setText("receipts");
    paste();
    ClickAsOnADisplay(w->TxtBillName, DisplayClick::FromAnotherBox, w->TxtNOBPP);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].startsWith("The number of bills per pad \"12abc\""));
    EXPECT_EQ(QApplication::focusWidget(), w->TxtNOBPP);

    prompt.Shown.clear();
    paste();
    ClickAsOnADisplay(w->CmdAdd);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(Captions(*w), QStringList({"&Add", "&Edit", "&Delete"}));
    EXPECT_FALSE(w->TxtNOBPP->isEnabled());
    EXPECT_EQ(Types(office.Db()), "");
}

// A number of bills per pad pasted longer than the box's fifteen characters (nine, their grouping
// commas, and a point and two decimals) is refused whole, naming the box, and Save stores the
// number the box held (in nine, "1,000,000,000" was cut to "1,000,000" and stored); a paste within
// them is stored, the largest of nine digits grouped among them.
TEST(BillTypeWindow, ABillsPerPadPastedLongerThanTheBoxIsRefusedNeverCut)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    TypeWindow t(office);
    BillTypeWindow* w = t.w;
    ASSERT_TRUE(w);
    RecordingPrompt& prompt = t.prompt;
    const struct {
        const char* Name;
        const char* Pasted;
        int Stored;
    } cases[] = {{"t1", "1,000,000,000000", 50},
                 {"t2", "1000000000000000", 50},
                 {"t3", "1,000,000", 1000000},
                 {"t4", "99,99,99,999", 999999999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pasted);
        w->CmdAdd->click();
        w->TxtBillName->setText(c.Name);
        w->TxtNOBPP->setText("50");
        prompt.Shown.clear();
        PasteOverByKeys(w->TxtNOBPP, c.Pasted);
        const bool refused = c.Stored == 50;
        EXPECT_EQ(prompt.Shown,
                  refused ? QStringList{TooLongMessage("number of bills per pad", c.Pasted, 15)}
                          : QStringList{});
        w->CmdDelete->click(); // Save
        EXPECT_EQ(ScalarSql(db, "SELECT NOBPP FROM BillType WHERE BillName = ?", {c.Name}).toInt(),
                  c.Stored);
    }
}

// A stored type opened and updated again, with no change and renamed: its bills per pad and
// the rate it keeps, which the window does not show, are written as they were stored.
TEST(BillTypeWindow, AStoredTypeUpdatedAgainKeepsItsFigures)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    IncomeChart(office);
    RunSql(db, "INSERT INTO BillType (BillID, BillName, NOBPP, SubCode, Rate) "
               "VALUES (1, 'receipts', 2147483647, 41, 1234567.125)");
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterBillsCommands);
    auto* w = windows.Open<BillTypeWindow>(BillCommand::BillTypes, "BillType");
    ASSERT_TRUE(w);
    const QString figures = "SELECT NOBPP, SubCode, Rate FROM BillType";
    const std::vector<SqlRow> stored = RowsSql(db, figures);
    for (const bool renamed : {false, true}) {
        w->List1_Click(ItemWithData(w->List1, 1));
        EXPECT_EQ(w->TxtNOBPP->text(), "2147483647");
        w->CmdEdit->click();
        emit w->TxtNOBPP->editingFinished(); // passed through
        if (renamed)
            w->TxtBillName->setText("cash receipts");
        w->CmdDelete->click(); // Update
        EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
        EXPECT_EQ(RowsSql(db, figures), stored);
    }
    EXPECT_EQ(ScalarSql(db, "SELECT BillName FROM BillType"), "cash receipts");
}

// The income sub-ledger box takes the listed sub-ledger its text names, typed key by key and
// left, or not left before Update: "re" is rent, "FEES" fees, an empty box none; a text
// that names none ("xyz") is refused in words naming the box, on leaving and at Update, and
// nothing is written (the typed name stayed while Update wrote the sub-ledger last picked). A type
// whose sub-ledger is no longer listed keeps it while the box is unchanged.
TEST(BillTypeWindow, ASubLedgerTypedIsTheOneSavedOrRefusedInWords)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Type(db, 1, "receipts", 50, 41);
    Type(db, 2, "salary slips", 10, 51); // an expense sub-ledger, which the box does not list
    TypeWindow t(office);
    BillTypeWindow* w = t.w;
    ASSERT_TRUE(w);
    RecordingPrompt& prompt = t.prompt;
    const struct {
        const char* Typed;
        bool Left;
        const char* Shown; // nullptr: refused, the box keeping what was typed
        int Stored;
    } cases[] = {
        {"re", true, "rent", 42},   {"FEES", true, "fees", 41},  {"re", false, "rent", 42},
        {"xyz", true, nullptr, 41}, {"xyz", false, nullptr, 41}, {"", true, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("\"%1\" %2").arg(c.Typed, c.Left ? "left" : "not left").toStdString());
        RunSql(db, "UPDATE BillType SET SubCode = 41 WHERE BillID = 1");
        w->List1_Click(ItemWithData(w->List1, 1));
        w->CmdEdit->click();
        w->TxtType->setFocus();
        QCoreApplication::processEvents();
        w->TxtType->lineEdit()->selectAll();
        if (QString(c.Typed).isEmpty())
            QTest::keyClick(w->TxtType, Qt::Key_Delete);
        TypeKeyByKey(c.Typed);
        prompt.Shown.clear();
        if (c.Left) {
            // Back to the box before: Tab goes on to Cancel, which leaving for refuses nothing.
            QTest::keyClick(w->TxtType, Qt::Key_Tab, Qt::ShiftModifier);
            QCoreApplication::processEvents();
            EXPECT_EQ(prompt.Shown,
                      c.Shown ? QStringList{} : QStringList{kSubLedgerNotListedMessage});
            if (c.Shown) {
                EXPECT_EQ(w->TxtType->currentText(), c.Shown);
            } else {
                EXPECT_EQ(QApplication::focusWidget(), w->TxtType);
            }
        }
        prompt.Shown.clear();
        w->CmdDelete->click(); // Update
        EXPECT_EQ(prompt.Shown, c.Shown ? QStringList{} : QStringList{kSubLedgerNotListedMessage});
        EXPECT_EQ(ScalarSql(db, "SELECT SubCode FROM BillType WHERE BillID = 1").toInt(), c.Stored);
        if (!c.Shown) {
            EXPECT_EQ(w->TxtType->currentText(), c.Typed);
            w->CmdEdit->click(); // its Cancel
        }
    }
    w->List1_Click(ItemWithData(w->List1, 2));
    w->CmdEdit->click();
    w->TxtNOBPP->setText("20");
    prompt.Shown.clear();
    w->CmdDelete->click();
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(Types(db), "1 receipts 50 0|2 salary slips 20 51");
}

// Bills per pad typed key by key with a comma, a second point or a sign: every key reaches the
// box, which Save reads by the one grammar or refuses in words ("12,5" was stored as 125 and
// "1250,50" as 125050).
TEST(BillTypeWindow, BillsPerPadTypedWithACommaAreReadOrRefusedNeverAnotherNumber)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    TypeWindow t(office);
    BillTypeWindow* w = t.w;
    ASSERT_TRUE(w);
    RecordingPrompt& prompt = t.prompt;
    int names = 0;
    for (const TypedFigureCase& c : kTypedCommaCases) {
        SCOPED_TRACE(c.Text);
        if (w->CmdAdd->text() == "&Add")
            w->CmdAdd->click();
        const QString name = QString("t%1").arg(++names);
        w->TxtBillName->setText(name);
        TypeKeyByKeyAndLeave(w->TxtNOBPP, c.Text, Leaving::NotLeft, nullptr);
        EXPECT_EQ(w->TxtNOBPP->text(), c.Text) << "every key reached the box";
        prompt.Shown.clear();
        w->CmdDelete->click(); // Save
        const std::vector<SqlRow> stored =
            RowsSql(db, "SELECT NOBPP FROM BillType WHERE BillName = ?", {name});
        if (QString(c.WholeNumber) == "refused") {
            EXPECT_TRUE(prompt.Shown.value(0).startsWith(
                QString("The number of bills per pad \"%1\"").arg(c.Text)))
                << prompt.Shown.join('|').toStdString();
            EXPECT_TRUE(stored.empty());
        } else {
            ASSERT_EQ(stored.size(), 1u) << prompt.Shown.join('|').toStdString();
            EXPECT_EQ(QString::number(stored[0].at(0).toDouble(), 'f', 2), c.WholeNumber);
        }
    }
}
