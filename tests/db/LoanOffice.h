// The loan side of an office whose every kind of posting a test saves: the loan chart, a current
// year with its user and branch (the session set as after a login), and a disbursed loan to
// receive on. Kept apart from the inventory chart, whose helpers share names with the loan book's.
#pragma once

#include "loans/LoanReceiptPosting.h"

class OfficeFixture;

// Gives the current year's Sn.
int AddLoanOffice(OfficeFixture& office);
// A receipt of 100 rupees of principal on the loan, into cash.
LoanReceiptVoucher ReceiptOnTheLoan();
// Two accounts a cash receipt may name: cash, and an account elsewhere.
int CashAccount();
int OtherAccount();
