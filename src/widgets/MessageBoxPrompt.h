// The program's message boxes behind the prompt service.
#pragma once

#include <QString>

// Makes message boxes the prompt service's default (the program calls it once at start).
void UseMessageBoxPrompts();

// A message as the message box shows it: plain text as it stands, or, when it holds legacy
// texts (LegacyInMessage), rich text with those drawn in the legacy font.
QString MessageBoxText(const QString& message);
