// What the account statements share.
#include "reports/StatementFamily.h"

#include "layout/ReportTexts.h"
#include "text/BsDate.h"

#include <QStringBuilder>

#include <algorithm>

QString VoucherRefText(QByteArrayView vc, QByteArrayView vno)
{
    const auto ascii = [](QByteArrayView bytes) {
        // Bytes below 0x80 read the same in Latin-1 and UTF-8, so such parts are joined without
        // decoding.
        return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    };
    if (!ascii(vc) || !ascii(vno))
        return QString::fromUtf8(vc) + QString::fromUtf8(vno);
    return QLatin1StringView(vc.data(), vc.size()) % QLatin1StringView(vno.data(), vno.size());
}

bool IsNoDateText(const QString& text)
{
    return text == NoDate || text == BlankDateMask;
}

InputCheck CheckStatementDates(const StatementDates& dates, const QString& fromBox,
                               const QString& toBox)
{
    if (IsNoDateText(dates.From))
        return InputCheck::Fail(kEnterBeginningDate, fromBox);
    if (IsNoDateText(dates.To))
        return InputCheck::Fail(kEnterEndingDate, toBox);
    // Checked only after both dates are present, so an empty date reports as missing and is never
    // compared.
    if (dates.From > dates.To)
        return InputCheck::Fail(kBeginningAfterEnding, fromBox);
    return InputCheck::Pass();
}

InputCheck CheckStatementInput(int code, const StatementDates& dates)
{
    if (code == 0)
        return InputCheck::Fail(kSelectAccountName);
    return CheckStatementDates(dates);
}

QString RunningSide(Money debit, Money credit)
{
    if (debit > credit)
        return kDebitMarker;
    // Equal sums give the nil marker, unlike TotalSide.
    return debit < credit ? kCreditMarker : kNilMarker;
}

QString TotalSide(Money debit, Money credit)
{
    // Ties go to the credit side: 500 against 500 gives the credit marker.
    return debit > credit ? kDebitMarker : kCreditMarker;
}

StatementYears StatementYearsOf(const QString& acType)
{
    // The match is exact, so "pl" or an empty type takes every year.
    return acType == QStringLiteral("PL") ? StatementYears::CurrentOnly : StatementYears::Every;
}

ExportTable StatementExport(const Report& shown, const QString& lineBreak)
{
    return ReportExport(shown.Columns,
                        ReplacedCellTexts(shown.RowsOrNone(), kCellLineBreak, lineBreak));
}

ShareProgress::ShareProgress(const ReportProgress& progress, long long count)
    : progress_(progress), count_(count)
{
}

void ShareProgress::Done(long long done)
{
    // With no callback or no lines nothing is told, which also keeps the division below from
    // dividing by zero.
    if (!progress_ || count_ <= 0)
        return;
    const long long share = done * 100 / count_;
    if (share != shown_) {
        progress_(ShareCompletedText(done, count_));
        shown_ = share;
    }
}
