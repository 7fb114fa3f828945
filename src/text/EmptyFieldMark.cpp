// The mark of optional fields left blank.
#include "text/EmptyFieldMark.h"

QString FieldTextOrMark(const QString& text)
{
    return text.trimmed().isEmpty() ? EmptyFieldMark : text;
}

bool HasFieldValue(const QString& text)
{
    return text != EmptyFieldMark;
}

QString FieldTextOrBlank(const QString& text)
{
    return HasFieldValue(text) ? text : QString();
}
