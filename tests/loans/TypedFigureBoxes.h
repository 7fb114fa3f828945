// Driving the loan windows' boxes of typed figures with the texts of kTypedFigureCases.
#pragma once

#include "support/TypedFigureCases.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Pastes the text over the box's, as Ctrl+V does: past the key filters, the box edited by the
// user.
inline void Paste(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    box->selectAll();
    box->paste();
}

// How a refusal of the text in the box of that name begins.
inline QString RefusalOf(const QString& what, const QString& typed)
{
    return "The " + what + " \"" + typed.trimmed() + "\"";
}

// A text that the box (called `what` in its messages) refuses: the button's message names the
// box and the text, leaving the box (when it was left) showed the same message, and the box
// keeps the text as typed.
inline void ExpectRefused(const QLineEdit* box, const QString& what, const QString& typed,
                          const QStringList& shown, bool left, const QStringList& shownOnLeaving)
{
    EXPECT_TRUE(shown.value(0).startsWith(RefusalOf(what, typed))) << shown.join('|').toStdString();
    if (left) {
        EXPECT_EQ(shownOnLeaving, QStringList{shown.value(0)});
    }
    EXPECT_EQ(box->text(), typed) << "the box keeps what was typed";
}

inline bool IsRefused(const char* reading)
{
    return QString::fromUtf8(reading) == "refused";
}
