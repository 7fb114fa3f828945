// The budget and period report windows opened by their commands: the budget sheet's in-place
// editor and its keys, the row marker, Save; the periodic budget reports' boxes, export and
// their return from a statement; the monthly comparison's empty print; the store report's
// menus, keys and print; the period trial balance from its menu item; the budget comparison's
// preview.
#include "reports/windows/BudgetComparisonPreview.h"
#include "reports/windows/BudgetWindow.h"
#include "reports/windows/MonthlyComparisonWindow.h"
#include "reports/windows/PeriodTrialBalanceWindow.h"
#include "reports/windows/PeriodicBudgetWindow.h"
#include "reports/windows/ReportsWindows.h"
#include "reports/windows/StoreReportWindow.h"

#include "db/Sql.h"
#include "layout/LayoutPager.h"
#include "reports/BudgetBook.h"
#include "reports/OpenerLock.h"
#include "shell/MainPanel.h"
#include "support/NoSpreadsheet.h"
#include "support/PasteByKeys.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/TypedFigureCases.h"
#include "support/TypedKeyByKey.h"
#include "support/WindowHarness.h"
#include "widgets/CalculatorWindow.h"
#include "widgets/DateBox.h"
#include "widgets/MainMenuLock.h"
#include "widgets/ReportModel.h"
#include "widgets/ReportPreviewWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace BudgetBook;

namespace {

constexpr int kFeesRow = 5, kInterestRow = 6, kHeadingRow = 4, kBlankRow = 3;

struct Windows {
    explicit Windows(OfficeFixture& office) : windows(office.session(), RegisterReportsCommands)
    {
        windows.frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.frame));
    }
    RecordingPrompt prompt;
    NoSpreadsheet spreadsheet;
    WindowHarness windows;
};

// The income side of the budget sheet shown: fees 1000 on row 5, interest 250.50 below it.
struct Sheet : Windows {
    explicit Sheet(OfficeFixture& office) : Windows(office)
    {
        SetBudget(office, kFees, 1000, 50, 2);
        SetBudget(office, kInterest, 250.5, 0, 1);
        w = windows.Open<BudgetWindow>(Command::BudgetEntry, "Budget");
        EXPECT_NE(w, nullptr);
        w->CmdShow->click();
    }
    void At(int row, int column)
    {
        w->MSFlexGrid1->setFocus();
        w->MSFlexGrid1->setCurrentIndex(w->Model()->index(row, column));
    }
    // Keys to whatever holds the keyboard.
    void Keys(const QString& typed)
    {
        for (const QChar c : typed)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void Key(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }
    QString Cell(int row, int column) const
    {
        return w->Model()->index(row, column).data().toString();
    }
    QModelIndex Current() const { return w->MSFlexGrid1->currentIndex(); }
    BudgetWindow* w = nullptr;
};

} // namespace

