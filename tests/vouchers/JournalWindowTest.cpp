// The journal voucher window: a voucher typed into the line grid (totals, words, colours, a line
// taken back, deleted and renumbered), the two modes, the window's keys, the voucher-level
// boxes, the look-ups behind them and the bill frame.
#include "vouchers/windows/JournalWindow.h"
#include "accounts/ChartNames.h"
#include "accounts/windows/AccountsWindows.h"
#include "admin/Branches.h"
#include "core/Prompt.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/DisplayClicks.h"
#include "support/OfficeFixture.h"
#include "support/PasteByKeys.h"
#include "support/RecordingPrompt.h"
#include "support/TypedFigureCases.h"
#include "support/WindowHarness.h"
#include "text/AmountInWords.h"
#include "text/TextMatch.h"
#include "vouchers/JournalLookups.h"
#include "vouchers/windows/VoucherWindowRegistry.h"
#include "vouchers/windows/VouchersWindows.h"
#include "widgets/DateBox.h"
#include "widgets/MainMenuLock.h"
#include "widgets/PopupLookupList.h"
#include "widgets/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// Cash, two debtors (one disabled), a stock item under the debtors, a billable fee and a
// care-of sub-ledger; three counters; the applied branch.
void SmallBook(OfficeFixture& office)
{
    BookBuilder book(office);
    book.FiscalYear(2081);
    book.Branch("Head", true);
    book.Group(1, AssetsGroupName);
    book.Group(3, IncomeGroupName, "PL");
    book.Ledger(10, 1, DebtorsLedgerName);
    book.Ledger(11, 1, CurrentAssetsLedgerName);
    book.Ledger(12, 1, LoansAdvancesLedgerName);
    book.Ledger(30, 3, OtherIncomeLedgerName, "PL");
    book.SubLedger(100, 11, CashSubLedgerName);
    book.SubLedger(101, 10, "Debtors");
    book.SubLedger(102, 12, "Staff loans");
    book.SubLedger(300, 30, "Fees", "PL");
    book.Account(1001, 100, "Cash in hand");
    book.Account(1002, 101, "Ram Bahadur");
    book.Account(1003, 102, "Rita");
    book.Account(1004, 101, "Ramesh");
    book.Account(1005, 101, "Rabi rice");
    book.Account(3001, 300, "Bill fee", "PL");
    const QSqlDatabase db = office.Db();
    RunSql(db, "UPDATE Acc SET Disable = 1 WHERE Accode = 1004");
    RunSql(db, "UPDATE Acc SET Stock = 1 WHERE Accode = 1005");
    RunSql(db, "UPDATE Acc SET BillRate = 10 WHERE Accode = 3001");
    RunSql(db, "UPDATE SubLedger SET CareOf = 1 WHERE SubCode = 102");
    for (const char* name : {"Krishna", "Kamala", "Bimala"})
        AddListEntry(db, kCounterTable, name);
    office.session().CurrentBranchId = 1;
    office.session().CurrentFyear = 1;
}

// The window alone, shown and active so that keys reach the focused box.
struct Journal {
    explicit Journal(Session& session) : w(new JournalWindow(session))
    {
        w->LoadWindow();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    ~Journal() { delete w; }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    void Type(QWidget* box, const QString& text)
    {
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
        QTest::keyClicks(box, text);
        QCoreApplication::processEvents();
    }
    // The voucher type, as when the type box is left.
    void SetType(const QString& type)
    {
        w->txtvtype1->setCurrentText(type);
        w->txtvtype1_CLICK();
    }
    // Chooses the account in the account box: the first Enter lists, the second chooses.
    void ChooseAccount(const QString& account)
    {
        Type(w->txtParticulars, account);
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
    }
    // Chooses the account, then types the amount and Enter.
    void AddLine(const QString& account, const QString& amount)
    {
        ChooseAccount(account);
        QLineEdit* box = w->txtDebit->isEnabled() ? w->txtDebit : w->txtCredit;
        Type(box, amount);
        box->setFocus();
        Key(Qt::Key_Return);
    }
    // A receipt line of the bill fee account, its bill frame opened.
    void OpenBillFrame()
    {
        SetType("Journal-A");
        Type(w->txtParticulars, "Bill fee" + JournalWindow::kCreditMark);
        Key(Qt::Key_Return);
        w->txtBill->setFocus();
    }
    QStringList Row(int i) const
    {
        QStringList texts;
        const QTreeWidgetItem* item = w->ListView1->topLevelItem(i);
        for (int c = 0; c < JournalWindow::ColumnCount; ++c)
            texts << item->text(c);
        return texts;
    }
    JournalWindow* w;
};

const QString kDr = JournalWindow::kDebitMark;
const QString kCr = JournalWindow::kCreditMark;

} // namespace

