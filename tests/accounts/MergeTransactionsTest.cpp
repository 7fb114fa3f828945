// Merging the postings of one account into another: the voucher list, the lines moved (all
// or those of the listed vouchers, in every year), and the window's refusals.
#include "accounts/MergeTransactions.h"
#include "accounts/windows/AccountsWindows.h"
#include "accounts/windows/MergeTransactionsWindow.h"
#include "core/Prompt.h"
#include "db/Sql.h"
#include "shell/MainFrame.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/PasteByKeys.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/Commands.h"
#include "widgets/FigureBoxes.h"
#include "widgets/PopupLookupList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The years 2080/81 (1) and 2081/82 (2, in use); accounts 1 "Old cash" (sub-ledger 5) and 2
// "Cash's box" (sub-ledger 6); lines of account 1 in vouchers 12 (years 1 and 2), 34 and 56,
// one line of account 3; each debits 10.
void Book(OfficeFixture& office)
{
    BookBuilder book(office);
    book.FiscalYear(2080, false);
    book.FiscalYear(2081, true);
    book.Account(1, 5, "Old cash");
    book.Account(2, 6, "Cash's box");
    book.Line({.VoucherNo = 12, .Code = 1, .Debit = 10, .Fyear = 1});
    book.Line({.VoucherNo = 12, .Code = 1, .Debit = 10, .Fyear = 2});
    book.Line({.VoucherNo = 34, .Code = 1, .Debit = 10, .Fyear = 2});
    book.Line({.VoucherNo = 56, .Code = 1, .Debit = 10, .Fyear = 2});
    book.Line({.VoucherNo = 12, .Code = 3, .Debit = 10, .Fyear = 2});
}

// Each line as "Index_Rec Code AcName SubCode", Null shown as "-".
QStringList Lines(const QSqlDatabase& db)
{
    QStringList lines;
    for (const SqlRow& r :
         RowsSql(db, "SELECT Index_Rec, Code, AcName, SubCode FROM Master ORDER BY Index_Rec")) {
        QStringList cells;
        for (const QVariant& v : r)
            cells << (v.isNull() ? QString("-") : v.toString());
        lines << cells.join(' ');
    }
    return lines;
}

} // namespace

TEST(MergeTransactions, VoucherListIsNormalisedAndParsed)
{
    const std::pair<QString, QString> cases[] = {
        {"12,,34, 5-6,", "12,34,5,6"},
        {"12--34,", "12,34"},
        {",,7", "7"},
        {"abc", ""},
        {"", ""},
        {"1 2,3", "12,3"},
    };
    for (const auto& [typed, normal] : cases)
        EXPECT_EQ(DetectError(typed), normal) << typed.toStdString();
    EXPECT_EQ(ParseVoucherList("12,34"), (std::vector<int>{12, 34}));
    EXPECT_EQ(ParseVoucherList("x"), std::vector<int>{});
    EXPECT_EQ(ParseVoucherList("1,99999999999"), std::nullopt);
}

// Voucher numbers start again each year: a list names the vouchers of the year in use (2)
// only, in the lines moved and in the count, and never the opening line (voucher 0, no year).
// A merge of every line moves every year's.
TEST(MergeTransactions, AListNamesTheVouchersOfTheYearInUseOnly)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    Book(office);
    BookBuilder(office).Line({.VoucherNo = 0,
                              .Type = "Opening Balance",
                              .Status = "OP",
                              .Code = 1,
                              .Debit = 10,
                              .Fyear = 0});
    const std::vector<int> list{12, 34, 0};
    EXPECT_EQ(CountMergeLines(db, 1, &list, 2), 2);
    const MergeOutcome listed = MergePostings(office.session(), 1, 2, "Cash's box", 5, &list, 2);
    EXPECT_EQ(listed.Refusal, "");
    EXPECT_EQ(listed.Moved, 2);
    EXPECT_EQ(Lines(db), (QStringList{"1 1 - -", "2 2 Cash's box 5", "3 2 Cash's box 5", "4 1 - -",
                                      "5 3 - -", "6 1 - -"}));
    EXPECT_EQ(CountMergeLines(db, 1, nullptr, 2), 3);
    EXPECT_EQ(MergePostings(office.session(), 1, 2, "Cash's box", 5, nullptr, 2).Moved, 3);
    EXPECT_EQ(CountMergeLines(db, 1, nullptr, 2), 0);
    EXPECT_EQ(CountMergeLines(db, 2, nullptr, 2), 5);
}