// The editor's keys, each from the fees amount: a digit opens it with that digit, Enter
// commits and moves down, Escape leaves the cell as it was; a comma, a second "." and a second
// "-" reach the editor, which reads the whole text as a figure or refuses it ("12,5" was 125, and
// "1.5.2" 1.52), and a letter is dropped.
TEST(BudgetWindow, EditorKeys)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    Sheet s(office);
    ASSERT_EQ(s.w->Model()->rowCount(), 11);
    EXPECT_EQ(s.w->TxtTotal->text(), "1250.50");

    struct Case {
        const char* Name;
        QString Typed;
        Qt::Key Then;
        QString Editor; // the editor's text before the last key
        QString Cell;   // the fees amount afterwards
        int Row;        // the current row afterwards
    };
    const Case cases[] = {
        {"digit and Enter", "7", Qt::Key_Return, "7", "7.00", kInterestRow},
        {"Escape", "7", Qt::Key_Escape, "7", "1000.00", kFeesRow},
        {"second point: refused", "1.5.2", Qt::Key_Return, "1.5.2", "1000.00", kFeesRow},
        {"minus within: refused", "12-3", Qt::Key_Down, "12-3", "1000.00", kFeesRow},
        {"second minus: refused", "-4-", Qt::Key_Up, "-4-", "1000.00", kFeesRow},
        {"leading minus", "-4", Qt::Key_Up, "-4", "-4.00", kFeesRow},
        {"a decimal comma: refused", "12,5", Qt::Key_Return, "12,5", "1000.00", kFeesRow},
        {"grouped", "1,250.5", Qt::Key_Return, "1,250.5", "1250.50", kInterestRow},
        {"a letter", "a9", Qt::Key_Return, "9", "9.00", kInterestRow},
    };
    for (const Case& c : cases) {
        s.w->CmdShow->click();
        s.At(kFeesRow, kBudgetAmountColumn);
        s.Keys(c.Typed);
        EXPECT_TRUE(s.w->IsEditing()) << c.Name;
        EXPECT_EQ(s.w->txtNumber->text(), c.Editor) << c.Name;
        s.Key(c.Then);
        EXPECT_FALSE(s.w->IsEditing()) << c.Name;
        EXPECT_FALSE(s.w->txtNumber->isVisible()) << c.Name;
        EXPECT_EQ(s.Cell(kFeesRow, kBudgetAmountColumn), c.Cell) << c.Name;
        EXPECT_EQ(s.Current().row(), c.Row) << c.Name;
    }
    // A "-" typed before the figure makes it negative.
    s.At(kFeesRow, kBudgetAmountColumn);
    s.Keys("5");
    s.w->txtNumber->setCursorPosition(0);
    s.Keys("-");
    EXPECT_EQ(s.w->txtNumber->text(), "-5");
    s.Key(Qt::Key_Return);
    EXPECT_EQ(s.w->TxtTotal->text(), "245.50");
    EXPECT_EQ(s.Cell(kHeadingRow, kBudgetAmountColumn), "245.50");

    // Leaving the editor for another control drops what was typed, and the sheet keeps its one
    // note for an empty Show.
    for (int left = 0; left < 2; ++left) {
        s.At(kFeesRow, kBudgetAmountColumn);
        s.Keys("9");
        ASSERT_TRUE(s.w->IsEditing());
        s.w->CmdShow->setFocus();
        QCoreApplication::processEvents();
        EXPECT_FALSE(s.w->IsEditing());
        EXPECT_EQ(s.Cell(kFeesRow, kBudgetAmountColumn), "-5.00");
    }
    EXPECT_EQ(s.w->MSFlexGrid1->viewport()->findChildren<QLabel*>("LblEmpty").size(), 1);
}

// A budget typed key by key into a cell with a comma, a second point or a sign keeps every key
// (the cell of twelve characters stopped "1,23,45,678.90" at "1,23,45,678."): Enter takes the
// figure the grammar reads, negative ones among them, and Save writes it; any other text is
// refused in words naming the cell, which keeps its figure ("1250,50" was 125050, "12,5" 125).
TEST(BudgetWindow, ABudgetTypedWithACommaIsReadOrRefused)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    Sheet s(office);
    for (const TypedFigureCase& c : kTypedCommaCases) {
        SCOPED_TRACE(c.Text);
        s.w->CmdShow->click();
        const QString before = s.Cell(kFeesRow, kBudgetAmountColumn);
        s.At(kFeesRow, kBudgetAmountColumn);
        s.prompt.Shown.clear();
        s.Keys(c.Text);
        EXPECT_EQ(s.w->txtNumber->text(), c.Text) << "every key reached the cell";
        s.Key(Qt::Key_Return);
        if (QString(c.Signed) == "refused") {
            ASSERT_EQ(s.prompt.Shown.size(), 1);
            EXPECT_TRUE(s.prompt.Shown[0].startsWith(QString("The budget \"%1\"").arg(c.Text)))
                << s.prompt.Shown[0].toStdString();
            EXPECT_EQ(s.Cell(kFeesRow, kBudgetAmountColumn), before);
            continue;
        }
        EXPECT_TRUE(s.prompt.Shown.isEmpty()) << s.prompt.Shown.join('|').toStdString();
        EXPECT_EQ(s.Cell(kFeesRow, kBudgetAmountColumn), c.Signed);
        s.w->CmdUpdate->click();
        s.w->CmdShow->click();
        EXPECT_EQ(s.Cell(kFeesRow, kBudgetAmountColumn), c.Signed) << "as saved";
    }
}

