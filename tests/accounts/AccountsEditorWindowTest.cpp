// The accounts editor's window: adding through the frames, editing a sub-ledger without
// touching what its frame hides, the popup and double-click rules of protected nodes, the
// refusals of deleting, Find, and the return to the window that opened the editor.
#include "accounts/windows/AccountsEditorWindow.h"
#include "accounts/ChartInputChecks.h"
#include "accounts/ChartNames.h"
#include "accounts/windows/AccountFrame.h"
#include "accounts/windows/AccountsWindows.h"
#include "accounts/windows/FindDialog.h"
#include "accounts/windows/LedgerFrame.h"
#include "accounts/windows/SubLedgerFrame.h"
#include "core/Prompt.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "inventory/InventoryChart.h"
#include "inventory/InventoryPosting.h"
#include "inventory/ItemStatement.h"
#include "inventory/UnitsAndStores.h"
#include "money/TypedFigure.h"
#include "shell/MainFrame.h"
#include "shell/MainPanel.h"
#include "support/BookBuilder.h"
#include "support/DisplayClicks.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/TypedFigureCases.h"
#include "support/TypedKeyByKey.h"
#include "support/WindowHarness.h"
#include "text/LegacyText.h"
#include "widgets/Commands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

int Code(const QSqlDatabase& db, const QString& table, const QString& column, const QString& name)
{
    return ScalarSql(db, "SELECT " + column + " FROM " + table + " WHERE Name = ?", {name}).toInt();
}

struct Editor : WindowHarness {
    explicit Editor(OfficeFixture& office)
        : WindowHarness(office.session(), RegisterAccountsCommands)
    {
        BookBuilder(office).FiscalYear(2081);
        AccountsEditorWindow::PopupsForTests = true;
        LoadFrame();
        window = Open<AccountsEditorWindow>(Command::LedgerAccounts, "LedgerAc");
    }

    // Clicks the node of that key.
    void Select(const QString& key)
    {
        QTreeWidgetItem* node = window->FindNode(key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        window->TreeView1->setCurrentItem(node);
        window->NodeClicked(node);
    }

    AccountsEditorWindow* window = nullptr;
};

} // namespace

TEST(AccountsEditorWindow, AddsALedgerASubLedgerAndAnAccountThroughItsFrames)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    Session& s = office.session();
    const QSqlDatabase db = s.MainConnection();
    RecordingPrompt prompt;
    Editor e(office);
    ASSERT_NE(e.window, nullptr);
    AccountsEditorWindow& w = *e.window;
    EXPECT_EQ(w.TreeView1->topLevelItem(0)->childCount(), 4);
    // The frames and their boxes keep the names that look-ups use.
    EXPECT_EQ(w.findChild<QGroupBox*>("Frame1"), w.ledgerFrame);
    EXPECT_EQ(w.findChild<QGroupBox*>("Frame2"), w.subLedgerFrame);
    EXPECT_EQ(w.findChild<QGroupBox*>("Frame3"), w.accountFrame);
    EXPECT_EQ(w.findChild<QLineEdit*>("txtbigunit"), w.accountFrame->txtbigunit);

    e.Select("3D"); // the income group
    w.NewLedger();
    EXPECT_FALSE(w.ledgerFrame->isHidden());
    EXPECT_EQ(w.ledgerFrame->TxtName->text(), "===");
    w.SaveLedgerClicked();
    EXPECT_EQ(prompt.Shown.last(), "Enter valid name");
    w.ledgerFrame->TxtName->setText("fees");
    EXPECT_EQ(w.ledgerFrame->TxtType->text(), "PL");
    EXPECT_EQ(w.ledgerFrame->lblmainCode->text(), "0003");
    w.SaveLedgerClicked();
    EXPECT_TRUE(w.ledgerFrame->isHidden());
    EXPECT_EQ(RowsSql(db, "SELECT Lcode, DID, Type FROM Ledger WHERE Name = 'fees'"),
              std::vector<SqlRow>({{19, 3, "PL"}}));
    ASSERT_NE(w.FindNode("19L"), nullptr);
    EXPECT_EQ(w.FindNode("19L")->parent(), w.FindNode("3D"));

    // A second ledger of that name is refused with both messages.
    e.Select("3D");
    w.NewLedger();
    w.ledgerFrame->TxtName->setText("fees");
    w.SaveLedgerClicked();
    EXPECT_EQ(prompt.Shown.mid(prompt.Shown.size() - 2),
              QStringList({"Ledger name already exists.", "Unable to perform operation."}));

    e.Select("19L");
    w.NewSubLedger();
    EXPECT_FALSE(
        w.subLedgerFrame->ChCGS->isVisibleTo(w.subLedgerFrame)); // not under the expenditure group
    w.subLedgerFrame->txtSname->setText("form fees");
    w.SaveSubLedgerClicked();
    EXPECT_EQ(
        RowsSql(db, "SELECT SubCode, LCode, Type, AcNum FROM SubLedger WHERE Name = 'form fees'"),
        std::vector<SqlRow>({{14, 19, "PL", "==="}}));
    ASSERT_NE(w.FindNode("14S"), nullptr);

    e.Select("14S");
    w.NewAccount();
    EXPECT_FALSE(w.accountFrame->isHidden());
    EXPECT_EQ(w.accountFrame->LblAccode->text(), "00004");
    EXPECT_FALSE(w.accountFrame->ChWB->isVisibleTo(w.accountFrame));
    EXPECT_TRUE(w.accountFrame->ChWB->isChecked());
    w.accountFrame->txtNameA->setText("application form");
    w.SaveAccountClicked();
    EXPECT_EQ(prompt.Shown.last(), "Are you sure to save the record?");
    EXPECT_EQ(RowsSql(db, "SELECT Accode, SubCode, ACTYPE, WB, Vehicle, AcNum, pInfo FROM Acc "
                          "WHERE Name = 'application form'"),
              std::vector<SqlRow>({{4, 14, "PL", 0, "===", "===", 0}}));
    ASSERT_NE(w.FindNode("4A"), nullptr);
    EXPECT_EQ(w.RememberedKey(), "4A");
    EXPECT_FALSE(w.accountFrame->cmdSaveA->isEnabled()); // "&Add" starts the next one
    w.AddClicked();
    EXPECT_EQ(w.accountFrame->CmdAdd->text(), "&Cancel");
    EXPECT_EQ(w.accountFrame->TxtLhead->text(), "form fees");
    w.accountFrame->txtNameA->setText("application form");
    w.SaveAccountClicked();
    EXPECT_EQ(prompt.Shown.mid(prompt.Shown.size() - 2),
              QStringList({"Same Record already exists.", "Unable to perform operation."}));
}

// An account added under a built-in sub-ledger of the expenditure group takes its type, "PL":
// the salary sub-ledger as the seeding leaves it.
TEST(AccountsEditorWindow, AnAccountUnderTheSalarySubLedgerIsOfTheIncomeStatement)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    e.Select(QString::number(Code(db, "SubLedger", "SubCode", SalarySubLedgerName)) + "S");
    w.NewAccount();
    EXPECT_EQ(w.accountFrame->cmbAt->text(), "PL");
    w.accountFrame->txtNameA->setText("tnj");
    w.SaveAccountClicked();
    EXPECT_EQ(ScalarSql(db, "SELECT ACTYPE FROM Acc WHERE Name = 'tnj'"), "PL");
}

namespace {

// The editor's number boxes, each in the frame that saves it, with the column it is written to.
struct NumberBoxes {
    enum class Frame { Ledger, SubLedger, Account, IncomeAccount };
    struct Box {
        Frame frame;
        QLineEdit* box;
        const char* stored; // the column's value of the row of that name
    };

    explicit NumberBoxes(OfficeFixture& office)
        : db(office.Db()), rows(AddRows(office)), e(office), w(*e.window)
    {
        salary = QString::number(Code(db, "SubLedger", "SubCode", SalarySubLedgerName)) + "S";
        boxes = {
            {Frame::Ledger, w.ledgerFrame->TxtLSortNo, "SELECT SortNo FROM Ledger WHERE Name = ?"},
            {Frame::SubLedger, w.subLedgerFrame->TxtSortNo,
             "SELECT SortNo FROM SubLedger WHERE Name = ?"},
            {Frame::SubLedger, w.subLedgerFrame->txtbRATEs,
             "SELECT Rate FROM TblBillSetting WHERE billname = ?"},
            {Frame::SubLedger, w.subLedgerFrame->txtNBPPs,
             "SELECT NoBPP FROM TblBillSetting WHERE billname = ?"},
            {Frame::Account, w.accountFrame->txtPrate, "SELECT Prate FROM Acc WHERE Name = ?"},
            {Frame::Account, w.accountFrame->txtsrate, "SELECT Srate FROM Acc WHERE Name = ?"},
            {Frame::Account, w.accountFrame->txtOC, "SELECT abs(MBalance) FROM Acc WHERE Name = ?"},
            {Frame::IncomeAccount, w.accountFrame->TxtBillRate,
             "SELECT BillRate FROM Acc WHERE Name = ?"},
        };
    }

    // Starts a row of a new name in the box's frame, types the text into the box, leaves the
    // box when told, and saves; the messages of the save are in prompt.Shown, those of leaving
    // in leftMessages. Gives the row's name.
    QString TypeAndSave(const Box& b, const QString& typed, bool left)
    {
        const QString name = StartRow(b);
        prompt.Shown.clear();
        b.box->setText(typed);
        if (left)
            emit b.box->editingFinished();
        leftMessages = prompt.Shown;
        leftText = b.box->text();
        prompt.Shown.clear();
        Save(b);
        return name;
    }

