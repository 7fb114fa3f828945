// Printing a posted voucher through the layout preview.
#include "vouchers/windows/VoucherPrinting.h"

#include "core/Prompt.h"
#include "db/Session.h"
#include "vouchers/VoucherPrintout.h"
#include "widgets/ReportPreviewWindow.h"

namespace {

// Reads the voucher's lines of the current year and prints them, or says that there are none.
ReportPreviewWindow* PrintVoucherNumber(const Session& session, int voucherNo, QWidget* parent)
{
    // A number of 0 or below skips the query and takes no lines, so it gets the same not-found
    // message as a number without lines.
    const std::vector<VoucherPrintLine> lines =
        voucherNo > 0
            ? ReadVoucherPrintLines(session.MainConnection(), voucherNo, session.CurrentFyear)
            : std::vector<VoucherPrintLine>{};
    if (lines.empty()) {
        ShowMessage(kPrintVoucherNotFoundMessage, PromptIcon::Information);
        return nullptr;
    }
    // The first line's date is printed as the voucher's date.
    return PrintVoucher(session, lines, lines.front().Date, parent);
}

} // namespace

ReportPreviewWindow* PrintVoucher(const Session& session,
                                  const std::vector<VoucherPrintLine>& lines,
                                  const QString& voucherDate, QWidget* parent)
{
    // This check matters only for callers that pass lines directly. PrintVoucherNumber has already
    // refused empty lines with its own message.
    if (lines.empty()) {
        ShowMessage("Record not found.", PromptIcon::Information);
        return nullptr;
    }
    VoucherPrintout print = BuildVoucherPrintout(session, lines, voucherDate);
    return ReportPreviewWindow::Show(print.Layout, print.Rows.Records, session, parent);
}

ReportPreviewWindow* PrintShownVoucher(const Session& session, const QString& voucherNoLabel,
                                       QWidget* parent)
{
    bool number = false;
    // " 42 " reads as 42. An empty label or "abc" fails and becomes 0, and "-3" stays -3. Both
    // then get the not-found message.
    const int voucherNo = voucherNoLabel.trimmed().toInt(&number);
    return PrintVoucherNumber(session, number ? voucherNo : 0, parent);
}

ReportPreviewWindow* OfferVoucherPrint(const Session& session, int voucherNo, QWidget* parent)
{
    // No returns nullptr without reading anything.
    if (!AskYesNo(kPrintVoucherQuestion, true, PromptIcon::Question))
        return nullptr;
    return PrintVoucherNumber(session, voucherNo, parent);
}
