// A text or date box selects its whole text when it gets the focus, so typing replaces the old
// value.
#pragma once

#include <QObject>

class QWidget;

class SelectOnFocus : public QObject {
    Q_OBJECT
public:
    // Installs the behaviour on a line edit, spin box or editable combo box (owned by it).
    static void Install(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

// Selects the whole text of a line edit, spin box or editable combo box.
void SelectControlText(QWidget* box);
