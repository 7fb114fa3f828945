// Showing a failed input check: its message, then the focus in its box.
#pragma once

#include "core/InputCheck.h"

class QWidget;

// Shows the check's message and focuses the box of that object name inside window; true when
// the check failed (the caller stops).
bool ShowFailedCheck(QWidget* window, const InputCheck& check);
