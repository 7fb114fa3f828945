// Pasting as the user does: the text on the clipboard and Ctrl+V to the box, so that what the
// box does with a paste runs, not only QLineEdit::paste().
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>

// Ctrl+V as the keyboard sends it, with its control character as the text (QTest would send a
// "v", which the boxes' digit filters drop as a letter typed).
inline void PressCtrlV(QWidget* box)
{
    const QString text(QChar(0x16));
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_V, text, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key_V, text, Qt::ControlModifier);
}

// Ctrl+Z as the keyboard sends it, with its control character as the text (QTest would send a
// "z", which the boxes' digit filters drop as a letter typed).
inline void PressCtrlZ(QWidget* box)
{
    const QString text(QChar(0x1A));
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_Z, text, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key_Z, text, Qt::ControlModifier);
}

// Pastes over the box's whole text with Ctrl+V.
inline void PasteOverByKeys(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    PressCtrlV(box);
    QCoreApplication::processEvents();
}