// Every way into a cell replaces its figure: typing starts from the typed key, a double click
// and F2 take the whole figure, so that 60000 typed over 1000.00 stores 60000.00 (not
// "1000.0060000" read as 1000.01). A text that is no figure is refused with a message, the
// cell keeping its figure and the selection its place; a clean one is taken.
TEST(BudgetWindow, EveryWayIntoACellReplacesItsFigureAndRefusesAnUncleanOne)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    Sheet s(office);
    const QPoint cell =
        s.w->MSFlexGrid1->visualRect(s.w->Model()->index(kFeesRow, kBudgetAmountColumn)).center();
    const struct {
        const char* Name;
        std::function<void()> Open;
    } ways[] = {
        {"typing", [] {}},
        {"double click",
         [&] {
             QTest::mousePress(s.w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell);
             QTest::mouseDClick(s.w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell);
         }},
        {"F2", [&] { s.Key(Qt::Key_F2); }},
    };
    const struct {
        QString Typed;
        QString Cell; // empty: refused, the cell keeping 1000.00
    } texts[] = {
        {"60000", "60000.00"}, {"-5", "-5.00"}, {".5", "0.50"}, {"7.", "7.00"}, {"0.0060000", {}},
        {"60000.005", {}},     {"12-3", {}},    {"-", {}},      {".", {}},
    };
    for (const auto& way : ways)
        for (const auto& t : texts) {
            SCOPED_TRACE(way.Name + (" " + t.Typed).toStdString());
            s.w->CmdShow->click();
            s.prompt.Shown.clear();
            s.At(kFeesRow, kBudgetAmountColumn);
            way.Open();
            s.Keys(t.Typed);
            ASSERT_TRUE(s.w->IsEditing());
            EXPECT_EQ(s.w->txtNumber->text(), t.Typed);
            s.Key(Qt::Key_Return);
            EXPECT_FALSE(s.w->IsEditing());
            if (t.Cell.isEmpty()) {
                EXPECT_EQ(s.prompt.Shown,
                          QStringList{CheckFigure(t.Typed, kBudgetAmountCell).Message});
                EXPECT_EQ(s.Cell(kFeesRow, kBudgetAmountColumn), "1000.00");
                EXPECT_EQ(s.Current().row(), kFeesRow);
                EXPECT_EQ(s.w->TxtTotal->text(), "1250.50");
            } else {
                EXPECT_TRUE(s.prompt.Shown.isEmpty());
                EXPECT_EQ(s.Cell(kFeesRow, kBudgetAmountColumn), t.Cell);
                EXPECT_EQ(s.Current().row(), kInterestRow);
            }
        }
    // The sort number takes the same figures only.
    s.At(kFeesRow, kBudgetSortColumn);
    s.Key(Qt::Key_F2);
    s.Keys("1.005");
    s.Key(Qt::Key_Return);
    EXPECT_EQ(s.Cell(kFeesRow, kBudgetSortColumn), "2.00");
}

