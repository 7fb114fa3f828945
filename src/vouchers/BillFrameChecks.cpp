// The rules of the "Bill Records" frame.
#include "vouchers/BillFrameChecks.h"

#include "money/TypedFigure.h"

#include <QStringList>

namespace {

// The bill number of a From or To box that passed its check.
long long NumberOf(const QString& text)
{
    return WholeNumberIn(text, kBillFromBox).value_or(0);
}

// The cancelled numbers above zero in a "105,107" text ("0" holds none): a list, whose commas
// part the numbers.
std::vector<long long> CancelledNumbers(const QString& cancel)
{
    std::vector<long long> numbers;
    for (const QString& part : cancel.split(',', Qt::SkipEmptyParts)) {
        if (const long long n = part.trimmed().toLongLong(); n > 0)
            numbers.push_back(n);
    }
    return numbers;
}

} // namespace

QString BillFromLeft(const QString& fromText)
{
    const long long from = NumberOf(fromText);
    return QString::number(from == 0 ? 1 : from);
}

BillToResult BillToLeft(const QString& fromText, const QString& toText)
{
    const long long from = NumberOf(fromText);
    long long to = NumberOf(toText);
    if (to == 0)
        to = from;
    if (to - from > kMaxBillsAtOnce)
        return {{}, InputCheck::Fail(kTooManyBillsMessage, "TxtTo", PromptIcon::Critical)};
    return {QString::number(to), InputCheck::Pass()};
}

std::optional<QChar> CancelBoxKey(QChar typed, const QString& text, int cursor)
{
    if (typed.isDigit())
        return typed;
    if (typed == '-')
        typed = ',';
    if (typed != ',')
        return std::nullopt;
    const bool besideComma = (cursor > 0 && text.at(cursor - 1) == ',') ||
                             (cursor < text.size() && text.at(cursor) == ',');
    if (cursor <= 0 || besideComma)
        return std::nullopt;
    return typed;
}

BillRangeEntry EnterBillRange(const QString& fromText, const QString& toText,
                              const QString& cancelText)
{
    for (const auto& [text, box] :
         {std::pair{fromText, kBillFromBox}, std::pair{toText, kBillToBox}})
        if (const InputCheck number = CheckFigure(text, box); !number.Passed())
            return {std::nullopt, number};
    const long long from = NumberOf(fromText);
    const long long to = NumberOf(toText);
    if (to - from > kMaxBillsAtOnce)
        return {std::nullopt,
                InputCheck::Fail(kTooManyBillsMessage, "TxtTo", PromptIcon::Critical)};
    if (to < from)
        return {std::nullopt, InputCheck::Fail(kInvalidBillRangeMessage, {}, PromptIcon::Critical)};
    const std::vector<long long> cancelled = CancelledNumbers(cancelText);
    for (const long long n : cancelled) {
        if (n < from || n > to)
            return {std::nullopt,
                    InputCheck::Fail(kCancelOutOfRangeMessage, {}, PromptIcon::Critical)};
    }
    BillRange range{from, to};
    if (!cancelled.empty())
        range.Cancelled = cancelText;
    return {range, InputCheck::Pass()};
}

BillAmount BillAmountOf(const std::vector<BillRange>& ranges, double rate)
{
    const long long used = UsedBillCount(ranges);
    const QString caption =
        QString("Amount (@%1x%2) Rs.").arg(QString::number(rate, 'g', 15)).arg(used);
    return {caption, Money::FromRupees(rate * double(used)).value_or(Money())};
}
