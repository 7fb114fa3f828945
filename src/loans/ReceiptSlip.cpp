// The receipt slip of a loan receipt. Positions and sizes in twips; texts in the Nepali display
// font unless an item says otherwise.
#include "loans/ReceiptSlip.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "layout/FormItems.h"
#include "layout/FormatMask.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutItem.h"
#include "loans/LoanLookups.h"

namespace {

// The printable width of the slip. Full-width items span it, and the sign-off rule, which starts
// at 6600 with width 3400, ends exactly on it.
constexpr int kWidth = 10000;
// The height of every one-line field and caption.
constexpr int kLine = 330;

// A label with no caption, named FieldN. BuildReceiptSlip later sets its text by that name, so n
// must equal the entry's position in ReceiptSlipFields' list plus one.
LayoutItem Field(int n, int left, int top, int width, LayoutAlign align = LayoutAlign::Left,
                 double points = 11)
{
    return FormLabel(QString("Field%1").arg(n), {}, left, top, width, kLine, align, points);
}

// An amount: a right-aligned 10-point field in Latin script, not the display font.
LayoutItem Figure(int n, int left, int top, int width)
{
    return InScript(Field(n, left, top, width, LayoutAlign::Right, 10), TextScript::Latin);
}

} // namespace

QStringList ReceiptSlipFields(const Session& session, const ReceiptSlipInput& in)
{
    // This sum is shown twice: as the total (Field9) and as the amount received (Field11). The
    // other charge between them (Field10) is always 0.00.
    const Money total = in.Principal + in.Interest + in.Penalty;
    // For a new receipt, the balance before is the outstanding shown. For a loaded one it is read
    // back as the account's balance up to its date without this voucher, and a default Money is
    // used when the lookup returns none.
    Money before = in.LoanDue;
    if (in.EditRecord)
        before = GetBalanceBeforeVoucher(session.MainConnection(), in.Code, in.Date, in.VoucherNo,
                                         in.Fyear)
                     .value_or(Money());
    // Entry i fills Field(i+1), so inserting an entry shifts every later field on the layout. The
    // balance after is the balance before less the principal: before 50000.00 and principal
    // 5000.00 give 45000.00.
    return {session.OfficeName,
            session.OfficeAddress,
            "kfgM " + session.OfficePan,
            "ldltM " + in.Date,
            in.Principal.ToText("0.00"),
            in.Interest.ToText("0.00"),
            in.EditRecord ? QStringLiteral(" ") : "-" + in.InterestUpTo + "_",
            in.Penalty.ToText("0.00"),
            total.ToText("0.00"),
            QStringLiteral("0.00"),
            total.ToText("0.00"),
            QStringLiteral("shf{ lx;fa"),
            session.CurrentUserName,
            "C)f lnPsf] ldltM " + in.LoanDate,
            before.ToText("0.00"),
            (before - in.Principal).ToText("0.00"),
            "/]s*{ g+= " + FormatNumber(in.VoucherNo, "00000"),
            QStringLiteral(" "),
            GetFieldValue(session.MainConnection(), "Acc", "Name", "Accode", in.Code)};
}

