// Quoting of identifiers: only the words that are reserved on both engines are quoted, and
// always with the same spelling, because PostgreSQL keeps the case of a quoted name.
#pragma once

#include <QString>

// Returns the identifier ready to stand in SQL text: "Default", "Using", "From" and "To"
// (in any letter case) come back quoted in the spelling given, every other name as it is.
// Identifiers come only from the program's own constants, never from typed text.
QString QuoteName(const QString& name);
