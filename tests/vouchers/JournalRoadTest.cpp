// The road of one voucher through the journal window, opened as the program opens it: typed
// through the account picker, saved under the posting lock, found in Master, loaded again in
// Edit mode and saved again; the save's refusals, the edit rights, a voucher opened from a
// report line, a settled claim, a bill range, and a serial shown whole or refused in its box.
#include "admin/Branches.h"
#include "core/Prompt.h"
#include "db/Sql.h"
#include "shell/AppWindows.h"
#include "shell/MainPanel.h"
#include "support/BookBuilder.h"
#include "support/DisplayClicks.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/TypedFigureCases.h"
#include "support/TypedKeyByKey.h"
#include "support/WindowClosing.h"
#include "support/WindowHarness.h"
#include "text/TextMatch.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/JournalSaveCheck.h"
#include "vouchers/JournalTypeRules.h"
#include "vouchers/Numbering.h"
#include "vouchers/TestChart.h"
#include "vouchers/UnsavedWork.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/JournalWindow.h"
#include "vouchers/windows/VoucherPrinting.h"
#include "vouchers/windows/VouchersWindows.h"
#include "widgets/DateBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kClaim = 9203; // an account of a claim sub-ledger
const QString kReceiptDate = QString::fromUtf8("2081\u00F704\u00F710");

// The working office with the test chart and a claim account, and the journal window opened
// by its command in a frame of its own.
class JournalRoad : public ::testing::Test {
protected:
    JournalRoad()
    {
        AddTestChart(office);
        BookBuilder book(office);
        book.SubLedger(90212, 9021, "Test claims");
        book.Account(kClaim, 90212, "Claim advance");
        RunSql(Db(), "UPDATE SubLedger SET ClaimAc = 1 WHERE SubCode = 90212");
    }

    QSqlDatabase Db() const { return office.Db(); }
    Session& S() { return office.session(); }

    JournalWindow* Open()
    {
        w = windows.Open<JournalWindow>(Command::JournalVoucher, kJournalWindowName);
        EXPECT_TRUE(w);
        windows.frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
        return w;
    }
    void Key(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }
    void Type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QCoreApplication::processEvents();
    }
    // The voucher head: type, date, narration and the "Account Of" party.
    void Head(const QString& vtype, const QString& date = kBookDate)
    {
        w->txtvtype1->setCurrentText(vtype);
        w->txtvtype1_CLICK();
        w->TxtDate->SetDate(date);
        Type(w->txtremarks1, "Fees received");
        Type(w->TxtAccountOf, "Party");
        w->TxtPaid->setFocus(); // leaving the box takes the party's code
    }
    // An account through the picker: the first Enter lists, the second chooses.
    void Account(const QString& typed)
    {
        Type(w->txtParticulars, typed);
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
    }
    // Enter in the open amount box, with the amount typed unless it is empty (the proposal).
    void Amount(const QString& amount)
    {
        QLineEdit* box = w->txtDebit->isEnabled() ? w->txtDebit : w->txtCredit;
        if (amount.isEmpty())
            box->setFocus();
        else
            Type(box, amount);
        box->setFocus();
        Key(Qt::Key_Return);
    }
    // Takes grid line i back and enters it again with another amount.
    void ChangeLine(int i, const QString& amount)
    {
        w->ListView1->setCurrentItem(w->ListView1->topLevelItem(i));
        w->ListView1->setFocus();
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        Amount(amount);
    }
    // Loads a voucher of the class in Edit mode through the serial picker.
    void LoadBySerial(const QString& vtype, const QString& serial)
    {
        w->Option2->click();
        w->TxtVtype->setCurrentText(vtype);
        emit w->TxtVtype->activated(w->TxtVtype->currentIndex());
        w->cmbVoucher->setFocus();
        w->cmbVoucher->setEditText(serial);
        Key(Qt::Key_Return);
    }
    // The rows as texts, alike on both engines.
    std::vector<QStringList> Rows(const QString& sql) const
    {
        std::vector<QStringList> rows;
        for (const SqlRow& row : RowsSql(Db(), sql)) {
            QStringList texts;
            for (const QVariant& value : row)
                texts << value.toString();
            rows.push_back(texts);
        }
        return rows;
    }
    long long Count(const QString& sql) const { return ScalarSql(Db(), sql).toLongLong(); }

    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
    RecordingPrompt prompt;
    WindowHarness windows{office.session(), RegisterVouchersCommands};
    JournalWindow* w = nullptr;
};

} // namespace

