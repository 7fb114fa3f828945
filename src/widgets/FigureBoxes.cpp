// Boxes that take a typed figure.
#include "widgets/FigureBoxes.h"

#include "core/Prompt.h"

#include <QLineEdit>

bool RefuseOnLeaving(QLineEdit* box, const FigureBox& figure)
{
    return RefuseOnLeaving(box, CheckFigure(box->text(), figure));
}

bool RefuseOnLeaving(QLineEdit* box, const InputCheck& check)
{
    if (check.Passed())
        return false;
    ShowMessage(check.Message, check.Icon);
    box->setFocus();
    box->selectAll();
    return true;
}