    // Starts a row of a new name in the box's frame: an account with its budget and minimum
    // balance ticked. Gives the row's name.
    QString StartRow(const Box& b)
    {
        const QString name = QString("n%1").arg(++names);
        const QString box = b.box->objectName();
        if (b.frame == Frame::Ledger) {
            e.Select("3D");
            w.NewLedger();
            w.ledgerFrame->TxtName->setText(name);
        } else if (b.frame == Frame::SubLedger) {
            e.Select("14L");
            w.NewSubLedger();
            w.subLedgerFrame->txtSname->setText(name);
            w.subLedgerFrame->chkSubbill->setChecked(true);
        } else if (b.frame == Frame::Account) {
            e.Select(box == "txtOC" ? salary : QString::number(kGoods) + "S");
            w.NewAccount();
            w.accountFrame->txtNameA->setText(name);
            w.accountFrame->txtbigunit->setText("kg");
            w.accountFrame->Check1->setChecked(true);
            w.accountFrame->chkBc->setChecked(true);
        } else {
            // Opening the account shows its bill rate; it is saved under the new name.
            e.Select(QString::number(kFee) + "A");
            w.EditAccount();
            EXPECT_FALSE(w.accountFrame->TxtBillRate->isHidden());
            w.accountFrame->txtNameA->setText(name);
        }
        return name;
    }

    // The editor in front, so that keys and clicks reach its boxes.
    bool Activate()
    {
        e.frame.activateWindow();
        return QTest::qWaitForWindowActive(&e.frame);
    }

    void Save(const Box& b)
    {
        if (b.frame == Frame::Ledger)
            w.SaveLedgerClicked();
        else if (b.frame == Frame::SubLedger)
            w.SaveSubLedgerClicked();
        else
            w.SaveAccountClicked();
    }

    // A stock sub-ledger, whose accounts keep their rates, and an income sub-ledger that holds
    // an account, whose accounts show the bill rate when opened: made before the editor opens.
    static bool AddRows(OfficeFixture& office)
    {
        const QSqlDatabase db = office.Db();
        BookBuilder(office).SubLedger(kGoods, Code(db, "Ledger", "Lcode", StockLedgerName), "goods",
                                      "BS", true);
        BookBuilder(office).SubLedger(kFeesSub, Code(db, "Ledger", "Lcode", OtherIncomeLedgerName),
                                      "fees", "PL");
        BookBuilder(office).Account(kFee, kFeesSub, "form fee", "PL");
        return true;
    }

    static constexpr int kGoods = 50, kFeesSub = 51, kFee = 9001;
    QSqlDatabase db;
    bool rows;
    RecordingPrompt prompt;
    Editor e;
    AccountsEditorWindow& w;
    QString salary;
    std::vector<Box> boxes;
    QStringList leftMessages;
    QString leftText; // the box's text before the save
    int names = 0;
};

} // namespace

// Every number box of the frames with 10, 11, 20, 309 and 310 digits, typed and left as a user
// does: a float column holds each finite figure as typed, while 310 digits are past every
// number; the bills per pad (an int column), the pad's rate (bounded as the bills are), a minimum
// balance and a bill rate (amounts) past their range are refused with the box's message, and
// nothing is written (310 digits were saved as 0, 309 as 1e+308, a pad rate of 20 digits as
// 1.2e19).
TEST(AccountsEditorWindow, TypedNumbersFitTheirColumnsOrAreRefused)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    NumberBoxes n(office);
    const QString floatMost = "1.79769313486232e+308.";
    const std::map<QString, QString> refusals = {
        {"TxtLSortNo", "A sort number may not be above " + floatMost},
        {"TxtSortNo", "A sort number may not be above " + floatMost},
        {"txtbRATEs", "A rate may not be above 2147483647."},
        {"txtNBPPs", "A number of bills per pad may not be above 2147483647."},
        {"txtPrate", "A purchase rate may not be above " + floatMost},
        {"txtsrate", "A sales rate may not be above " + floatMost},
        {"txtOC", "A minimum balance may not be above 9,999,999,999,999.99."},
        {"TxtBillRate", "A bill rate may not be above 9,999,999,999,999.99."},
    };
    for (const auto& b : n.boxes)
        for (const QString& typed :
             {QString("2147483647"), QString("2147483648"), QString("12345678901"),
              QString("12345678901234567890"), QString(309, '1'), QString(310, '1')}) {
            const QString box = b.box->objectName();
            SCOPED_TRACE((box + " " + typed.left(20) + QString(" (%1 digits)").arg(typed.size()))
                             .toStdString());
            const QString name = n.TypeAndSave(b, typed, true);
            const bool amount = box == "txtOC" || box == "TxtBillRate";
            const bool pad = box == "txtNBPPs" || box == "txtbRATEs";
            const bool refused = pad      ? typed != "2147483647"
                                 : amount ? typed.size() >= 20
                                          : typed.size() == 310;
            const std::vector<SqlRow> stored = RowsSql(n.db, b.stored, {name});
            if (!refused) {
                // As typed, to the 15 significant digits of the box's decimal rounding.
                ASSERT_EQ(stored.size(), 1u);
                EXPECT_NEAR(stored[0].at(0).toDouble(), typed.toDouble(), typed.toDouble() * 1e-14);
            } else {
                EXPECT_EQ(n.prompt.Shown.value(0), refusals.at(box));
                EXPECT_TRUE(stored.empty());
                n.w.CancelAll();
            }
        }
}

// A figure with more decimals than its box shows is saved as leaving the box shows it, whether
// the box was left before the save or not ("12.345" in the bill rate saved 12.35 when left and
// 12.345 when not); the pad's rate past 2147483647 is refused either way.
TEST(AccountsEditorWindow, AFigureIsSavedAsLeavingTheBoxShowsIt)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    NumberBoxes n(office);
    const struct {
        const char* typed;
        const char* shown; // as the box shows it once left
        double saved;
    } cases[] = {
        {"12.345", "12.35", 12.35},
        {"0.005", "0.01", 0.01},
        {"1,00,000.125", "100000.13", 100000.13},
        {"7.5", "7.50", 7.5},
    };
    for (const auto& b : n.boxes) {
        const QString box = b.box->objectName();
        if (box == "txtNBPPs" || box == "txtbRATEs")
            continue;
        for (const auto& c : cases)
            for (const bool left : {false, true}) {
                SCOPED_TRACE((box + " " + c.typed + (left ? " left" : " not left")).toStdString());
                const QString name = n.TypeAndSave(b, c.typed, left);
                EXPECT_EQ(n.leftText, left ? c.shown : c.typed);
                EXPECT_TRUE(n.leftMessages.isEmpty()) << n.leftMessages.join('|').toStdString();
                const std::vector<SqlRow> stored = RowsSql(n.db, b.stored, {name});
                ASSERT_EQ(stored.size(), 1u);
                EXPECT_DOUBLE_EQ(stored[0].at(0).toDouble(), c.saved);
            }
    }
    const NumberBoxes::Box& padRate = n.boxes.at(2);
    ASSERT_EQ(padRate.box->objectName(), "txtbRATEs");
    for (const bool left : {false, true})
        for (const QString typed : {"2147483648", "99999999999", "12345678901234567890"}) {
            SCOPED_TRACE((typed + (left ? " left" : " not left")).toStdString());
            const QString name = n.TypeAndSave(padRate, typed, left);
            const QString refusal = "A rate may not be above 2147483647.";
            EXPECT_EQ(n.prompt.Shown.value(0), refusal);
            EXPECT_EQ(n.leftMessages, left ? QStringList{refusal} : QStringList());
            EXPECT_TRUE(RowsSql(n.db, padRate.stored, {name}).empty());
            n.w.CancelAll();
        }
}

// Every number box of the frames reads a typed or pasted text by the one grammar, whether the
// box was left before the save or not: a figure is written as its value; any other text is
// refused on leaving and at the save, naming the box, and nothing is written ("1,0000" was
// written as 0, "12abc" as 12; the minimum balance box emptied itself and wrote its 0).
TEST(AccountsEditorWindow, EveryNumberBoxReadsATypedFigureOneWay)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    NumberBoxes n(office);
    const std::map<QString, QString> what = {
        {"TxtLSortNo", "sort number"}, {"TxtSortNo", "sort number"},
        {"txtbRATEs", "rate"},         {"txtNBPPs", "number of bills per pad"},
        {"txtPrate", "purchase rate"}, {"txtsrate", "sales rate"},
        {"txtOC", "minimum balance"},  {"TxtBillRate", "bill rate"},
    };
    for (const auto& b : n.boxes)
        for (const TypedFigureCase& c : kTypedFigureCases)
            for (const bool left : {false, true}) {
                const QString box = b.box->objectName();
                const QString typed = QString::fromUtf8(c.Text);
                SCOPED_TRACE(
                    (box + " \"" + typed + (left ? "\" left" : "\" not left")).toStdString());
                const bool whole = box == "txtNBPPs" || box == "txtbRATEs";
                const QString expected = whole ? c.WholeNumber : c.Number;
                const QString name = n.TypeAndSave(b, typed, left);
                const std::vector<SqlRow> stored = RowsSql(n.db, b.stored, {name});
                if (expected != "refused") {
                    EXPECT_TRUE(n.leftMessages.isEmpty()) << n.leftMessages.join('|').toStdString();
                    ASSERT_EQ(stored.size(), 1u);
                    EXPECT_EQ(QString::number(stored[0].at(0).toDouble(), 'f', 2), expected);
                    continue;
                }
                const QString says = "The " + what.at(box) + " \"" + typed.trimmed() + "\"";
                EXPECT_TRUE(n.prompt.Shown.value(0).startsWith(says))
                    << n.prompt.Shown.join('|').toStdString();
                if (left) {
                    EXPECT_EQ(n.leftMessages, QStringList{n.prompt.Shown.value(0)});
                }
                EXPECT_EQ(b.box->text(), typed) << "the box keeps what was typed";
                EXPECT_TRUE(stored.empty());
                n.w.CancelAll();
            }
}