TEST_F(JournalRoad, TypedSavedFoundLoadedChangedAndSavedAgain)
{
    S().VoucherOpenMode = kFinalTransMode; // Ctrl+G's command clears it
    ASSERT_TRUE(Open());
    EXPECT_EQ(S().VoucherOpenMode, "");
    EXPECT_EQ(w->Mode(), JournalWindow::VoucherMode::New);
    EXPECT_EQ(w->LblVoucherNo->text(), "0002"); // the previews
    Head("Journal-B");
    EXPECT_EQ(w->TxtVno->text(), "0001");
    EXPECT_EQ(w->LblAcOf->text(), QString::number(kParty));

    // The picker lists the side entries; the typed mark chooses the entry.
    Type(w->txtParticulars, "Cash");
    Key(Qt::Key_Return);
    EXPECT_TRUE(w->LstAc->isVisible());
    EXPECT_EQ(w->LstAc->currentItem()->text(), "Cash" + kDebitMark);
    Key(Qt::Key_Return);
    EXPECT_EQ(w->txtCode->text(), QString::number(kCash));
    EXPECT_TRUE(w->txtDebit->isEnabled());
    EXPECT_EQ(w->lblbudget->text(), "0.00"); // no postings yet
    Amount("500");
    Account("Party" + kCreditMark);
    w->txtCredit->setFocus();
    EXPECT_EQ(w->txtCredit->text(), "500.00"); // the balancing proposal
    Amount("");
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);

    prompt.Answers = {false};
    w->CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
    EXPECT_EQ(Rows("SELECT Voucher_No, Vno, VC, Code, Debit, Credit, Vtype, aCode, Status "
                   "FROM Master ORDER BY Index_Rec"),
              (std::vector<QStringList>{
                  {"2", "0001", "B", "9201", "500", "0", "Journal-B", "9202", "JV"},
                  {"2", "0001", "B", "9202", "0", "500", "Journal-B", "9202", "JV"}}));
    // Reset for the next voucher.
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(w->LblVoucherNo->text(), "0003");
    EXPECT_EQ(w->CmdCancel->text(), "Cl&ose");
    EXPECT_EQ(QApplication::focusWidget(), w->txtvtype1);

    // Loaded again through the serial picker, a line changed on both sides and saved again.
    LoadBySerial("Journal-B", "0001");
    ASSERT_EQ(w->LoadedVoucherNo(), 2);
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->TxtVno->text(), "0001");
    EXPECT_EQ(w->LblVoucherNo->text(), "0002");
    EXPECT_TRUE(w->CmdSave->isEnabled());
    ChangeLine(0, "650");
    ChangeLine(1, "650");
    EXPECT_EQ(w->LblTcr->text(), "650.00");
    prompt.Answers = {false};
    w->CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList({kPrintVoucherQuestion, kPrintVoucherQuestion}));
    EXPECT_EQ(Rows("SELECT Voucher_No, Vno, Code, Debit, Credit FROM Master ORDER BY Index_Rec"),
              (std::vector<QStringList>{{"2", "0001", "9201", "650", "0"},
                                        {"2", "0001", "9202", "0", "650"}}));
    EXPECT_EQ(Count("SELECT count(*) FROM CurVoucher"), 1);
    EXPECT_EQ(w->Mode(), JournalWindow::VoucherMode::Edit);
    EXPECT_EQ(w->cmbVoucher->currentText(), "1");
}