TEST(JournalWindow, TwoLineVoucherInTheGrid)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Journal j(office.session());
    JournalWindow& w = *j.w;
    j.SetType("Journal-B");
    EXPECT_EQ(w.TxtRemarks->text(), QString("eÚQmfgL"));

    // Nothing is added for an amount of 0 without bills.
    j.AddLine("Cash in hand", "0");
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    w.StartAsNew();

    j.AddLine("Cash in hand", "1000.50");
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(j.Row(0), QStringList({"1", "1001", "Cash in hand" + kDr, QString("eÚQmfgL"), "0",
                                     "0", "0", "1,000.50", "0.00", "0"}));
    EXPECT_EQ(w.ListView1->topLevelItem(0)->foreground(3).color(), QColor(Qt::blue));
    EXPECT_EQ(w.LblTDr->text(), "1,000.50");
    EXPECT_EQ(w.LblTcr->text(), "0.00");
    EXPECT_EQ(w.txtinwords->text(), "");
    EXPECT_EQ(w.CmdCancel->text(), "Cancel");
    EXPECT_EQ(w.txtParticulars->text(), "");
    EXPECT_FALSE(w.txtDebit->isEnabled());
    EXPECT_EQ(w.LblCon->text(), "Adding new item...!(New Voucher)");

    j.AddLine("Bill fee" + kCr, "1000.50");
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(j.Row(1)[JournalWindow::ColCredit], "1,000.50");
    EXPECT_EQ(w.ListView1->topLevelItem(1)->foreground(0).color(), QColor(Qt::red));
    EXPECT_EQ(w.ListView1->topLevelItem(1)->data(0, JournalWindow::KeyRole), "a2");
    EXPECT_EQ(w.txtinwords->text(), GetAmountInWords(1000, 50));
    EXPECT_EQ(QApplication::focusWidget(), w.TxtCheckno); // balanced: on to the cheque box

    // A line taken back and left with Escape stays as it was.
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.ListView1->setFocus();
    j.Key(Qt::Key_Return);
    EXPECT_EQ(w.txtParticulars->text(), "Bill fee" + kCr);
    EXPECT_EQ(w.LblCon->text(), "Editing item...!(New Voucher)");
    j.Key(Qt::Key_Escape);
    EXPECT_FALSE(w.EditingLine());
    EXPECT_EQ(j.Row(1)[JournalWindow::ColCredit], "1,000.50");

    // Taken back, changed and entered again, it is replaced in place.
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ListView1->setFocus();
    j.Key(Qt::Key_Return);
    j.Key(Qt::Key_Return); // the account again: listed, then chosen, and the side opens
    j.Key(Qt::Key_Return);
    j.Type(w.txtDebit, "900");
    // The voucher was balanced, yet the amount being typed keeps the focus.
    EXPECT_EQ(QApplication::focusWidget(), w.txtDebit);
    j.Key(Qt::Key_Return);
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(j.Row(0)[JournalWindow::ColDebit], "900.00");
    EXPECT_EQ(j.Row(0)[JournalWindow::ColParticulars], "Cash in hand" + kDr);
    EXPECT_EQ(w.txtinwords->text(), ""); // 900.00 against 1,000.50

    // Deleting the second of three renumbers the others and totals again.
    j.AddLine("Rita" + kCr, "100");
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.ListView1->setFocus();
    j.Key(Qt::Key_Delete);
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(j.Row(0)[JournalWindow::ColSn], "1");
    EXPECT_EQ(j.Row(1)[JournalWindow::ColSn], "2");
    EXPECT_EQ(j.Row(1)[JournalWindow::ColCode], "1003");
    EXPECT_EQ(w.LblTDr->text(), "900.00");
    EXPECT_EQ(w.LblTcr->text(), "100.00");
    // A new line's key is one above the highest key left.
    j.AddLine("Rita" + kCr, "800");
    EXPECT_EQ(w.ListView1->topLevelItem(2)->data(0, JournalWindow::KeyRole), "a4");
    EXPECT_EQ(w.txtinwords->text(), GetAmountInWords(900, 0));

    const std::vector<JournalLine> lines = w.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Code, 1001);
    EXPECT_EQ(lines[0].Debit.Paisa(), 90000);
    EXPECT_EQ(lines[2].Credit.Paisa(), 80000);

    // Letters are refused in an amount box; a pasted text that is no number stays as pasted.
    j.AddLine("Cash in hand", "");
    j.Type(w.txtDebit, "12a3");
    EXPECT_EQ(w.txtDebit->text(), "123");
    w.txtDebit->setText("abc");
    EXPECT_EQ(w.txtDebit->text(), "abc");

    // Cancel in New mode empties the grid and the totals.
    w.CmdCancel->click();
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(w.LblTDr->text(), "0.00");
    EXPECT_EQ(w.CmdCancel->text(), "Cl&ose");
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join("|").toStdString();
}

