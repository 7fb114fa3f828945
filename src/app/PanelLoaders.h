// What the main panel loads into the session after the fiscal-year test: the applied branch,
// the penalty rates and the stock valuation method.
#pragma once

#include <QString>

#include <optional>

struct Session;

// The branch label's text when it changes ("" rows leave it and CurrentBranchId alone):
// the applied branch's name, or the text for a branch without a name.
std::optional<QString> LoadBranch(Session& session);

// The four penalty percents of OtherSetting (all 0 when it has no row or a Null first rate).
void LoadPenaltyRates(Session& session);

// "CMV" or "CV" from Valuation ("CV" when it has no row).
void LoadValuationMethod(Session& session);

// The label's text for an applied branch row without a name.
inline const QString kNoBranchText = QStringLiteral("sfof{no ;]^ ePsf] %}g");