// A pasted text (which passes the editor's key filter) is read as every box reads it, in both
// cells: a grouped figure is taken as its value ("1,00,000" was refused), any other text is
// refused with the cell's message, the cell keeping its figure; the save writes what was taken.
TEST(BudgetWindow, APastedTextIsReadAsEveryBoxReadsIt)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    Sheet s(office);
    for (const int column : {kBudgetAmountColumn, kBudgetSortColumn})
        for (const TypedFigureCase& c : kTypedFigureCases) {
            const QString text = QString::fromUtf8(c.Text);
            SCOPED_TRACE(QString("column %1 \"%2\"").arg(column).arg(text).toStdString());
            s.w->CmdShow->click();
            s.prompt.Shown.clear();
            const QString before = s.Cell(kFeesRow, column);
            s.At(kFeesRow, column);
            s.Key(Qt::Key_F2);
            ASSERT_TRUE(s.w->IsEditing());
            s.w->txtNumber->setText(text);
            s.Key(Qt::Key_Return);
            if (QString(c.Signed) == "refused") {
                EXPECT_EQ(s.prompt.Shown,
                          QStringList{CheckFigure(text, BudgetCellFigure(column)).Message});
                EXPECT_TRUE(s.prompt.Shown.value(0).contains('"' + text.trimmed() + '"'));
                EXPECT_EQ(s.Cell(kFeesRow, column), before);
            } else {
                EXPECT_TRUE(s.prompt.Shown.isEmpty()) << s.prompt.Shown.join('|').toStdString();
                EXPECT_EQ(s.Cell(kFeesRow, column), c.Signed);
            }
        }
    s.w->CmdShow->click();
    s.At(kFeesRow, kBudgetAmountColumn);
    s.Key(Qt::Key_F2);
    s.w->txtNumber->setText("1,00,000");
    s.Key(Qt::Key_Return);
    s.w->CmdUpdate->click();
    EXPECT_DOUBLE_EQ(
        ScalarSql(office.Db(), "SELECT Budget_Dr FROM Acc WHERE Accode = ?", {kFees}).toDouble(),
        100000);
}

// A paste longer than the cell's seventeen characters (twelve and their grouping commas) is
// refused whole, naming the cell, and the cell keeps its figure (in twelve, "1,23,45,678.95" was
// cut to "1,23,45,678." and saved as 12345678); a paste within them is saved, a grouped figure of
// twelve digits and points among them; a figure that the cell
// shows longer than twelve characters is taken into the editor and saved whole, not cut.
TEST(BudgetWindow, APasteLongerThanTheCellIsRefusedNeverCut)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    Sheet s(office);
    const auto budget = [&] {
        return ScalarSql(office.Db(), "SELECT Budget_Dr FROM Acc WHERE Accode = ?", {kFees})
            .toDouble();
    };
    const auto paste = [&](int column, const QString& text) {
        s.At(kFeesRow, column);
        s.Key(Qt::Key_F2);
        PasteOverByKeys(s.w->txtNumber, text);
        s.Key(Qt::Key_Return);
    };
    for (const auto& [column, what] :
         {std::pair{kBudgetAmountColumn, "budget"}, {kBudgetSortColumn, "sort number"}})
        for (const QString longer : {"-1,23,45,67,890.95", "100000000000000000"}) {
            SCOPED_TRACE((what + (" " + longer)).toStdString());
            const QString before = s.Cell(kFeesRow, column);
            s.prompt.Shown.clear();
            paste(column, longer);
            EXPECT_EQ(s.prompt.Shown, QStringList{TooLongMessage(what, longer, 17)});
            EXPECT_EQ(s.Cell(kFeesRow, column), before);
        }
    s.prompt.Shown.clear();
    s.w->CmdUpdate->click();
    EXPECT_EQ(s.prompt.Shown, QStringList{"Budget Record(s) updated."});
    EXPECT_DOUBLE_EQ(budget(), 1000);

    paste(kBudgetAmountColumn, "1,23,45,678.95");
    s.w->CmdUpdate->click();
    EXPECT_DOUBLE_EQ(budget(), 12345678.95);

    RunSql(office.Db(), "UPDATE Acc SET Budget_Dr = 1234567890.55 WHERE Accode = ?", {kFees});
    s.w->CmdShow->click();
    s.At(kFeesRow, kBudgetAmountColumn);
    s.Key(Qt::Key_F2);
    EXPECT_EQ(s.w->txtNumber->text(), "1234567890.55");
    s.Key(Qt::Key_Return);
    s.w->CmdUpdate->click();
    EXPECT_DOUBLE_EQ(budget(), 1234567890.55);
}