TEST_F(JournalRoad, ARefusedSaveKeepsTheLinesAndWritesNothing)
{
    ASSERT_TRUE(Open());
    Head("Journal-B");
    Account("Cash");
    Amount("500");
    Account("Party" + kCreditMark);
    Amount("499.99");
    w->CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList{kUnbalancedMessage});
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->txtParticulars);
    EXPECT_EQ(Count("SELECT count(*) FROM Master"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM IsFree"), 0);
}

TEST_F(JournalRoad, EditRightsAndAVoucherOpenedFromAReport)
{
    const SavedVoucher posted = PostJournalVoucher(S(), Receipt());
    const SavedVoucher loan = PostJournalVoucher(S(), Receipt(200));
    RunSql(Db(), "UPDATE Master SET Status = 'Loan' WHERE Voucher_No = ?", {loan.VoucherNo});

    // A user who is not a super user sees the voucher but may not save it or change its lines.
    S().IsSuperUser = false;
    ASSERT_TRUE(Open());
    LoadBySerial("Journal-A", posted.Vno);
    EXPECT_EQ(w->LoadedVoucherNo(), posted.VoucherNo);
    EXPECT_FALSE(w->CmdSave->isEnabled());
    EXPECT_FALSE(w->ListView1->isEnabled());
    S().IsSuperUser = true;

    // From a report line: Edit mode, then the voucher, the pickers usable.
    w->Option1->click();
    ASSERT_TRUE(FinalTransOpen(S(), windows.frame, posted.VoucherNo, S().CurrentFyear).Passed());
    EXPECT_EQ(w->Mode(), JournalWindow::VoucherMode::Edit);
    EXPECT_EQ(w->LoadedVoucherNo(), posted.VoucherNo);
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_FALSE(w->Option1->isEnabled());
    EXPECT_TRUE(w->cmbVoucher->isEnabled());
    EXPECT_TRUE(w->CmdSave->isEnabled());
    EXPECT_EQ(S().VoucherOpenMode, kFinalTransMode);

    // A voucher written by the loan windows opens read-only, even for a super user.
    ASSERT_TRUE(FinalTransOpen(S(), windows.frame, loan.VoucherNo, S().CurrentFyear).Passed());
    EXPECT_EQ(w->LoadedVoucherNo(), loan.VoucherNo);
    EXPECT_FALSE(w->CmdSave->isEnabled());
    EXPECT_FALSE(w->ListView1->isEnabled());
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join("|").toStdString();
}

TEST_F(JournalRoad, AReceiptOnAClaimAccountSettlesTheTickedClaim)
{
    JournalVoucher claim = Receipt(300);
    claim.Vtype = "Journal-B";
    claim.Lines[0].Code = kClaim;
    claim.Lines[1].Code = kCash;
    const SavedVoucher raised = PostJournalVoucher(S(), claim);

    ASSERT_TRUE(Open());
    Head("Journal-A", kReceiptDate);
    Account("Cash");
    Amount("300");
    // A debit line on the claim account opens no claim list; its credit line lists the claim.
    Account("Claim advance" + kCreditMark);
    ASSERT_TRUE(w->Frame3->isVisible());
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 1);
    EXPECT_EQ(w->ListView2->topLevelItem(0)->text(0), QString::number(raised.VoucherNo));
    w->ListView2->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->CmdClaimOK->click();
    Amount("");
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(JournalWindow::ColClaimR),
              QString::number(raised.VoucherNo));

    prompt.Answers = {false};
    w->CmdSave->click();
    const int receipt = ScalarSql(Db(), "SELECT max(Voucher_No) FROM Master").toInt();
    EXPECT_EQ(Rows("SELECT DISTINCT ClaimR FROM Master WHERE Voucher_No = " +
                   QString::number(raised.VoucherNo)),
              (std::vector<QStringList>{{QString::number(receipt)}}));
    EXPECT_EQ(Count("SELECT count(*) FROM Master WHERE ClaimR <> 0"), 2);
}

TEST_F(JournalRoad, ABillRangeEnteredInTheFrameWritesItsBillRecord)
{
    ASSERT_TRUE(Open());
    Head("Journal-A");
    Account("Bill fees");
    w->txtBill->setFocus();
    ASSERT_TRUE(w->FrmBill->isVisible());
    Type(w->TxtFrom, "101");
    Type(w->TxtTo, "110");
    w->TxtCancel->setFocus();
    Key(Qt::Key_Return);
    w->CmdBillOK->click();
    EXPECT_EQ(w->txtBill->text(), "101M110");
    Amount("100");
    Account("Cash");
    Amount("");
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);

    prompt.Answers = {false};
    w->CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
    EXPECT_EQ(Rows("SELECT Vno, Accode, bFrom, bTo, bCancel, Fyear FROM BillRecord"),
              (std::vector<QStringList>{{"2", "9101", "101", "110", "0", "1"}}));
    EXPECT_EQ(w->txtBill->text(), ""); // the bill boxes are emptied after a save
}

