// How the loan windows run a posting: a refusal shown with its message, any other failure
// (the lock busy, a commit of unknown outcome, the books) as "number: description"; the
// window keeps its boxes either way. A saved voucher whose date could not be kept as the
// working date says so.
#pragma once

#include "vouchers/VoucherPosting.h"

#include <functional>
#include <optional>

std::optional<SavedVoucher> RunPosting(const std::function<SavedVoucher()>& post);
