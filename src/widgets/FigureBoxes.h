// Boxes that take a typed figure (money/TypedFigure.h): the refusal when the user leaves one.
#pragma once

#include "money/TypedFigure.h"

class QLineEdit;

// Refuses a text that is no figure the box takes: shows the message that names the box and puts
// the focus back in it with the text selected, the text kept as typed. True when it refused.
bool RefuseOnLeaving(QLineEdit* box, const FigureBox& figure);
// The same for a box whose text its own rule checks (a rate's "=r" formula): refuses when the
// check failed.
bool RefuseOnLeaving(QLineEdit* box, const InputCheck& check);
