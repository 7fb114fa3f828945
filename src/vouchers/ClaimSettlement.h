// Claim settlement on receipts: which accounts are claim accounts, the claim list offered for
// a receipt's credit line on one (the account's earlier debit lines, of earlier years too, and
// settled ones again), the claims a loaded receipt settled, and the ticked claims of a line.
// Voucher numbers repeat from year to year, so every claim keeps its fiscal year (ClaimRef).
#pragma once

#include "money/Money.h"
#include "vouchers/JournalVoucher.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

struct Session;

// The account's sub-ledger is marked as holding claim accounts.
bool IsClaimAc(const QSqlDatabase& db, int code);

// One entry of the claim list: one debit line of a claim voucher.
struct ClaimEntry {
    ClaimRef Ref;
    QString Date;
    Money Debit;
    QString Particular;
    bool Ticked = false;
    // The list's columns: voucher number, date, debit ("0.00") and the line's narration.
    QStringList Columns() const;
};

// The account's debit lines dated before the voucher date, in the current and every earlier
// fiscal year, settled or not, by voucher number (then year and line order).
std::vector<ClaimEntry> LoadClaimVoucher(const QSqlDatabase& db, const Session& session, int code,
                                         const QString& voucherDate);

// In Edit mode: the current year's claims on the account that the loaded receipt (its voucher
// number) settled, so that they are shown ticked and a save keeps them settled.
std::vector<ClaimRef> ClaimSelected(const QSqlDatabase& db, const Session& session, int code,
                                    int voucherNo);
// Ticks the entries of those claims.
void TickClaims(std::vector<ClaimEntry>& entries, const std::vector<ClaimRef>& claims);

// The line's "ClaimR" column: the ticked claims' voucher numbers in list order joined by ","
// (a claim voucher with two lines once), "0" when none is ticked.
QString GetClaimSelected(const std::vector<ClaimEntry>& entries);
// The ticked claims, each once, in list order: the line's SettledClaims.
std::vector<ClaimRef> TickedClaims(const std::vector<ClaimEntry>& entries);
