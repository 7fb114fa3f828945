// A small arithmetic evaluator for the calculator: numbers with a decimal point, the four
// operations, unary signs and parentheses, with an optional leading "=". Nothing else is
// evaluated: no names, no functions, no script engine.
#pragma once

#include <QString>

#include <optional>

// The value of the expression, or nothing when it cannot be read or divides by zero.
std::optional<double> EvaluateExpression(const QString& expression);

// A result as the calculator shows it: up to 15 significant digits, no trailing zeros.
QString FormatCalcResult(double value);
