// The status of the opening-balance voucher's rows in Master ("OP"): written by the opening
// balances, read by the voucher windows and the loans, which must leave those rows alone.
#pragma once

#include <QString>

inline const QString kOpeningStatus = QStringLiteral("OP");
