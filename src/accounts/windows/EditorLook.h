// The look of the accounts editor and of its Find dialog.
#pragma once

#include "text/TextScript.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

inline void ApplyEditorLook(QWidget* window)
{
    window->setFont(FontFor(TextScript::Latin, 9));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0x75, 0x92, 0x9F));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}
