// Branches and counters: the limit of three branches, counters beyond it, the in-use
// refusals by id, the name box, and the applied branch at once and at the next load of the main
// panel.
#include "admin/windows/BranchesWindow.h"
#include "admin/Branches.h"
#include "admin/windows/AdminWindows.h"
#include "admin/windows/ApplyBranchWindow.h"
#include "db/Sql.h"
#include "shell/MainFrame.h"
#include "shell/MainPanel.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/Commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {
void AddByWindow(BranchesWindow& w, const QString& name)
{
    w.AddClicked();
    w.txtName->setText(name);
    w.AddClicked();
}

void AddBranches(const QSqlDatabase& db, const QStringList& names)
{
    for (const QString& name : names)
        EXPECT_EQ(AddListEntry(db, kBranchTable, name), "");
}
} // namespace

TEST(Branches, AtMostThreeBranchesButAnyNumberOfCounters)
{
    OfficeFixture office;
    RecordingPrompt prompt;
    BranchesWindow w(office.session());
    w.LoadWindow();
    EXPECT_EQ(w.Tag(), kBranchTable);
    AddByWindow(w, "k\"m");
    w.Chbranch->setChecked(false);
    AddByWindow(w, "v");
    AddByWindow(w, "u");
    EXPECT_EQ(ListTexts(w.lstData), QStringList({"001\tk\"m", "002\tv", "003\tu"}));
    EXPECT_EQ(ScalarSql(office.Db(), "SELECT count(*) FROM tblBranch WHERE Head = 1").toInt(), 3);

    w.AddClicked(); // the fourth is refused before any typing
    EXPECT_EQ(prompt.Shown, QStringList{kBranchLimitMessage});
    EXPECT_EQ(w.cmdAdd->text(), "Add");
    EXPECT_TRUE(w.txtName->isReadOnly());
    EXPECT_EQ(AddListEntry(office.Db(), kBranchTable, "x"), kBranchLimitMessage);

    w.ShowCounters();
    EXPECT_EQ(w.Tag(), kCounterTable);
    EXPECT_TRUE(w.Chbranch->isHidden());
    for (const char* name : {"a", "b", "c", "d"})
        AddByWindow(w, name);
    EXPECT_EQ(w.lstData->count(), 4);
    EXPECT_EQ(w.lstData->item(3)->text(), "004\td");
    EXPECT_EQ(prompt.Shown.size(), 1);

    w.lstData->setCurrentRow(1);
    EXPECT_EQ(w.txtName->text(), "b");
    w.ShowBranches(); // switching reloads the list and clears the name box
    EXPECT_EQ(w.txtName->text(), "");
    EXPECT_FALSE(w.Chbranch->isHidden());
    EXPECT_EQ(w.lstData->count(), 3);
}