// Keys on a heading, the name column or a blank row open no editor; a double click keeps Left
// for the caret, while an editor opened by typing commits on Left and moves one column left;
// Space hands the value to the calculator.
TEST(BudgetWindow, WhereTheEditorOpensAndLeftRightAndSpace)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    Sheet s(office);
    const std::pair<int, int> closed[] = {{kHeadingRow, kBudgetAmountColumn},
                                          {kFeesRow, 1},
                                          {kFeesRow, 0},
                                          {kBlankRow, kBudgetAmountColumn}};
    for (const auto& [row, column] : closed) {
        s.At(row, column);
        s.Keys("7");
        EXPECT_FALSE(s.w->IsEditing()) << row << "," << column;
    }

    s.At(kFeesRow, kBudgetAmountColumn);
    // A double click: a press, then the double click (QTest sends no press of its own).
    const QPoint cell = s.w->MSFlexGrid1->visualRect(s.Current()).center();
    QTest::mousePress(s.w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(s.w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(s.w->IsEditing());
    EXPECT_EQ(s.w->txtNumber->text(), "1000.00");
    s.Key(Qt::Key_Left);
    EXPECT_TRUE(s.w->IsEditing());
    EXPECT_EQ(s.w->txtNumber->cursorPosition(), 6);
    s.Key(Qt::Key_Escape);

    s.At(kFeesRow, kBudgetAmountColumn);
    s.Keys("8");
    s.Key(Qt::Key_Left);
    EXPECT_FALSE(s.w->IsEditing());
    EXPECT_EQ(s.Cell(kFeesRow, kBudgetAmountColumn), "8.00");
    EXPECT_EQ(s.Current().column(), kBudgetSortColumn);
    s.Keys("4");
    s.Key(Qt::Key_Right);
    EXPECT_EQ(s.Cell(kFeesRow, kBudgetSortColumn), "4.00");
    EXPECT_EQ(s.Current().column(), kBudgetAmountColumn);

    // F2 opens the cell's text; Space hands its number to the calculator, committing nothing.
    s.At(kInterestRow, kBudgetAmountColumn);
    s.Key(Qt::Key_F2);
    ASSERT_TRUE(s.w->IsEditing());
    s.Key(Qt::Key_Space);
    auto* calculator = s.windows.frame.findChild<CalculatorWindow*>("ExpCalc");
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->Paper()->toPlainText(), "= 250.5");
    EXPECT_EQ(s.Cell(kInterestRow, kBudgetAmountColumn), "250.50");
    EXPECT_FALSE(s.w->IsEditing());
}

// The marker follows the current row, set apart from its code; Save writes the edits and says so;
// the export goes on the clipboard.
TEST(BudgetWindow, MarkerSaveAndExport)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    office.session().OfficeName = "sfof{no";
    Sheet s(office);
    s.At(kFeesRow, kBudgetAmountColumn);
    // A pointer apart from the code (a "¤" read as part of it), whole within the column.
    const QString marked = s.Cell(kFeesRow, 0);
    EXPECT_EQ(marked, "00310 \u25C4");
    const QFont font = s.w->Model()->index(kFeesRow, 0).data(Qt::FontRole).value<QFont>();
    EXPECT_LT(QFontMetrics(font).horizontalAdvance(marked) + 8, s.w->MSFlexGrid1->columnWidth(0));
    s.At(kInterestRow, kBudgetSortColumn);
    EXPECT_EQ(s.Cell(kFeesRow, 0), "00310");
    EXPECT_EQ(s.Cell(kInterestRow, 0), "00311 \u25C4");

    s.At(kFeesRow, kBudgetAmountColumn);
    s.Keys("2000");
    s.Key(Qt::Key_Return);
    s.w->CmdUpdate->click();
    EXPECT_EQ(s.prompt.Shown, QStringList{"Budget Record(s) updated."});
    EXPECT_DOUBLE_EQ(
        ScalarSql(office.Db(), "SELECT Budget_Dr FROM Acc WHERE Accode = ?", {kFees}).toDouble(),
        2000);

    s.w->MnuExport->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("sfof{no\r\n\r\nBudget Details:\r\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\tTotal: \t\t2250.5")) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x00A4)));
}

