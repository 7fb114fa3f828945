// Driving the loan windows' boxes of typed figures with the texts of kTypedFigureCases.
#pragma once

#include "support/TypedFigureCases.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>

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

inline bool IsRefused(const char* reading)
{
    return QString::fromUtf8(reading) == "refused";
}
