// The commands of the bill windows, and their registration.
#pragma once

#include <QString>

namespace BillCommand {
inline const QString BillTypes = QStringLiteral("BillTypes");
inline const QString BillEntry = QStringLiteral("BillEntry");
inline const QString BillIssue = QStringLiteral("BillIssue");
inline const QString BillMapping = QStringLiteral("BillMapping");
inline const QString BillCheck = QStringLiteral("BillCheck");
inline const QString BillLedger = QStringLiteral("BillLedger");
inline const QString BillStatement = QStringLiteral("BillStatement");
} // namespace BillCommand

// Registers the bill panel (Command::BillManagement) and the windows it opens.
void RegisterBillsCommands();