TEST(Branches, UpdateKeepsTheIdAndStoresTheTickAsShown)
{
    OfficeFixture office;
    AddBranches(office.Db(), {"k", "v"});
    EXPECT_EQ(AddListEntry(office.Db(), kCounterTable, "a"), "");
    BookBuilder(office).Line({.Counter = 1, .Branch = 2});
    RecordingPrompt prompt;
    BranchesWindow w(office.session());
    w.LoadWindow();
    w.lstData->setCurrentRow(1);
    EXPECT_TRUE(w.Chbranch->isChecked());
    EXPECT_TRUE(w.Chbranch->isEnabled());
    w.EditClicked();
    EXPECT_EQ(w.cmdEdit->text(), "Update");
    EXPECT_EQ(w.cmdclose->text(), "Cancel");
    w.txtName->setText("v2");
    w.Chbranch->setChecked(false);
    w.EditClicked(); // used by a voucher line, and still renamed under its id
    EXPECT_EQ(ListTexts(w.lstData), QStringList({"001\tk", "002\tv2"}));
    EXPECT_FALSE(FindListEntry(office.Db(), kBranchTable, 2)->Head);

    w.ShowCounters();
    w.lstData->setCurrentRow(0);
    w.EditClicked();
    w.txtName->setText("a2");
    w.EditClicked();
    EXPECT_EQ(FindListEntry(office.Db(), kCounterTable, 1)->Name, "a2");
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

TEST(Branches, DeleteIsRefusedWhileAnIdRefersToTheEntry)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    AddBranches(db, {"k", "v"});
    for (const char* name : {"a", "b", "c", "d", "e"})
        EXPECT_EQ(AddListEntry(db, kCounterTable, name), "");
    // A unit named like a branch is no reference; ids are.
    BookBuilder(office).Line({.Unit = "v", .Counter = 1, .Branch = 1});
    RunSql(db, "INSERT INTO TblCIB (ID, Acid) VALUES (1, 2)");
    RunSql(db, "INSERT INTO tblTransaction (ID, Acid) VALUES (1, 3)");

    struct Case {
        QString table;
        int sn;
        bool used;
    };
    for (const Case& c : std::vector<Case>{{kBranchTable, 1, true},
                                           {kBranchTable, 2, false},
                                           {kCounterTable, 1, true},
                                           {kCounterTable, 2, true},
                                           {kCounterTable, 3, true},
                                           {kCounterTable, 4, false}})
        EXPECT_EQ(IsListEntryUsed(db, c.table, c.sn), c.used)
            << c.table.toStdString() << ' ' << c.sn;

    RecordingPrompt prompt;
    BranchesWindow w(office.session());
    w.LoadWindow();
    w.ShowCounters();
    w.lstData->setCurrentRow(2); // counter 3, used by a bill pad issue
    w.DeleteClicked();
    EXPECT_EQ(prompt.Shown, QStringList{kNameInUseMessage});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);

    prompt.Shown.clear();
    prompt.Answers = {false, true};
    w.lstData->setCurrentRow(3); // counter 4
    w.DeleteClicked();
    EXPECT_EQ(w.lstData->count(), 5);
    w.DeleteClicked();
    EXPECT_EQ(prompt.Shown, QStringList({"Confirm to delete ?", "Confirm to delete ?"}));
    EXPECT_EQ(ListTexts(w.lstData), QStringList({"001\ta", "002\tb", "003\tc", "005\te"}));
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    EXPECT_EQ(w.txtName->text(), "");
    EXPECT_EQ(DeleteListEntry(db, kBranchTable, 1), kNameInUseMessage);
}

// A branch that the applied branch or a voucher line of any year or status names (opening and
// cancelled lines too) cannot be deleted, in the window as by the call; renaming stays free.
// A new branch takes one above every number the branches, the lines and the applied branch
// hold, so that a deleted branch's number, still on lines, is never given again.
TEST(Branches, DeleteRefusesTheAppliedBranchAndAnyBranchOnALineAndNoNumberIsGivenAgain)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    AddBranches(db, {"k", "v", "u"});
    ASSERT_TRUE(ApplyBranch(db, 3));
    BookBuilder book(office);
    book.Line({.VoucherNo = 0, .Type = "Opening Balance", .Status = "OP", .Branch = 1, .Fyear = 0});
    book.Line({.VoucherNo = 7, .Debit = 0, .Branch = 2, .Fyear = 5}); // cancelled, another year
    for (const int sn : {1, 2, 3}) {
        EXPECT_TRUE(IsListEntryUsed(db, kBranchTable, sn)) << sn;
        EXPECT_EQ(DeleteListEntry(db, kBranchTable, sn), kNameInUseMessage) << sn;
    }
    RecordingPrompt prompt;
    {
        BranchesWindow w(office.session());
        w.LoadWindow();
        w.lstData->setCurrentRow(2); // the applied branch
        w.DeleteClicked();
        EXPECT_EQ(prompt.Shown, QStringList{kNameInUseMessage});
        w.EditClicked();
        w.txtName->setText("u2");
        w.EditClicked();
        EXPECT_EQ(FindListEntry(db, kBranchTable, 3)->Name, "u2");
    }

    // Books where branches 3 (applied) and 4 (on lines) were deleted before.
    RunSql(db, "DELETE FROM tblBranch WHERE SN = 3");
    int sn = 0;
    EXPECT_EQ(AddListEntry(db, kBranchTable, "w", &sn), "");
    EXPECT_EQ(sn, 4);
    RunSql(db, "DELETE FROM tblBranch WHERE SN = 4");
    book.Line({.VoucherNo = 8, .Branch = 6});
    EXPECT_EQ(AddListEntry(db, kBranchTable, "x", &sn), "");
    EXPECT_EQ(sn, 7);
    // Counters keep their own numbering.
    EXPECT_EQ(AddListEntry(db, kCounterTable, "c", &sn), "");
    EXPECT_EQ(sn, 1);
}

TEST(Branches, TheNameBoxRefusesQuotesAndBrackets)
{
    OfficeFixture office;
    RecordingPrompt prompt;
    BranchesWindow w(office.session());
    w.LoadWindow();
    w.AddClicked();
    w.txtName->setText("ab'");
    EXPECT_EQ(prompt.Shown, QStringList{"Do not use the symbol ' or \"."});
    EXPECT_EQ(w.txtName->text(), "ab");
    w.txtName->setText("a[b");
    EXPECT_EQ(prompt.Shown.size(), 3); // the box is checked again after each cut
    EXPECT_EQ(w.txtName->text(), "a");
}

