// The options window: the row added or updated by Apply, the flags acting at once, the
// disabled inventory box written back as stored, and the menu lock while open.
#include "admin/windows/OptionsWindow.h"
#include "admin/windows/AdminWindows.h"
#include "db/Sql.h"
#include "shell/MainFrame.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/Commands.h"
#include "widgets/MainMenuLock.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Joins each Options row into one digit per flag, op1 to op6 in order, with '|' between rows.
// "000101" therefore means a single row with op4 and op6 set, and any second row would show up
// after a '|'. A stored -1 would print as "-1", so a six-character result also shows each flag
// came back as one digit.
QString Row(const QSqlDatabase& db)
{
    QStringList rows;
    for (const SqlRow& r : RowsSql(db, "SELECT op1, op2, op3, op4, op5, op6 FROM Options")) {
        QString text;
        for (const QVariant& v : r)
            text += QString::number(v.toInt());
        rows << text;
    }
    return rows.join('|');
}
} // namespace

// On load, every box is clear, Check5 is disabled and Apply is disabled. The first Apply has no
// row to update, so the single row seen afterwards shows it inserted one.
TEST(Options, ApplyAddsTheMissingRowThenUpdatesItAndTheFlagsActAtOnce)
{
    OfficeFixture office;
    Session& s = office.session();
    RecordingPrompt prompt;
    OptionsWindow w(s);
    w.LoadWindow();
    for (QCheckBox* box : {w.Check1, w.Check2, w.Check3, w.Check4, w.Check5, w.Check6})
        EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(w.Check5->isEnabled());
    EXPECT_FALSE(w.cmdApply->isEnabled());

    // Any click on a box enables Apply.
    w.Check6->click();
    EXPECT_TRUE(w.cmdApply->isEnabled());
    w.Check4->click();
    w.cmdApply->click();
    // Check4 and Check6 land in op4 and op6, so box N is stored in opN. The session flags change
    // without a reload: Check4 drives OptionBudgeting and Check6 drives OptionMergeAllBranches.
    EXPECT_EQ(Row(office.Db()), "000101");
    EXPECT_TRUE(s.OptionMergeAllBranches);
    EXPECT_TRUE(s.OptionBudgeting);
    EXPECT_FALSE(w.cmdApply->isEnabled());

    w.Check6->click();
    w.Check1->click();
    w.Check1->click(); // ticked and unticked again: Apply stays enabled
    EXPECT_TRUE(w.cmdApply->isEnabled());
    w.cmdApply->click();
    // Only op6 is cleared, and the result still reads as one row, so this Apply updated the row
    // rather than adding a second one.
    EXPECT_EQ(Row(office.Db()), "000100");
    EXPECT_FALSE(s.OptionMergeAllBranches);
    EXPECT_TRUE(s.OptionBudgeting);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

TEST(Options, TheInventoryBoxKeepsItsStoredValue)
{
    OfficeFixture office;
    // Seeds the row with -1 in op2 and op5, the value a set flag is read from.
    RunSql(office.Db(),
           "INSERT INTO Options (op1, op2, op3, op4, op5, op6) VALUES (0, -1, 0, 0, -1, 0)");
    OptionsWindow w(office.session());
    w.LoadWindow();
    EXPECT_TRUE(w.Check2->isChecked());
    EXPECT_TRUE(w.Check5->isChecked());
    w.Check3->click();
    w.cmdApply->click();
    // Check5 cannot be clicked, yet its stored value survives Apply next to the newly ticked
    // Check3.
    EXPECT_EQ(Row(office.Db()), "011010");
    EXPECT_TRUE(office.session().OptionInventoryAccounting);
    EXPECT_TRUE(office.session().OptionAutoBackup);
}

TEST(Options, TheAdminWindowsLockTheMainMenuWhileOpen)
{
    OfficeFixture office;
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterAdminCommands);
    QList<bool> states;
    // Records every MainMenuEnabledChanged signal in order, with the frame as the connection's
    // context.
    QObject::connect(&MainMenuLock::Instance(), &MainMenuLock::MainMenuEnabledChanged,
                     &windows.frame, [&states](bool on) { states << on; });
    for (const auto& [command, name] :
         std::vector<std::pair<QString, QString>>{{Command::Options, "Options"},
                                                  {Command::BranchCounter, "Branches"},
                                                  {Command::ApplyBranch, "Branch"}}) {
        states.clear();
        QWidget* w = windows.Open(command, name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        // Opening each window emits exactly one false, and closing it emits one true.
        EXPECT_EQ(states, QList<bool>{false});
        EXPECT_TRUE(w->close());
        EXPECT_EQ(states, QList<bool>({false, true})) << name.toStdString();
    }
}
