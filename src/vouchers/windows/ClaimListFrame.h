// The journal window's claim list ("Claim Received from:"): the debit lines of a claim account
// that a receipt line may settle, each ticked or not, and OK. The window holds it as a base, so
// that the controls are its own by name; the claims are vouchers/ClaimSettlement.h.
#pragma once

#include "vouchers/ClaimSettlement.h"

#include <vector>

class QGroupBox;
class QPushButton;
class QTreeWidget;
class QWidget;

struct ClaimListFrame {
    QGroupBox* Frame3 = nullptr;
    QTreeWidget* ListView2 = nullptr;
    QPushButton* CmdClaimOK = nullptr;

    // Makes the frame, hidden, in the window.
    void BuildClaimFrame(QWidget* window);
    // Shows the claims, those ticked ticked.
    void ShowClaims(std::vector<ClaimEntry> claims);
    // No claims: the list emptied and hidden.
    void StartClaimsAfresh();
    // The claims ticked in the list now.
    std::vector<ClaimRef> TickedNow();

private:
    std::vector<ClaimEntry> claims_; // the list's claims, row for row
};