namespace {

struct MergeWindow : WindowHarness {
    explicit MergeWindow(Session& s) : WindowHarness(s, RegisterAccountsCommands)
    {
        LoadFrame();
        window = Open<MergeTransactionsWindow>(Command::MergeTransaction, "MergeAc");
    }
    ~MergeWindow() { delete window; }
    MergeTransactionsWindow* window = nullptr;
};

// Names the two accounts in their boxes and leaves each.
void ChooseAccounts(MergeTransactionsWindow& w, const QString& source, const QString& target)
{
    w.TxtSearch->setText(source);
    w.SourceLeft();
    w.Txtsearch1->setText(target);
    w.TargetLeft();
}

} // namespace

TEST(MergeAcWindow, OnlySuperUsersMergeAndNamesMustResolve)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    Book(office);
    RecordingPrompt prompt;
    {
        MergeWindow m(s);
        EXPECT_EQ(m.window, nullptr);
        EXPECT_EQ(prompt.Shown.last(), "No Authority to merge transactions.");
    }
    s.IsSuperUser = true;
    MergeWindow m(s);
    ASSERT_NE(m.window, nullptr);
    MergeTransactionsWindow& w = *m.window;
    EXPECT_TRUE(w.isModal() || w.windowModality() != Qt::NonModal);

    w.TxtSearch->setFocus();
    QTest::keyClicks(w.TxtSearch, "oLD");
    ASSERT_EQ(w.LstText->count(), 1);
    EXPECT_EQ(w.LstText->item(0)->text(), "Old cash");
    EXPECT_EQ(w.LstText1->count(), 0); // the target's list is its own

    w.TxtSearch->setText("Old cas"); // misspelt: not found
    w.SourceLeft();
    w.CmdMerge_Click();
    EXPECT_EQ(prompt.Shown.last(), "Source acname is not selected properly.");
    w.TxtSearch->setText("Old cash");
    w.SourceLeft();
    w.CmdMerge_Click();
    EXPECT_EQ(prompt.Shown.last(), "Target acname is not selected properly.");
    w.Txtsearch1->setText("Cash's box"); // an apostrophe in the name
    w.TargetLeft();
    EXPECT_EQ(w.lblso->text(), "0001");
    EXPECT_EQ(w.lblDis->text(), "0002");

    w.Check1->setChecked(true);
    w.CmdMerge_Click();
    EXPECT_EQ(prompt.Shown.last(), "Enter the voucher numbers to merge.");
    w.Text1->setFocus();
    QTest::keyClicks(w.Text1, "34-x-56");
    EXPECT_EQ(w.Text1->text(), "34,56");

    prompt.Answers = {false};
    w.CmdMerge_Click();
    EXPECT_EQ(prompt.Shown.last(), "2 Record(s) are going to be merged. Are you sure to continue?");
    EXPECT_EQ(CountMergeLines(db, 1, nullptr, 2), 4);
    prompt.Answers = {true};
    w.CmdMerge_Click();
    EXPECT_EQ(w.lblinfo->text(), "2 Record(s) has been merged.");
    EXPECT_EQ(CountMergeLines(db, 1, nullptr, 2), 2);
    EXPECT_EQ(ScalarSql(db, "SELECT SubCode FROM Master WHERE Index_Rec = 3").toInt(), 5);
}

// A voucher list pasted longer than the box's hundred characters is refused whole, naming the
// box, and nothing merges by it (cut, the list below ended in voucher 5 instead of 56); a list
// within them merges its vouchers.
TEST(MergeAcWindow, AVoucherListPastedLongerThanTheBoxIsRefusedNeverCut)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    Book(office);
    RecordingPrompt prompt;
    s.IsSuperUser = true;
    MergeWindow m(s);
    ASSERT_NE(m.window, nullptr);
    MergeTransactionsWindow& w = *m.window;
    ChooseAccounts(w, "Old cash", "Cash's box");
    w.Check1->setChecked(true);
    const QString longer = "12," + QString("9,").repeated(48) + "56";
    PasteOverByKeys(w.Text1, longer);
    EXPECT_EQ(prompt.Shown, QStringList{TooLongMessage("list of vouchers", longer, 100)});
    EXPECT_EQ(w.Text1->text(), "");
    w.CmdMerge_Click();
    EXPECT_EQ(prompt.Shown.last(), "Enter the voucher numbers to merge.");
    PasteOverByKeys(w.Text1, "34,56");
    prompt.Answers = {true};
    w.CmdMerge_Click();
    EXPECT_EQ(w.lblinfo->text(), "2 Record(s) has been merged.");
    EXPECT_EQ(CountMergeLines(db, 1, nullptr, 2), 2);
}