// A figure pasted with its digits grouped in lakhs or in thousands is saved as its value, by
// the bill pad's rate box (a box of whole numbers) and the sort number box alike, whether the
// box was left before Save or not ("1,00,000" was saved as 0, or as 1 once the box was left).
TEST(AccountsEditorWindow, AGroupedFigureIsSavedAsItsValue)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    int names = 0;
    for (const QString typed : {"1,00,000", "100,000"})
        for (const bool left : {false, true}) {
            SCOPED_TRACE((typed + (left ? " left" : " not left")).toStdString());
            const QString name = QString("pad%1").arg(++names);
            e.Select("14L");
            w.NewSubLedger();
            w.subLedgerFrame->txtSname->setText(name);
            w.subLedgerFrame->chkSubbill->setChecked(true);
            for (QLineEdit* box : {w.subLedgerFrame->txtbRATEs, w.subLedgerFrame->TxtSortNo,
                                   w.subLedgerFrame->txtNBPPs}) {
                box->setText(typed);
                if (left)
                    emit box->editingFinished();
            }
            if (left) {
                EXPECT_EQ(w.subLedgerFrame->txtbRATEs->text(), "100000");
                EXPECT_EQ(w.subLedgerFrame->TxtSortNo->text(), "100000.00");
                EXPECT_EQ(w.subLedgerFrame->txtNBPPs->text(), "100000");
            }
            prompt.Shown.clear();
            w.SaveSubLedgerClicked();
            EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
            EXPECT_EQ(RowsSql(db,
                              "SELECT t.Rate, s.SortNo, t.NoBPP FROM TblBillSetting t JOIN "
                              "SubLedger s ON s.SubCode = t.acCode WHERE s.Name = ?",
                              {name}),
                      std::vector<SqlRow>({{100000.0, 100000.0, 100000}}));
        }
}

// After a save the saved account stays selected and in view, an edited one in its place (the
// rows around it do not move under the pointer), and the line above the frame says plainly
// what Save does: add, change, or nothing until Add.
TEST(AccountsEditorWindow, ASaveKeepsTheSavedAccountSelectedInItsPlace)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    using Mode = AccountsEditorWindow::Mode;
    QTreeWidgetItem* group = w.FindNode("1A")->parent();
    const auto inView = [&](QTreeWidgetItem* node) {
        return w.TreeView1->viewport()->rect().contains(w.TreeView1->visualItemRect(node));
    };
    const auto save = [&](const QString& name) {
        w.accountFrame->txtNameA->setText(name);
        prompt.Answers = {true};
        w.SaveAccountClicked();
        QTreeWidgetItem* saved = w.TreeView1->currentItem();
        EXPECT_TRUE(saved && saved->text(0) == name) << name.toStdString();
        EXPECT_TRUE(saved && inView(saved)) << name.toStdString();
        return saved;
    };

    e.Select(group->data(0, AccountsEditorWindow::KeyRole).toString());
    w.NewAccount();
    EXPECT_EQ(w.LblMode->text(), "New account: \"Save\" adds it to the chart.");
    QTreeWidgetItem* first = save("zz first");
    EXPECT_EQ(w.CurrentMode(), Mode::AccountSaved);
    EXPECT_EQ(w.accountFrame->title(), "Account Saved");
    EXPECT_TRUE(w.LblMode->text().startsWith("Account saved."));
    w.AddClicked();
    save("zz second");
    const int place = group->indexOfChild(first);
    const QString firstKey = first->data(0, AccountsEditorWindow::KeyRole).toString();

    e.Select(firstKey);
    w.EditAccount();
    EXPECT_EQ(w.LblMode->text(), "Editing the account chosen in the tree: \"Save\" changes it.");
    QTreeWidgetItem* edited = save("zz renamed");
    EXPECT_EQ(edited, w.FindNode(firstKey));
    EXPECT_EQ(edited->parent(), group);
    EXPECT_EQ(group->indexOfChild(edited), place);
    EXPECT_EQ(w.RememberedKey(), firstKey.toUpper());
    w.EscapePressed();
    EXPECT_EQ(w.LblMode->text(), "");
}

TEST(AccountsEditorWindow, AddOffersCancelUntilPressedAgainAndEscapeClosesTheFrame)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    using Mode = AccountsEditorWindow::Mode;

    e.Select("1A");
    w.EditAccount();
    EXPECT_EQ(w.CurrentMode(), Mode::EditingAccount);
    EXPECT_TRUE(w.IsEditing());
    EXPECT_EQ(w.accountFrame->title(), "Editing Account");
    EXPECT_EQ(w.accountFrame->CmdAdd->text(), "&Add");

    w.AddClicked();
    EXPECT_FALSE(w.IsEditing());
    EXPECT_EQ(w.accountFrame->title(), "Creating Account");
    EXPECT_EQ(w.accountFrame->CmdAdd->text(), "&Cancel");
    EXPECT_TRUE(w.accountFrame->cmdSaveA->isEnabled());
    w.accountFrame->txtNameA->setText("half typed");
    w.AddClicked(); // Cancel: only the caption goes back
    EXPECT_EQ(w.CurrentMode(), Mode::CreatingAccount);
    EXPECT_EQ(w.accountFrame->CmdAdd->text(), "&Add");
    EXPECT_FALSE(w.accountFrame->isHidden());
    EXPECT_TRUE(w.accountFrame->cmdSaveA->isEnabled());
    EXPECT_EQ(w.accountFrame->txtNameA->text(), "half typed");

    w.EscapePressed();
    EXPECT_EQ(w.CurrentMode(), Mode::Browse);
    EXPECT_TRUE(w.accountFrame->isHidden());
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

TEST(AccountsEditorWindow, EditingASubLedgerKeepsWhatItsFrameHides)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    Session& s = office.session();
    const QSqlDatabase db = s.MainConnection();
    const int interest = Code(db, "SubLedger", "SubCode", InterestIncomeName);
    RunSql(db,
           "UPDATE SubLedger SET CGS = 1, SubBill = 1, ClaimAc = 1, CareOf = 1 WHERE SubCode = ?",
           {interest});
    RunSql(db,
           "INSERT INTO TblBillSetting (BillID, acCode, billname, Rate, NoBPP) VALUES (1, ?, 'x', "
           "50, 20)",
           {interest});
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;

    e.Select(QString::number(interest) + "S");
    w.EditSubLedger();
    EXPECT_TRUE(w.IsEditing());
    EXPECT_FALSE(w.subLedgerFrame->ChCGS->isVisibleTo(w.subLedgerFrame));
    EXPECT_TRUE(w.subLedgerFrame->ChCGS->isChecked());
    EXPECT_EQ(w.subLedgerFrame->txtbRATEs->text(), "50");
    EXPECT_EQ(w.subLedgerFrame->txtNBPPs->text(), "20");
    w.subLedgerFrame->txtSname->setText("interest earned");
    w.SaveSubLedgerClicked();
    EXPECT_TRUE(w.subLedgerFrame->isHidden());
    EXPECT_EQ(RowsSql(db,
                      "SELECT Name, CGS, SubBill, ClaimAc, CareOf FROM SubLedger WHERE SubCode = ?",
                      {interest}),
              std::vector<SqlRow>({{"interest earned", 1, 1, 1, 1}}));
    EXPECT_EQ(RowsSql(db, "SELECT Rate, NoBPP FROM TblBillSetting"),
              std::vector<SqlRow>({{50.0, 20}}));
    EXPECT_EQ(w.FindNode(QString::number(interest) + "S")->text(0), "interest earned");
}

TEST(AccountsEditorWindow, ProtectedNodesRefuseTheTreeCommandsTheirListsName)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    Session& s = office.session();
    const QSqlDatabase db = s.MainConnection();
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    const QString interest =
        QString::number(Code(db, "SubLedger", "SubCode", InterestIncomeName)) + "S";

    // The interest sub-ledger: the popup offers Edit and Delete, a double click does nothing,
    // the menu key offers them disabled.
    e.Select(interest);
    w.TreeRightClick();
    EXPECT_EQ(w.LastPopup(), w.account);
    EXPECT_TRUE(w.mnuedititem1->isEnabled());
    w.TreeRightClick(); // no new selection: no popup
    EXPECT_EQ(w.LastPopup(), nullptr);
    w.TreeDoubleClick();
    EXPECT_TRUE(w.subLedgerFrame->isHidden());
    e.Select(interest);
    w.TreeMenuKey();
    EXPECT_EQ(w.LastPopup(), w.account);
    EXPECT_FALSE(w.mnuedititem1->isEnabled());

    e.Select("3D"); // income group: nothing; expenditure group: a new ledger
    w.TreeDoubleClick();
    EXPECT_TRUE(w.ledgerFrame->isHidden());
    e.Select("4D");
    w.TreeDoubleClick();
    EXPECT_FALSE(w.ledgerFrame->isHidden());
    w.EscapePressed();
    EXPECT_TRUE(w.ledgerFrame->isHidden());

    e.Select("MAIN");
    w.TreeRightClick();
    EXPECT_EQ(w.LastPopup(), nullptr);

    // Ctrl+N on an account starts a new account under its sub-ledger.
    e.Select("1A");
    w.TreeCtrlN();
    EXPECT_FALSE(w.accountFrame->isHidden());
    EXPECT_EQ(w.accountFrame->TxtLhead->text(), ProfitLossName);

    // A rebuild leaves only the root, and no node remembered.
    w.PopulateNode();
    EXPECT_TRUE(w.RememberedKey().isEmpty());
    EXPECT_FALSE(w.TreeView1->topLevelItem(0)->isExpanded());
}

