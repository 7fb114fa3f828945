// A text or date box selects its whole text when it gets the focus, so typing replaces the old
// value: entered by the keyboard or by a mouse click alike.
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

class SelectOnFocus : public QObject {
    Q_OBJECT
public:
    // Installs the behaviour on a line edit, spin box or editable combo box (owned by it).
    static void Install(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SelectOnFocus(QWidget* box);
    // Selects once the current event is over, so that the box's own handling of it (the mask,
    // the mouse) comes first.
    void SelectSoon();

    QWidget* box_;
    // The box was entered (by a click, the keyboard or the program) and has been neither typed
    // into nor clicked since: the first click selects the whole text. A press places the
    // cursor and a move with the button down selects from it, so the text is selected on that
    // press's release.
    bool entered_ = false;
    // The focus went to another window or a pop-up, so far.
    bool away_ = false;
    bool selectOnRelease_ = false;
    QPoint pressedAt_;
};

// Selects the whole text of a line edit, spin box or editable combo box.
void SelectControlText(QWidget* box);