// A merge of every line of an account tied to its side (here by its opening line and figures)
// into an account of the other side is refused in words before the question, and nothing is
// written; its listed vouchers, of the year in use, still merge.
TEST(MergeAcWindow, AMergeIntoTheOtherSideIsRefusedWhileTheSourceIsTiedToItsSide)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    Book(office);
    BookBuilder book(office);
    book.Account(4, 7, "fees", "PL");
    book.Line({.VoucherNo = 0,
               .Type = "Opening Balance",
               .Status = "OP",
               .Code = 1,
               .Debit = 10,
               .Fyear = 0});
    RunSql(db, "UPDATE Acc SET Opening_Dr = 10 WHERE Accode = 1");
    const QString refusal = CheckMergeSides(db, 1, 4, true, 2).Message;
    EXPECT_TRUE(refusal.startsWith("The account " + LegacyInMessage("Old cash") +
                                   " holds an applied opening balance and lines of an earlier "
                                   "fiscal year, so it stays on the balance sheet (BS): merging "
                                   "its postings into " +
                                   LegacyInMessage("fees") + " would put it on profit and loss"))
        << refusal.toStdString();
    const auto before = RowsSql(db, "SELECT Index_Rec, Code FROM Master ORDER BY Index_Rec");
    EXPECT_EQ(MergePostings(office.session(), 1, 4, "fees", 5, nullptr, 2).Refusal, refusal);
    EXPECT_EQ(RowsSql(db, "SELECT Index_Rec, Code FROM Master ORDER BY Index_Rec"), before);
    EXPECT_EQ(ScalarSql(db, "SELECT Opening_Dr FROM Acc WHERE Accode = 1").toDouble(), 10.0);

    RecordingPrompt prompt;
    s.IsSuperUser = true;
    MergeWindow m(s);
    ASSERT_NE(m.window, nullptr);
    MergeTransactionsWindow& w = *m.window;
    ChooseAccounts(w, "Old cash", "fees");
    w.CmdMerge_Click();
    EXPECT_EQ(prompt.Shown, QStringList{refusal});
    EXPECT_EQ(RowsSql(db, "SELECT Index_Rec, Code FROM Master ORDER BY Index_Rec"), before);

    w.Check1->setChecked(true);
    PasteOverByKeys(w.Text1, "12,34");
    prompt.Answers = {true};
    w.CmdMerge_Click();
    EXPECT_EQ(w.lblinfo->text(), "2 Record(s) has been merged.");
    EXPECT_EQ(CountMergeLines(db, 4, nullptr, 2), 2);
}

// The target typed and merged without leaving its box is read as leaving it reads it: the name
// its list gives ("Cash" is Cash's box) and that account's code, so that the lines move to the
// account the box shows (the target's code was that of the text left before, none here).
TEST(MergeAcWindow, TheAccountsMergedAreThoseTheBoxesShow)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    Book(office);
    RecordingPrompt prompt;
    s.IsSuperUser = true;
    MergeWindow m(s);
    ASSERT_NE(m.window, nullptr);
    MergeTransactionsWindow& w = *m.window;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.TxtSearch->setFocus();
    QTest::keyClicks(w.TxtSearch, "Old");
    w.Txtsearch1->setFocus(); // the source left: its list's name and code
    QCoreApplication::processEvents();
    EXPECT_EQ(w.TxtSearch->text(), "Old cash");
    QTest::keyClicks(w.Txtsearch1, "Cash");
    ASSERT_EQ(w.lblDis->text().toInt(), 0);
    prompt.Answers = {true};
    w.CmdMerge_Click();
    EXPECT_EQ(w.Txtsearch1->text(), "Cash's box");
    EXPECT_EQ(w.lblinfo->text(), "4 Record(s) has been merged.");
    EXPECT_EQ(CountMergeLines(db, 2, nullptr, s.CurrentFyear), 4);
}