// A Show that finds no budgeted account says, in the empty sheet, which tick of the accounts
// editor puts the side's accounts on it; a sheet with accounts says nothing.
TEST(BudgetWindow, AnEmptySheetSaysWhichTickPutsAccountsOnIt)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    Windows s(office);
    auto* w = s.windows.Open<BudgetWindow>(Command::BudgetEntry, "Budget");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->LblEmpty->isVisibleTo(w)) << "nothing shown yet";
    RunSql(office.Db(), "UPDATE SubLedger SET Budget = 0");
    const struct {
        int side;
        QString groups;
    } sides[] = {{0, "the income or the capital and liabilities group"},
                 {1, "the expenditure, the assets or the capital and liabilities group"}};
    for (const auto& side : sides) {
        w->TxtType->setCurrentIndex(side.side);
        w->CmdShow->click();
        EXPECT_TRUE(w->LblEmpty->isVisibleTo(w)) << side.side;
        const QString note = w->LblEmpty->text();
        EXPECT_TRUE(note.startsWith("No account of this side is on the annual budget."));
        EXPECT_TRUE(note.contains("in the accounts editor (Windows > Ledgers/Accounts)"));
        EXPECT_TRUE(note.contains("tick \"include in the annual budget\"")) << note.toStdString();
        EXPECT_TRUE(note.contains(side.groups)) << note.toStdString();
        EXPECT_EQ(ScriptOf(w->LblEmpty->font()), TextScript::Latin);
    }
    RunSql(office.Db(), "UPDATE SubLedger SET Budget = 1 WHERE SubCode = ?", {kIncomeSub});
    w->TxtType->setCurrentIndex(0);
    w->CmdShow->click();
    EXPECT_FALSE(w->LblEmpty->isVisibleTo(w));
    EXPECT_TRUE(s.prompt.Shown.isEmpty()) << s.prompt.Shown.join('|').toStdString();
}

TEST(PeriodicBudgetWindow, BoxesShowAndExport)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    SetBudget(office, kFees, 1000, 0);
    Windows s(office);
    auto* w = s.windows.Open<PeriodicBudgetWindow>(Command::PhatbariReports, "QTRReports");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(w->parentWidget())->isMaximized());
    EXPECT_EQ(w->TxtType->currentText(), "jflif{s");
    EXPECT_EQ(w->TxtTopic->currentText(), "cfDbfgL");
    EXPECT_EQ(w->TxtSort->currentText(), "");
    EXPECT_EQ(w->Model()->columnCount(), 6);
    w->TxtType->setCurrentText("q}dfl;s");
    emit w->TxtType->activated(w->TxtType->currentIndex());
    EXPECT_EQ(w->Model()->columnCount(), 10);

    w->CmdShow->click();
    EXPECT_EQ(w->TxtTotal->text(), "1000.00");
    EXPECT_GT(w->Model()->rowCount(), 0);
    w->CmdExport->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split("\r\n");
    EXPECT_EQ(lines[2], "Budget Details:");
    EXPECT_EQ(lines[3].split('\t').size(), 10);
    // The second caption "l;=g+=" repeats the first: it goes out empty.
    EXPECT_TRUE(lines[3].startsWith("l;=g+=\t\tljj/)f\tjflif{s ah]^\t")) << lines[3].toStdString();
    EXPECT_EQ(lines.last(), "\tTotal: \t\t1000");
}

// A source or reference statement opened from the periodic budget reports ("QTR") enables
// them again when it closes, and clears the tag.
TEST(PeriodicBudgetWindow, EnabledAgainWhenAStatementCloses)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    Windows s(office);
    auto* w = s.windows.Open<PeriodicBudgetWindow>(Command::PhatbariReports, "QTRReports");
    ASSERT_NE(w, nullptr);
    Session& session = office.session();
    for (const auto& [command, name] : {std::pair{Command::SourceStatement, "SStatement"},
                                        std::pair{Command::ReferenceStatement, "RStatement"}}) {
        SCOPED_TRACE(name);
        w->setEnabled(false);
        session.StatementCaller = kPeriodicBudgetCaller;
        auto* statement = s.windows.Open<WorkingWindow>(command, name);
        ASSERT_NE(statement, nullptr);
        EXPECT_FALSE(w->isEnabled());
        statement->CloseWindow();
        LetClosedWindowsGo();
        EXPECT_TRUE(w->isEnabled());
        EXPECT_EQ(session.StatementCaller, "");
    }
}