// Every item sits in the 7400-twip page header. The detail band is added empty, with height 0.
ReportLayout CrystalLoanLayout()
{
    ReportLayout layout(kReceiptSlipPreview);
    layout.Caption = QStringLiteral("Print Preview");
    layout.Recipe.Page = PageKind::PortraitA4;
    layout.Recipe.MarginLeft = 900;
    layout.Recipe.MarginTop = 700;
    layout.Recipe.OpenMaximised = true;

    LayoutBand& header = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 7400);
    auto& items = header.Items;
    items.push_back(Field(1, 0, 0, kWidth, LayoutAlign::Centre, 16));
    items.back().Font.Bold = true;
    items.push_back(Field(2, 0, 420, kWidth, LayoutAlign::Centre));
    items.push_back(Field(3, 0, 780, 4000));
    items.push_back(Field(4, 6000, 780, 4000, LayoutAlign::Right));
    items.push_back(
        FormLabel("Title", "C)f /l;b", 0, 1200, kWidth, 400, LayoutAlign::Centre, 14, true));
    items.push_back(Field(17, 0, 1700, 4000));
    items.push_back(Field(14, 5000, 1700, 5000, LayoutAlign::Right));
    items.push_back(FormLabel("LblName", "gfdM", 0, 2100, 900, kLine));
    items.push_back(Field(19, 900, 2100, kWidth - 900));
    items.push_back(Field(12, 0, 2500, 4000));

    // The amounts, one line each between rules: caption, bracketed item, figure.
    items.push_back(FormRule("Line1", 0, 2950, kWidth));
    // Each amount row pairs a caption with its field number. Only the interest row (Field6) also
    // places Field7, the interest-up-to text, between the caption and the figure.
    const struct {
        const char* Caption;
        int Field;
    } amounts[] = {{";fjf+ /sd", 5}, {"Aofh /sd", 6}, {"xh{gf /sd", 8}, {"cGo", 10}, {"hDdf", 9}};
    // The rows start 100 twips below the first rule at 2950 and step 400 each. After the five
    // rows, top is 3050 + 5 × 400 = 5050, where the second rule goes.
    int top = 3050;
    int n = 1;
    for (const auto& a : amounts) {
        items.push_back(FormLabel(QString("Caption%1").arg(n++), a.Caption, 300, top, 3000, kLine));
        if (a.Field == 6)
            items.push_back(Field(7, 3400, top, 3000));
        items.push_back(Figure(a.Field, 6600, top, 3000));
        top += 400;
    }
    items.push_back(FormRule("Line2", 0, top, kWidth));
    // From here the positions are: received at 5150, balance before at 5650, balance after at
    // 6050, and the sign-off line at 6750. All of them fit inside the 7400-twip header.
    top += 100;
    items.push_back(
        InScript(FormLabel("LblReceived", "Received", 300, top, 3000, kLine), TextScript::Latin));
    items.push_back(Figure(11, 6600, top, 3000));
    top += 500;
    items.push_back(InScript(FormLabel("LblBefore", "Loan balance before", 300, top, 3800, kLine),
                             TextScript::Latin));
    items.push_back(Figure(15, 6600, top, 3000));
    top += 400;
    items.push_back(InScript(FormLabel("LblAfter", "Loan balance after", 300, top, 3800, kLine),
                             TextScript::Latin));
    items.push_back(Figure(16, 6600, top, 3000));
    top += 700;
    items.push_back(Field(18, 0, top, 3000));
    items.push_back(FormRule("SignRule1", 6600, top, 3400));
    // The user's name, centred 60 twips below the sign rule.
    items.push_back(
        InScript(Field(13, 6600, top + 60, 3400, LayoutAlign::Centre, 10), TextScript::Latin));
    layout.AddBand(LayoutBandKind::Detail, "Detail", 0);
    return layout;
}

ReceiptSlip BuildReceiptSlip(const Session& session, const ReceiptSlipInput& input)
{
    // One record, so the report has exactly one record to print the header for.
    ReceiptSlip slip{CrystalLoanLayout(), ReportRecordSet({"Sn"})};
    slip.Records.AddRow({"1"});
    const QStringList fields = ReceiptSlipFields(session, input);
    // Captions are matched by name, so the count of fields returned must agree with the Field1 to
    // Field19 items placed above.
    for (int i = 0; i < int(fields.size()); ++i)
        slip.Layout.SetCaption(QString("Field%1").arg(i + 1), fields[i]);
    // The mask pads the voucher number to five digits; voucher 42 gives "Loan receipt 00042".
    slip.Layout.DocumentName = "Loan receipt " + FormatNumber(input.VoucherNo, "00000");
    return slip;
}