// A text pasted into a line's amount box is read as every amount box reads it, the box left
// before Enter or not: a figure is the line's amount ("1,0000" was 10,000.00, "1.000,50" 1.00);
// either box refuses any other text on leaving and at Enter, naming the box, keeps it as
// pasted, and adds nothing (the debit box emptied itself).
TEST(JournalWindow, APastedAmountIsReadOneWay)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Journal j(office.session());
    JournalWindow& w = *j.w;
    j.SetType("Journal-B");
    for (const bool debit : {true, false})
        for (const TypedFigureCase& c : kTypedFigureCases)
            for (const bool left : {false, true}) {
                const QString text = QString::fromUtf8(c.Text);
                SCOPED_TRACE((QString(debit ? "debit" : "credit") + " \"" + text +
                              (left ? "\" left" : "\" not left"))
                                 .toStdString());
                const int lines = w.ListView1->topLevelItemCount();
                j.ChooseAccount(debit ? QString("Cash in hand") : "Rita" + kCr);
                QLineEdit* box = debit ? w.txtDebit : w.txtCredit;
                ASSERT_TRUE(box->isEnabled());
                box->setFocus();
                box->setText(text); // a paste passes the key filter
                prompt.Shown.clear();
                if (left) {
                    w.TxtRemarks->setFocus();
                    QCoreApplication::processEvents();
                }
                const QStringList leftMessages = prompt.Shown;
                box->setFocus();
                j.Key(Qt::Key_Return);
                const bool refused = QString(c.Number) == "refused";
                const bool zero = QString(c.Number) == "0.00";
                if (refused) {
                    const QString says = QString(debit ? "The debit amount" : "The credit amount") +
                                         " \"" + text.trimmed() + "\"";
                    EXPECT_TRUE(prompt.Shown.value(0).startsWith(says))
                        << prompt.Shown.join('|').toStdString();
                    EXPECT_EQ(leftMessages.size(), left ? 1 : 0)
                        << leftMessages.join('|').toStdString();
                    EXPECT_EQ(box->text(), text) << "kept as typed";
                }
                if (refused || zero) {
                    EXPECT_EQ(w.ListView1->topLevelItemCount(), lines);
                    w.StartAsNew();
                    continue;
                }
                EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
                ASSERT_EQ(w.ListView1->topLevelItemCount(), lines + 1);
                const Money amount = debit ? w.Lines().back().Debit : w.Lines().back().Credit;
                EXPECT_EQ(amount.ToText("0.00"), c.Number);
                // Deleted again, so that no balancing amount is proposed when a box is entered.
                w.ListView1->setCurrentItem(w.ListView1->topLevelItem(lines));
                w.ListView1->setFocus();
                j.Key(Qt::Key_Delete);
                ASSERT_EQ(w.ListView1->topLevelItemCount(), lines);
            }
}

// Every key typed into an amount box stays there, however the box was entered (a click or Tab),
// whether it holds a balancing proposal, the user's own amount, or the amount of a line taken
// back from a balanced voucher (where the focus once went on to the cheque box after the first
// key).
// An amount pasted longer than its box's twenty-six characters is refused whole, naming the box,
// the box as it was (a longer text was cut to "1,234,567,890,123." and added as
// 1,234,567,890,123.00); within them it is added, the largest amount grouped in lakhs and crores
// among them (eighteen characters cut it), and a line taken back shows it whole again, so that
// Enter adds it to the paisa.
TEST(JournalWindow, AnAmountLongerThanItsBoxIsRefusedNeverCut)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Journal j(office.session());
    JournalWindow& w = *j.w;
    j.SetType("Journal-B");
    const QString longer = "1,234,567,890,123,456,789.45";
    for (const bool debit : {true, false}) {
        SCOPED_TRACE(debit ? "debit" : "credit");
        j.ChooseAccount(debit ? QString("Cash in hand") : "Rita" + kCr);
        QLineEdit* box = debit ? w.txtDebit : w.txtCredit;
        ASSERT_TRUE(box->isEnabled());
        const QString before = box->text();
        prompt.Shown.clear();
        PasteOverByKeys(box, longer);
        EXPECT_EQ(prompt.Shown, QStringList{TooLongMessage(debit ? "debit amount" : "credit amount",
                                                           longer, 26)});
        EXPECT_EQ(box->text(), before);
        w.StartAsNew();
    }
    prompt.Shown.clear();
    const Money amount = Money::FromPaisa(123456789012345);
    j.ChooseAccount("Cash in hand");
    PasteOverByKeys(w.txtDebit, "12,34,56,78,90,123.45");
    j.Key(Qt::Key_Return);
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.Lines().back().Debit, amount);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ListView1->setFocus();
    j.Key(Qt::Key_Return);
    j.Key(Qt::Key_Return);
    j.Key(Qt::Key_Return);
    EXPECT_EQ(w.txtDebit->text(), "1,234,567,890,123.45");
    w.txtDebit->setFocus();
    j.Key(Qt::Key_Return);
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.Lines().back().Debit, amount);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

