// The openers of report rows that name a posted voucher (widgets/TargetOpeners.h): a voucher
// opens in the voucher window of its type (FinalTransOpen), the opening balances' voucher is
// refused. Other libraries' openers of their own vouchers take the same steps before the
// question.
#pragma once

class WindowHost;

// The steps before a voucher of a report line opens, as one opener: nothing while the session
// is read-only, the refusal of another year's voucher, nothing for no voucher, then the question
// "Do you want to open voucher ?". True when the user answered Yes.
bool AskToOpenVoucher(WindowHost& host, int voucherNo, int fyear);

void RegisterVoucherOpeners();