// Escape and the close box close the window at once when it holds no unsaved work: nothing
// typed, only a head typed, lines given up with Cancel, Edit mode before a load, a voucher
// loaded and left as it was. Lines in New mode, or a loaded voucher whose boxes or lines were
// changed, make it ask; No keeps the window with its work, Yes closes it.
TEST_F(JournalRoad, ClosingAsksOnlyOverUnsavedWork)
{
    const SavedVoucher posted = PostJournalVoucher(S(), Receipt());
    const auto load = [&] { LoadBySerial("Journal-A", posted.Vno); };
    const auto line = [&] {
        Head("Journal-B");
        Account("Cash");
        Amount("500");
    };
    const auto narration = [&] {
        load();
        Type(w->txtremarks1, "Fees returned");
    };
    CheckClosing(
        {
            {"New, nothing typed", [] {}, false},
            {"New, the head typed", [&] { Head("Journal-B"); }, false},
            {"New, a line", line, true},
            {"New, a line, close box", line, true, CloseWay::CloseBox},
            {"New, the lines given up",
             [&] {
                 line();
                 w->CmdCancel->click();
             },
             false},
            {"Edit, nothing loaded", [&] { w->Option2->click(); }, false},
            {"Edit, loaded as saved", load, false},
            {"Edit, loaded as saved, close box", load, false, CloseWay::CloseBox},
            {"Edit, narration changed", narration, true},
            {"Edit, narration changed, close box", narration, true, CloseWay::CloseBox},
            {"Edit, a line changed",
             [&] {
                 load();
                 ChangeLine(0, "650");
             },
             true},
            {"Edit, a line deleted",
             [&] {
                 load();
                 w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
                 w->ListView1->setFocus();
                 Key(Qt::Key_Delete);
             },
             true},
        },
        {[&] { return Open(); }, [&] { return w->TxtPaid; },
         [&] { return w->ListView1->topLevelItemCount(); }},
        kExitWithoutSavingQuestion, prompt);
}

TEST(JournalCommand, TheProgramOffersTheJournalOnItsMainPanel)
{
    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterProgram);
    windows.LoadFrame();
    QAction* journal = windows.frame.Panel()->Action("Voucher Entry > Journal Voucher");
    ASSERT_TRUE(journal);
    EXPECT_TRUE(journal->isEnabled());
    journal->trigger();
    EXPECT_TRUE(qobject_cast<JournalWindow*>(windows.FindWindow(kJournalWindowName)));
}

TEST_F(JournalRoad, ALongSerialIsShownWholeAndOneThatDoesNotFitIsRefusedInItsBox)
{
    const SavedVoucher posted = PostJournalVoucher(S(), Receipt());
    RunSql(Db(), "UPDATE Master SET Vno = '1234567'");
    ASSERT_TRUE(Open());
    LoadBySerial("Journal-A", "1234567");
    ASSERT_EQ(w->LoadedVoucherNo(), posted.VoucherNo);
    EXPECT_EQ(w->TxtVno->text(), "1234567"); // a box limit would cut it, and the save take that
    prompt.Answers = {false};
    w->CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
    EXPECT_EQ(Rows("SELECT DISTINCT Vno FROM Master"), (std::vector<QStringList>{{"1234567"}}));

    LoadBySerial("Journal-A", "1234567");
    w->TxtVno->setReadOnly(false);
    Type(w->TxtVno, "999999999999999");
    prompt.Shown.clear();
    w->CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList{kSerialTooLongMessage.arg("999999999999999", "15")});
    EXPECT_EQ(QApplication::focusWidget(), w->TxtVno);
    EXPECT_EQ(Rows("SELECT DISTINCT Vno FROM Master"), (std::vector<QStringList>{{"1234567"}}));
    EXPECT_EQ(Count("SELECT count(*) FROM CurVoucher"), 1);
}

