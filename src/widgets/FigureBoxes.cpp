// Boxes that take a typed figure.
#include "widgets/FigureBoxes.h"

#include "core/Prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

namespace {

const char* const kDiscards = "discardsTyping";

// The box is left for a button that discards what it holds or for its window's frame (a click on
// the title bar, its close box among them), or it cannot be typed in any more.
bool LeftUntyped(const QLineEdit* box)
{
    const QWidget* next = QApplication::focusWidget();
    return !box->isVisible() || !box->isEnabled() || box->isReadOnly() ||
           (next && next != box && (next->property(kDiscards).toBool() || next->isAncestorOf(box)));
}

} // namespace

bool RefuseOnLeaving(QLineEdit* box, const FigureBox& figure)
{
    return RefuseOnLeaving(box, CheckFigure(box->text(), figure));
}

bool RefuseOnLeaving(QLineEdit* box, const InputCheck& check)
{
    if (check.Passed())
        return false;
    if (LeftUntyped(box))
        return true;
    ShowMessage(check.Message, check.Icon);
    box->setFocus();
    box->selectAll();
    return true;
}

void MarkDiscarding(QAbstractButton* button, bool discards)
{
    button->setProperty(kDiscards, discards);
}
