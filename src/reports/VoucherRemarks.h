// Look-ups of a voucher's party: the remarks kept per voucher in VRemarks (party, care of,
// remarks, service), and the account of a voucher that stands for its party. No window calls
// them yet; every value is bound.
#pragma once

#include <QSqlDatabase>
#include <QString>

// The party line of a voucher: party, ", ", care of, ",", remarks (without the party and its
// ", " when the party is "..."), and the service ("..." when Null); an empty text and service
// when the voucher has no remarks.
struct VoucherParty {
    QString Text;
    QString Service;
};
VoucherParty GetParty(const QSqlDatabase& db, int voucherNo, int fyear);
// The service of the voucher's remarks; "" without them.
QString GetBank(const QSqlDatabase& db, int voucherNo, int fyear);
// The party line, ", " and the service.
QString GetChqRemarks(const QSqlDatabase& db, int voucherNo, int fyear);

// The name of the first account with a credit line in the voucher under the ledgers named
// "Sundry Debtors" or "Sundry Creditors", else under "Current Liabilities"; "" when none.
QString GetCreditPartyName(const QSqlDatabase& db, int voucherNo, int fyear);
// The same with debit lines, trying then the ledgers "Administrative Exp", "Direct Exp" and
// "Indirect Exp", then the sub-ledger "Bank Accounts".
QString GetDebitPartyName(const QSqlDatabase& db, int voucherNo, int fyear);