TEST(Branches, TheAppliedBranchIsOneOfTheListAndActsAtOnceAndAtTheNextPanelLoad)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = s.MainConnection();
    AddBranches(db, {"k", "vy", "u"});
    RecordingPrompt prompt;
    {
        ApplyBranchWindow w(s);
        w.LoadWindow();
        EXPECT_EQ(w.txtexam->count(), 3);
        for (const QString& typed : {QString(), QString(" "), QString("x")}) {
            w.txtexam->setEditText(typed);
            w.OkClicked();
        }
        EXPECT_EQ(prompt.Shown, QStringList(3, "Select Select Branch Name from the list."));
        EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Branch").toInt(), 0);

        // The branch the text names by the one rule: "V " begins "vy", blanks around aside.
        prompt.Shown.clear();
        w.txtexam->setEditText("V ");
        w.OkClicked();
        EXPECT_EQ(prompt.Shown, QStringList{"Branch Setting Updated."});
    }
    EXPECT_EQ(s.CurrentBranchId, 2); // at once
    BookBuilder book(office);
    book.FiscalYear(2081);
    {
        MainFrame frame(s);
        frame.LoadFrame();
        EXPECT_EQ(s.CurrentBranchId, 2);
        EXPECT_EQ(frame.Panel()->lblbranch->text(), "vy");
        frame.EndProgram();
    }

    // Postings under the present branch: the change is asked for first (No by default).
    book.Line({.Branch = 2});
    prompt.Shown.clear();
    ApplyBranchWindow w(s);
    w.LoadWindow();
    w.txtexam->setCurrentIndex(2);
    w.OkClicked();
    EXPECT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(ScalarSql(db, "SELECT SN FROM Branch").toInt(), 2);
    prompt.Answers = {true};
    w.OkClicked();
    const auto rows = RowsSql(db, "SELECT SN, Name FROM Branch");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().at(0).toInt(), 3);
    EXPECT_EQ(rows.front().at(1).toString(), "u");
}

// A counter or branch is not added nor renamed to a name another has (blanks around aside, Latin
// letters folded): a voucher's box, which takes the name typed, could not tell the two apart.
TEST(Branches, ANameAnotherHasIsRefused)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    for (const QString& table : {kCounterTable, kBranchTable}) {
        SCOPED_TRACE(table.toStdString());
        int alpha = 0;
        int beta = 0;
        EXPECT_EQ(AddListEntry(db, table, "Alpha desk", &alpha), "");
        EXPECT_EQ(AddListEntry(db, table, "Beta desk", &beta), "");
        for (const char* taken : {"Alpha desk", " alpha DESK "})
            EXPECT_EQ(AddListEntry(db, table, taken), NameTakenMessage(table, taken)) << taken;
        EXPECT_EQ(UpdateListEntry(db, table, beta, "alpha desk", false),
                  NameTakenMessage(table, "alpha desk"));
        EXPECT_EQ(FindListEntry(db, table, beta)->Name, "Beta desk");
        EXPECT_EQ(UpdateListEntry(db, table, alpha, "ALPHA desk", true), "") << "its own name";
        EXPECT_EQ(FindListEntry(db, table, alpha)->Name, "ALPHA desk");
        EXPECT_EQ(LoadListEntries(db, table).size(), 2u);
    }
}

TEST(Branches, ApplyingABranchShowsItInThePanelAtOnce)
{
    OfficeFixture office;
    Session& s = office.session();
    BookBuilder book(office);
    book.FiscalYear(2081);
    book.Branch("k", true);
    book.Branch("v");
    RecordingPrompt prompt;
    WindowHarness windows(s, RegisterAdminCommands);
    windows.LoadFrame();
    EXPECT_EQ(windows.frame.Panel()->lblbranch->text(), "k");
    EXPECT_EQ(s.CurrentBranchId, 1);

    auto* w = windows.Open<ApplyBranchWindow>(Command::ApplyBranch, "Branch");
    ASSERT_NE(w, nullptr);
    w->txtexam->setEditText("v");
    w->OkClicked();
    EXPECT_EQ(prompt.Shown, QStringList{"Branch Setting Updated."});
    EXPECT_EQ(windows.frame.Panel()->lblbranch->text(), "v");
    EXPECT_EQ(s.CurrentBranchId, 2);
}