TEST(JournalWindow, TypedAmountsStayInTheirBox)
{
    enum class Held { Proposal, OwnAmount, TakenBackFromBalanced };
    struct Case {
        const char* name;
        Held held;
        bool byClick;
        const char* shown; // the box's text on entering
    } cases[] = {
        {"proposal, click", Held::Proposal, true, "1500.50"},
        {"proposal, Tab", Held::Proposal, false, "1500.50"},
        {"own amount, click", Held::OwnAmount, true, "250"},
        {"own amount, Tab", Held::OwnAmount, false, "250"},
        {"taken back, click", Held::TakenBackFromBalanced, true, "1,000.50"},
        {"taken back, Tab", Held::TakenBackFromBalanced, false, "1,000.50"},
    };
    for (const Case& c : cases) {
        OfficeFixture office;
        SmallBook(office);
        RecordingPrompt prompt;
        Journal j(office.session());
        JournalWindow& w = *j.w;
        j.SetType("Journal-B");
        QLineEdit* box = w.txtCredit;
        switch (c.held) {
        case Held::Proposal:
            j.AddLine("Cash in hand", "1500.50");
            j.ChooseAccount("Rita" + kCr);
            break;
        case Held::OwnAmount:
            box = w.txtDebit;
            j.ChooseAccount("Cash in hand");
            j.Type(box, "250");
            w.TxtRemarks->setFocus();
            break;
        case Held::TakenBackFromBalanced:
            j.AddLine("Cash in hand", "1000.50");
            j.AddLine("Rita" + kCr, "1000.50");
            ASSERT_EQ(QApplication::focusWidget(), w.TxtCheckno) << c.name;
            w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
            w.ListView1->setFocus();
            j.Key(Qt::Key_Return);
            j.Key(Qt::Key_Return); // the account again: listed, then chosen
            j.Key(Qt::Key_Return);
            break;
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->isEnabled()) << c.name;
        if (c.byClick) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else {
            w.TxtCareOf->setFocus(); // the bill boxes of a payment are disabled
            j.Key(Qt::Key_Tab);
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box) << c.name;
        EXPECT_EQ(box->text(), c.shown) << c.name;
        const QString cheque = w.TxtCheckno->text();
        // Typed key by key as a hand types, each to the box that has the focus then.
        for (const char key : std::string("600.50")) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(box->text(), "600.50") << c.name;
        EXPECT_EQ(w.TxtCheckno->text(), cheque) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), box) << c.name;
        if (c.held == Held::TakenBackFromBalanced) {
            // Enter puts the line back in its place; the voucher no longer balances.
            j.Key(Qt::Key_Return);
            EXPECT_EQ(j.Row(1)[JournalWindow::ColCredit], "600.50") << c.name;
            EXPECT_EQ(QApplication::focusWidget(), w.txtParticulars) << c.name;
        }
        EXPECT_TRUE(prompt.Shown.isEmpty()) << c.name;
    }
}