// A debit typed key by key is the amount saved, the box left with Tab, with a click or not at
// all before Enter adds the line (".5" and ".05" were saved as 5.00: the box emptied itself at
// "."). A text pasted over the amount of a line taken back that is no figure is refused, naming
// the box, at Enter and on leaving, and the line keeps its amount.
TEST_F(JournalRoad, ADebitTypedKeyByKeyIsTheAmountSaved)
{
    ASSERT_TRUE(Open());
    const QString lastCash = "SELECT Debit FROM Master WHERE Code = 9201 AND Voucher_No = "
                             "(SELECT max(Voucher_No) FROM Master)";
    const auto balanceAndSave = [&] {
        Account("Party" + kCreditMark);
        Amount(""); // the balancing proposal
        ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
        prompt.Answers = {false};
        w->CmdSave->click();
        EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
    };
    for (const KeyByKeyCase& c : kKeyByKeyCases)
        for (const Leaving way : kLeavings) {
            SCOPED_TRACE(QString("\"%1\" %2").arg(c.Text, LeavingName(way)).toStdString());
            Head("Journal-B");
            Account("Cash");
            prompt.Shown.clear();
            TypeKeyByKeyAndLeave(w->txtDebit, c.Text, way, w->TxtRemarks);
            w->txtDebit->setFocus();
            Key(Qt::Key_Return);
            balanceAndSave();
            EXPECT_EQ(AmountOf(ScalarSql(Db(), lastCash)).ToText("0.00"), c.Reads);
        }

    Head("Journal-B");
    Account("Cash");
    Amount("2,50,000");
    Account("Party" + kCreditMark);
    Amount("");
    for (const char* pasted : kPastedNoFigures) {
        const QString text = QString::fromUtf8(pasted);
        SCOPED_TRACE(text.toStdString());
        w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
        w->ListView1->setFocus();
        Key(Qt::Key_Return); // taken back
        Key(Qt::Key_Return); // its account listed
        Key(Qt::Key_Return); // and chosen
        ASSERT_TRUE(w->txtDebit->isEnabled());
        PasteOver(w->txtDebit, text);
        prompt.Shown.clear();
        Key(Qt::Key_Return);
        ASSERT_EQ(prompt.Shown.size(), 1) << prompt.Shown.join('|').toStdString();
        const QString refusal = prompt.Shown[0];
        EXPECT_TRUE(refusal.startsWith("The debit amount \"" + text + "\""))
            << refusal.toStdString();
        EXPECT_EQ(w->txtDebit->text(), text);
        EXPECT_EQ(w->ListView1->topLevelItem(0)->text(JournalWindow::ColDebit), "250,000.00");
        prompt.Shown.clear();
        Key(Qt::Key_Tab);
        EXPECT_EQ(prompt.Shown, QStringList{refusal});
        EXPECT_EQ(QApplication::focusWidget(), w->txtDebit);
        Key(Qt::Key_Escape); // the line given back as it was
        EXPECT_EQ(w->txtDebit->text(), "");
        EXPECT_EQ(w->ListView1->topLevelItem(0)->text(JournalWindow::ColDebit), "250,000.00");
    }
    prompt.Shown.clear();
    prompt.Answers = {false};
    w->CmdSave->click();
    EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
    EXPECT_EQ(AmountOf(ScalarSql(Db(), lastCash)).ToText("0.00"), "250000.00");
}

// A stored voucher of amounts of seven and more digits and paisa, loaded, each line taken back
// and entered again unchanged, and saved, with no other change and with its narration changed:
// every figure of its lines is written as it was stored.
TEST_F(JournalRoad, AStoredVoucherSavedAgainKeepsEveryFigure)
{
    ASSERT_TRUE(Open());
    Head("Journal-B");
    Account("Cash");
    Amount("12,34,567.89");
    Account("Party" + kCreditMark);
    Amount("1134567.39");
    Account("Claim advance" + kCreditMark);
    Amount("");
    prompt.Answers = {false};
    w->CmdSave->click();
    const QString figures = "SELECT Rec_No, Code, Debit, Credit, PQty, SQty, Rate FROM Master "
                            "ORDER BY Rec_No";
    const std::vector<QStringList> stored = Rows(figures);
    ASSERT_EQ(stored.size(), 3u) << prompt.Shown.join('|').toStdString();
    EXPECT_EQ(stored[2].at(3), "100000.5");
    for (const bool narrated : {false, true}) {
        SCOPED_TRACE(narrated ? "narration changed" : "no change");
        LoadBySerial("Journal-B", "0001");
        ASSERT_EQ(w->ListView1->topLevelItemCount(), 3);
        for (int i = 0; i < 3; ++i)
            ChangeLine(i, "");
        if (narrated)
            Type(w->txtremarks1, "Fees mended");
        prompt.Shown.clear();
        prompt.Answers = {false};
        w->CmdSave->click();
        EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
        EXPECT_EQ(Rows(figures), stored);
    }
}

