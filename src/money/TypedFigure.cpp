// Figures typed or pasted into amount and number boxes.
#include "money/TypedFigure.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The empty-field mark that optional boxes hold when nothing was typed.
const QString kEmptyBox = QStringLiteral("===");

struct Parts {
    bool Negative = false;
    bool HasSign = false;
    Decimal Value;
    int Decimals = 0;
};

bool IsEmptyBox(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == kEmptyBox;
}

// The grammar with any sign (whether the box takes one is the caller's question); an empty box
// holds 0.
std::optional<Parts> Parse(const QString& text)
{
    // ASCII digits only, grouped in thousands ("100,000"), in lakhs and crores ("1,00,000": groups
    // of two before the last three), or not at all; the point and the decimals optional. A grouped
    // figure's first group starts with 1-9: "0,500" is a decimal comma, not five hundred.
    static const QRegularExpression figure(QStringLiteral(
        R"(^([+-]?)([1-9][0-9]{0,2}(?:,[0-9]{3})+|[1-9][0-9]?(?:,[0-9]{2})+,[0-9]{3}|[0-9]*)(?:\.([0-9]*))?$)"));
    if (IsEmptyBox(text))
        return Parts{};
    const QRegularExpressionMatch m = figure.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QString whole = m.captured(2).remove(',');
    const QString decimals = m.captured(3);
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt; // a sign or a point alone
    Parts p;
    p.HasSign = !m.captured(1).isEmpty();
    p.Negative = m.captured(1) == "-";
    p.Decimals = int(decimals.size());
    p.Value = Decimal::FromDigits(p.Negative, (whole + decimals).toStdString(), p.Decimals);
    return p;
}

QString Typed(const QString& text)
{
    return text.trimmed();
}

// A figure with a fraction in a box of whole numbers "is not a whole number"; any other text
// "is not a number".
QString NotAFigureMessage(const QString& text, const FigureBox& box, bool isFigure)
{
    const QString sign =
        box.Signed ? QStringLiteral(" A minus in front makes it negative.") : QString();
    if (TakesWholeNumbers(box))
        return QStringLiteral(
                   "The %1 \"%2\" is not a %3. Type digits, as 1500, 1,500 or 1,00,000.%4")
            .arg(box.What, Typed(text), isFigure ? "whole number" : "number", sign);
    return QStringLiteral("The %1 \"%2\" is not a number. Type digits with at most one point, as "
                          "1250.50, 1,250.50 or 1,00,000.%3")
        .arg(box.What, Typed(text), sign);
}

// The box's largest value as its message writes it.
QString MostText(const FigureBox& box)
{
    switch (box.Kind) {
    case FigureKind::Amount:
        return Money::FromPaisa(std::int64_t(Money::kRupeesLimit) * 100 - 1).ToText();
    case FigureKind::Number:
        if (box.Most)
            return QString::number(*box.Most);
        return QString::number(std::numeric_limits<double>::max(), 'g', 15);
    case FigureKind::WholeNumber:
        return QString::number(box.Most.value_or(kIntColumnMost));
    }
    return {};
}

// True when the value, rounded to a whole number, is at most `most` either side of zero.
bool WithinMost(const Decimal& value, qint64 most)
{
    try {
        return value.WholeDigits() <= 19 && value.Abs().Units(0) <= most;
    } catch (const std::overflow_error&) {
        return false; // nineteen digits past the 64-bit range
    }
}

bool WithinRange(const Decimal& value, const FigureBox& box)
{
    switch (box.Kind) {
    case FigureKind::Amount:
        return value.Rounded(2).WholeDigits() <= 13;
    case FigureKind::Number:
        return std::isfinite(value.ToDouble()) && (!box.Most || WithinMost(value, *box.Most));
    case FigureKind::WholeNumber:
        return WithinMost(value, box.Most.value_or(kIntColumnMost));
    }
    return false;
}

} // namespace

bool TakesWholeNumbers(const FigureBox& box)
{
    return box.Kind == FigureKind::WholeNumber || box.MostDecimals == 0;
}

bool MayStandInFigure(QChar typed)
{
    return typed.isDigit() || typed == '.' || typed == ',' || typed == '-' || typed == '+' ||
           typed == ' ';
}

std::optional<Decimal> ReadFigure(const QString& text, bool signedAllowed)
{
    if (IsEmptyBox(text))
        return std::nullopt;
    const std::optional<Parts> p = Parse(text);
    if (!p || (p->HasSign && !signedAllowed))
        return std::nullopt;
    return p->Value;
}

