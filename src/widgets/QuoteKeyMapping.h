// Typing an apostrophe, a double quote or "[" into a free-text box gives the legacy font's
// letters 210, 218 and 171 instead: that is how users type those three letters. (Values reach
// SQL as bound parameters; this mapping is about the letters, not about SQL.)
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The legacy code to use for a typed legacy code: 39 gives 210, 34 gives 218, "[" (91) gives
// 171, any other code is returned unchanged.
int ReplaceQuoteKey(int code);

// True when the text holds neither an apostrophe nor "[" (also for an empty text).
bool IsSafeName(const QString& text);

class QuoteKeyMapping : public QObject {
    Q_OBJECT
public:
    // Installs the mapping on a line edit, text edit or editable combo box (owned by it).
    static void Install(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