// The voucher type typed key by key is snapped when the box is left, as the first Enter of the
// account box snaps it: "B" over "Journal-A", or "B" after it ("Journal-AB"), begins no listed
// type and is Journal-A, "journal-b" is Journal-B. The class letter, the serial preview, the
// narration and the save read the type the box shows ("Journal-AB" showed class B and B's serial,
// and was saved as A). Not left before the save, the save snaps it and writes what the box then
// shows.
TEST_F(JournalRoad, ATypedVoucherTypeIsTheTypeShownPreviewedAndSaved)
{
    PostJournalVoucher(S(), Receipt()); // A 0001: A's next serial is 0002, B's 0001
    ASSERT_TRUE(Open());
    QLineEdit* typeText = w->txtvtype1->lineEdit();
    const QString lastVoucher =
        "SELECT DISTINCT Vtype, VC, Vno FROM Master WHERE Voucher_No = (SELECT max(Voucher_No) "
        "FROM Master)";
    const auto lines = [&] {
        Account("Cash");
        Amount("500");
        Account("Party" + kCreditMark);
        Amount("");
        ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    };
    const auto save = [&] {
        prompt.Shown.clear();
        prompt.Answers = {false};
        w->CmdSave->click();
        EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
    };
    const struct {
        const char* Typed;
        bool Over; // typed over the selected "Journal-A", or after it
        Leaving Way;
        const char* Shown;
        const char* Letter;
        const char* Serial;
    } cases[] = {
        {"B", true, Leaving::Tab, "Journal-A", "A", "0002"},
        {"B", false, Leaving::Tab, "Journal-A", "A", "0002"},
        {"B", false, Leaving::Click, "Journal-A", "A", "0002"},
        {"journal-b", true, Leaving::Tab, "Journal-B", "B", "0001"},
        {"B", true, Leaving::NotLeft, "Journal-A", "A", "0002"},
        {"Journal-AB", true, Leaving::NotLeft, "Journal-A", "A", "0002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("\"%1\" %2 %3")
                         .arg(c.Typed, c.Over ? "over" : "after", LeavingName(c.Way))
                         .toStdString());
        Head("Journal-A");
        if (c.Way == Leaving::NotLeft)
            lines(); // the lines first: the type box stays the last box typed in
        w->txtvtype1->setFocus();
        QCoreApplication::processEvents();
        if (c.Over)
            typeText->selectAll();
        else
            typeText->end(false);
        TypeKeyByKey(c.Typed);
        if (c.Way == Leaving::NotLeft) {
            save();
        } else {
            if (c.Way == Leaving::Tab)
                Key(Qt::Key_Tab);
            else
                ClickAsOnADisplay(w->txtremarks1, DisplayClick::FromAnotherBox, typeText);
            EXPECT_EQ(w->txtvtype1->currentText(), c.Shown);
            EXPECT_EQ(w->LblVC->text(), c.Letter);
            EXPECT_EQ(w->TxtVno->text(), c.Serial);
            EXPECT_EQ(w->TxtRemarks->text(), RuleOfJournalType(c.Shown).Narration);
            lines();
            save();
        }
        EXPECT_EQ(Rows(lastVoucher), (std::vector<QStringList>{{c.Shown, c.Letter, c.Serial}}));
        // Gone again, so that each case numbers from the same serials.
        RunSql(Db(), "DELETE FROM Master WHERE Voucher_No = (SELECT max(Voucher_No) FROM Master)");
    }
}

