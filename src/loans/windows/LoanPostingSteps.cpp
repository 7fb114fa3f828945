// How the loan windows run a posting.
#include "loans/windows/LoanPostingSteps.h"

#include "core/Prompt.h"
#include "vouchers/PostingRefused.h"

// The PostingRefused handler is checked first, so a refusal shows its own message rather than the
// general error form. On either failure the result stays empty.
std::optional<SavedVoucher> RunPosting(const std::function<SavedVoucher()>& post)
{
    std::optional<SavedVoucher> posted;
    try {
        posted = post();
    } catch (const PostingRefused& refused) {
        ShowMessage(refused.Message(), PromptIcon::Critical);
    } catch (const std::exception& error) {
        ShowError(error);
    }
    // A working-date failure is reported only for a voucher that was actually saved.
    if (posted && !posted->WorkingDateFailure.isEmpty())
        ShowMessage(posted->WorkingDateFailure, PromptIcon::Critical);
    return posted;
}
