// The statements' printed layouts holding what a real office prints on them (long Nepali names
// and narrations, amounts in millions, several pages, the labels the windows fill): nothing
// outside its page, over another item or clipped by its box.
#include "reports/StatementLayouts.h"

#include "layout/ReportRecordSet.h"
#include "reports/AccountStatement.h"
#include "reports/AccountsSummary.h"
#include "reports/LedgerStatement.h"
#include "reports/PeriodicStatement.h"
#include "reports/ReferenceStatement.h"
#include "reports/SourceStatement.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Every form's header labels and page heading come from this office, whose long name and address
// are meant to fill the heading boxes.
const OfficeHeading kOffice{"gd'gf art tyf C0f ;xsf/L ;+:yf lnld6]*",
                            "sf7df8f}+ dxfgu/kflnsf j8f g+= !), sf7df8f}+", "041-520000"};
// The statements' own dates use U+00F7 as the separator, while the source and reference forms are
// given the slash form, each as its window fills it.
const QString kDate = QStringLiteral("2081\u00F704\u00F712");
const QString kSlashDate = QStringLiteral("2081/04/12");
const StatementDates kDates{QStringLiteral("2081\u00F704\u00F701"),
                            QStringLiteral("2082\u00F703\u00F732")};
// The long name and narration are shared by several forms, so one overlong text is tried against
// the boxes of each layout.
const QString kName = QStringLiteral("sd{rf/L ;+rosf]if sf]if s6f}tL lbg' kg]{");
const QString kNarration = QStringLiteral(
    "sd{rf/Lx?sf] >fj)f dlxgfsf] tnj eQf tyf ;+rosf]if sf]if s6f}tL a}+s dfkm{t e'QmfgL");

// One layout with the record that feeds it: Fields name the columns in the order of the boxes
// Text1, Text2 and so on, Labels set captions, and Sums bind footer boxes to fields.
struct Form {
    QString Name;
    ReportLayout Layout;
    QStringList Fields;
    QStringList Values; // one record, repeated
    std::vector<std::pair<QString, QString>> Labels;
    // Only AcLedger1 and AcLedger pass sums; the default lets the other forms leave them out.
    std::vector<std::pair<QString, QString>> Sums = {};
};

// The form is taken by value, so the bindings and captions change only this copy of its layout.
QStringList Faults(Form form)
{
    ReportRecordSet records(form.Fields);
    // Eighty identical rows make each layout run over several pages, so page breaks and footers
    // are checked too.
    for (int r = 0; r < 80; ++r)
        records.AddRow(form.Values);
    // Field f goes to box Text(f+1): the third field, for example, fills Text3, so a field list
    // out of order binds the wrong boxes.
    for (int f = 0; f < form.Fields.size(); ++f)
        form.Layout.BindField(QString("Text%1").arg(f + 1), form.Fields[f]);
    for (const auto& [sum, field] : form.Sums)
        form.Layout.BindField(sum, field);
    for (const auto& [label, caption] : form.Labels)
        form.Layout.SetCaption(label, caption);
    // Each fault once, whatever page and line it is met on.
    QStringList faults;
    for (const QString& fault : LayoutFaults(PageAsPrinted(form.Layout, records, kOffice))) {
        // Only the text after the first ": " is kept, so two faults that differ only before it
        // count as one.
        const QString once = fault.section(": ", 1);
        if (!faults.contains(once))
            faults << once;
    }
    // An empty list means no check found a fault.
    return faults;
}

} // namespace

TEST(StatementLayouts, HoldAnOfficesStatements)
{
    // The amounts are in the tens of millions, to test the widest figures the money boxes must
    // hold.
    const Money dr = Money::FromRupeesChecked(98765432.1);
    const Money cr = Money::FromRupeesChecked(87654321.09);
    std::vector<Form> forms;
    const ReportPrintRecipe statement = StatementPrintRecipe(kOffice.OfficeName, kName, kDates);
    // The description copies the two-line form that the bank rule of StatementDescription builds:
    // narration, a line break, then the name between "-" and "_".
    forms.push_back({"AcLedger1",
                     AcLedger1Layout(),
                     statement.Fields,
                     {kDate, kNarration + "\r\n-" + kName + "_", "A00123", "9876543.21",
                      "8765432.10", "11111111.01", "qm]"},
                     statement.HeaderLabels,
                     statement.FooterSums});
    const ReportPrintRecipe source = SourceStatementPrintRecipe(
        kOffice.OfficeName, kOffice.OfficeAddress, kName, kDates, dr, cr);
    forms.push_back(
        {"SSTReport1",
         SSTReport1Layout(),
         source.Fields,
         {"A00123", kSlashDate, kName, "98,765,432.10", "87,654,321.09", "11,111,111.01", "gLn"},
         source.HeaderLabels});
    const ReportPrintRecipe reference = ReferencePrintRecipe(
        ReferenceMode::Details, kName, kDates, kOffice.OfficeName, kOffice.OfficeAddress);
    forms.push_back({"RSTReport",
                     RSTReportLayout(),
                     reference.Fields,
                     {"A00123", kSlashDate, kName, kNarration.left(40), "12345.00", "1234.50",
                      "98,765,432.10", "87,654,321.09", "11,111,111.01", "qm]"},
                     reference.HeaderLabels});
    // Only the grand totals are set, since the labels under test read those and the account line.
    LedgerStatement ledger;
    ledger.GrandDr = dr;
    ledger.GrandCr = cr;
    forms.push_back(
        {"GLedger",
         GLedgerLayout(),
         kLedgerStatementFields,
         {kDate, "0123", "r]s g+=CHQ123456 af^, " + kName, "98765432.1", "87654321.09",
          "11111111.01", "Nil"},
         LedgerStatementLabels(ledger, kOffice.OfficeName,
                               AccountLine({{kName, 1}, {kName, 2}, {kName, 3}}), kDates)});
    PeriodicStatement periodic;
    periodic.AccountLine = ">L " + kName + ", " + kOffice.OfficeAddress;
    forms.push_back({"AcLedger",
                     AcLedgerLayout(kDate),
                     kPeriodicFields,
                     {kDate, kNarration + ", l;=g+= 123", "0123", "9876543.21", "8765432.1",
                      "-11111111.01", "qm]="},
                     PeriodicStatementLabels(periodic, kOffice.OfficeName, kOffice.OfficeAddress,
                                             kOffice.OfficePhone, kDates),
                     {{"Function1", "Debit"}, {"Function2", "Credit"}}});
    const ReportPrintRecipe summary = AccountsSummaryPrintRecipe(kName + " -cfjlws_");
    forms.push_back(
        {"Ac_Bal",
         AcBalLayout(kDate),
         summary.Fields,
         {"12345", kName, "98765432.10 qm]", "98765432.10", "87654321.09", "11111111.01", "qm]"},
         summary.HeaderLabels});
    // The running balance has no header labels to fill, so only its data boxes are checked.
    forms.push_back({"balance_running",
                     BalanceRunningLayout(kDate),
                     {"SN", "Particular", "Debit", "Credit", "Balance", "Side"},
                     {"123", kNarration, "9876543.21", "8765432.1", "11111111.01", "*]÷qm]"},
                     {}});
    for (Form& form : forms) {
        // The name is copied before the form is moved, so the failure message can still name the
        // layout.
        const QString name = form.Name;
        // Joining with line breaks shows each fault on a line of its own when the check fails.
        EXPECT_EQ(Faults(std::move(form)).join('\n').toStdString(), "") << name.toStdString();
    }
}