// The filter's type typed and left is snapped as the voucher type is, and the serial list, its
// class label and the voucher opened read the one class it shows: "B" over "Journal-A" is
// Journal-A, whose serial 0001 opens the A voucher (typed and not snapped, the B voucher of that
// serial opened from the A list); "journal-b" is Journal-B, its list and its voucher.
TEST_F(JournalRoad, TheFilterTypeTypedIsTheClassListedAndOpened)
{
    const SavedVoucher a = PostJournalVoucher(S(), Receipt());
    JournalVoucher payment = Receipt(300);
    payment.Vtype = "Journal-B";
    const SavedVoucher b = PostJournalVoucher(S(), payment);
    ASSERT_EQ(a.Vno, b.Vno);
    ASSERT_TRUE(Open());
    LoadBySerial("Journal-A", a.Vno);
    ASSERT_EQ(w->LoadedVoucherNo(), a.VoucherNo);
    const struct {
        const char* Typed;
        const char* Shown;
        const char* Letter;
        int Opened;
    } cases[] = {{"B", "Journal-A", "A", a.VoucherNo},
                 {"journal-b", "Journal-B", "B", b.VoucherNo},
                 {"Journal-BA", "Journal-A", "A", a.VoucherNo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        w->TxtVtype->setFocus();
        QCoreApplication::processEvents();
        w->TxtVtype->lineEdit()->selectAll();
        TypeKeyByKey(c.Typed);
        Key(Qt::Key_Tab);
        EXPECT_EQ(w->TxtVtype->currentText(), c.Shown);
        EXPECT_EQ(w->LblVC1->text(), c.Letter);
        EXPECT_EQ(w->cmbVoucher->count(), 1);
        w->cmbVoucher->setFocus();
        w->cmbVoucher->setEditText(a.Vno);
        Key(Qt::Key_Return);
        EXPECT_EQ(w->LoadedVoucherNo(), c.Opened);
        EXPECT_EQ(w->LblVC->text(), c.Letter);
    }
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

// A debit typed key by key with a comma, a second point or a sign keeps every key, and Enter adds
// the amount the grammar reads, left before or not; any other text is refused in words naming
// the box, on leaving and at Enter, and no line is added ("1250,50" was added as 1,25,050.00,
// "12,5" as 125.00 and "-5" as 5.00).
TEST_F(JournalRoad, ADebitTypedWithACommaIsReadOrRefused)
{
    ASSERT_TRUE(Open());
    Head("Journal-B");
    for (const TypedFigureCase& c : kTypedCommaCases)
        for (const Leaving way : {Leaving::Tab, Leaving::NotLeft}) {
            SCOPED_TRACE(QString("\"%1\" %2").arg(c.Text, LeavingName(way)).toStdString());
            Account("Cash");
            const int lines = w->ListView1->topLevelItemCount();
            prompt.Shown.clear();
            TypeKeyByKeyAndLeave(w->txtDebit, c.Text, Leaving::NotLeft, nullptr);
            EXPECT_EQ(w->txtDebit->text(), c.Text) << "every key reached the box";
            Key(way == Leaving::Tab ? Qt::Key_Tab : Qt::Key_Return);
            if (QString(c.Number) == "refused") {
                ASSERT_FALSE(prompt.Shown.isEmpty());
                EXPECT_TRUE(
                    prompt.Shown[0].startsWith(QString("The debit amount \"%1\"").arg(c.Text)))
                    << prompt.Shown[0].toStdString();
                EXPECT_EQ(QApplication::focusWidget(), w->txtDebit);
                EXPECT_EQ(w->txtDebit->text(), c.Text);
                EXPECT_EQ(w->ListView1->topLevelItemCount(), lines);
                Key(Qt::Key_Escape); // the row given up
                continue;
            }
            EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
            if (way == Leaving::Tab) {
                w->txtDebit->setFocus();
                Key(Qt::Key_Return);
            }
            ASSERT_EQ(w->ListView1->topLevelItemCount(), lines + 1);
            EXPECT_EQ(w->Lines().back().Debit.ToText("0.00"), c.Number);
        }
}

// "Account Of" typed and saved without leaving the box is read as leaving it reads it: the save
// writes the account of the name the box shows, or refuses a text that names none in words naming
// the box (it wrote the party chosen before, under "Cas" typed over it).
TEST_F(JournalRoad, TheVoucherReferenceSavedIsTheOneItsBoxShows)
{
    ASSERT_TRUE(Open());
    Head("Journal-B"); // the party, taken by leaving the box
    ASSERT_EQ(w->LblAcOf->text(), QString::number(kParty));
    Account("Cash");
    Amount("500");
    Account("Party" + kCreditMark);
    Amount("");
    const auto typeAndSave = [&](const QString& typed) {
        w->TxtAccountOf->setFocus();
        QCoreApplication::processEvents();
        w->TxtAccountOf->selectAll();
        TypeKeyByKey(typed);
        prompt.Shown.clear();
        prompt.Answers = {false};
        w->CmdSave->click();
    };
    typeAndSave("Cas");
    EXPECT_EQ(prompt.Shown, QStringList{AccountOfMissingMessage()});
    EXPECT_EQ(QApplication::focusWidget(), w->TxtAccountOf);
    EXPECT_EQ(Count("SELECT count(*) FROM Master"), 0);
    typeAndSave("Cash");
    EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
    EXPECT_EQ(Rows("SELECT DISTINCT aCode FROM Master"),
              (std::vector<QStringList>{{QString::number(kCash)}}));
}

// A loaded voucher keeps the counter and branch it holds, by their ids, while their boxes show
// them: saved with nothing changed, a receipt of the third counter stays with it although the
// first counter has its name (books of older copies; a name another has is now refused). A
// counter typed takes the counter its text names, blanks around aside, or is refused in words
// naming the box, left or not; a blank box holds no counter. Never the list's first counter.
TEST_F(JournalRoad, TheCounterAndBranchSavedAreTheOnesTheBoxesShow)
{
    AddListEntry(Db(), kCounterTable, "Alpha desk");
    AddListEntry(Db(), kCounterTable, "Beta desk");
    RunSql(Db(), "INSERT INTO tblCounter (SN, Name) VALUES (3, 'Alpha desk')");
    const int branch = ScalarSql(Db(), "SELECT SN FROM tblBranch").toInt();
    JournalVoucher receipt = Receipt();
    receipt.CounterId = 3;
    const SavedVoucher posted = PostJournalVoucher(S(), receipt);
    const QString stored = "SELECT DISTINCT CID, Bid FROM Master WHERE Voucher_No = " +
                           QString::number(posted.VoucherNo);
    const auto saved = [&](int counter) {
        return std::vector<QStringList>{{QString::number(counter), QString::number(branch)}};
    };
    ASSERT_TRUE(Open());
    LoadBySerial("Journal-A", posted.Vno);
    ASSERT_EQ(w->TxtCID->text(), "Alpha desk");
    const auto save = [&] {
        prompt.Shown.clear();
        prompt.Answers = {false};
        w->CmdSave->click();
        QCoreApplication::processEvents();
    };
    save();
    EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
    EXPECT_EQ(Rows(stored), saved(3));
    // Entered and left, a key typed and taken back: still the counter loaded.
    LoadBySerial("Journal-A", posted.Vno);
    TouchAndPutBack(w->TxtCID, PutBack::KeyAndBackspace, Leaving::Tab);
    TouchAndPutBack(w->txtbid, PutBack::TypedAgain, Leaving::Tab);
    save();
    EXPECT_EQ(Rows(stored), saved(3));

    const struct {
        const char* Typed;
        Leaving Way;
        int Counter; // -1: refused
    } cases[] = {
        {"Zeta", Leaving::Tab, -1},      {"Zeta", Leaving::NotLeft, -1},
        {"Beta desk ", Leaving::Tab, 2}, {"beta desk ", Leaving::NotLeft, 2},
        {"alpha", Leaving::NotLeft, 1},  {" ", Leaving::Tab, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("\"%1\" %2").arg(c.Typed, LeavingName(c.Way)).toStdString());
        LoadBySerial("Journal-A", posted.Vno);
        const std::vector<QStringList> before = Rows(stored);
        prompt.Shown.clear();
        TypeKeyByKeyAndLeave(w->TxtCID, c.Typed, c.Way, nullptr);
        if (c.Counter < 0) {
            const QString refusal = NotListedMessage("counter", LegacyInMessage(c.Typed), true);
            EXPECT_EQ(prompt.Shown, c.Way == Leaving::Tab ? QStringList{refusal} : QStringList());
            save();
            EXPECT_EQ(prompt.Shown, QStringList{refusal});
            EXPECT_EQ(w->TxtCID->text(), c.Typed);
            EXPECT_EQ(Rows(stored), before) << "nothing written";
            continue;
        }
        save();
        EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
        EXPECT_EQ(Rows(stored), saved(c.Counter));
    }
}

// A line taken back keeps its account and side while its box shows them, whatever the account
// list offers a new line: an income account's debit (a refund) and an expense account's credit,
// both amounts changed to 600 and saved. The list offers income on the credit side only, so the
// Enter that passed the line took the other side: the voucher was saved as Cr fee 600 / Dr
// canteen 600, with no word.
TEST_F(JournalRoad, ALineTakenBackKeepsItsAccountAndSide)
{
    constexpr int kCanteen = 9301;
    BookBuilder book(office);
    book.Group(903, ExpenseGroupName, "PL");
    book.Ledger(9031, 903, "Test expenses", "PL");
    book.SubLedger(90311, 9031, "Test staff costs", "PL");
    book.Account(kCanteen, 90311, "Canteen use", "PL");
    JournalVoucher refund = Receipt();
    refund.Vtype = "Journal-E";
    refund.Lines = {{.Code = kOtherIncome, .Debit = Rs(500), .Particular = "entry fee refund"},
                    {.Code = kCanteen, .Credit = Rs(500)}};
    const SavedVoucher posted = PostJournalVoucher(S(), refund);
    const QString stored = "SELECT Code, Debit, Credit FROM Master WHERE Voucher_No = " +
                           QString::number(posted.VoucherNo) + " ORDER BY Index_Rec";
    ASSERT_TRUE(Open());
    ASSERT_FALSE(w->mnuoption->isChecked()); // income on the credit side only
    for (const char* amount : {"", "600"}) {
        SCOPED_TRACE(*amount ? "both amounts changed" : "passed through with Enter");
        LoadBySerial("Journal-E", posted.Vno);
        ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
        ChangeLine(0, amount);
        ChangeLine(1, amount);
        prompt.Shown.clear();
        prompt.Answers = {false};
        w->CmdSave->click();
        EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherQuestion});
        const QString figure = *amount ? amount : "500";
        EXPECT_EQ(Rows(stored),
                  (std::vector<QStringList>{{QString::number(kOtherIncome), figure, "0"},
                                            {QString::number(kCanteen), "0", figure}}));
    }
}