// An account named like a built-in row (the cash sub-ledger's name, natural for a first cash
// account) stays shut, and the window says why where the user tried: a double click, F2, the
// menu key or the right-click menu; the cash account is told as the program's cash account,
// which keeps the name its save gave it. A row whose right-click menu still edits it is told
// so. The note goes with the next selection or frame.
TEST(AccountsEditorWindow, ARowOfABuiltInNameSaysWhyItStaysShut)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    const int cash = Code(db, "SubLedger", "SubCode", CashSubLedgerName);
    BookBuilder book(office);
    book.Account(101, cash, CashSubLedgerName);
    book.Account(102, cash, "Petty cash");
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    const auto noteShown = [&] { return w.LblProtected->isVisibleTo(&w); };
    const QString legacyName = "'" + LegacyFontName + "'\">" + CashSubLedgerName + "</span>";
    const QString shut = "cannot be edited, renamed or deleted";

    const std::function<void()> attempts[] = {
        [&] { w.TreeDoubleClick(); }, [&] { w.TreeMenuKey(); }, [&] { w.TreeRightClick(); }};
    for (const auto& attempt : attempts) {
        e.Select("101A");
        EXPECT_FALSE(noteShown());
        attempt();
        EXPECT_TRUE(w.accountFrame->isHidden());
        EXPECT_TRUE(noteShown());
        EXPECT_TRUE(w.LblProtected->text().contains(legacyName))
            << w.LblProtected->text().toStdString();
        EXPECT_TRUE(w.LblProtected->text().contains(shut));
        EXPECT_TRUE(w.LblProtected->text().contains("the program's cash account"));
        EXPECT_FALSE(w.LblProtected->text().contains("another name")) << "the save gave it";
        EXPECT_FALSE(w.LblProtected->text().contains("Ctrl+N"));
        e.Select("102A");
        EXPECT_FALSE(noteShown());
    }
    EXPECT_FALSE(w.mnuaEitem->isEnabled());
    EXPECT_TRUE(prompt.Shown.isEmpty()) << "no message box";

    // The interest sub-ledger opens from its right-click menu only.
    e.Select(QString::number(Code(db, "SubLedger", "SubCode", InterestIncomeName)) + "S");
    w.TreeDoubleClick();
    EXPECT_TRUE(w.LblProtected->text().contains("right-click menu edits or deletes it"));
    EXPECT_FALSE(w.LblProtected->text().contains(shut));
    EXPECT_TRUE(w.LblProtected->text().contains("Ctrl+N")) << "accounts can be added under it";
    w.TreeRightClick();
    EXPECT_TRUE(w.mnuedititem1->isEnabled());

    // An account of another name opens; a frame takes the note away.
    e.Select("101A");
    w.TreeDoubleClick();
    ASSERT_TRUE(noteShown());
    e.Select("102A");
    w.TreeDoubleClick();
    EXPECT_FALSE(w.accountFrame->isHidden());
    EXPECT_FALSE(noteShown());
    e.Select("101A");
    w.TreeDoubleClick();
    EXPECT_TRUE(noteShown());
    e.Select("4D");
    w.TreeDoubleClick();
    EXPECT_FALSE(w.ledgerFrame->isHidden());
    EXPECT_FALSE(noteShown());
}

// The cash ledger's name given to a new account under it says, before the save, that the
// account becomes the program's cash account for good, and No goes back to the name; the bank
// ledger's name alike. A name of another built-in row is refused, naming that row, for new rows
// and renames; a row that exists keeps its name.
TEST(AccountsEditorWindow, TheCashAccountsNameIsExplainedAndOtherBuiltInNamesRefused)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    const int cash = Code(db, "SubLedger", "SubCode", CashSubLedgerName);
    const int bank = Code(db, "SubLedger", "SubCode", BankSubLedgerName);
    const int salary = Code(db, "SubLedger", "SubCode", SalarySubLedgerName);
    constexpr int kOldLedger = 40, kFees = 41;
    BookBuilder book(office);
    book.Ledger(kOldLedger, 1, CashSubLedgerName); // named so before the check
    book.Ledger(kFees, 3, "fees", "PL");
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    const auto saved = [&](const QString& name) {
        return RowsSql(db, "SELECT SubCode, WB FROM Acc WHERE Name = ?", {name});
    };
    const auto newAccount = [&](int subCode, const QString& name) {
        e.Select(QString::number(subCode) + "S");
        w.NewAccount();
        w.accountFrame->txtNameA->setText(name);
        prompt.Shown.clear();
    };

    // No: back in the name box, nothing saved.
    newAccount(cash, CashSubLedgerName);
    prompt.Answers = {false};
    w.SaveAccountClicked();
    ASSERT_EQ(prompt.Shown.size(), 1);
    const QString question = prompt.Shown[0];
    EXPECT_TRUE(question.startsWith(LegacyInMessage(CashSubLedgerName))) << question.toStdString();
    EXPECT_TRUE(question.contains("the program's cash account"));
    EXPECT_TRUE(question.contains("cannot be renamed or deleted later"));
    EXPECT_TRUE(saved(CashSubLedgerName).empty());
    EXPECT_FALSE(w.accountFrame->isHidden());
    EXPECT_EQ(w.focusWidget(), w.accountFrame->txtNameA);
    EXPECT_EQ(w.accountFrame->txtNameA->text(), CashSubLedgerName);
    // Yes, then the save's own question.
    prompt.Shown.clear();
    prompt.Answers = {true, true};
    w.SaveAccountClicked();
    EXPECT_EQ(prompt.Shown, QStringList({question, "Are you sure to save the record?"}));
    EXPECT_EQ(saved(CashSubLedgerName), std::vector<SqlRow>({{cash, 1}}));

    newAccount(bank, BankSubLedgerName);
    prompt.Answers = {true, true};
    w.SaveAccountClicked();
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_TRUE(prompt.Shown[0].contains("the program's bank account"));
    EXPECT_EQ(saved(BankSubLedgerName), std::vector<SqlRow>({{bank, 1}}));

    // Other built-in names: refused before any question, the built-in row named.
    const QString upperCash = QString(CashSubLedgerName).toUpper();
    const struct {
        ChartLevel level;
        int under;
        QString name;
        QString refusal;
    } refused[] = {
        {ChartLevel::Account, salary, CashSubLedgerName,
         LegacyInMessage(CashSubLedgerName) + " is the name of a built-in ledger,"},
        {ChartLevel::Account, cash, upperCash,
         LegacyInMessage(CashSubLedgerName) + " is the name of a built-in ledger,"},
        {ChartLevel::Account, cash, BankSubLedgerName,
         LegacyInMessage(BankSubLedgerName) + " is the name of a built-in ledger,"},
        {ChartLevel::Account, salary, AssetsGroupName,
         LegacyInMessage(AssetsGroupName) + " is the name of a built-in top group,"},
        {ChartLevel::SubLedger, kFees, CurrentAssetsLedgerName,
         LegacyInMessage(CurrentAssetsLedgerName) + " is the name of a built-in ledger group,"},
        {ChartLevel::Ledger, 3, InterestIncomeName,
         LegacyInMessage(InterestIncomeName) + " is the name of a built-in ledger,"},
        // A name whose rows the tree leaves open is not said to shut them.
        {ChartLevel::SubLedger, kFees, SalarySubLedgerName,
         LegacyInMessage(SalarySubLedgerName) + " is the name of a built-in ledger, which the "
                                                "program finds by its name. Give the ledger "
                                                "another name."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name.toStdString());
        prompt.Shown.clear();
        prompt.Answers = {true, true};
        if (r.level == ChartLevel::Account) {
            newAccount(r.under, r.name);
            w.SaveAccountClicked();
        } else if (r.level == ChartLevel::SubLedger) {
            e.Select(QString::number(r.under) + "L");
            w.NewSubLedger();
            w.subLedgerFrame->txtSname->setText(r.name);
            w.SaveSubLedgerClicked();
        } else {
            e.Select(QString::number(r.under) + "D");
            w.NewLedger();
            w.ledgerFrame->TxtName->setText(r.name);
            w.SaveLedgerClicked();
        }
        ASSERT_EQ(prompt.Shown.size(), 1);
        EXPECT_TRUE(prompt.Shown[0].startsWith(r.refusal)) << prompt.Shown[0].toStdString();
        EXPECT_EQ(prompt.Answers.size(), 2u) << "nothing asked";
        w.CancelAll();
    }
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Acc WHERE Name IN (?, ?, ?)",
                        {upperCash, BankSubLedgerName, AssetsGroupName})
                  .toInt(),
              1); // the bank account saved above
    EXPECT_EQ(
        ScalarSql(db, "SELECT count(*) FROM Ledger WHERE Name = ?", {InterestIncomeName}).toInt(),
        0);

    // The ledger named so before keeps its name through an edit; renaming one to a built-in
    // name is refused.
    prompt.Shown.clear();
    e.Select(QString::number(kOldLedger) + "L");
    w.EditLedger();
    w.ledgerFrame->TxtLSortNo->setText("4");
    w.SaveLedgerClicked();
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(ScalarSql(db, "SELECT SortNo FROM Ledger WHERE Lcode = ?", {kOldLedger}).toInt(), 4);
    e.Select(QString::number(kFees) + "L");
    w.EditLedger();
    w.ledgerFrame->TxtName->setText(ProfitLossName);
    w.SaveLedgerClicked();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].startsWith(LegacyInMessage(ProfitLossName)));
    EXPECT_EQ(ScalarSql(db, "SELECT Name FROM Ledger WHERE Lcode = ?", {kFees}).toString(), "fees");
}

