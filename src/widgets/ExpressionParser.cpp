// A small arithmetic evaluator for the calculator.
#include "widgets/ExpressionParser.h"

#include <cmath>

namespace {

// A recursive descent over one shared cursor pos_: Sum handles + and -, Product handles * and /,
// Factor handles signs and parentheses, and Number reads literals. A nullopt from any of them
// passes up unchanged.
class Parser {
public:
    explicit Parser(const QString& text) : text_(text) {}

    std::optional<double> Run()
    {
        Skip();
        if (Peek() == '=') {
            ++pos_;
            Skip();
        }
        const auto value = Sum();
        Skip();
        // The whole text must be read: for "2 3", Sum stops after "2", pos_ is short of the end,
        // and the text is refused.
        if (!value || pos_ != text_.size() || !std::isfinite(*value))
            return std::nullopt;
        return value;
    }

private:
    QChar Peek() const { return pos_ < text_.size() ? text_[pos_] : QChar(); }
    void Skip()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }

    std::optional<double> Sum()
    {
        auto left = Product();
        while (left) {
            Skip();
            const QChar op = Peek();
            if (op != '+' && op != '-')
                break;
            ++pos_;
            const auto right = Product();
            if (!right)
                return std::nullopt;
            // The loop folds from the left, so "8-3-2" is (8-3)-2 = 3.
            left = op == '+' ? *left + *right : *left - *right;
        }
        return left;
    }

    std::optional<double> Product()
    {
        auto left = Factor();
        while (left) {
            Skip();
            const QChar op = Peek();
            if (op != '*' && op != '/')
                break;
            ++pos_;
            const auto right = Factor();
            if (!right)
                return std::nullopt;
            // Only an exact zero is refused, including one that is computed, as in "1/(2-2)".
            if (op == '/' && *right == 0)
                return std::nullopt; // division by zero
            left = op == '*' ? *left * *right : *left / *right;
        }
        return left;
    }

    std::optional<double> Factor()
    {
        Skip();
        const QChar c = Peek();
        // A sign recurses into Factor, so "--5" gives 5 and "-(2)" gives -2.
        if (c == '+' || c == '-') {
            ++pos_;
            const auto value = Factor();
            if (!value)
                return std::nullopt;
            return c == '-' ? -*value : *value;
        }
        if (c == '(') {
            ++pos_;
            const auto value = Sum();
            Skip();
            if (!value || Peek() != ')')
                return std::nullopt;
            ++pos_;
            return value;
        }
        return Number();
    }

    std::optional<double> Number()
    {
        const qsizetype start = pos_;
        int digits = 0;
        // Only ASCII digits are read. ".5" and "5." both parse, while a lone "." has no digits and
        // fails.
        while (pos_ < text_.size() && text_[pos_].isDigit() && text_[pos_].unicode() < 128) {
            ++pos_;
            ++digits;
        }
        if (Peek() == '.') {
            ++pos_;
            while (pos_ < text_.size() && text_[pos_].isDigit() && text_[pos_].unicode() < 128) {
                ++pos_;
                ++digits;
            }
        }
        if (digits == 0)
            return std::nullopt;
        bool ok = false;
        const double value = text_.mid(start, pos_ - start).toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    // text_ is a reference, so a Parser must not outlive its string; EvaluateExpression uses a
    // temporary Parser within one call.
    const QString& text_;
    qsizetype pos_ = 0;
};

} // namespace

std::optional<double> EvaluateExpression(const QString& expression)
{
    return Parser(expression).Run();
}

QString FormatCalcResult(double value)
{
    if (value == 0)
        return "0"; // also for -0
    // Fifteen significant digits hide binary rounding: 0.1+0.2 is 0.30000000000000004, which shows
    // as "0.3", and 1e20 shows as "1e+20".
    return QString::number(value, 'g', 15);
}
