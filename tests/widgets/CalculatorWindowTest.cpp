// The calculator: the evaluator's table of expressions, and the paper's Enter, "cls", error
// lines and Escape.
#include "widgets/CalculatorWindow.h"
#include "widgets/ExpressionParser.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

// Each expression goes through EvaluateExpression and, when that yields a value, through
// FormatCalcResult. A missing value prints as "error", so every case compares as a string. The
// cases show that a leading "=" is skipped, unary minus works, 1/3 keeps fifteen digits, and
// "-0*1" prints "0". They also show that "^", exponents such as "1e3", and names are refused.
TEST(Calculator, Expressions)
{
    struct Case {
        const char* expression;
        // A null result marks an expression that must fail, which the loop compares against
        // "error".
        const char* result; // nullptr: the error line
    } cases[] = {
        {"12+5", "17"},
        {"3*4", "12"},
        {"10/4", "2.5"},
        {"2+3*4", "14"},
        {"(2+3)*4", "20"},
        {"10-4-3", "3"},
        {"100/10/5", "2"},
        {"-5+2", "-3"},
        {"2*-3", "-6"},
        {"-(1.5+1)", "-2.5"},
        {" 1.25 * 4 ", "5"},
        {".5+.25", "0.75"},
        {"0.1+0.2", "0.3"},
        {"= 12.5", "12.5"},
        {"=2*(3+(4-1))", "12"},
        {"1/3", "0.333333333333333"},
        {"1234567.89*100", "123456789"},
        {"5-5", "0"},
        {"-0*1", "0"},
        {"1/0", nullptr},
        {"5/(2-2)", nullptr},
        {"", nullptr},
        {"=", nullptr},
        {"2+", nullptr},
        {"(2+3", nullptr},
        {"2+3)", nullptr},
        {"2 3", nullptr},
        {"1.2.3", nullptr},
        {"abc", nullptr},
        {"2^3", nullptr},
        {"Result: 17", nullptr},
        {"1e3", nullptr},
        {"MsgBox(1)", nullptr},
    };
    for (const Case& c : cases) {
        const auto value = EvaluateExpression(c.expression);
        const QString shown = value ? FormatCalcResult(*value) : QString("error");
        // The expression is streamed into the failure message, so a failing case names itself.
        EXPECT_EQ(shown, c.result ? c.result : "error") << c.expression;
    }
}

TEST(Calculator, CurrentLineIsTheTextAfterTheLastBreakOrComma)
{
    // The current line is the text after the last newline or comma, trimmed of spaces and
    // surrounding double quotes. So "5,2+3" gives "2+3", and a trailing newline gives an empty
    // line.
    EXPECT_EQ(CalculatorWindow::GetCurrLine("12+5\nResult: 17\n3*4"), "3*4");
    EXPECT_EQ(CalculatorWindow::GetCurrLine("5,2+3"), "2+3");
    EXPECT_EQ(CalculatorWindow::GetCurrLine("  \"7*6\"  "), "7*6");
    EXPECT_EQ(CalculatorWindow::GetCurrLine("1+1\n"), "");
    EXPECT_EQ(CalculatorWindow::GetCurrLine(""), "");
}

namespace {
// Types into the paper and presses Return, the same path a user takes, so the window's Enter
// handling runs.
void Type(CalculatorWindow& calc, const QString& text)
{
    QTest::keyClicks(calc.Paper(), text);
    QTest::keyClick(calc.Paper(), Qt::Key_Return);
}
} // namespace

TEST(Calculator, PaperShowsResultsAndErrors)
{
    CalculatorWindow calc;
    calc.show();
    EXPECT_EQ(calc.size(), QSize(200, 85));
    Type(calc, "12+5");
    Type(calc, "3*4");
    // Each Enter appends "Result: " and the value on its own line, leaving the caret on a fresh
    // empty line.
    EXPECT_EQ(calc.Paper()->toPlainText(), "12+5\nResult: 17\n3*4\nResult: 12\n");
    EXPECT_EQ(calc.LastResult(), "12");

    // Enter on an empty line adds nothing.
    QTest::keyClick(calc.Paper(), Qt::Key_Return);
    EXPECT_EQ(calc.Paper()->toPlainText(), "12+5\nResult: 17\n3*4\nResult: 12\n");

    Type(calc, "5,2+3");
    // Only the part after the comma is evaluated: "5,2+3" gives 5, not an error.
    EXPECT_TRUE(calc.Paper()->toPlainText().endsWith("5,2+3\nResult: 5\n"));

    Type(calc, "1/0");
    EXPECT_TRUE(
        calc.Paper()->toPlainText().endsWith("1/0\n" + CalculatorWindow::kErrorLine + "\n"));
    EXPECT_EQ(calc.LastResult(), "5"); // an error keeps the last result

    // Enter again at the end of the error line: no second error line.
    QTextCursor caret = calc.Paper()->textCursor();
    // Up then EndOfLine puts the caret at the end of the error line, where Enter only inserts a
    // newline.
    caret.movePosition(QTextCursor::Up);
    caret.movePosition(QTextCursor::EndOfLine);
    calc.Paper()->setTextCursor(caret);
    const QString before = calc.Paper()->toPlainText();
    QTest::keyClick(calc.Paper(), Qt::Key_Return);
    EXPECT_EQ(calc.Paper()->toPlainText(), before + "\n");
    EXPECT_EQ(calc.Paper()->toPlainText().count(CalculatorWindow::kErrorLine), 1);

    // "cls" in any letter case clears the whole paper, including the line typed just before it.
    for (const QString cls : {"cls", "CLS", "cLs"}) {
        Type(calc, "7-2");
        Type(calc, cls);
        EXPECT_EQ(calc.Paper()->toPlainText(), "") << cls.toStdString();
    }
}

TEST(Calculator, EscapeCopiesTheLastResultAndCloses)
{
    // Escape copies the last result. With none yet, the clipboard is emptied, replacing "old".
    QGuiApplication::clipboard()->setText("old");
    QPointer<CalculatorWindow> fresh = new CalculatorWindow;
    fresh->show();
    QTest::keyClick(fresh->Paper(), Qt::Key_Escape);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    // The window goes by a deferred delete, so posted DeferredDelete events are flushed before the
    // guarded pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fresh.isNull());

    QPointer<CalculatorWindow> budget = new CalculatorWindow;
    budget->show();
    // StartWith seeds the current line with "= " and the text, and typing continues on it, giving
    // "= 1500.75*2".
    budget->StartWith("1500.75");
    QTest::keyClicks(budget->Paper(), "*2");
    QTest::keyClick(budget->Paper(), Qt::Key_Return);
    EXPECT_EQ(budget->Paper()->toPlainText(), "= 1500.75*2\nResult: 3001.5\n");
    // Escape sent to the window itself, not only to the paper, also copies and closes.
    QTest::keyClick(budget, Qt::Key_Escape);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3001.5");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(budget.isNull());
}
