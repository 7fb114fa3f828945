// Registration of the loan windows' commands.
#include "loans/windows/LoansWindows.h"

#include "core/Prompt.h"
#include "db/Session.h"
#include "loans/LoanStatement.h"

#include "loans/windows/AmortizationWindow.h"
#include "loans/windows/InterestDetailsWindow.h"
#include "loans/windows/LoanAgeingWindow.h"
#include "loans/windows/LoanCheckingWindow.h"
#include "loans/windows/LoanDRWindow.h"
#include "loans/windows/LoanInvLedgerWindow.h"
#include "loans/windows/LoanIssuedWindow.h"
#include "loans/windows/LoanReceiptWindow.h"
#include "loans/windows/LoanStatementWindow.h"
#include "loans/windows/OverdueLoansWindow.h"
#include "loans/windows/PaymentScheduleWindow.h"
#include "loans/windows/PenaltySettingsWindow.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/windows/VoucherOpeners.h"
#include "widgets/Commands.h"
#include "widgets/TargetOpeners.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

namespace {

// The openers of a loan statement's receipts and disbursement: the voucher's steps and question
// first, then the receipt in the receipt window, or only the disbursement's announcement.
void RegisterLoanOpeners()
{
    // Registers the opener for a statement line that targets a loan receipt. When AskToOpenVoucher
    // returns false, nothing further happens.
    RegisterCommand(OpenTargetCommand(TargetKind::LoanReceipt),
                    [](WindowHost& frame, const CommandArgs& args) {
                        TrapAs(PromptIcon::Information, false, [&] {
                            if (!AskToOpenVoucher(frame, args.VoucherNo, args.Fyear))
                                return;
                            // The voucher number and the final-transaction open mode are written
                            // to the shared session before the receipt command runs, so they are
                            // already in place when it does.
                            frame.session().OpenVoucherNo = args.VoucherNo;
                            frame.session().VoucherOpenMode = kFinalTransMode;
                            // Runs OpenReceipt, registered below, with Mode "Edit". That command
                            // loads the voucher into the receipt window and then enters its edit
                            // mode. Caller, VoucherNo and Fyear are passed through unchanged.
                            RunCommand(LoanCommand::OpenReceipt, frame,
                                       {.Caller = args.Caller,
                                        .VoucherNo = args.VoucherNo,
                                        .Fyear = args.Fyear,
                                        .Mode = "Edit"});
                        });
                    });
    // The disbursement opener asks the same question and sets the same two session fields as the
    // receipt opener. It opens no window, however, and only shows kLoanVoucherMessage with the
    // critical icon.
    RegisterCommand(OpenTargetCommand(TargetKind::LoanPayout),
                    [](WindowHost& frame, const CommandArgs& args) {
                        if (!AskToOpenVoucher(frame, args.VoucherNo, args.Fyear))
                            return;
                        frame.session().OpenVoucherNo = args.VoucherNo;
                        frame.session().VoucherOpenMode = kFinalTransMode;
                        ShowMessage(kLoanVoucherMessage, PromptIcon::Critical);
                    });
}

} // namespace

void RegisterLoansCommands()
{
    // Each RegisterWindow ties a command to a window class, to the object name that later lookups
    // such as FindChildWindow use, and to where the window is placed.
    RegisterWindow<PenaltySettingsWindow>(Command::PenaltySettings, "OtherSetting",
                                          Place::FixedAt(4500, 2500));
    // The statement window is keyed "LoanStatement", the same name its class uses as its object
    // name.
    RegisterWindow<LoanStatementWindow>(Command::LoanStatement, "LoanStatement", Place::Centred());
    RegisterWindow<LoanAgeingWindow>(Command::LoanAgeing, "LoanAgeingForm", Place::Maximised());
    RegisterWindow<OverdueLoansWindow>(Command::OverdueLoans, "Aloan", Place::Maximised());
    RegisterWindow<PaymentScheduleWindow>(Command::LoanDues, "PaymentSchedule", Place::Maximised());
    RegisterWindow<LoanDRWindow>(Command::LoanDisbursementCollection, "LoanDR",
                                 Place::FixedAt(2400, 300));
    RegisterWindow<LoanInvLedgerWindow>(Command::LoanInvestmentLedger, "LoanInvLedger",
                                        Place::Maximised());
    RegisterWindow<LoanCheckingWindow>(Command::LoanChecking, "LoanChecking", Place::Centred());
    RegisterWindow<AmortizationWindow>(Command::LoanIssue, "Amortization", Place::FixedAt(0, 0));
    // Disbursement is keyed by LoanCommand::Disbursement rather than a Command entry, and its
    // window's name is "LoanIssued".
    RegisterWindow<LoanIssuedWindow>(LoanCommand::Disbursement, "LoanIssued",
                                     Place::FixedAt(2200, 1800));
    RegisterWindow<LoanReceiptWindow>(Command::LoanReceipt, "LoanReceipt",
                                      Place::FixedAt(1200, 800));
    RegisterWindow<InterestDetailsWindow>(LoanCommand::InterestDetails, "IntDetails",
                                          Place::FixedAt(400, 600));
    // One saved receipt of the year, opened for editing (the loan statement runs it).
    RegisterCommand(LoanCommand::OpenReceipt, [](WindowHost& frame, const CommandArgs& args) {
        // The receipt window is opened through its own command and then looked up by the object
        // name "LoanReceipt". If no such child window is found, the command stops without loading
        // anything.
        RunCommand(Command::LoanReceipt, frame);
        auto* w = qobject_cast<LoanReceiptWindow*>(frame.FindChildWindow("LoanReceipt"));
        if (!w)
            return;
        // The record is loaded before the edit mode is entered, so cmdedit_Click acts on the
        // loaded voucher. A Mode other than exactly "Edit" leaves the voucher only loaded.
        w->LoadRecord(args.VoucherNo);
        if (args.Mode == QStringLiteral("Edit"))
            w->cmdedit_Click();
    });
    RegisterLoanOpeners();
    // The disbursement closed: the set-up window works again.
    RegisterCommand(Command::ReturnTo("Amortization"), [](WindowHost& frame, const CommandArgs&) {
        // If the "Amortization" window is no longer open, the lookup gives null and nothing is
        // done.
        if (QWidget* setup = frame.FindChildWindow("Amortization"))
            setup->setEnabled(true);
    });
}