InputCheck CheckFigure(const QString& text, const FigureBox& box)
{
    const std::optional<Parts> p = Parse(text);
    if (!p || (TakesWholeNumbers(box) && !p->Value.IsWhole()))
        return InputCheck::Fail(NotAFigureMessage(text, box, p.has_value()), box.Name);
    if (p->HasSign && !box.Signed)
        return InputCheck::Fail(
            QStringLiteral("The %1 \"%2\" may not carry a sign: type the figure alone.")
                .arg(box.What, Typed(text)),
            box.Name);
    if (!TakesWholeNumbers(box) && box.MostDecimals >= 0 && p->Decimals > box.MostDecimals)
        return InputCheck::Fail(QStringLiteral("The %1 \"%2\" has more than %3 decimals.")
                                    .arg(box.What, Typed(text))
                                    .arg(box.MostDecimals),
                                box.Name);
    if (!WithinRange(p->Value, box))
        return InputCheck::Fail(NumberTooLargeMessage(box.What, MostText(box)), box.Name);
    return InputCheck::Pass();
}

std::optional<Decimal> FigureIn(const QString& text, const FigureBox& box)
{
    if (!CheckFigure(text, box).Passed())
        return std::nullopt;
    return Parse(text)->Value;
}

std::optional<Decimal> FigureIn(const QString& text, const FigureBox& box, int places)
{
    const std::optional<Decimal> figure = FigureIn(text, box);
    return figure ? std::optional(figure->Rounded(places)) : std::nullopt;
}

std::optional<double> NumberIn(const QString& text, const FigureBox& box)
{
    const std::optional<Decimal> figure = FigureIn(text, box);
    return figure ? std::optional(figure->ToDouble()) : std::nullopt;
}

std::optional<Money> AmountIn(const QString& text, const FigureBox& box)
{
    const std::optional<Decimal> figure = FigureIn(text, box);
    return figure ? std::optional(Money::FromPaisa(figure->Units(2))) : std::nullopt;
}

std::optional<qint64> WholeNumberIn(const QString& text, const FigureBox& box)
{
    const std::optional<Decimal> figure = FigureIn(text, box);
    return figure ? std::optional(figure->Units(0)) : std::nullopt;
}

QString StoredFigureText(double value, int leastDecimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // The shortest digits that read back as the same double, in fixed notation (at most 309
    // digits before the point and 1074 after it).
    char digits[1100];
    const std::to_chars_result written =
        std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed);
    QString text = QString::fromLatin1(digits, written.ptr - digits);
    if (value == 0)
        text = QStringLiteral("0"); // no "-0.00"
    const qsizetype point = text.indexOf('.');
    const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
    if (decimals < leastDecimals)
        text +=
            (point < 0 ? QStringLiteral(".") : QString()) + QString(leastDecimals - decimals, '0');
    return text;
}

QString StoredFigureText(Money amount)
{
    return StoredFigureText(amount.ToRupees());
}

InputCheck CheckFigure(const HeldFigure& held, const FigureBox& box)
{
    return held.Stored ? InputCheck::Pass() : CheckFigure(held.Text, box);
}

std::optional<double> NumberIn(const HeldFigure& held, const FigureBox& box)
{
    return held.Stored ? held.Stored : NumberIn(held.Text, box);
}

std::optional<double> NumberIn(const HeldFigure& held, const FigureBox& box, int places)
{
    if (held.Stored)
        return held.Stored;
    const std::optional<Decimal> figure = FigureIn(held.Text, box, places);
    return figure ? std::optional(figure->ToDouble()) : std::nullopt;
}

std::optional<Money> AmountIn(const HeldFigure& held, const FigureBox& box)
{
    return held.Stored ? Money::FromRupees(*held.Stored) : AmountIn(held.Text, box);
}

QString TooLongMessage(const QString& what, const QString& text, int mostChars)
{
    constexpr int kQuoted = 40;
    const QString typed = Typed(text);
    const QString quoted = typed.size() > kQuoted ? typed.left(kQuoted) + "..." : typed;
    return QStringLiteral("The %1 \"%2\" is longer than the %3 characters the box takes.")
        .arg(what, quoted)
        .arg(mostChars);
}

QString NumberTooLargeMessage(const QString& what, qint64 most)
{
    return NumberTooLargeMessage(what, QString::number(most));
}

QString NumberTooLargeMessage(const QString& what, const QString& most)
{
    const bool vowel = !what.isEmpty() && QStringLiteral("aeiouAEIOU").contains(what.front());
    return QStringLiteral("%1 %2 may not be above %3.").arg(vowel ? "An" : "A", what, most);
}