// The loan receipts find their interest and penalty income accounts by name: either name is
// taken for a new account under the income ledger of that name or under the profit-and-loss
// ledger, after a question that No turns back, while no account has it. A second account of the
// name is refused as any duplicate, without that question; under another ledger the name is
// refused with the ledgers that take it. The tree then opens the account from its right-click
// menu only, and says why.
TEST(AccountsEditorWindow, TheIncomeAccountsNamesAreTakenUnderTheirLedgersAfterAQuestion)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    const int interest = Code(db, "SubLedger", "SubCode", InterestIncomeName);
    const int profitLoss = Code(db, "SubLedger", "SubCode", ProfitLossName);
    const int salary = Code(db, "SubLedger", "SubCode", SalarySubLedgerName);
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    // Taken away after the start, which would add them again.
    RunSql(db, "DELETE FROM Acc WHERE Name IN (?, ?)", {InterestIncomeName, PenaltyIncomeName});
    const auto save = [&](int subCode, const QString& name, std::deque<bool> answers) {
        e.Select(QString::number(subCode) + "S");
        w.NewAccount();
        w.accountFrame->txtNameA->setText(name);
        prompt.Shown.clear();
        prompt.Answers = std::move(answers);
        w.SaveAccountClicked();
    };
    const auto savedUnder = [&](const QString& name) {
        return RowsSql(db, "SELECT SubCode FROM Acc WHERE Name = ?", {name});
    };
    const QString sure = "Are you sure to save the record?";

    save(interest, InterestIncomeName, {false});
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(savedUnder(InterestIncomeName).empty());
    EXPECT_EQ(w.focusWidget(), w.accountFrame->txtNameA);

    const struct {
        QString name;
        int under;
        QString called;
    } taken[] = {
        {InterestIncomeName, interest,
         "the program's interest income account: the loan receipts "
         "post their interest to the account of this name"},
        {PenaltyIncomeName, profitLoss,
         "the program's penalty income account: the loan receipts "
         "post their penalty to the account of this name"},
    };
    for (const auto& t : taken) {
        SCOPED_TRACE(t.name.toStdString());
        save(t.under, t.name, {true, true});
        ASSERT_EQ(prompt.Shown.size(), 2);
        EXPECT_TRUE(prompt.Shown[0].startsWith(LegacyInMessage(t.name)));
        EXPECT_TRUE(prompt.Shown[0].contains(t.called)) << prompt.Shown[0].toStdString();
        EXPECT_TRUE(prompt.Shown[0].contains("only its right-click menu opens it"));
        EXPECT_EQ(prompt.Shown[1], sure);
        EXPECT_EQ(savedUnder(t.name), std::vector<SqlRow>({{t.under}}));
    }

    // A second interest account, where the first could have gone.
    save(profitLoss, InterestIncomeName, {true});
    EXPECT_EQ(prompt.Shown,
              QStringList({sure, "Same Record already exists.", "Unable to perform operation."}));
    // Another ledger.
    save(salary, PenaltyIncomeName, {true, true});
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].startsWith(LegacyInMessage(PenaltyIncomeName) +
                                           " is the name of a built-in ledger"));
    EXPECT_TRUE(prompt.Shown[0].endsWith("or save it under the ledger " +
                                         LegacyInMessage(PenaltyIncomeName) + " or the ledger " +
                                         LegacyInMessage(ProfitLossName) + '.'))
        << prompt.Shown[0].toStdString();
    EXPECT_EQ(savedUnder(InterestIncomeName), std::vector<SqlRow>({{interest}}));
    EXPECT_EQ(savedUnder(PenaltyIncomeName), std::vector<SqlRow>({{profitLoss}}));

    w.CancelAll();
    e.Select(QString::number(Code(db, "Acc", "Accode", InterestIncomeName)) + "A");
    w.TreeDoubleClick();
    EXPECT_TRUE(w.accountFrame->isHidden());
    EXPECT_TRUE(w.LblProtected->text().contains("the program's interest income account"));
    EXPECT_TRUE(w.LblProtected->text().contains("right-click menu edits or deletes it"));
}

TEST(AccountsEditorWindow, DeletingNeedsASuperUserAndNothingBelowTheRow)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    Session& s = office.session();
    const QSqlDatabase db = s.MainConnection();
    const int cash = Code(db, "SubLedger", "SubCode", CashSubLedgerName);
    BookBuilder book(office);
    book.Account(30, cash, "petty cash");
    book.Line({.Code = 30, .Debit = 5});
    book.Account(31, cash, "spare");
    book.Line({.Status = "Cancel", .Code = 31}); // a cancelled voucher's line, kept at 0
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;

    s.IsSuperUser = false;
    e.Select("31A");
    w.DeleteAccount();
    EXPECT_EQ(prompt.Shown.last(), "No Authority to delete Account or Ledger Name.");

    s.IsSuperUser = true;
    e.Select("30A");
    w.DeleteAccount();
    EXPECT_EQ(prompt.Shown.last(),
              "Could not delete because related transaction found for this account item.");
    e.Select(QString::number(cash) + "S");
    w.DeleteSubLedger();
    EXPECT_EQ(prompt.Shown.last(),
              "Could not delete because related account found for this sub ledger item.");

    e.Select("31A");
    prompt.Answers = {false};
    w.DeleteAccount();
    EXPECT_EQ(prompt.Shown.last(), "Are you sure to delete?");
    EXPECT_NE(w.FindNode("31A"), nullptr);
    prompt.Answers = {true};
    w.DeleteAccount();
    EXPECT_EQ(w.FindNode("31A"), nullptr);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Acc WHERE Accode = 31").toInt(), 0);
    // The deleted account's code, which its line keeps, is not offered again.
    e.Select(QString::number(cash) + "S");
    w.NewAccount();
    EXPECT_EQ(w.accountFrame->LblAccode->text(), "00032");
}

// A change of side of an account that holds an applied opening balance is refused in words
// from each frame, which stays open as it was typed, and nothing is written.
TEST(AccountsEditorWindow, AChangeOfSideIsRefusedAndTheFrameStaysOpen)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    book.Ledger(40, Code(db, QuoteName("Default"), "DID", AssetsGroupName), "deposit ledgers");
    book.SubLedger(40, 40, "deposits");
    book.Account(30, 40, "A");
    book.Account(31, 40, "B");
    book.OpeningVoucher({{30, 100, 0}, {31, 0, 100}});
    const auto chart = [&] {
        return RowsSql(db, "SELECT l.Type, s.Type, a.SubCode, a.ACTYPE FROM Acc a JOIN SubLedger "
                           "s ON s.SubCode = 40 JOIN Ledger l ON l.Lcode = 40 ORDER BY a.Accode");
    };
    const auto before = chart();
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    const QString refused = "The account " + LegacyInMessage("A") + " holds an applied opening";

    e.Select("40L");
    w.EditLedger();
    w.ledgerFrame->TxtType->setText("PL");
    w.SaveLedgerClicked();
    EXPECT_TRUE(prompt.Shown.last().startsWith(refused)) << prompt.Shown.last().toStdString();
    EXPECT_FALSE(w.ledgerFrame->isHidden());
    EXPECT_EQ(w.ledgerFrame->TxtType->text(), "PL");

    e.Select("40S");
    w.EditSubLedger();
    w.subLedgerFrame->cmbLtype->setText("PL");
    w.SaveSubLedgerClicked();
    EXPECT_TRUE(prompt.Shown.last().startsWith(refused));
    EXPECT_FALSE(w.subLedgerFrame->isHidden());

    e.Select("30A");
    w.EditAccount();
    w.accountFrame->TxtLhead->setText(SalarySubLedgerName);
    emit w.accountFrame->TxtLhead->editingFinished(); // the group box left
    EXPECT_EQ(w.accountFrame->cmbAt->text(), "PL");
    prompt.Answers = {true};
    w.SaveAccountClicked();
    EXPECT_TRUE(prompt.Shown.last().startsWith(refused));
    EXPECT_FALSE(w.accountFrame->isHidden());
    EXPECT_TRUE(w.IsEditing());
    EXPECT_EQ(chart(), before);
}

TEST(AccountsEditorWindow, FindSelectsTheNodeAndTheEditorStillReturnsToItsOpener)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    Session& s = office.session();
    RecordingPrompt prompt;
    int journalShown = 0;
    RegisterCommand(Command::ReturnTo("Journal"),
                    [&](WindowHost&, const CommandArgs&) { ++journalShown; });
    s.DialogCaller = "Journal";
    Editor e(office);
    AccountsEditorWindow& w = *e.window;

    w.ShowFind();
    auto* find = qobject_cast<FindDialog*>(e.frame.FindChildWindow("Dialog"));
    ASSERT_NE(find, nullptr);
    EXPECT_FALSE(w.isEnabled());
    find->Text1->setText(CashSubLedgerName.left(3));
    prompt.Answers = {false};
    find->FindClicked();
    EXPECT_EQ(prompt.Shown.last(), "Record Found. Do you find next ? ");
    ASSERT_NE(w.TreeView1->currentItem(), nullptr);
    EXPECT_EQ(w.TreeView1->currentItem()->text(0), CashSubLedgerName);
    EXPECT_TRUE(w.TreeView1->currentItem()->parent()->isExpanded());

    // Whole names only, and every match offered in turn to the end.
    find->Check1->setChecked(true);
    find->Text1->setText(InterestIncomeName);
    prompt.Answers = {true, true};
    const int before = prompt.Shown.size();
    find->FindClicked();
    EXPECT_EQ(prompt.Shown.mid(before),
              QStringList({"Record found. Do you find next ? ", "Record found. Do you find next ? ",
                           "Record Search Completed."}));
    find->Text1->setText("  ");
    find->FindClicked();
    EXPECT_EQ(prompt.Shown.last(), "Record Search Completed.");

    EXPECT_TRUE(find->close());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(s.DialogCaller, "Journal");
    EXPECT_TRUE(w.close());
    EXPECT_EQ(journalShown, 1);
    UnregisterCommand(Command::ReturnTo("Journal"));
}