TEST(MonthlyComparisonWindow, WorkingDateAndAnEmptyPrint)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    office.session().WorkingDate = BsDay(2081, 7, 1);
    Windows s(office);
    auto* w = s.windows.Open<MonthlyComparisonWindow>(Command::MonthlyComparison, "MReport");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Periodic Reports");
    EXPECT_EQ(w->txtdate->Date(), BsDay(2081, 7, 1));
    EXPECT_EQ(w->Model()->columnCount(), 6);
    EXPECT_TRUE(w->ListView1->isColumnHidden(0));

    // No check for an empty list: the layout opens without a line.
    ReportPreviewWindow* empty = w->cmdPrint_Click();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Report().Pages.front().Texts("Text2").isEmpty());
    ClosePreview(empty);

    w->cmdshow->click();
    EXPECT_EQ(w->Model()->rowCount(), 12);
    ReportPreviewWindow* preview = w->cmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages.front().Texts("lbldate"),
              QStringList{"ldltM " + BsDay(2081, 7, 1)});
    ClosePreview(preview);
    EXPECT_TRUE(s.prompt.Shown.isEmpty());
}

// The store report holds the main menus while open, prints "Record not found" before a Show,
// prints the month's name after one, and closes on Escape.
TEST(StoreReportWindow, MenusPrintAndEscape)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    BookBuilder book(office);
    Post(book, kCurrentYear, BsDay(2081, 5, 5), kFurniture, kCash, 100);
    Windows s(office);
    const int holders = MainMenuLock::Instance().Holders();
    auto* w = s.windows.Open<StoreReportWindow>(Command::MonthlyStore, "MonthlyStoreReports");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(MainMenuLock::Instance().Holders(), holders + 1);
    EXPECT_EQ(w->TxtGroup->currentText(), "Ledger");
    EXPECT_EQ(w->TxtFrom->Date(), BlankDateMask);

    EXPECT_EQ(w->cmdPrint_Click(), nullptr);
    EXPECT_EQ(s.prompt.Shown, QStringList{"Record not found"});
    EXPECT_EQ(s.prompt.LastIcon, PromptIcon::Critical);

    w->TxtFrom->SetDate(BsDay(2081, 5, 1));
    w->TxtTo->SetDate(BsDay(2081, 5, 32));
    w->cmdok->click();
    EXPECT_EQ(w->Model()->rowCount(), 7);
    ReportPreviewWindow* preview = w->cmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Report().Pages.front().Texts("LblMonth"), QStringList{"efb|"});
    ClosePreview(preview);

    w->MnuExport->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("l;=g+=\tljj/)f\t"));

    QPointer<QWidget> open = w;
    w->TxtFrom->setFocus();
    QTest::keyClick(w->TxtFrom, Qt::Key_Escape);
    LetClosedWindowsGo();
    EXPECT_TRUE(open.isNull());
    EXPECT_EQ(MainMenuLock::Instance().Holders(), holders);
}

