// Clicks and typing replayed in the order a real display delivers them.
#include "support/DisplayClicks.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// The text names each way in test output; a value outside the three gives an empty name.
const char* DisplayClickName(DisplayClick way)
{
    switch (way) {
    case DisplayClick::FromAnotherBox:
        return "click from another box";
    case DisplayClick::IntoEnteredBox:
        return "click into the box entered by Tab";
    case DisplayClick::AfterActivation:
        return "click into the box after its window was inactive";
    }
    return "";
}

void ClickAsOnADisplay(QLineEdit* box, DisplayClick way, QWidget* before)
{
    // FromAnotherBox leaves the focus in `before` so that the press moves it. The other two ways
    // enter the box by Tab, which selects its text as keyboard entry does.
    if (way == DisplayClick::FromAnotherBox)
        before->setFocus(Qt::TabFocusReason);
    else
        box->setFocus(Qt::TabFocusReason);
    // The focus change is delivered before any click arrives.
    QCoreApplication::processEvents();
    // The window manager activates the window on the press, before the press reaches it.
    if (way == DisplayClick::AfterActivation)
        AnotherWindowInFront(box->window());
    ClickAsOnADisplay(box);
}

// The press and the release are separate events with the event loop run after each, so handlers
// that act on focus-in between them run as on a display.
void ClickAsOnADisplay(QWidget* widget)
{
    const QPoint middle = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, middle);
    QCoreApplication::processEvents();
    QTest::mouseRelease(widget, Qt::LeftButton, {}, middle);
    QCoreApplication::processEvents();
}

// `other` is a local window that goes away on return. Each activation is waited for, and an
// expectation fails if it never comes.
void AnotherWindowInFront(QWidget* window)
{
    QWidget other;
    other.show();
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
}

void TypeKeyByKey(const QString& text)
{
    for (const QChar key : text) {
        // Each key goes to the widget that has the focus at that moment, so a key that moves the
        // focus sends the rest of the text to the new widget.
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        QCoreApplication::processEvents();
    }
}
