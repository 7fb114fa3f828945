// The name of a collection counter, as the voucher windows show a voucher's counter.
#pragma once

#include <QSqlDatabase>
#include <QString>

// The name of counter counterId in tblCounter; empty when there is no such row or its name is
// Null. Throws DbError.
QString GetCounterName(const QSqlDatabase& db, int counterId);
