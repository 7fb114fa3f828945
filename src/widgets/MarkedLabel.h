// A label whose text may begin with a mark in the other script: "A/C: " before a legacy account
// name, the legacy rupee mark before an amount.
#pragma once

#include "text/TextScript.h"

#include <QWidget>

class QLabel;

class MarkedLabel : public QWidget {
public:
    // The mark is drawn in markScript and the text after it in the other script; a text that
    // does not begin with the mark is drawn in plainScript. Legacy parts take legacyPoints,
    // Latin parts the ordinary size.
    MarkedLabel(QWidget* owner, const char* name, const QString& mark, TextScript markScript,
                TextScript plainScript, double legacyPoints = 12);

    void setText(const QString& text);
    // The whole text, mark included.
    QString text() const;

    QLabel* Mark;
    QLabel* Rest;

private:
    QFont FontOf(TextScript script) const;

    QString mark_;
    TextScript markScript_;
    TextScript plainScript_;
    double legacyPoints_;
};
