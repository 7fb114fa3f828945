// Bill rows for the bill tests, written as the bill windows and the voucher window write them.
#pragma once

#include "db/Sql.h"

#include <QSqlDatabase>
#include <QString>

namespace billbook {

// Three day texts shared by the bill tests, used as an early, a middle and a late day: the ledger
// tests search from kDay1 to kDay3, and a search from kDay3 back to kDay2 is refused for its date
// order.
inline const QString kDay1 = QString::fromUtf8("2081\u00F704\u00F701");
inline const QString kDay2 = QString::fromUtf8("2081\u00F704\u00F715");
inline const QString kDay3 = QString::fromUtf8("2081\u00F705\u00F701");

// One BillType row: nobpp is the bills-per-pad size that the ledger views need to be nonzero,
// subCode ties the type to a MappingBill row, and rate is passed on as given.
inline void Type(const QSqlDatabase& db, int id, const QString& name, int nobpp, int subCode = 0,
                 QVariant rate = 0.0)
{
    RunSql(db,
           "INSERT INTO BillType (BillID, BillName, NOBPP, SubCode, Rate) VALUES (?, ?, ?, ?, ?)",
           {id, name, nobpp, subCode, rate});
}

// One MappingBill row tying a sub code to the account code text in mapIn, such as sub code 41 to
// "411" in the report tests.
inline void Mapping(const QSqlDatabase& db, int subCode, const QString& name, const QString& mapIn)
{
    RunSql(db, "INSERT INTO MappingBill (Subcode, Name, MapIn) VALUES (?, ?, ?)",
           {subCode, name, mapIn});
}

// One tblCounter row; sn is the id that the vouchers' Counter and the issues' counter argument
// refer to.
inline void Counter(const QSqlDatabase& db, int sn, const QString& name)
{
    RunSql(db, "INSERT INTO tblCounter (SN, Name) VALUES (?, ?)", {sn, name});
}

// A registered pad (TblBill), in stock unless inStock is false.
inline void Pad(const QSqlDatabase& db, int padId, int billId, int from, int to, int tranId = 1,
                int fyear = 1, bool inStock = true, const QString& date = kDay1)
{
    // The pad's TblBill row prices each bill at 2, so a pad of 1..50 gets qty 50 and amount 100.
    RunSql(db,
           "INSERT INTO TblBill (TranID, PADID, date, billID, \"From\", \"To\", rate, amount, qty, "
           "remarks, Fyear) VALUES (?, ?, ?, ?, ?, ?, 2, ?, ?, 'r', ?)",
           {tranId, padId, date, billId, from, to, 2.0 * (to - from + 1), to - from + 1, fyear});
    // Only pads still in stock get a tblBillStock row, whose ID is the pad id and whose capacity
    // is to - from + 1.
    if (inStock)
        RunSql(db,
               "INSERT INTO tblBillStock (ID, TRANID, PADID, \"From\", \"To\", PADCAPACITY, Fyear) "
               "VALUES (?, ?, ?, ?, ?, ?, ?)",
               {padId, tranId, padId, from, to, to - from + 1, fyear});
}

// A pad issued to a counter: its movement row and its TblCIB row.
inline void Issued(const QSqlDatabase& db, int id, int padId, int tranId, int counter, int from,
                   int to, const QString& date = kDay2, int fyear = 1)
{
    // The ISSUE movement uses the same rate of 2, so its amount and Tqty follow from the range
    // just as the pad's do.
    RunSql(
        db,
        "INSERT INTO TBLTRANSACTION (ID, padid, tranid, date, Acid, \"From\", \"To\", rate, "
        "amount, Tqty, REMARKS, TYPE, Fyear) VALUES (?, ?, ?, ?, ?, ?, ?, 2, ?, ?, '', 'ISSUE', ?)",
        {id, padId, tranId, date, counter, from, to, 2.0 * (to - from + 1), to - from + 1, fyear});
    // The TblCIB row shares the movement's id, and PADCAPACITY counts the bills issued, for
    // example 50 for 51..100.
    RunSql(
        db,
        "INSERT INTO TblCIB (ID, date, padid, Acid, tranid, \"From\", \"To\", PADCAPACITY, Fyear) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, date, padId, counter, tranId, from, to, to - from + 1, fyear});
}

// A received range of a receipt voucher.
inline void Received(const QSqlDatabase& db, int vno, int accode, int from, int to,
                     const QString& cancelled = "0", const QString& date = kDay2, int fyear = 1)
{
    // cancelled goes into bCancel as text: "0" for no cancelled bill, or a comma list of numbers
    // such as "125,130".
    RunSql(db,
           "INSERT INTO BillRecord (Vno, Accode, bDate, bFrom, bTo, bCancel, Fyear) VALUES (?, ?, "
           "?, ?, ?, ?, ?)",
           {vno, accode, date, from, to, cancelled, fyear});
}

} // namespace billbook