TEST(JournalWindow, ModesAndTheirBoxes)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    office.session().WorkingDate.clear();
    Journal j(office.session());
    JournalWindow& w = *j.w;
    EXPECT_EQ(w.TxtDate->Date(), QString::fromUtf16(u"====\u00F7==\u00F7=="));
    EXPECT_EQ(office.session().WorkingDate, BlankDateMask);
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.TxtVno->text(), "...");
    EXPECT_EQ(w.txtbid->text(), "Head");
    EXPECT_EQ(w.lblbid->text(), "001");
    EXPECT_TRUE(w.CmdSlip->isHidden()); // not the per-year edition
    EXPECT_FALSE(w.mnuSearch->isEnabled());
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 1);

    struct State {
        bool save, branch, vno, filterType, pickers;
        QString status;
    };
    const auto expect = [&](const State& s, const char* when) {
        EXPECT_EQ(w.CmdSave->isEnabled(), s.save) << when;
        EXPECT_EQ(w.txtbid->isEnabled(), s.branch) << when;
        EXPECT_EQ(w.TxtVno->isEnabled(), s.vno) << when;
        EXPECT_TRUE(w.TxtVno->isReadOnly()) << when;
        EXPECT_EQ(w.TxtVtype->isEnabled(), s.filterType) << when;
        for (QWidget* p : std::initializer_list<QWidget*>{w.cmbSN, w.cmbVoucher, w.Fdate})
            EXPECT_EQ(p->isEnabled(), s.pickers) << when << " " << p->objectName().toStdString();
        EXPECT_EQ(w.LblCon->text(), s.status) << when;
    };

    office.session().IsSuperUser = false;
    w.Option2->click();
    EXPECT_EQ(w.Mode(), JournalWindow::VoucherMode::Edit);
    expect({false, true, true, true, true, "Editing Voucher...!"}, "Edit, not a super user");
    EXPECT_EQ(w.LblVoucherNo->text(), "");
    EXPECT_EQ(w.TxtVno->text(), "");
    // No line is entered before a voucher is loaded.
    j.Type(w.txtParticulars, "Cash in hand");
    j.Key(Qt::Key_Return);
    EXPECT_EQ(w.LblCon->text(), "Voucher not loaded...!");
    EXPECT_FALSE(w.txtDebit->isEnabled());

    office.session().IsSuperUser = true;
    w.Option2->click();
    EXPECT_TRUE(w.CmdSave->isEnabled());

    // New keeps the party, the paid-to name and the date; it empties the rest.
    w.TxtAccountOf->setText("Ram Bahadur");
    w.TxtPaid->setText("Hari");
    w.txtremarks1->setText("fees");
    w.TxtCheckno->setText("12");
    w.txtvtype1->setCurrentText("");
    w.Option1->click();
    EXPECT_EQ(w.Mode(), JournalWindow::VoucherMode::New);
    expect({true, false, false, false, false, "New Voucher...!"}, "New");
    EXPECT_EQ(w.TxtVno->text(), "0");
    EXPECT_EQ(w.LblVC->text(), "A");
    EXPECT_EQ(w.TxtAccountOf->text(), "Ram Bahadur");
    EXPECT_EQ(w.TxtPaid->text(), "Hari");
    EXPECT_EQ(w.txtremarks1->text(), "");
    EXPECT_EQ(w.TxtCheckno->text(), "");
    EXPECT_TRUE(w.txtvtype1->hasFocus());

    // The type decides the class letter, the narration and the bill boxes.
    struct Type {
        const char* type;
        const char* letter;
        const char* narration;
        bool billsEnabled;
        const char* bills; // nullptr: as they were
    } types[] = {
        {"Journal-A", "A", "h{gn", true, nullptr},  {"Journal-B", "B", "eÚQmfgL", false, "0"},
        {"Journal-D", "D", "w/f}^L", false, "0"},   {"Journal-E", "E", "sf]if", false, "0"},
        {"Journal-A", "A", "h{gn", true, nullptr},  {"Journal-F", "F", "eÚQmfgL", true, nullptr},
        {"mixed-q", "Q", "eÚQmfgL", true, nullptr},
    };
    for (const Type& t : types) {
        w.txtBill->setText("7M9");
        w.txtvtype1->setCurrentText(t.type);
        w.txtvtype1_CLICK();
        EXPECT_EQ(w.LblVC->text(), t.letter) << t.type;
        EXPECT_EQ(w.TxtRemarks->text(), QString(t.narration)) << t.type;
        EXPECT_EQ(w.txtBill->isEnabled(), t.billsEnabled) << t.type;
        EXPECT_EQ(w.txtBill->text(), t.bills ? t.bills : "7M9") << t.type;
    }
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST(JournalWindow, WindowKeysAndClosing)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Session& s = office.session();
    s.IsSuperUser = false;
    Journal j(s);
    JournalWindow& w = *j.w;

    // Ctrl+D: in New mode it says why nothing is cancelled; in Edit mode a refusal for a user
    // who is not a super user, and again the reason for a super user with nothing loaded.
    w.TxtPaid->setFocus();
    j.Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(prompt.Shown, QStringList{kLoadToCancelMessage});
    w.Option2->click();
    w.TxtPaid->setFocus();
    j.Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(prompt.Shown.last(), "No Authority to edit record.");
    s.IsSuperUser = true;
    j.Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(prompt.Shown, QStringList({kLoadToCancelMessage, "No Authority to edit record.",
                                         kLoadToCancelMessage}));

    // Ctrl+E shows the calculator.
    j.Key(Qt::Key_E, Qt::ControlModifier);
    auto* calculator = w.findChild<QWidget*>("ExpCalc");
    ASSERT_TRUE(calculator);
    EXPECT_TRUE(calculator->isVisible());

    // Escape with text in the account box empties it; with the box empty it closes.
    w.Option1->click();
    j.Type(w.txtParticulars, "Cash");
    j.Key(Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtParticulars->text(), "");
    s.DialogCaller = "Journal";
    s.VoucherOpenMode = "FinalTrans";
    j.Key(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(s.DialogCaller, "");
    EXPECT_EQ(s.VoucherOpenMode, "");
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 0);

    // Ctrl+M: the caption, then the window minimised.
    Journal other(s);
    EXPECT_EQ(other.w->windowTitle(), "");
    other.w->TxtPaid->setFocus();
    other.Key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(other.w->windowTitle(), "Voucher Entry");
    EXPECT_TRUE(other.w->isMinimized());
}

// The care-of box left takes the care-of account its text names, or none: a text that names none
// is emptied, and the line carries no care-of account (it kept the text and the account picked
// before).
TEST(JournalWindow, TheCareOfBoxShowsTheCareOfAccountTheLineCarries)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Journal j(office.session());
    JournalWindow& w = *j.w;
    j.SetType("Journal-B");
    j.ChooseAccount("Cash in hand");
    const auto typeCareOf = [&](const QString& typed) {
        w.TxtCareOf->setFocus();
        QCoreApplication::processEvents();
        w.TxtCareOf->selectAll();
        TypeKeyByKey(typed);
        j.Key(Qt::Key_Tab);
    };
    typeCareOf("Ri");
    EXPECT_EQ(w.TxtCareOf->text(), "Rita");
    EXPECT_EQ(w.LblCareOf->text(), "1003");
    typeCareOf("Xy");
    EXPECT_EQ(w.TxtCareOf->text(), "");
    EXPECT_EQ(w.LblCareOf->text(), "0");
    j.Type(w.txtDebit, "100");
    w.txtDebit->setFocus();
    j.Key(Qt::Key_Return);
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.Lines().back().CareOf, 0);
}

