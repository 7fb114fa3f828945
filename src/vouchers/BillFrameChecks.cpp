// The rules of the "Bill Records" frame.
#include "vouchers/BillFrameChecks.h"

#include "money/TypedFigure.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// The bill number of a From or To box that passed its check.
long long NumberOf(const QString& text)
{
    // WholeNumberIn gives none for a text it cannot read; that is taken as 0, which the callers
    // treat like an empty box.
    return WholeNumberIn(text, kBillFromBox).value_or(0);
}

// The Cancel list's numbers in order, none for "0" or an empty box; or the refusal of a part
// that is no bill number (digits, with blanks around them), of a number outside first-last, or
// of a number listed twice. An empty part (a comma typed last) holds nothing.
struct CancelList {
    std::vector<qint64> Numbers;
    InputCheck Check;
};

InputCheck CancelRefusal(const QString& message)
{
    return InputCheck::Fail(message, "TxtCancel", PromptIcon::Critical);
}

// Parts are trimmed and empty ones skipped, so "105, ,107," reads as 105 and 107. Each part must
// be all digits. Digits too long for qint64 are kept as none and are later refused as out of
// range. Leading zeros read away, so "0105" is 105. With the range 101-150, "105,107" gives
// {105,107}, "105,105" gives the listed-twice refusal and "99" gives the out-of-range one.
CancelList ReadCancelList(const QString& cancel, qint64 first, qint64 last)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    std::vector<std::optional<qint64>> parts; // none: digits past any bill number
    for (const QString& part : cancel.split(',')) {
        const QString t = part.trimmed();
        if (t.isEmpty())
            continue;
        if (!digits.match(t).hasMatch())
            return {{}, CancelRefusal(kCancelNotANumberMessage.arg(t))};
        bool fits = false;
        const qint64 n = t.toLongLong(&fits);
        parts.push_back(fits ? std::optional(n) : std::nullopt);
    }
    // Only zeros, or no parts at all, mean nothing is cancelled: "0" and "0,0" both give an empty
    // list with a default check. A zero beside other numbers is refused below unless the range
    // starts at 0.
    if (std::ranges::all_of(parts, [](const auto& n) { return n == 0; }))
        return {};
    CancelList list;
    for (const std::optional<qint64>& n : parts) {
        if (!n || *n < first || *n > last)
            return {{}, CancelRefusal(kCancelOutOfRangeMessage)};
        // Duplicates are found in the order typed, so the message names the number at its second
        // appearance.
        if (std::ranges::find(list.Numbers, *n) != list.Numbers.end())
            return {{}, CancelRefusal(kCancelListedTwiceMessage.arg(*n))};
        list.Numbers.push_back(*n);
    }
    return list;
}

} // namespace

// A From of 0 or an empty box becomes "1"; 120 stays "120".
QString BillFromLeft(const QString& fromText)
{
    const long long from = NumberOf(fromText);
    return QString::number(from == 0 ? 1 : from);
}

// An empty or zero To takes the From number, so From 120 with To blank gives "120". From 101 with
// To 601 passes (a difference of 500); To 602 is refused and the text is left empty. A To below
// From is not refused here; EnterBillRange refuses it.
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

// With text "105" and the cursor at 3, a typed "-" gives ",". The same key is dropped at cursor 0,
// in "105," at cursor 4, or just before an existing comma. Any other key that is not a digit is
// dropped.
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
    // From is checked before To, so a bad From gives the refusal even when both boxes are bad.
    for (const auto& [text, box] :
         {std::pair{fromText, kBillFromBox}, std::pair{toText, kBillToBox}})
        if (const InputCheck number = CheckFigure(text, box); !number.Passed())
            return {std::nullopt, number};
    const long long from = NumberOf(fromText);
    const long long to = NumberOf(toText);
    // The count check comes before the To < From check. A To below From has a negative difference,
    // so it passes the count check and then gets the range refusal, which names no box.
    if (to - from > kMaxBillsAtOnce)
        return {std::nullopt,
                InputCheck::Fail(kTooManyBillsMessage, "TxtTo", PromptIcon::Critical)};
    if (to < from)
        return {std::nullopt, InputCheck::Fail(kInvalidBillRangeMessage, {}, PromptIcon::Critical)};
    const CancelList cancelled = ReadCancelList(cancelText, from, to);
    if (!cancelled.Check.Passed())
        return {std::nullopt, cancelled.Check};
    BillRange range{from, to};
    // The numbers are joined again without blanks or leading zeros. With none cancelled, Cancelled
    // keeps its default "0".
    if (!cancelled.Numbers.empty()) {
        QStringList numbers;
        for (const qint64 n : cancelled.Numbers)
            numbers << QString::number(n);
        range.Cancelled = numbers.join(',');
    }
    return {range, InputCheck::Pass()};
}

// The rate is written with up to 15 significant digits, so 10 shows as "10". A rate of 10 with 48
// bills used gives "Amount (@10x48) Rs." and 480 rupees. When FromRupees gives none, the amount is
// a default Money.
BillAmount BillAmountOf(const std::vector<BillRange>& ranges, double rate)
{
    const long long used = UsedBillCount(ranges);
    const QString caption =
        QString("Amount (@%1x%2) Rs.").arg(QString::number(rate, 'g', 15)).arg(used);
    return {caption, Money::FromRupees(rate * double(used)).value_or(Money())};
}