TEST(AccountsEditorWindow, OpenedFromThePanelItGivesBackTheMenuAndThePanel)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    Session& s = office.session();
    RecordingPrompt prompt;
    s.DialogCaller.clear();
    Editor e(office);
    e.frame.Panel()->setEnabled(false);
    s.DialogCaller = "LedgerAc"; // a leftover tag does not change where the editor returns
    EXPECT_TRUE(e.window->close());
    EXPECT_TRUE(e.frame.Panel()->isEnabled());
    EXPECT_TRUE(s.DialogCaller.isEmpty());

    // The repair command of the Tools menu runs silently and ends the exit question.
    ASSERT_TRUE(RunCommand(Command::AccountRepair, e.frame));
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    EXPECT_FALSE(s.ConfirmExit);
    EXPECT_EQ(ScalarSql(s.MainConnection(), "SELECT Type FROM Ledger WHERE Name = ?",
                        {OtherIncomeLedgerName}),
              "PL");
}

// The budget and minimum balance boxes keep a text that is no figure as it stands, and refuse
// it on leaving, naming the box (they emptied themselves).
TEST(AccountsEditorWindow, BudgetAndMinimumBalanceBoxesKeepATextAndRefuseItOnLeaving)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    NumberBoxes n(office);
    RecordingPrompt& prompt = n.prompt;
    Editor& e = n.e;
    ASSERT_TRUE(n.Activate());
    n.StartRow({NumberBoxes::Frame::Account, e.window->accountFrame->txtOC, nullptr});
    for (QLineEdit* box : {e.window->accountFrame->txtBd, e.window->accountFrame->txtOC}) {
        ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
        box->setFocus();
        box->setText("12.5");
        EXPECT_EQ(box->text(), "12.5");
        box->setText("12.5.");
        EXPECT_EQ(box->text(), "12.5.") << box->objectName().toStdString();
        prompt.Shown.clear();
        emit box->editingFinished();
        ASSERT_EQ(prompt.Shown.size(), 1);
        EXPECT_TRUE(prompt.Shown[0].startsWith(box == e.window->accountFrame->txtBd
                                                   ? "The budget \"12.5.\""
                                                   : "The minimum balance \"12.5.\""))
            << prompt.Shown[0].toStdString();
    }
}

// A figure typed key by key into the budget or the minimum balance is the figure kept, and one
// typed into a box of each other kind (an amount, a number, a whole number) reads as the same
// text pasted, the box left with Tab, with a click or not at all before the save (".5" was a
// minimum balance of 5.00: the box emptied itself at "."). The budget is shown, not written.
TEST(AccountsEditorWindow, AFigureTypedKeyByKeyIsTheFigureKept)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    NumberBoxes n(office);
    AccountsEditorWindow& w = n.w;
    ASSERT_TRUE(n.Activate());
    using Frame = NumberBoxes::Frame;
    const NumberBoxes::Box boxes[] = {
        {Frame::Account, w.accountFrame->txtOC, "SELECT abs(MBalance) FROM Acc WHERE Name = ?"},
        {Frame::Account, w.accountFrame->txtBd, nullptr},
        {Frame::IncomeAccount, w.accountFrame->TxtBillRate,
         "SELECT BillRate FROM Acc WHERE Name = ?"},
        {Frame::Account, w.accountFrame->txtPrate, "SELECT Prate FROM Acc WHERE Name = ?"},
        {Frame::SubLedger, w.subLedgerFrame->txtNBPPs,
         "SELECT NoBPP FROM TblBillSetting WHERE billname = ?"},
    };
    for (const auto& b : boxes)
        for (const KeyByKeyCase& c : kKeyByKeyCases)
            for (const Leaving way : kLeavings) {
                SCOPED_TRACE(QString("%1 \"%2\" %3")
                                 .arg(b.box->objectName(), c.Text, LeavingName(way))
                                 .toStdString());
                const QString name = n.StartRow(b);
                QLineEdit* other = b.frame == Frame::SubLedger ? w.subLedgerFrame->txtSname
                                                               : w.accountFrame->txtNameA;
                n.prompt.Shown.clear();
                TypeKeyByKeyAndLeave(b.box, c.Text, way, other);
                // The bills per pad are whole: a fraction typed stays as typed and is refused
                // in words, and nothing is written (the point was dropped).
                if (b.box == w.subLedgerFrame->txtNBPPs && !IsWhole(c)) {
                    const QString kept = c.Text;
                    EXPECT_EQ(b.box->text(), kept);
                    n.Save(b);
                    ASSERT_FALSE(n.prompt.Shown.isEmpty());
                    for (const QString& shown : n.prompt.Shown)
                        EXPECT_TRUE(shown.startsWith(
                            QString("The number of bills per pad \"%1\" is not a whole number")
                                .arg(kept)))
                            << shown.toStdString();
                    EXPECT_TRUE(RowsSql(n.db, b.stored, {name}).empty());
                    continue;
                }
                EXPECT_TRUE(n.prompt.Shown.isEmpty()) << n.prompt.Shown.join('|').toStdString();
                const std::optional<Decimal> shown = ReadFigure(b.box->text(), false);
                ASSERT_TRUE(shown) << b.box->text().toStdString();
                EXPECT_EQ(QString::number(shown->ToDouble(), 'f', 2), c.Reads);
                n.Save(b);
                if (!b.stored) {
                    EXPECT_EQ(
                        ScalarSql(n.db, "SELECT Bcom FROM Acc WHERE Name = ?", {name}).toInt(), 1);
                    continue;
                }
                const std::vector<SqlRow> stored = RowsSql(n.db, b.stored, {name});
                ASSERT_EQ(stored.size(), 1u) << n.prompt.Shown.join('|').toStdString();
                EXPECT_EQ(QString::number(stored[0].at(0).toDouble(), 'f', 2), c.Reads);
            }
}

// A text that is no figure pasted over a saved minimum balance or budget is refused at the save
// and on leaving, naming the box, kept as pasted, and nothing is written (a minimum balance of
// 1,00,000 under "१,००,०००" was dropped, its tick gone).
TEST(AccountsEditorWindow, APasteThatIsNoFigureOverASavedFigureWritesNothing)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    NumberBoxes n(office);
    AccountsEditorWindow& w = n.w;
    ASSERT_TRUE(n.Activate());
    RunSql(n.db, "UPDATE Acc SET MBalance = 100000, Bcom = 1, Budget_Dr = 250000 WHERE Accode = ?",
           {NumberBoxes::kFee});
    const QString row = "SELECT * FROM Acc WHERE Accode = ?";
    const std::vector<SqlRow> before = RowsSql(n.db, row, {NumberBoxes::kFee});
    const std::pair<QLineEdit*, const char*> boxes[] = {{w.accountFrame->txtOC, "minimum balance"},
                                                        {w.accountFrame->txtBd, "budget"}};
    for (const auto& [box, what] : boxes)
        for (const char* pasted : kPastedNoFigures) {
            const QString text = QString::fromUtf8(pasted);
            SCOPED_TRACE((box->objectName() + " \"" + text + "\"").toStdString());
            n.e.Select(QString::number(NumberBoxes::kFee) + "A");
            w.EditAccount();
            ASSERT_TRUE(w.accountFrame->Check1->isChecked());
            ASSERT_TRUE(w.accountFrame->chkBc->isChecked());
            PasteOver(box, text);
            n.prompt.Shown.clear();
            w.SaveAccountClicked();
            ASSERT_FALSE(n.prompt.Shown.isEmpty());
            const QString refusal = n.prompt.Shown.last();
            EXPECT_TRUE(refusal.startsWith(QString("The %1 \"%2\"").arg(what, text)))
                << n.prompt.Shown.join('|').toStdString();
            EXPECT_EQ(RowsSql(n.db, row, {NumberBoxes::kFee}), before);
            EXPECT_EQ(box->text(), text);
            n.prompt.Shown.clear();
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_EQ(n.prompt.Shown, QStringList{refusal});
            EXPECT_EQ(QApplication::focusWidget(), box);
            w.CancelAll();
        }
}

namespace {

// The stored figures of a row, each as the exact double it holds, so that a figure rounded by a
// save shows.
QStringList StoredFigures(const QSqlDatabase& db, const QString& sql, int code)
{
    QStringList figures;
    for (const SqlRow& r : RowsSql(db, sql, {code}))
        for (const QVariant& v : r)
            figures << (v.isNull() ? QString("null") : QString::number(v.toDouble(), 'g', 17));
    return figures;
}

} // namespace

