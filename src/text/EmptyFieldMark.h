// An optional text field left blank holds "===", the mark for "no value"; rows are saved with it.
#pragma once

#include <QString>

inline const QString EmptyFieldMark = QStringLiteral("===");

// The text to save for an optional field: EmptyFieldMark when the text is blank.
QString FieldTextOrMark(const QString& text);
// True when an optional field's text holds a value (is not EmptyFieldMark).
bool HasFieldValue(const QString& text);
// The text a print shows for an optional field: nothing for EmptyFieldMark, which the display
// font would draw as a row of signs.
QString FieldTextOrBlank(const QString& text);