namespace {
// A click into a balancing proposal selects it whole, in each state in which a real display's
// click finds the box, and the amount typed then replaces it.
TEST(JournalWindow, AClickIntoAProposalSelectsIt)
{
    for (const DisplayClick way : kDisplayClicks) {
        OfficeFixture office;
        SmallBook(office);
        RecordingPrompt prompt;
        Journal j(office.session());
        j.SetType("Journal-B");
        j.AddLine("Cash in hand", "1500.50");
        j.ChooseAccount("Rita" + kCr);
        ClickAsOnADisplay(j.w->txtCredit, way, j.w->TxtRemarks);
        EXPECT_EQ(j.w->txtCredit->selectedText(), "1500.50") << DisplayClickName(way);
        TypeKeyByKey("1500.50");
        EXPECT_EQ(j.w->txtCredit->text(), "1500.50") << DisplayClickName(way);
    }
}

void RegisterJournalForTests()
{
    RegisterAccountsCommands();
    RegisterVouchersCommands();
}
} // namespace

// Ctrl+A in the amount of a half-typed line: the accounts editor works in the window's place,
// and the window comes back with the line as it was typed, the focus where it was.
TEST(JournalWindow, CtrlAOpensTheAccountsEditorAndComesBack)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterJournalForTests);
    auto* w = windows.Open<JournalWindow>(Command::JournalVoucher, "Journal");
    ASSERT_TRUE(w);
    windows.frame.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    w->txtvtype1->setCurrentText("Journal-D");
    w->txtvtype1_CLICK();
    w->txtParticulars->setFocus();
    QTest::keyClicks(w->txtParticulars, "Cash");
    QTest::keyClick(w->txtParticulars, Qt::Key_Return);
    QTest::keyClick(w->txtParticulars, Qt::Key_Return);
    ASSERT_EQ(w->txtParticulars->text(), "Cash in hand" + kDr);
    w->TxtRemarks->setText("changed");
    w->txtDebit->setFocus();
    QTest::keyClicks(w->txtDebit, "12");
    QTest::keyClick(w->txtDebit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(office.session().DialogCaller, "Journal");
    EXPECT_FALSE(w->isVisible());
    QWidget* editor = windows.FindWindow("LedgerAc");
    ASSERT_TRUE(editor);

    EnterAsTab::CloseWindow(editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtParticulars->text(), "Cash in hand" + kDr);
    EXPECT_EQ(w->TxtRemarks->text(), "changed");
    EXPECT_EQ(w->txtDebit->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), w->txtDebit);
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 1); // the journal still holds the menus
    QTest::keyClick(w->txtDebit, Qt::Key_Return);     // the line goes in as typed
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
    const QTreeWidgetItem* line = w->ListView1->topLevelItem(0);
    EXPECT_EQ(line->text(JournalWindow::ColParticulars), "Cash in hand" + kDr);
    EXPECT_EQ(line->text(JournalWindow::ColDebit), "12.00");
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join("|").toStdString();

    prompt.Answers = {true};        // exit without saving the line
    GiveWayTo(windows.frame, "PO"); // another voucher window opening
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows.FindWindow("Journal"));
    EXPECT_EQ(MainMenuLock::Instance().Holders(), 0);
}

TEST(JournalWindow, VoucherLevelBoxes)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    const QSqlDatabase db = office.Db();

    // The party list: debtors and loans, no stock item, no disabled account, any letter case.
    const auto names = [](const std::vector<CodedName>& list) {
        QStringList texts;
        for (const CodedName& n : list)
            texts << QString("%1 %2").arg(n.Code).arg(n.Name);
        return texts;
    };
    EXPECT_EQ(names(AccountOfNames(db, "R")), QStringList({"1002 Ram Bahadur", "1003 Rita"}));
    EXPECT_EQ(names(AccountOfNames(db, "ra")), QStringList({"1002 Ram Bahadur"}));
    EXPECT_EQ(names(AccountOfNames(db, "%")), QStringList());
    EXPECT_EQ(names(CareOfNames(db, "")), QStringList({"1003 Rita"}));
    EXPECT_EQ(NamesOf(CounterEntries(db)), QStringList({"Bimala", "Kamala", "Krishna"}));
    EXPECT_EQ(CodeNamed("Head", BranchEntries(db)), 1);
    EXPECT_EQ(CodeNamed(" head ", BranchEntries(db)), 1);
    EXPECT_EQ(CodeNamed("Elsewhere", BranchEntries(db)), std::nullopt);
    EXPECT_EQ(CodeNamed(" ", BranchEntries(db)), 0);

    Journal j(office.session());
    JournalWindow& w = *j.w;
    j.Type(w.TxtAccountOf, "ri");
    EXPECT_TRUE(w.LstAccountOf->isVisible());
    EXPECT_EQ(w.LstAccountOf->GetListText(), "Rita");
    j.Key(Qt::Key_Return);
    EXPECT_EQ(w.TxtAccountOf->text(), "Rita");
    EXPECT_EQ(w.LblAcOf->text(), "1003");
    j.Type(w.TxtAccountOf, "Nobody");
    w.TxtPaid->setFocus();
    EXPECT_EQ(w.LblAcOf->text(), "0");

    // A counter typed takes the counter its text names (in part: the first it begins), blanks
    // around aside; a blank box holds none; a text that names none is refused in words and
    // kept, never the list's first counter.
    struct Counter {
        const char* typed;
        const char* snapped;
        bool refused;
    } counters[] = {{"Kr", "Krishna", false},
                    {"k", "Kamala", false},
                    {"kamala ", "Kamala", false},
                    {"zz", "zz", true},
                    {"", "", false}};
    for (const Counter& c : counters) {
        w.TxtCID->setFocus();
        w.TxtCID->selectAll();
        w.TxtCID->del();
        QTest::keyClicks(w.TxtCID, c.typed);
        prompt.Shown.clear();
        w.TxtPaid->setFocus();
        EXPECT_EQ(w.TxtCID->text(), c.snapped) << c.typed;
        EXPECT_FALSE(w.LstCID->isVisible());
        EXPECT_EQ(prompt.Shown,
                  c.refused
                      ? QStringList{NotListedMessage("counter", LegacyInMessage(c.typed), true)}
                      : QStringList())
            << c.typed;
        EXPECT_EQ(QApplication::focusWidget(), c.refused ? w.TxtCID : w.TxtPaid) << c.typed;
    }
    w.TxtCID->clear();

    // A blank cheque number becomes "===".
    w.TxtCheckno->setFocus();
    w.TxtPaid->setFocus();
    EXPECT_EQ(w.TxtCheckno->text(), "===");

    // The care-of box: "===" first, then the care-of accounts; leaving takes the code.
    w.TxtCareOf->setFocus();
    QTest::keyClicks(w.TxtCareOf, "Ri");
    EXPECT_EQ(w.LstCareOf->count(), 2);
    w.TxtPaid->setFocus();
    EXPECT_EQ(w.TxtCareOf->text(), "Rita");
    EXPECT_EQ(w.LblCareOf->text(), "1003");
}

