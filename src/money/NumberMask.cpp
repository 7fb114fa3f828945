// Number display masks.
#include "money/NumberMask.h"

#include <QStringList>

#include <algorithm>

namespace {

bool IsMaskChar(QChar c)
{
    return c == '0' || c == '#' || c == ',' || c == '.';
}

// One section of a mask: literal text around the number's part.
struct Section {
    QString Prefix;
    QString Suffix;
    bool HasNumber = false;
    bool Point = false;
    bool Grouping = false;
    // MinInt counts the '0's before the point, the fewest whole digits shown; FixedDec counts the
    // '0' decimals always shown; MaxDec adds the '#' ones: "0.0#" gives 1, 1 and 2.
    int MinInt = 0;
    int FixedDec = 0;
    int MaxDec = 0;
};

Section ParseSection(const QString& mask)
{
    // The number runs from the first mask character to the last; the text outside is prefix and
    // suffix: "(#,##0.00)" gives "(" and ")".
    int first = -1;
    int last = -1;
    for (int i = 0; i < mask.size(); ++i) {
        if (IsMaskChar(mask[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    Section s;
    if (first < 0) {
        s.Prefix = mask;
        return s;
    }
    s.HasNumber = true;
    s.Prefix = mask.left(first);
    s.Suffix = mask.mid(last + 1);
    const QString body = mask.mid(first, last - first + 1);
    const int point = int(body.indexOf('.'));
    const QString intPart = point < 0 ? body : body.left(point);
    const QString fracPart = point < 0 ? QString() : body.mid(point + 1);
    s.Point = point >= 0;
    s.Grouping = intPart.contains(',');
    s.MinInt = int(intPart.count('0'));
    s.FixedDec = int(fracPart.count('0'));
    s.MaxDec = s.FixedDec + int(fracPart.count('#'));
    return s;
}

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
QString FormatSection(const Decimal& value, const QString& mask)
{
    const Section s = ParseSection(mask);
    if (!s.HasNumber)
        return s.Prefix;
    // ToFixed rounds at MaxDec and always writes that many decimals, so 1234.5 under "#,##0.0#"
    // gives "1234.50", whole "1234" and frac "50", which is trimmed below to "5".
    const QString fixed = value.ToFixed(s.MaxDec);
    QString whole = s.MaxDec > 0 ? fixed.left(fixed.size() - s.MaxDec - 1) : fixed;
    QString frac = fixed.right(s.MaxDec);
    while (frac.size() > s.FixedDec && frac.endsWith('0'))
        frac.chop(1);

    // Zeros are stripped before padding to MinInt, so 0.5 shows ".50" under "#.00" and "0.50"
    // under "0.00".
    qsizetype zeros = 0;
    while (zeros < whole.size() && whole[zeros] == u'0')
        ++zeros;
    whole.remove(0, zeros);
    while (whole.size() < s.MinInt)
        whole.prepend('0');
    if (s.Grouping)
        whole = Group(whole);
    QString out = whole;
    // Under "0.#", 3 loses its only decimal and shows as "3" with no point.
    if (!frac.isEmpty() || (s.Point && s.FixedDec > 0))
        out += '.' + frac;
    return s.Prefix + out + s.Suffix;
}

} // namespace

QString FormatDecimal(const Decimal& value, const QString& mask)
{
    const QStringList sections = mask.split(';');
    // A non-empty second section gets the magnitude and supplies any marks itself.
    if (value.IsNegative() && sections.size() > 1 && !sections[1].isEmpty())
        return FormatSection(value.Abs(), sections[1]);
    const QString text = FormatSection(value.Abs(), sections[0]);
    // The minus goes only before a shown non-zero digit: -0.004 under "0.00" gives "0.00".
    const bool shownNonZero =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (value.IsNegative() && shownNonZero)
        return '-' + text;
    return text;
}

int MaskDecimals(const QString& mask)
{
    // Only the first section counts: "0.00;(0)" gives 2.
    return ParseSection(mask.section(';', 0, 0)).MaxDec;
}
