// Amounts in Nepali words. Every number from 1 to 99 has its own stored word; the words are raw
// literals so that no backslash, "%" or "&" in them is ever read as an escape or a format.
#include "text/AmountInWords.h"

#include "money/DecimalRounding.h"
#include "money/Money.h"

#include <QStringList>

#include <cmath>

namespace {

// The words of 1 to 99 (index 0 is 1).
const char16_t* const kWords[99] = {
    uR"~(Ps)~",      uR"~(bÚO{)~",     uR"~(tLg)~",      uR"~(rf/)~",       uR"~(kf+r)~",
    uR"~(%)~",       uR"~(;ft)~",      uR"~(cf&)~",      uR"~(gf})~",       uR"~(bz)~",
    uR"~(P#f/)~",    uR"~(afx|)~",     uR"~(t]x|)~",     uR"~(rf}w)~",      uR"~(kGw|)~",
    uR"~(;f]x|)~",   uR"~(;q)~",       uR"~(c&f/)~",     uR"~(pGgfO;)~",    uR"~(aL;)~",
    uR"~(PSsfO;)~",  uR"~(afO;)~",     uR"~(t]O;)~",     uR"~(rf}aL;)~",    uR"~(kRrL;)~",
    uR"~(%AaL;)~",   uR"~(;QfO;)~",    uR"~(c¶fO;)~",    uR"~(pgGtL;)~",    uR"~(tL;)~",
    uR"~(PstL;)~",   uR"~(aQL;)~",     uR"~(t+]tL;)~",   uR"~(rf}+tL;)~",   uR"~(k}+tL;)~",
    uR"~(%QL;)~",    uR"~(;}+tL;)~",   uR"~(c*\tL;)~",   uR"~(pgGrfnL;)~",  uR"~(rfnL;)~",
    uR"~(PsrfnL;)~", uR"~(aofnL;)~",   uR"~(lqrfnL;)~",  uR"~(rf}jfnL;)~",  uR"~(k}+tfnL;)~",
    uR"~(%ofnL;)~",  uR"~(;*\rfnL;)~", uR"~(c*\rfnL;)~", uR"~(pgGrf;)~",    uR"~(krf;)~",
    uR"~(PsfpGg)~",  uR"~(afpGg)~",    uR"~(lqkGg)~",    uR"~(rf}jGg)~",    uR"~(krkGg)~",
    uR"~(%kGg)~",    uR"~(;GtfpGg)~",  uR"~(cG&fpGg)~",  uR"~(pgG;f¶L)~",   uR"~(;f¶L)~",
    uR"~(Ps;¶L)~",   uR"~(a};¶L)~",    uR"~(lq;¶L)~",    uR"~(rf}+;¶L)~",   uR"~(k}+;¶L)~",
    uR"~(%};¶L)~",   uR"~(;*\;¶L)~",   uR"~(c*\;¶L)~",   uR"~(pgfG;Q/L)~",  uR"~(;Q/L)~",
    uR"~(PsxQ/)~",   uR"~(axQ/)~",     uR"~(lqxQ/)~",    uR"~(rf}xQ/)~",    uR"~(krxQ/)~",
    uR"~(%oxQ/)~",   uR"~(;txQ/)~",    uR"~(c&xQ/)~",    uR"~(pgf;L)~",     uR"~(c:;L)~",
    uR"~(Psf;L)~",   uR"~(aof;L)~",    uR"~(lqof;L)~",   uR"~(rf}/f;L)~",   uR"~(krf;L)~",
    uR"~(%of;L)~",   uR"~(;tf;L)~",    uR"~(c&F;L)~",    uR"~(pgfgAa])~",   uR"~(gAa])~",
    uR"~(PsfgAa])~", uR"~(aofgAa])~",  uR"~(lqofgAa])~", uR"~(rf}/fgAa])~", uR"~(kGrfgAa])~",
    uR"~(%ofgAa])~", uR"~(;GtfgAa])~", uR"~(cG&fgAa])~", uR"~(pgfG;o)~",
};

const QString kHundred = QStringLiteral(uR"~(;o)~");
const QString kThousand = QStringLiteral(uR"~(xhf/)~");
const QString kLakh = QStringLiteral(uR"~(nfv)~");
const QString kCrore = QStringLiteral(uR"~(s/f]*)~");
const QString kRupeesOnly = QStringLiteral(uR"~( ?k}of dfq .)~");
const QString kRupeesAnd = QStringLiteral(uR"~( ?k}+of )~");
const QString kPaiseOnly = QStringLiteral(uR"~( k};f dfq .)~");

// Nine digits of rupees: the crore group of the largest amount, 999999999 / 10000000, is 99, the
// highest number SpellUpTo99 can spell.
constexpr double kLimit = 999999999.0;

// The word of a number from 1 to 99.
QString SpellUpTo99(long long number)
{
    // Both calls below stay inside 1 to 99: zero groups are skipped, no group exceeds 99 under
    // kLimit, and paise of 0 never reach here.
    if (number < 1 || number > 99)
        return QString();
    return QString::fromUtf16(kWords[number - 1]);
}

} // namespace

const QString AmountTooLargeWords = QStringLiteral(uR"~(gf} c+s;Dd dfq c+s ?kfGt/)f ul/Psf] % .)~");

QString GetAmountInWords(double rupees, int paise)
{
    if (std::isnan(rupees) || paise < 0 || paise > 99)
        return QString();
    // Rounding comes before the range checks, so 999999999.4 rounds to 999999999 and is spelled,
    // while 999999999.5 rounds to 1000000000 and gets the limit text.
    const double whole = RoundHalfAway(rupees, 0);
    if (whole < 0)
        return QString();
    if (whole > kLimit)
        return AmountTooLargeWords;

    const std::int64_t amount = Money::FromRupees(whole)->Split().Rupees;
    // Indian grouping: 123456789 splits into crore 12, lakh 34, thousand 56, hundred 7 and 89 left
    // over; the hundred group takes one digit, the others two.
    const struct {
        long long Value;
        const QString* GroupWord;
    } groups[] = {
        {amount / 10000000, &kCrore},      {amount / 100000 % 100, &kLakh},
        {amount / 1000 % 100, &kThousand}, {amount / 100 % 10, &kHundred},
        {amount % 100, nullptr},
    };
    QStringList parts;
    // A zero group adds no words, so 100005 gives only lakh 1 and 5; an amount of 0 leaves parts
    // empty and the result is just the rupees-only ending.
    for (const auto& group : groups) {
        if (group.Value != 0)
            parts << SpellUpTo99(group.Value) + (group.GroupWord ? *group.GroupWord : QString());
    }
    QString words = parts.join(' ');
    // Paise choose the ending: none gives the rupees-only text, otherwise the rupees-and joiner,
    // the paise words and the paise-only text follow the rupee words.
    if (paise == 0)
        return words + kRupeesOnly;
    return words + kRupeesAnd + SpellUpTo99(paise) + kPaiseOnly;
}

QString GetAmountInWords(Money amount)
{
    if (amount < Money())
        return QString();
    const RupeesAndPaise split = amount.Split();
    // The split's paise go straight to the double overload, which gives the empty text if they
    // fall outside 0 to 99.
    return GetAmountInWords(double(split.Rupees), split.Paise);
}

QString GetAmountTextInWords(const QString& amountText)
{
    // Text that Money::FromText cannot read gives the empty text, as a negative amount does.
    const std::optional<Money> amount = Money::FromText(amountText);
    return amount ? GetAmountInWords(*amount) : QString();
}
