// A minimal posting routine for tests and benchmarks: lock, number and write the lines in one
// statement, commit.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

struct PostedVoucher {
    int VoucherNo = 0;
    std::vector<int> IndexRecs;
};

// Posts one balanced voucher of `lines` lines (two at least, else std::invalid_argument) into
// fiscal year `fyear` under the posting lock. Line k is on account k; every line but the last
// debits 100 times k, and the last credits their sum.
// `whileLocked`, when given, runs after every line is written, just before the commit.
// Throws PostingBusyError when the lock could not be had within waitMs.
PostedVoucher PostMinimalVoucher(const QSqlDatabase& db, const QString& holder, int waitMs,
                                 int fyear, int lines = 2,
                                 const std::function<void()>& whileLocked = {});