// Stored ledgers, sub-ledgers and accounts opened and saved again, with no change and renamed,
// each number box passed through: every stored figure is written as it was. A minimum balance of
// 12,345.67 was written 12,345.70 and one of 1,00,000.50 as 1,00,001.00; from ten lakh up its
// box showed "2.5e+06" and the save was refused; sort numbers and rates of three decimals were
// rounded to two, a pad rate of ten lakh ("1e+06") and one of 12.5 were refused, and the unit
// conversion pair was written as 0 and 0.
TEST(AccountsEditorWindow, AStoredRecordOpenedAndSavedAgainKeepsEveryFigure)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    constexpr int kLedger = 60, kGoods = 61, kPads = 62, kFees = 63;
    book.Ledger(kLedger, 3, "dues", "PL");
    RunSql(db, "UPDATE Ledger SET SortNo = 1234567.125 WHERE Lcode = ?", {kLedger});
    book.SubLedger(kGoods, Code(db, "Ledger", "Lcode", StockLedgerName), "goods", "BS", true);
    book.SubLedger(kPads, kLedger, "pads", "PL");
    book.SubLedger(kFees, Code(db, "Ledger", "Lcode", OtherIncomeLedgerName), "fees", "PL");
    RunSql(db, "UPDATE SubLedger SET SortNo = 2.375, SubBill = 1 WHERE SubCode = ?", {kPads});
    RunSql(db,
           "INSERT INTO TblBillSetting (BillID, acCode, billname, Rate, NoBPP) "
           "VALUES (1, ?, 'pads', 1000000, 50)",
           {kPads});
    book.SubLedger(kPads + 10, kLedger, "half pads", "PL");
    RunSql(db, "UPDATE SubLedger SET SortNo = 0.1, SubBill = 1 WHERE SubCode = ?", {kPads + 10});
    RunSql(db,
           "INSERT INTO TblBillSetting (BillID, acCode, billname, Rate, NoBPP) "
           "VALUES (2, ?, 'half pads', 12.5, 2147483647)",
           {kPads + 10});
    // Items whose rates a purchase wrote with three decimals, with twelve pieces to the box;
    // minimum balances of paisa, of seven and more digits, on either side.
    const struct {
        int Code, SubCode;
        const char* Figures; // the columns set
    } accounts[] = {
        {901, kGoods,
         "Prate = 12.345, Srate = 1234567.891, BigUnitNo = 1, SmallUnitNo = 12, "
         "MBalance = 12345.67"},
        {902, kGoods,
         "Prate = 120, Srate = 0.125, BigUnitNo = 2.5, SmallUnitNo = 30, MBalance = -100000.5"},
        {903, kGoods, "Prate = 99.99, MBalance = 2500000, Bcom = 1, Budget_Dr = 1234567.89"},
        {904, kFees, "BillRate = 1.125, MBalance = -123456.78, SortNo = 7.0625"},
        {905, kFees, "BillRate = 1500000.5, MBalance = 9999999999999.99"},
    };
    for (const auto& a : accounts) {
        book.Account(a.Code, a.SubCode, QString("item %1").arg(a.Code),
                     a.SubCode == kGoods ? "BS" : "PL");
        RunSql(db,
               "UPDATE Acc SET BigUnit = 'Box', SmallUnit = 'Pcs', BillRate = 0, Prate = 0, "
               "Srate = 0, BigUnitNo = 0, SmallUnitNo = 0, Budget_Dr = 0, Budget_Cr = 0, "
               "SortNo = 0 WHERE Accode = ?",
               {a.Code});
        RunSql(db, QString("UPDATE Acc SET ") + a.Figures + " WHERE Accode = ?", {a.Code});
    }
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;

    const QString ledgerFigures = "SELECT SortNo FROM Ledger WHERE Lcode = ?";
    const QString subLedgerFigures = "SELECT s.SortNo, b.Rate, b.NoBPP FROM SubLedger s "
                                     "LEFT JOIN TblBillSetting b ON b.acCode = s.SubCode "
                                     "WHERE s.SubCode = ?";
    const QString accountFigures =
        "SELECT BillRate, Prate, Srate, MBalance, BigUnitNo, SmallUnitNo, Budget_Dr, Budget_Cr, "
        "SortNo FROM Acc WHERE Accode = ?";
    const struct {
        QString Key;
        int Code;
        const QString& Figures;
    } rows[] = {{"60L", kLedger, ledgerFigures},       {"62S", kPads, subLedgerFigures},
                {"72S", kPads + 10, subLedgerFigures}, {"901A", 901, accountFigures},
                {"902A", 902, accountFigures},         {"903A", 903, accountFigures},
                {"904A", 904, accountFigures},         {"905A", 905, accountFigures}};
    for (const auto& r : rows)
        for (const bool renamed : {false, true}) {
            SCOPED_TRACE((r.Key + (renamed ? " renamed" : "")).toStdString());
            const QStringList before = StoredFigures(db, r.Figures, r.Code);
            e.Select(r.Key);
            QLineEdit* name = nullptr;
            QGroupBox* frame = nullptr;
            if (r.Key.endsWith('L')) {
                w.EditLedger();
                name = w.ledgerFrame->TxtName;
                frame = w.ledgerFrame;
            } else if (r.Key.endsWith('S')) {
                w.EditSubLedger();
                name = w.subLedgerFrame->txtSname;
                frame = w.subLedgerFrame;
            } else {
                w.EditAccount();
                name = w.accountFrame->txtNameA;
                frame = w.accountFrame;
            }
            ASSERT_FALSE(frame->isHidden());
            if (renamed)
                name->setText(name->text() + " x");
            for (QLineEdit* box : frame->findChildren<QLineEdit*>())
                if (box->isVisibleTo(frame) && box->isEnabled())
                    emit box->editingFinished(); // passed through
            prompt.Shown.clear();
            const QString typedName = name->text();
            if (r.Key.endsWith('L'))
                w.SaveLedgerClicked();
            else if (r.Key.endsWith('S'))
                w.SaveSubLedgerClicked();
            else
                w.SaveAccountClicked();
            // Saved: no refusal, and the name as typed.
            EXPECT_TRUE(prompt.Shown.isEmpty() ||
                        prompt.Shown == QStringList{"Are you sure to save the record?"})
                << prompt.Shown.join('|').toStdString();
            EXPECT_EQ(e.window->FindNode(r.Key)->text(0), typedName);
            EXPECT_EQ(StoredFigures(db, r.Figures, r.Code), before);
        }
    // The figures shown, whole: no exponent, no rounding.
    e.Select("905A");
    w.EditAccount();
    EXPECT_EQ(w.accountFrame->txtOC->text(), "9999999999999.99");
    EXPECT_EQ(w.accountFrame->TxtBillRate->text(), "1500000.50");
    e.Select("901A");
    w.EditAccount();
    EXPECT_EQ(w.accountFrame->txtPrate->text(), "12.345");
    EXPECT_EQ(w.accountFrame->txtsrate->text(), "1234567.891");
    EXPECT_EQ(w.accountFrame->txtBigUnitNo->text(), "1");
    EXPECT_EQ(w.accountFrame->txtSmallUnitNo->text(), "12");
    EXPECT_FALSE(w.accountFrame->txtSmallUnitNo->isEnabled());
    // Changed, a box's own rule applies: the sales rate typed is kept to two decimals.
    w.accountFrame->txtsrate->setText("1.125");
    w.SaveAccountClicked();
    EXPECT_EQ(
        StoredFigures(db, "SELECT Prate, Srate, SmallUnitNo FROM Acc WHERE Accode = ?", 901),
        QStringList({QString::number(12.345, 'g', 17), QString::number(1.13, 'g', 17), "12"}));
    // A new account is saved with the pair 0 and 0.
    e.Select("61S");
    w.NewAccount();
    w.accountFrame->txtNameA->setText("new item");
    w.accountFrame->txtbigunit->setText("Box");
    w.SaveAccountClicked();
    EXPECT_EQ(RowsSql(db, "SELECT BigUnitNo, SmallUnitNo FROM Acc WHERE Name = 'new item'"),
              std::vector<SqlRow>({{0.0, 0.0}}));
}

// A minimum balance (an amount) and bills per pad (a whole number) typed key by key with a
// comma, a second point or a sign: every key reaches the box, and the save writes the figure the
// grammar reads or refuses the text in words naming the box ("1250,50" was 125050, "12,5" 125,
// "-5" a minimum balance of 5), whether the box was left or not.
TEST(AccountsEditorWindow, AFigureTypedWithACommaIsReadOrRefusedNeverAnotherFigure)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    NumberBoxes n(office);
    AccountsEditorWindow& w = n.w;
    ASSERT_TRUE(n.Activate());
    using Frame = NumberBoxes::Frame;
    const struct {
        NumberBoxes::Box Box;
        const FigureBox& Figure;
    } boxes[] = {
        {{Frame::Account, w.accountFrame->txtOC, "SELECT abs(MBalance) FROM Acc WHERE Name = ?"},
         kMinimumBalanceBox},
        {{Frame::SubLedger, w.subLedgerFrame->txtNBPPs,
          "SELECT NoBPP FROM TblBillSetting WHERE billname = ?"},
         kBillsPerPadBox},
    };
    for (const auto& [b, figure] : boxes)
        for (const TypedFigureCase& c : kTypedCommaCases)
            for (const Leaving way : {Leaving::Tab, Leaving::NotLeft}) {
                SCOPED_TRACE(QString("%1 \"%2\" %3")
                                 .arg(b.box->objectName(), c.Text, LeavingName(way))
                                 .toStdString());
                const QString name = n.StartRow(b);
                n.prompt.Shown.clear();
                TypeKeyByKeyAndLeave(b.box, c.Text, way, nullptr);
                const QStringList leftMessages = n.prompt.Shown;
                const QString reads = TakesWholeNumbers(figure) ? c.WholeNumber : c.Number;
                if (way == Leaving::NotLeft || reads == "refused") {
                    EXPECT_EQ(b.box->text(), c.Text) << "every key reached the box";
                }
                n.prompt.Shown.clear();
                n.Save(b);
                const std::vector<SqlRow> stored = RowsSql(n.db, b.stored, {name});
                if (reads == "refused") {
                    const QString says = QString("The %1 \"%2\"").arg(figure.What, c.Text);
                    EXPECT_TRUE(n.prompt.Shown.value(0).startsWith(says))
                        << n.prompt.Shown.join('|').toStdString();
                    if (way == Leaving::Tab) {
                        EXPECT_TRUE(leftMessages.value(0).startsWith(says))
                            << leftMessages.join('|').toStdString();
                    }
                    EXPECT_TRUE(stored.empty());
                    continue;
                }
                ASSERT_EQ(stored.size(), 1u) << n.prompt.Shown.join('|').toStdString();
                EXPECT_EQ(QString::number(stored[0].at(0).toDouble(), 'f', 2), reads);
            }
}

