// A window's key table: its own key reaches its action ahead of the frame's menu shortcut of the
// same key; a control's keys act in entry order until one takes the key; a failing action is
// shown and keeps the key; the focus is told as it moves between the window's controls, and not
// when it goes to another window and comes back, nor when a leaving puts it back; a character
// filter sees printable characters only.
#include "widgets/KeyTable.h"

#include "support/DisplayClicks.h"
#include "support/RecordingPrompt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(KeyTable, KeysReachTheirActionsAheadOfTheFramesShortcuts)
{
    RecordingPrompt prompt;
    // The frame with a menu shortcut, and a window inside it with two boxes and a combo box.
    QMainWindow frame;
    int frameShortcut = 0;
    QAction* comparison = frame.addAction("Monthly Comparison");
    comparison->setShortcut(QKeySequence("Ctrl+D"));
    QObject::connect(comparison, &QAction::triggered, [&] { ++frameShortcut; });
    auto* window = new QWidget(&frame);
    frame.setCentralWidget(window);
    auto* first = new QLineEdit(window);
    auto* second = new QLineEdit(window);
    auto* picker = new QComboBox(window);
    picker->setEditable(true);
    auto* layout = new QVBoxLayout(window);
    for (QWidget* w : std::initializer_list<QWidget*>{first, second, picker})
        layout->addWidget(w);

    QStringList log;
    KeyTable keys(window);
    keys.OnWindow(KeyTable::Ctrl(Qt::Key_D), [&] { log << "window Ctrl+D"; });
    keys.OnKeys(first, KeyTable::UpDown(), [&](QKeyEvent*) {
        log << "first declines";
        return false;
    });
    keys.OnAnyKey(first, [&](QKeyEvent* key) {
        if (key->key() == Qt::Key_Control)
            return false; // Ctrl pressed on its own
        log << "first any " + QKeySequence(key->key()).toString();
        return key->key() == Qt::Key_Down;
    });
    keys.On(second, KeyTable::Enter(), [&] { throw std::runtime_error("no such account"); });
    keys.On(picker, KeyTable::Enter(), [&] { log << "picker Enter"; });
    keys.Entered = [&](QWidget* w) { log << "entered " + w->objectName(); };
    keys.Left = [&](QWidget* w) { log << "left " + w->objectName(); };
    first->setObjectName("first");
    second->setObjectName("second");
    keys.Install();
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    struct Case {
        QWidget* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList logged;
        QString typed; // the box's text after the key
    } cases[] = {
        // The window's key, in any of its controls, and never the frame's shortcut.
        {first, Qt::Key_D, Qt::ControlModifier, {"window Ctrl+D"}, ""},
        {picker, Qt::Key_D, Qt::ControlModifier, {"window Ctrl+D"}, ""},
        // An entry that declines lets the next one decide; the key then reaches the box or not.
        {first, Qt::Key_Up, Qt::NoModifier, {"first declines", "first any Up"}, ""},
        {first, Qt::Key_Down, Qt::NoModifier, {"first declines", "first any Down"}, ""},
        {first, Qt::Key_A, Qt::NoModifier, {"first any A"}, "a"},
        // A box without entries gets its keys; a combo box's line edit counts as the box.
        {second, Qt::Key_B, Qt::NoModifier, {}, "b"},
        {picker, Qt::Key_Return, Qt::NoModifier, {"picker Enter"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged.join('|').toStdString());
        c.control->setFocus();
        log.clear();
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        EXPECT_EQ(log, c.logged);
        if (auto* box = qobject_cast<QLineEdit*>(c.control)) {
            EXPECT_EQ(box->text(), c.typed);
            box->clear();
        }
    }
    EXPECT_EQ(frameShortcut, 0);

    // A failing action is shown, and the key stays taken.
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(prompt.Shown, QStringList{"no such account"});

    // The focus moving from box to box.
    first->setFocus();
    log.clear();
    second->setFocus();
    EXPECT_EQ(log, (QStringList{"left first", "entered second"}));

    // Another window in front and gone again: the box was not left. Coming back to another box
    // leaves the first on the way.
    for (QWidget* back : {second, first}) {
        log.clear();
        AnotherWindowInFront(&frame);
        back->setFocus();
        EXPECT_EQ(log,
                  back == second ? QStringList() : QStringList({"left second", "entered first"}));
    }
}

// A leaving that puts the focus back in its box (a refusal) leaves and enters nothing else: the
// box the focus was going to was never entered, and the box itself was never left.
TEST(KeyTable, ALeavingThatPutsTheFocusBackLeavesNothingElse)
{
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    first->setObjectName("first");
    second->setObjectName("second");
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    QStringList log;
    KeyTable keys(&window);
    keys.Entered = [&](QWidget* w) { log << "entered " + w->objectName(); };
    keys.Left = [&](QWidget* w) {
        log << "left " + w->objectName();
        if (w == first && first->text() == "refused")
            first->setFocus();
    };
    keys.Install();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    first->setText("refused");

    for (const char* way : {"Tab", "a click"}) {
        SCOPED_TRACE(way);
        log.clear();
        if (QString(way) == "Tab")
            QTest::keyClick(first, Qt::Key_Tab);
        else
            ClickAsOnADisplay(second);
        EXPECT_EQ(log, QStringList{"left first"});
        EXPECT_EQ(QApplication::focusWidget(), first);
    }
    first->setText("kept");
    log.clear();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(log, (QStringList{"left first", "entered second"}));
}

TEST(KeyTable, ACharacterFilterDecidesOnPrintableCharactersOnly)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(box);
    QString seen;
    KeyTable keys(&window);
    keys.OnCharacter(box, [&](QChar typed) {
        seen += typed;
        return typed.isDigit(); // digits are refused
    });
    keys.Install();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    QTest::keyClicks(box, "a1b");
    EXPECT_EQ(box->text(), "ab");
    // Keys that type no printable character reach the box without a decision.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), "a");
    EXPECT_EQ(seen, "a1b");
}
