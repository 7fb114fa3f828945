// The journal window's search: the stored values of a chosen field that begin with the typed
// text, and the vouchers that hold a value, in the current fiscal year and branch only (what
// the window can show). No widgets.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;

// "Search In": the fields, in the order of the list.
enum class SearchField { AcName, Particulars, PaidTo, BillNo, ChequeNo };
inline const QStringList kSearchFieldCaptions = {"AcName", "Particulars", "PaidTo", "BillNo",
                                                 "Cheque No"};
// The field of a caption of the list; nothing for any other text (an empty "Search In").
std::optional<SearchField> SearchFieldOf(const QString& caption);

// At most this many values are listed; a longer list ends with kMoreValuesLine.
constexpr int kSearchValueCap = 200;
inline const QString kMoreValuesLine =
    QStringLiteral("... more values: type more letters to see them");

struct SearchValues {
    QStringList Values; // as stored, in value order
    bool More = false;  // values beyond the cap exist
};

// LoadList: the distinct values of the field, not Null, whose beginning equals the typed text
// with ASCII letters folded, apostrophes and "#" removed from the values and apostrophes, "#"
// and "[" from the text. Opening-balance rows give none.
SearchValues LoadList(const QSqlDatabase& db, const Session& session, SearchField field,
                      const QString& typed, int cap = kSearchValueCap);

// A voucher that holds the value: its entry text (class letter and serial, "A00012") and its
// number, which is what choosing it loads.
struct FoundVoucher {
    QString Text;
    int VoucherNo = 0;
};

// LoadVno: the vouchers with a value of the field that begins with the value, apostrophes, "#"
// and "[" removed from both, ASCII letters folded; one entry per voucher, by voucher number.
std::vector<FoundVoucher> LoadVno(const QSqlDatabase& db, const Session& session, SearchField field,
                                  const QString& value);

// The result line under "Results:" for a search that found `count` vouchers.
QString SearchResultLine(int count);

// The entry text of a voucher: its class letter and its serial as "00000" (a serial that is
// not a number stays as stored).
QString FoundVoucherText(const QString& classLetter, const QString& vno);
