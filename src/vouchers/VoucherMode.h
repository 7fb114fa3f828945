// The two modes of every voucher window and of the vouchers they hand to their postings.
#pragma once

// New: the voucher is numbered when it is saved. Edit: the save replaces the voucher the
// window loaded.
enum class VoucherMode { New, Edit };
