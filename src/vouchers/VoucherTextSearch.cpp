// The voucher search over the lines of a year.
#include "vouchers/VoucherTextSearch.h"

#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "text/TextMatch.h"

#include <algorithm>

namespace {

// A column the text may occur in, with its width; numbers are searched through the one text
// form both engines write alike.
struct SearchedColumn {
    QString Column;
    int Width = 0;
    // When true, the column is compared through the dialect's NumberTextSql text form instead of
    // its raw value.
    bool Number = false;
};

const std::vector<SearchedColumn>& SearchedColumns()
{
    // The static list is built once, on the first call, so the column widths are read only then.
    static const std::vector<SearchedColumn> columns = {
        {"a.Name", ColumnWidth("Acc", "Name")},
        {"m.Date", ColumnWidth("Master", "Date")},
        {"m.Particular", ColumnWidth("Master", "Particular")},
        {"m.Remarks", ColumnWidth("Master", "Remarks")},
        {"m.Vno", ColumnWidth("Master", "Vno")},
        {"m.ChequeNo", ColumnWidth("Master", "ChequeNo")},
        {"m.PaidTo", ColumnWidth("Master", "PaidTo")},
        {"m.Debit", kAmountTextWidth, true},
        {"m.Credit", kAmountTextWidth, true},
        {"m.Voucher_No", kIntTextWidth, true}};
    return columns;
}

} // namespace

// Gives the widest width among the searched columns.
int LongestVoucherSearchText()
{
    int longest = 0;
    for (const SearchedColumn& c : SearchedColumns())
        longest = std::max(longest, c.Width);
    return longest;
}

InputCheck CheckVoucherSearch(bool careOfScope, int careOfCode, const QString& text)
{
    // In care-of scope, only a chosen care-of code is required and the text may be empty. Outside
    // that scope, the text is required.
    if (careOfScope && careOfCode == 0)
        return InputCheck::Fail("Select CareOf from the list.", "TxtCareOf", PromptIcon::Critical);
    if (!careOfScope && text.isEmpty())
        return InputCheck::Fail("Type Text for search", "TxtSearch", PromptIcon::Critical);
    return InputCheck::Pass();
}

std::vector<FoundVoucherLine> SearchVoucherLines(const QSqlDatabase& db, int fyear,
                                                 const QString& text, std::optional<int> careOf)
{
    const Dialect& dialect = DialectOf(db);

    // Parameters follow the placeholders: fyear, then the care-of code when one is given, then one
    // value per searched column in list order.
    SqlParams params{fyear};
    QString sql = "SELECT a.Accode, a.Name, m.Vno, m.VC, m.Date, m.Particular, m.ChequeNo, "
                  "m.PaidTo, m.Debit, m.Credit, m.Voucher_No, c.Accode, c.Name "
                  "FROM Master m INNER JOIN Acc a ON a.Accode = m.Code "
                  "LEFT JOIN Acc c ON c.Accode = coalesce(m.CareOf, 0) "
                  "WHERE m.Fyear = ?";
    if (careOf) {
        sql += " AND m.CareOf = ?";
        params << *careOf;
    }
    QStringList matches;
    for (const SearchedColumn& c : SearchedColumns()) {
        const SqlCondition occurs =
            Contains(c.Number ? dialect.NumberTextSql(c.Column) : c.Column, c.Width, text);
        matches << occurs.Sql;
        params << occurs.Value;
    }
    // Results are ordered by serial text, then voucher number, then line order.
    sql += " AND (" + matches.join(" OR ") + ") ORDER BY m.Vno, m.Voucher_No, m.Index_Rec";

    std::vector<FoundVoucherLine> found;
    QSqlQuery q = RunSql(db, sql, params);
    while (NextRow(q)) {
        FoundVoucherLine line;
        line.Accode = q.value(0).toInt();
        line.AccountName = q.value(1).toString();
        line.Vno = q.value(2).toString();
        const QString letter = q.value(3).toString();
        // A null VC becomes "A", and any other value is upper-cased. An empty VC that is not null
        // stays empty.
        line.ClassLetter = q.value(3).isNull() ? QStringLiteral("A") : AsciiUpper(letter);
        line.Date = q.value(4).toString();
        line.Particular = q.value(5).toString();
        line.ChequeNo = q.value(6).toString();
        line.PaidTo = q.value(7).toString();
        line.Debit = AmountOf(q.value(8));
        line.Credit = AmountOf(q.value(9));
        line.VoucherNo = q.value(10).toInt();
        // CareOfName is set only when a care-of account was joined. A joined account with a null
        // name shows a single space; with no join, the name stays empty.
        if (!q.value(11).isNull())
            line.CareOfName = q.value(12).isNull() ? QStringLiteral(" ") : q.value(12).toString();
        found.push_back(std::move(line));
    }
    return found;
}

