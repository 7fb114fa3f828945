// Whole numbers typed into boxes of digits.
#include "core/TypedNumber.h"

std::optional<qint64> TypedNumber(const QString& text, qint64 most)
{
    qint64 value = 0;
    for (const QChar c : text.trimmed()) {
        if (!c.isDigit())
            break;
        const int digit = c.digitValue();
        // Checked before the step, so that the value never passes most (nor the 64-bit range).
        if (value > (most - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

QString NumberTooLargeMessage(const QString& what, qint64 most)
{
    return NumberTooLargeMessage(what, QString::number(most));
}

QString NumberTooLargeMessage(const QString& what, const QString& most)
{
    return QStringLiteral("A %1 may not be above %2.").arg(what, most);
}

InputCheck CheckTypedNumber(const QString& text, qint64 most, const QString& what,
                            const QString& box)
{
    if (TypedNumber(text, most))
        return InputCheck::Pass();
    return InputCheck::Fail(NumberTooLargeMessage(what, most), box);
}