// The Cancel list, typed or pasted, is refused with a message naming it when it lists a number
// twice or holds a part that is no number, and the list and the amount stay as they were ("105,105"
// counted 8 bills of 100-109, "105,107abc" dropped "107abc" without a word).
TEST(JournalWindow, TheBillFrameRefusesACancelListItCannotCount)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Journal j(office.session());
    JournalWindow& w = *j.w;
    j.OpenBillFrame();
    ASSERT_TRUE(w.FrmBill->isVisible());
    const struct {
        QString cancel;
        bool typed;
        QString message; // empty: the range is listed
    } cases[] = {
        {"105-105", true, kCancelListedTwiceMessage.arg(105)},
        {"105,107abc", false, kCancelNotANumberMessage.arg("107abc")},
        {"105.5", false, kCancelNotANumberMessage.arg("105.5")},
        {"110", true, kCancelOutOfRangeMessage},
        {"105-107", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancel.toStdString());
        j.Type(w.TxtFrom, "100");
        j.Type(w.TxtTo, "109");
        w.TxtCancel->setFocus();
        w.TxtCancel->clear();
        if (c.typed) {
            QTest::keyClicks(w.TxtCancel, c.cancel);
        } else {
            QApplication::clipboard()->setText(c.cancel);
            w.TxtCancel->paste();
        }
        prompt.Shown.clear();
        j.Key(Qt::Key_Return);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(prompt.Shown, QStringList{c.message});
            EXPECT_EQ(QApplication::focusWidget(), w.TxtCancel);
            EXPECT_EQ(w.LstBill->topLevelItemCount(), 0);
            EXPECT_EQ(w.LblAmount->text(), "0.00");
            continue;
        }
        EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
        ASSERT_EQ(w.LstBill->topLevelItemCount(), 1);
        EXPECT_EQ(w.LstBill->topLevelItem(0)->text(2), "105,107");
        EXPECT_EQ(w.LblCaption->text(), "Amount (@10x8) Rs.");
        EXPECT_EQ(w.LblAmount->text(), "80.00");
    }
}

