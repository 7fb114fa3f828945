// The posting skeleton on both engines, with typed lines: the fields a posting sets and those it
// leaves Null, the class serial in each form, an edit that keeps or moves its serial, and the
// refusals (lines that do not balance, an account not in the chart) that leave nothing written.
#include "vouchers/VoucherPosting.h"

#include "db/Sql.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/TestChart.h"

#include <gtest/gtest.h>

namespace {

class PostingSkeleton : public ::testing::Test {
protected:
    PostingSkeleton() { AddTestChart(office); }

    QSqlDatabase Db() const { return office.Db(); }

    // A two-line voucher of class Q in the form asked: cash debited, the party credited.
    VoucherPosting Posting(SerialForm form, int party = kParty)
    {
        VoucherPosting p;
        p.Head = {.Date = kBookDate,
                  .Vtype = "Loan Receipt",
                  .Status = "LoanR",
                  .ClassLetter = 'Q',
                  .Remarks = "received",
                  .PaidTo = "Hari",
                  .ChequeNo = " ",
                  .Branch = 1,
                  .UserId = 1,
                  .Fyear = office.session().CurrentFyear};
        p.Serial = form;
        p.Codes = {kCash, party};
        p.Lines = [](const LineAccounts& accounts) {
            std::vector<MasterRow> rows(2);
            for (int i = 0; i < 2; ++i) {
                rows[i].RecNo = i + 1;
                rows[i].Code = i == 0 ? kCash : kParty;
                rows[i].Debit = i == 0 ? Rs(250.5) : Money();
                rows[i].Credit = i == 0 ? Money() : Rs(250.5);
                rows[i].AcType = accounts.at(kCash).AcType;
                rows[i].PQty = 0.0;
            }
            return rows;
        };
        return p;
    }
    std::vector<SqlRow> Everything() const
    {
        return RowsSql(Db(), "SELECT * FROM Master ORDER BY Index_Rec");
    }

    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
};

} // namespace

TEST_F(PostingSkeleton, WritesTheTypedFieldsAndTheSerialInTheFormAsked)
{
    struct Case {
        SerialForm form;
        const char* first;
        const char* second;
    } cases[] = {{SerialForm::FourDigits, "0001", "0002"}, {SerialForm::Digits, "3", "4"}};
    int voucherNo = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        for (const char* serial : {c.first, c.second}) {
            const SavedVoucher saved = PostVoucher(office.session(), Posting(c.form));
            EXPECT_EQ(saved.VoucherNo, ++voucherNo);
            EXPECT_EQ(saved.Vno, serial);
            EXPECT_FALSE(saved.Replaced);
        }
    }
    const auto rows =
        RowsSql(Db(), "SELECT Rec_No, Vno, VC, Debit, Credit, PQty, SQty, Unit, ChequeNo, "
                      "PaidTo, PurBillNo, BillDate, CareOf FROM Master WHERE Voucher_No "
                      "= 2 ORDER BY Index_Rec");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mid(0, 5), (SqlRow{1, "0001", "Q", 250.5, 0.0}));
    EXPECT_EQ(rows[1].mid(0, 5), (SqlRow{2, "0001", "Q", 0.0, 250.5}));
    // A field the posting sets is written; the ones it leaves empty stay Null.
    EXPECT_EQ(rows[0].at(5).toDouble(), 0.0);
    EXPECT_FALSE(rows[0].at(5).isNull());
    for (int c : {6, 7, 12})
        EXPECT_TRUE(rows[0].at(c).isNull()) << c;
    EXPECT_EQ(rows[0].mid(8, 4), (SqlRow{"===", "Hari", "0", NoDate}));
}

TEST_F(PostingSkeleton, AnEditKeepsItsNumberAndSerialUnlessItMovedClass)
{
    const SavedVoucher first = PostVoucher(office.session(), Posting(SerialForm::FourDigits));
    PostVoucher(office.session(), Posting(SerialForm::FourDigits));
    const auto edit = [&](QChar letter) {
        VoucherPosting p = Posting(SerialForm::FourDigits);
        p.Head.ClassLetter = letter;
        p.EditedVoucherNo = first.VoucherNo;
        p.LoadedRows = ReadRowsFingerprint(Db(), StoredRows::VoucherLines,
                                           office.session().CurrentFyear, first.VoucherNo);
        p.Replaces = [](const std::optional<StoredVoucher>& stored) {
            return stored ? &stored->Rows.front() : nullptr;
        };
        return PostVoucher(office.session(), p);
    };
    const SavedVoucher kept = edit('Q');
    EXPECT_TRUE(kept.Replaced);
    EXPECT_EQ(kept.VoucherNo, first.VoucherNo);
    EXPECT_EQ(kept.Vno, "0001");
    EXPECT_EQ(kept.Rows, ReadRowsFingerprint(Db(), StoredRows::VoucherLines,
                                             office.session().CurrentFyear, kept.VoucherNo));
    const SavedVoucher moved = edit('R');
    EXPECT_EQ(moved.VoucherNo, first.VoucherNo);
    EXPECT_EQ(moved.Vno, "0001"); // the first of class R
    EXPECT_EQ(ScalarSql(Db(), "SELECT count(*) FROM Master WHERE Voucher_No = ?", {first.VoucherNo})
                  .toInt(),
              2);
}

TEST_F(PostingSkeleton, RefusalsWriteNothing)
{
    PostVoucher(office.session(), Posting(SerialForm::FourDigits));
    const auto before = Everything();

    // Lines that do not balance, in paisa: 0.10 + 0.20 balances 0.30; 0.29 does not.
    struct Line {
        Money Debit;
        Money Credit;
    };
    const std::vector<Line> balanced = {{Rs(0.1), {}}, {Rs(0.2), {}}, {{}, Rs(0.3)}};
    EXPECT_EQ(BalancedTotals(balanced, "unbalanced").Debit, Rs(0.3));
    const std::vector<Line> unbalanced = {{Rs(0.1), {}}, {Rs(0.2), {}}, {{}, Rs(0.29)}};
    try {
        BalancedTotals(unbalanced, "unbalanced");
        ADD_FAILURE() << "not refused";
    } catch (const PostingRefused& refused) {
        EXPECT_EQ(refused.Message(), "unbalanced");
    }

    // An account that is not in the chart, named by its line.
    try {
        PostVoucher(office.session(), Posting(SerialForm::FourDigits, 4242));
        ADD_FAILURE() << "not refused";
    } catch (const PostingRefused& refused) {
        EXPECT_EQ(refused.Message(), kUnknownAccountMessage.arg(2).arg(4242));
    }
    EXPECT_EQ(Everything(), before);
}