QString SearchClassLetter(const QString& classLetter)
{
    // A, B and C are swapped for the letters shown in the list. Any other value, including an
    // empty one, passes through unchanged.
    if (classLetter == "A")
        return QStringLiteral("s");
    if (classLetter == "B")
        return QStringLiteral("v");
    if (classLetter == "C")
        return QStringLiteral("u");
    return classLetter;
}

QStringList VoucherSearchColumns(const FoundVoucherLine& line)
{
    // The eleven cells follow the order of VoucherSearchCaptions and VoucherSearchReportColumns.
    return {QString::number(line.Accode),
            QString::number(line.VoucherNo),
            SearchClassLetter(line.ClassLetter) + line.Vno,
            line.AccountName,
            line.Date,
            line.Particular,
            line.ChequeNo,
            line.Debit.ToText("0.00"),
            line.Credit.ToText("0.00"),
            line.PaidTo,
            line.CareOfName};
}

const QStringList& VoucherSearchCaptions()
{
    static const QStringList captions = {
        QStringLiteral("sf]*"),    QStringLiteral("l;=g+="), QStringLiteral("ef}=g+="),
        QStringLiteral("gfd"),     QStringLiteral("ldlt"),   QStringLiteral("ljj/)f"),
        QStringLiteral("r]s g+="), QStringLiteral("*]lj^"),  QStringLiteral("qm]l*^"),
        QStringLiteral("eÚQmfgL"), QStringLiteral("s]o/ckm")};
    return captions;
}

bool MayExportSearch(const QString& userName)
{
    // The comparison is case-folded, so "user" and "User" are refused as well as "USER".
    return AsciiUpper(userName) != "USER";
}

std::vector<ReportColumn> VoucherSearchReportColumns()
{
    // There are eleven widths in twips, one per caption. The first column holds the account code,
    // with width 0, and is hidden below.
    const int widths[] = {0, 1200, 1200, 2400, 1600, 2000, 1400, 1400, 1400, 2000, 2000};
    constexpr int kDebitColumn = 7;
    constexpr int kCreditColumn = 8;
    const QStringList& captions = VoucherSearchCaptions();
    // The account, the voucher's number and its reference, the name, the date, the particular
    // and the cheque's number, the debit and the credit, the payee and the care-of name.
    const ColumnKind kinds[] = {ColumnKind::Code, ColumnKind::Code,   ColumnKind::Code,
                                ColumnKind::Text, ColumnKind::Date,   ColumnKind::Text,
                                ColumnKind::Code, ColumnKind::Figure, ColumnKind::Figure,
                                ColumnKind::Text, ColumnKind::Text};
    std::vector<ReportColumn> columns;
    // The captions, widths and kinds each have eleven entries, so index c stays in range for all
    // three.
    for (int c = 0; c < captions.size(); ++c)
        columns.push_back({.Heading = captions[c],
                           .WidthTwips = widths[c],
                           .Align = c == kDebitColumn || c == kCreditColumn ? LayoutAlign::Right
                                                                            : LayoutAlign::Left,
                           .Hidden = c == 0,
                           .Kind = kinds[c]});
    return columns;
}

void BuildVoucherSearch(const QSqlDatabase& db, const VoucherSearchRequest& request, Report& report,
                        [[maybe_unused]] const ReportProgress& progress)
{
    report.Columns = VoucherSearchReportColumns();
    // The report holds the shared row list before it is filled, so the rows added below are the
    // report's own.
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    const std::vector<FoundVoucherLine> found =
        SearchVoucherLines(db, request.Fyear, request.Text, request.CareOf);
    for (const FoundVoucherLine& line : found)
        rows->Add({.Cells = VoucherSearchColumns(line),
                   .Kind = ReportRowKind::VoucherLine,
                   .Target = VoucherTarget(line.VoucherNo, request.Fyear)});
    // LineCount is the number of matched lines, one row per line.
    report.LineCount = int(found.size());
}