TEST(JournalWindow, BillFrameOfAReceiptLine)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Journal j(office.session());
    JournalWindow& w = *j.w;
    w.txtvtype1->setCurrentText("Journal-A");
    w.txtvtype1_CLICK();

    // A cash line opens no frame and carries no bill texts.
    j.Type(w.txtParticulars, "Cash in hand");
    j.Key(Qt::Key_Return);
    w.txtBill->setFocus();
    EXPECT_FALSE(w.FrmBill->isVisible());

    j.Type(w.txtParticulars, "Bill fee" + kCr);
    j.Key(Qt::Key_Return);
    w.txtBill->setFocus();
    ASSERT_TRUE(w.FrmBill->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.TxtFrom);
    j.Type(w.TxtFrom, "101");
    j.Type(w.TxtTo, "150");
    j.Type(w.TxtCancel, "105-107");
    EXPECT_EQ(w.TxtCancel->text(), "105,107");
    j.Key(Qt::Key_Return);
    j.Type(w.TxtFrom, "201");
    j.Type(w.TxtTo, "0");
    w.TxtCancel->setFocus();
    EXPECT_EQ(w.TxtTo->text(), "201");
    j.Type(w.TxtTo, "210");
    j.Type(w.TxtCancel, "99");
    j.Key(Qt::Key_Return);
    EXPECT_EQ(prompt.Shown, QStringList{kCancelOutOfRangeMessage});
    w.TxtCancel->clear();
    j.Key(Qt::Key_Return);
    EXPECT_EQ(w.LstBill->topLevelItemCount(), 2);
    EXPECT_EQ(w.LblCaption->text(), "Amount (@10x58) Rs.");
    EXPECT_EQ(w.LblAmount->text(), "580.00");

    // A range deleted from the list counts no more.
    j.Type(w.TxtFrom, "1");
    j.Type(w.TxtTo, "5");
    w.TxtCancel->setFocus();
    j.Key(Qt::Key_Return);
    w.LstBill->setCurrentItem(w.LstBill->topLevelItem(2));
    w.LstBill->setFocus();
    j.Key(Qt::Key_Delete);
    EXPECT_EQ(w.LblAmount->text(), "580.00");

    w.CmdBillOK->click();
    EXPECT_FALSE(w.FrmBill->isVisible());
    EXPECT_EQ(w.txtBill->text(), QString::fromUtf16(u"101M150\u00F7201M210"));
    EXPECT_EQ(w.TxtCBill->text(), QString::fromUtf16(u"105,107\u00F70"));

    // Opening the frame again rebuilds the same rows.
    w.txtBill->setFocus();
    ASSERT_EQ(w.LstBill->topLevelItemCount(), 2);
    EXPECT_EQ(w.LstBill->topLevelItem(0)->text(2), "105,107");
    EXPECT_EQ(w.LstBill->topLevelItem(1)->text(0), "201");
    EXPECT_EQ(w.LstBill->topLevelItem(1)->text(3), "10");
    w.CmdBillOK->click();

    // With bills the line is added even with a zero amount; the cash line after it carries
    // no bill texts though the boxes keep theirs.
    w.txtCredit->setFocus();
    j.Key(Qt::Key_Return);
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(j.Row(0)[JournalWindow::ColBillNo], QString::fromUtf16(u"101M150\u00F7201M210"));
    EXPECT_EQ(j.Row(0)[JournalWindow::ColCredit], "0.00");
    j.AddLine("Cash in hand", "0"); // the bill boxes do not let a cash line in at zero
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.StartAsNew();
    j.AddLine("Cash in hand", "580");
    EXPECT_EQ(w.txtBill->text(), QString::fromUtf16(u"101M150\u00F7201M210"));
    EXPECT_EQ(j.Row(1)[JournalWindow::ColBillNo], "0");
    EXPECT_EQ(j.Row(1)[JournalWindow::ColCBillNo], "0");
    EXPECT_EQ(prompt.Shown.size(), 1);
}

// The bill frame's boxes refuse a longer paste whole, naming the box, and keys typed into the
// Cancel box stop at its 254 characters (a longer list was cut inside its last number).
TEST(JournalWindow, TheBillFramesBoxesRefuseALongerPaste)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Journal j(office.session());
    JournalWindow& w = *j.w;
    j.OpenBillFrame();
    ASSERT_TRUE(w.FrmBill->isVisible());
    PasteOverByKeys(w.TxtFrom, "100000000000000000000");
    EXPECT_EQ(prompt.Shown,
              QStringList{TooLongMessage("bill number", "100000000000000000000", 20)});
    EXPECT_EQ(w.TxtFrom->text(), "");
    const QString list = "101" + QString(",102").repeated(63); // 255 characters
    prompt.Shown.clear();
    PasteOverByKeys(w.TxtCancel, list);
    EXPECT_EQ(prompt.Shown, QStringList{TooLongMessage("list of cancelled bills", list, 254)});
    EXPECT_EQ(w.TxtCancel->text(), "");
    prompt.Shown.clear();
    QTest::keyClicks(w.TxtCancel, list);
    EXPECT_EQ(w.TxtCancel->text(), list.left(254));
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

// The voucher date typed key by key is a day of the calendar or refused in words naming the box,
// on leaving and at Enter, the focus kept: 2084/03/32 (Asar 2084 has 31 days) was taken, and a
// voucher was saved on it.
TEST(JournalWindow, TheVoucherDateIsADayOfTheCalendar)
{
    OfficeFixture office;
    SmallBook(office);
    RecordingPrompt prompt;
    Journal j(office.session());
    JournalWindow& w = *j.w;
    const QString refusal = "The voucher date 2084/03/32 is no day of the calendar: month 03 of "
                            "2084 has 31 days.";
    j.Type(w.TxtDate, "20840332");
    prompt.Shown.clear();
    j.Key(Qt::Key_Return);
    EXPECT_EQ(prompt.Shown, QStringList{refusal});
    EXPECT_EQ(QApplication::focusWidget(), w.TxtDate);
    prompt.Shown.clear();
    w.TxtPaid->setFocus();
    EXPECT_EQ(prompt.Shown, QStringList{refusal});
    j.Type(w.TxtDate, "20840331");
    prompt.Shown.clear();
    j.Key(Qt::Key_Return);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w.txtParticulars);
}
