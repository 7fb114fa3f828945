// Number display masks of the layouts and lists.
#include "layout/FormatMask.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

std::optional<double> ReadNumber(const QString& text)
{
    static const QRegularExpression number(R"(^[+-]?(\d{1,3}(,\d{3})+|\d*)(\.\d*)?$)");
    const QString t = text.trimmed();
    if (t.isEmpty() || !number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QString(t).remove(',').toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

double NumberOrZero(const QString& text)
{
    return ReadNumber(text).value_or(0.0);
}

QString TwoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

namespace {

QString Group(const QString& digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// One section of a mask applied to a non-negative number.
QString FormatSection(double value, const QString& mask)
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == '0' || c == '#' || c == ',' || c == '.') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return mask;
    const QString prefix = mask.left(first);
    const QString suffix = mask.mid(last + 1);
    const QString body = mask.mid(first, last - first + 1);

    const int point = int(body.indexOf('.'));
    const QString intPart = point < 0 ? body : body.left(point);
    const QString fracPart = point < 0 ? QString() : body.mid(point + 1);
    const bool grouping = intPart.contains(',');
    const int minInt = int(intPart.count('0'));
    const int fixedDec = int(fracPart.count('0'));
    const int maxDec = fixedDec + int(fracPart.count('#'));

    // Round half away from zero at the last shown decimal.
    const double scale = std::pow(10.0, maxDec);
    const double scaled = std::round(value * scale * (1.0 + 1e-15));
    QString digits = QString::number(scaled, 'f', 0);
    while (digits.size() <= maxDec)
        digits.prepend('0');
    QString whole = digits.left(digits.size() - maxDec);
    QString frac = digits.right(maxDec);
    while (frac.size() > fixedDec && frac.endsWith('0'))
        frac.chop(1);

    whole.remove(QRegularExpression("^0+"));
    while (whole.size() < minInt)
        whole.prepend('0');
    if (grouping)
        whole = Group(whole);
    QString out = whole;
    if (!frac.isEmpty() || (point >= 0 && fixedDec > 0))
        out += '.' + frac;
    return prefix + out + suffix;
}

} // namespace

QString FormatNumber(double value, const QString& mask)
{
    const QStringList sections = mask.split(';');
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty())
        return FormatSection(-value, sections[1]);
    const QString text = FormatSection(std::fabs(value), sections[0]);
    // A negative number that rounds to zero shows without a sign.
    if (value < 0 && text.contains(QRegularExpression("[1-9]")))
        return '-' + text;
    return text;
}

QString ApplyFormatMask(const QString& text, const QString& mask)
{
    if (mask.isEmpty())
        return text;
    const std::optional<double> value = ReadNumber(text);
    return value ? FormatNumber(*value, mask) : text;
}