// The main panel's items open the budget and period windows; the period trial balance, which
// no menu of the original offers, stands in the reports menu beside the final reports.
TEST(PeriodTrialBalanceWindow, OpensFromTheReportsMenu)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Windows s(office);
    s.windows.LoadFrame();
    const std::pair<const char*, const char*> items[] = {
        {"Voucher Entry > Budget Entry", "Budget"},
        {"Reports > Monthly Comparison Reports", "MReport"},
        {"Reports > Phatbari Reports", "QTRReports"},
        {"Report > Phatbari Reports", "QTRReports"},
        {"Reports > Monthly Reports (Store)", "MonthlyStoreReports"},
        {"Report > Monthly Reports (Store)", "MonthlyStoreReports"},
    };
    for (const auto& [path, name] : items) {
        QAction* item = s.windows.frame.Panel()->Action(path);
        ASSERT_NE(item, nullptr) << path;
        EXPECT_TRUE(item->isEnabled()) << path;
        item->trigger();
        auto* opened = qobject_cast<WorkingWindow*>(s.windows.FindWindow(name));
        ASSERT_NE(opened, nullptr) << path;
        opened->CloseWindow();
        LetClosedWindowsGo();
    }

    QAction* item = s.windows.frame.Panel()->Action("Reports > Period Trial Balance");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    auto* w = qobject_cast<PeriodTrialBalanceWindow*>(s.windows.FindWindow("Input_Box"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Periodic Report");
    EXPECT_EQ(w->findChild<QWidget*>("Check1"), nullptr);
    w->cmdok->click();
    EXPECT_EQ(w->Model()->rowCount(), 12);
}

// ShowBudgetComparison previews every account on "Comparisions", the menus left as they are.
TEST(BudgetComparisonPreview, ShowsEveryAccount)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    SetBudget(office, kFees, 1000, 50);
    Windows s(office);
    ReportPreviewWindow* preview = ShowBudgetComparison(office.session(), &s.windows.frame);
    ASSERT_NE(preview, nullptr);
    const PlacedPage& page = preview->Report().Pages.front();
    EXPECT_EQ(page.Texts("Text1").size(), 14);
    EXPECT_EQ(page.Texts("Text3").at(4), "1,000.00");
    EXPECT_EQ(page.Texts("Text5").at(4), "-1,000.00");
    ClosePreview(preview);
}

// Stored sort numbers and budgets opened on the sheet, each cell passed through (F2 and Enter)
// and saved, with no change and with another account's budget changed: every figure is written
// as it was stored (every save writes every line's sort number, and 1.125 was shown 1.13 and
// written so).
TEST(BudgetWindow, StoredFiguresSavedAgainKeepEveryFigure)
{
    OfficeFixture office;
    WriteBudgetBook(office);
    // Each cell passed through, or touched and put back (a sort number of 1.125 was saved 1.13).
    for (const std::optional<PutBack> touch : kPassedOrPutBack)
        for (const bool changed : {false, true}) {
            SCOPED_TRACE((QString(changed ? "another budget changed" : "no change") +
                          (touch ? QString(", ") + PutBackName(*touch) : QString()))
                             .toStdString());
            Sheet s(office);
            SetBudget(office, kFees, 1234567.89, 50, 1.125);
            SetBudget(office, kInterest, 2500000, 0, 1234567.0625);
            s.w->CmdShow->click();
            const QString figures = "SELECT Budget_Dr, Budget_Cr, SortNo FROM Acc WHERE Accode IN "
                                    "(?, ?) ORDER BY Accode";
            const std::vector<SqlRow> before = RowsSql(office.Db(), figures, {kFees, kInterest});
            EXPECT_EQ(s.Cell(kFeesRow, kBudgetSortColumn), "1.125");
            EXPECT_EQ(s.Cell(kInterestRow, kBudgetSortColumn), "1234567.0625");
            for (const int row : {kFeesRow, kInterestRow})
                for (const int column : {kBudgetSortColumn, kBudgetAmountColumn}) {
                    s.At(row, column);
                    s.Key(Qt::Key_F2);
                    ASSERT_TRUE(s.w->IsEditing());
                    if (touch)
                        PutBackKeys(s.w->txtNumber, *touch);
                    s.Key(Qt::Key_Return);
                    EXPECT_TRUE(s.prompt.Shown.isEmpty()) << s.prompt.Shown.join('|').toStdString();
                }
            if (changed) {
                s.At(kInterestRow, kBudgetAmountColumn);
                s.Keys("300");
                s.Key(Qt::Key_Return);
            }
            s.w->CmdUpdate->click();
            EXPECT_EQ(s.prompt.Shown, QStringList{"Budget Record(s) updated."});
            std::vector<SqlRow> expected = before;
            if (changed)
                expected[1][0] = 300.0; // the interest's budget, Accode after the fees'
            EXPECT_EQ(RowsSql(office.Db(), figures, {kFees, kInterest}), expected);
            s.w->close();
        }
}
