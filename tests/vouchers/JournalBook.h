// A small office for the journal voucher's tests: two fiscal years (the first current, as
// BookBuilder's lines take it; the other one follows it), two
// branches (the first applied), a chart with an account of every kind the picker tells apart,
// and the Master columns that BookBuilder leaves Null, written on a line afterwards.
#pragma once

#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

class JournalBook {
public:
    // Accounts: under the assets group Bank one, Cash, Claim advance (a claim account), a stock
    // item and a disabled account; Fees under income; Fuel under expenditure.
    static constexpr int kBank = 11;
    static constexpr int kCash = 12;
    static constexpr int kClaim = 13;
    static constexpr int kStockItem = 14;
    static constexpr int kDisabled = 15;
    static constexpr int kFees = 31;
    static constexpr int kFuel = 41;
    static constexpr int kThisYear = 1;
    static constexpr int kNextYear = 2;
    static constexpr int kMainBranch = 1;
    static constexpr int kOtherBranch = 2;

    // The session is set to this year and the main branch.
    explicit JournalBook(OfficeFixture& office);

    BookBuilder& Builder() { return builder_; }

    // Sets further columns of one Master row ({"ChequeNo", "chq 5"}, ...).
    void SetColumns(int indexRec, std::initializer_list<std::pair<QString, QVariant>> values);

private:
    OfficeFixture& office_;
    BookBuilder builder_;
};