namespace {

// The members' database stands in the office's own, as the session's secondary connection: three
// members, two of whose vehicle numbers begin "Ba", listed by their plate numbers.
void MembersDatabase(OfficeFixture& office)
{
    const QSqlDatabase members = office.OpenConnection("SecondaryConnection");
    ExecSql(members, "CREATE TABLE Tbl_Vehicle_MemberInfo (VID integer, Vehicle_No varchar(20), "
                     "PlateNo varchar(20), Owner_Name varchar(50), acode integer)");
    RunSql(members, "INSERT INTO Tbl_Vehicle_MemberInfo VALUES (7, 'Ba 2 Kha 10', '2', 'Ram', 0)");
    RunSql(members, "INSERT INTO Tbl_Vehicle_MemberInfo VALUES (8, 'Ba 1 Kha 5', '1', 'Sita', 0)");
    RunSql(members, "INSERT INTO Tbl_Vehicle_MemberInfo VALUES (9, 'Na 3 Pa 1', '3', 'Hari', 0)");
    office.session().HasSecondaryDatabase = true;
}

} // namespace

// The member box of a loan account takes the member whose vehicle number its text names, typed
// key by key, left or not before the save: "Ba 2" is Ba 2 Kha 10, "Ba" the first by plate
// number, Ba 1 Kha 5; a text that begins no member's ("Xa") is emptied, and the account mapped
// to no member (the text stayed while the save un-mapped the account). What the box shows is
// what the save writes.
TEST(AccountsEditorWindow, TheMemberBoxShowsTheMemberSaved)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    MembersDatabase(office);
    const QSqlDatabase db = office.Db();
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    e.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e.frame));
    const QString loans =
        QString::number(Code(db, "SubLedger", "SubCode", LoansGivenSubLedgerName));
    const struct {
        const char* Typed;
        Leaving Way;
        const char* Shown;
        int Vid;
    } cases[] = {
        {"Ba 2", Leaving::Tab, "Ba 2 Kha 10", 7},
        {"Ba", Leaving::Tab, "Ba 1 Kha 5", 8},
        {"Xa", Leaving::Tab, "", 0},
        {"Ba 2", Leaving::NotLeft, "Ba 2 Kha 10", 7},
        {"Xa", Leaving::NotLeft, "", 0},
        {"Na", Leaving::NotLeft, "Na 3 Pa 1", 9},
    };
    int names = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("\"%1\" %2").arg(c.Typed, LeavingName(c.Way)).toStdString());
        e.Select(loans + "S");
        w.NewAccount();
        ASSERT_FALSE(w.accountFrame->TxtMapName->isHidden());
        const QString name = QString("loan %1").arg(++names);
        w.accountFrame->txtNameA->setText(name);
        TypeKeyByKeyAndLeave(w.accountFrame->TxtMapName, c.Typed, c.Way, nullptr);
        if (c.Way != Leaving::NotLeft) {
            EXPECT_EQ(w.accountFrame->TxtMapName->text(), c.Shown);
            EXPECT_EQ(w.accountFrame->LblMapID->text(), QString::number(c.Vid));
        }
        prompt.Answers = {true};
        w.SaveAccountClicked();
        const int code = ScalarSql(db, "SELECT Accode FROM Acc WHERE Name = ?", {name}).toInt();
        ASSERT_NE(code, 0) << prompt.Shown.join('|').toStdString();
        EXPECT_EQ(ScalarSql(db, "SELECT VID FROM Acc WHERE Accode = ?", {code}).toInt(), c.Vid);
        EXPECT_EQ(
            ScalarSql(db, "SELECT count(*) FROM Tbl_Vehicle_MemberInfo WHERE acode = ?", {code})
                .toInt(),
            c.Vid == 0 ? 0 : 1);
    }
}

// The group and the minimum balance's side typed and saved without leaving their boxes are read
// as leaving them reads them: the group its list gives for the text (the account was saved under
// the group shown before), the side likewise ("q" of the credit word was saved as it happened,
// any text but the debit word counting as credit).
TEST(AccountsEditorWindow, AGroupOrSideTypedAndSavedIsTheOneTheBoxShows)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    RecordingPrompt prompt;
    Editor e(office);
    AccountsEditorWindow& w = *e.window;
    e.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e.frame));
    const int salary = Code(db, "SubLedger", "SubCode", SalarySubLedgerName);
    const QString loans =
        QString::number(Code(db, "SubLedger", "SubCode", LoansGivenSubLedgerName));
    const auto typeInto = [](QLineEdit* box, const QString& typed) {
        box->setFocus();
        QCoreApplication::processEvents();
        box->selectAll();
        TypeKeyByKey(typed);
    };
    e.Select(loans + "S");
    w.NewAccount();
    w.accountFrame->txtNameA->setText("advance");
    typeInto(w.accountFrame->TxtLhead, SalarySubLedgerName.left(5));
    prompt.Answers = {true};
    w.SaveAccountClicked();
    EXPECT_EQ(ScalarSql(db, "SELECT SubCode FROM Acc WHERE Name = 'advance'").toInt(), salary);

    e.Select(loans + "S");
    w.NewAccount();
    w.accountFrame->txtNameA->setText("deposit");
    w.accountFrame->Check1->setChecked(true);
    w.accountFrame->txtOC->setText("100");
    typeInto(w.accountFrame->txtdc, DebitSideWord.left(1));
    prompt.Answers = {true};
    w.SaveAccountClicked();
    EXPECT_EQ(ScalarSql(db, "SELECT MBalance FROM Acc WHERE Name = 'deposit'").toDouble(), 100);
}

namespace {

// A purchase or a sale of rice against the customer, as the inventory window posts it.
InventoryVoucher RiceTrade(const QString& type, double qty, double rate)
{
    const bool purchase = type == "Purchase";
    const Money amount = Money::FromRupeesChecked(qty * rate);
    InventoryVoucher v;
    v.Vtype = type;
    v.Date = kBookDate;
    v.Remarks = "Rice";
    v.ReferenceName = "Zq Customer";
    InventoryLine rice{.SN = 1,
                       .Code = kRice,
                       .Particulars = "Zq Rice",
                       .BillNo = "0",
                       .Unit = "Sack",
                       .Qty = qty,
                       .Rate = rate};
    InventoryLine customer{.SN = 2, .Code = kCustomer, .Particulars = "Zq Customer"};
    (purchase ? rice.Debit : rice.Credit) = amount;
    (purchase ? customer.Credit : customer.Debit) = amount;
    v.Lines = {rice, customer};
    return v;
}

} // namespace

// The editor open on an item showing its rates 100 / 150 and its unit while a purchase at 120
// and a sale at 160 are saved and the unit is renamed (on another workstation, or on this one):
// the save of a new name wrote the rates and the unit back as loaded (100 / 150, the item
// statement at the latest rate 800.00 for 960.00). What the user left as loaded is saved as it
// stands in the books at the save; what the user typed is saved as typed.
TEST(AccountsEditorWindow, AnItemsSaveWritesWhatItsUserLeftAsItStandsNow)
{
    for (const bool elsewhere : {true, false}) {
        SCOPED_TRACE(elsewhere ? "another workstation" : "this workstation");
        OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
        const QSqlDatabase db = office.Db();
        AddInventoryChart(office);
        RunSql(db, "INSERT INTO tblunit (sn, Name) VALUES (1, 'Sack'), (2, 'Bag')");
        RunSql(db,
               "UPDATE Acc SET Prate = 100, Srate = 150, BigUnit = 'Sack', SmallUnit = '===' "
               "WHERE Accode = ?",
               {kRice});
        RecordingPrompt prompt;
        AccountsEditorWindow::PopupsForTests = true;
        WindowHarness harness(office.session(), RegisterAccountsCommands);
        harness.LoadFrame();
        AccountsEditorWindow* w =
            harness.Open<AccountsEditorWindow>(Command::LedgerAccounts, "LedgerAc");
        ASSERT_NE(w, nullptr);
        const auto edit = [&] {
            QTreeWidgetItem* node = w->FindNode(QString::number(kRice) + "A");
            ASSERT_NE(node, nullptr);
            w->TreeView1->setCurrentItem(node);
            w->NodeClicked(node);
            w->EditAccount();
        };
        edit();
        ASSERT_EQ(w->accountFrame->txtPrate->text(), "100.00");
        ASSERT_EQ(w->accountFrame->txtsrate->text(), "150.00");

        Session& other = elsewhere ? office.OtherWorkstation("ws2") : office.session();
        PostInventoryVoucher(other, RiceTrade("Purchase", 10, 120));
        PostInventoryVoucher(other, RiceTrade("Sales", 2, 160));
        ASSERT_EQ(RenameStockListName(other.MainConnection(), StockList::Units, 1, "Bora"), "");

        w->accountFrame->txtNameA->setText("Zq Rice fine");
        w->SaveAccountClicked();
        const QString figures = "SELECT Name, Prate, Srate, BigUnit FROM Acc WHERE Accode = ?";
        EXPECT_EQ(RowsSql(db, figures, {kRice}),
                  std::vector<SqlRow>({{"Zq Rice fine", 120.0, 160.0, "Bora"}}));
        const Session& s = office.session();
        EXPECT_EQ(BuildAmountStatement(db, {kRice, s.CurrentFyearFrom, s.CurrentFyearTo, "CMV"})
                      .ClosingValue.ToText("0.00"),
                  "960.00");

        // A rate the user types is saved as typed; the other as it stands.
        edit();
        w->accountFrame->txtPrate->setText("130");
        w->SaveAccountClicked();
        EXPECT_EQ(RowsSql(db, figures, {kRice}),
                  std::vector<SqlRow>({{"Zq Rice fine", 130.0, 160.0, "Bora"}}));
    }
}
