#include "Tax.Lampiran2.DP.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "DB.FieldDefs.h"
#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.Core.MY.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.DP.TaxReturns.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.MY.Tax.Relief.DB.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Trans.h"
#include "SQL.Clauses.h"

namespace Lampiran2 {

TAuditData::TAuditData()
{
    FItems.reserve(12);
    for (int m = 1; m <= 12; ++m)
        FItems.emplace_back(m);
}

Currency TAuditData::ExemptN(int month) const
{
    Currency sum;
    for (const auto& rel : TaxExemptionRels)
        sum += rel->Data().GetItems(month).AllowableN();
    return sum;
}

Currency TAuditData::ExemptA(int month) const
{
    Currency sum;
    for (const auto& rel : TaxExemptionRels)
        sum += rel->Data().GetItems(month).AllowableA();
    return sum;
}

void TAuditData::CalcGrossAndNet(Currency yearlyEPFLimit)
{
    TYearMaxEPFDeductionCalculator cap(yearlyEPFLimit);
    Opening_Net = Opening_Remuneration - cap.ValueOf(Opening_EPF);
    for (TAuditItem& item : FItems) {
        item.N_Gross = item.N_Remuneration - ExemptN(item.Month());
        item.N_Net = item.N_Gross - cap.ValueOf(item.N_EPF);
        item.A_Gross = item.A_Remuneration - ExemptA(item.Month());
        item.A_Net = item.A_Gross - cap.ValueOf(item.A_EPF);
    }
}

} // namespace Lampiran2

// Outside its namespace the unit names its own types qualified
// (Lampiran2::TAuditItem): in a unity batch, Lampiran B's "using namespace
// LampiranB" would make an unqualified TAuditItem ambiguous.
namespace {

template <class T, class... A>
std::shared_ptr<T> Lampiran2Clause(A&&... a)
{
    return std::make_shared<T>(std::forward<A>(a)...);
}

constexpr int kLampiran2Months = 12;
QString Lampiran2Month(int m) { return QStringLiteral("m%1").arg(m); }

TFieldDef Lampiran2Amount(const QString& name)
{
    TFieldDef d = NewFieldDef(name, TFieldType::Decimal, 0, 2);
    d.Precision = 18;
    return d;
}

// PT_PROCESS A (the runs of the year) joined to PT_TRANS B, to the key table
// K of the employees when one is named, and to the entry table C when one
// is named. A key table's employees find their lines through an index, the
// outer joins keeping the engine from walking every line of the year (or
// of a type) and looking each up in K (2 s a select for 2,000 of 50,000
// employees): those of one type (piType) by PT_TRANS's index on PIType and
// Employee, then their runs; else each run and employee (A, K) his lines
// by the index on PRKey and Employee. The rows without a line or a run of
// the year are for the caller's WHERE to drop.
ISQLClausePtr Lampiran2Runs(const QString& employees, const char* entryTable = nullptr, const char* piType = nullptr)
{
    const auto runOfLine = Lampiran2Clause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey");
    ISQLClausePtr from;
    if (employees.isEmpty())
        from = Lampiran2Clause<TSQLInnerJoinClause>(Lampiran2Clause<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
            Lampiran2Clause<TSQLTableClause>(QStringLiteral("PT_TRANS B")), runOfLine);
    else if (piType)
        from = Lampiran2Clause<TSQLLeftOuterJoinClause>(
            Lampiran2Clause<TSQLLeftOuterJoinClause>(Lampiran2Clause<TSQLTableClause>(QStringLiteral("%s K"), QStringList { employees }),
                Lampiran2Clause<TSQLTableClause>(QStringLiteral("PT_TRANS B")),
                Lampiran2Clause<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                    Lampiran2Clause<TSQLEqualsPredicate>("B.PIType", TValueString::New(QString::fromLatin1(piType))),
                    Lampiran2Clause<TSQLEqualsPredicate>("B.Employee", "K.Code") })),
            Lampiran2Clause<TSQLTableClause>(QStringLiteral("PT_PROCESS A")), runOfLine);
    else
        from = Lampiran2Clause<TSQLLeftOuterJoinClause>(
            Lampiran2Clause<TSQLTableClause>(QStringLiteral("PT_PROCESS A CROSS JOIN %s K"), QStringList { employees }),
            Lampiran2Clause<TSQLTableClause>(QStringLiteral("PT_TRANS B")),
            Lampiran2Clause<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { runOfLine, Lampiran2Clause<TSQLEqualsPredicate>("B.Employee", "K.Code") }));
    if (entryTable)
        from = Lampiran2Clause<TSQLInnerJoinClause>(from,
            Lampiran2Clause<TSQLTableClause>(QStringLiteral("%s C"), QStringList { CheckSQLIdentifier(QString::fromLatin1(entryTable)) }),
            Lampiran2Clause<TSQLEqualsPredicate>("B.TransKey", "C.TransKey"));
    return from;
}

// The line counts for tax: the PCB (4), additional PCB (64) or EA (8) bit.
ISQLClausePtr Lampiran2Taxable()
{
    return Lampiran2Clause<TSQLNotEqualsPredicate>(QStringLiteral("BIN_AND(B.ContribAttr, %1)").arg(kTaxFormTaxBits), TValueInteger::New(0));
}

// --- Item rows ----------------------------------------------------------------------

// One kind of item row: the lines of one type, by entry code and entry
// description when an entry table is named (and no fixed description),
// else one row per employee under a fixed description.
struct TLampiran2ItemRow {
    int PISeq;
    const char* PIType;
    const char* EntryTable;
    const TResStr* Description;
    bool Taxable;
    TTaxFormEntryTest Entry = {};
};

const TLampiran2ItemRow kLampiran2ItemRows[] = {
    { 1, "WA", "PT_WA", nullptr, true },
    { 2, "AL", "PT_AL", nullptr, true },
    { 3, "OT", "PT_OT", nullptr, true },
    { 4, "CO", "PT_CO", nullptr, true },
    { 5, "PL", nullptr, &rc_PaidLeave, true },
    { 6, "DT", nullptr, &rc_DirectorFee, true },
    { 7, "BO", nullptr, &rc_Bonus, true },
    { 8, "RC", nullptr, &rc_Compensation, false },
    { 9, "DE", "PT_DE", nullptr, true, kTaxFormDeductionNotZakat },
    { 11, "UL", nullptr, &rc_UnpaidLeave, true },
    { 12, "TB", "PT_TB", nullptr, true },
    { 52, "DE", "PT_DE", &rc_ZakatFromDeduction, false, kTaxFormDeductionZakat },
    { 10, "TP", nullptr, &rc_CP38, false },
};

// A kind of item row under a fixed description, one row per employee: its
// sums come from the year's lines the gathers read (Lampiran2LineQuery, or
// the deductions' month sums), instead of a read of the year's lines of its
// own.
bool Lampiran2Fixed(const TLampiran2ItemRow& row) { return !row.EntryTable || row.Description; }

// The fixed item rows of one kind: each employee's twelve month sums, one
// row for the codes the database takes as one (trailing blanks aside) under
// the code first read, in the database's order of the employees once read
// (Lampiran2InDatabaseOrder: the order a select grouped by employee gives).
struct TLampiran2FixedRows {
    std::vector<std::pair<QString, std::array<Currency, kLampiran2Months>>> Rows;
    QHash<QString, size_t> At;
};

// The select of a kind of rows by entry: Employee, PICode, Description,
// m1..m12.
ISQLSelectClausePtr Lampiran2ItemQuery(const TLampiran2ItemRow& row, int year, const QString& employees)
{
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("B.Employee")).AddField(QStringLiteral("B.PICode")).AddField(QStringLiteral("C.Description"));
    for (int m = 1; m <= kLampiran2Months; ++m)
        select->AddField(QStringLiteral("SUM(CASE A.PayMonth WHEN %1 THEN B.Amount ELSE 0 END)").arg(m), Lampiran2Month(m));
    select->AddFrom(Lampiran2Runs(employees, row.EntryTable, row.PIType));
    const auto where = Lampiran2Clause<TSQLAndBooleanExpr>();
    where->Add(Lampiran2Clause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)));
    where->Add(Lampiran2Clause<TSQLEqualsPredicate>("B.PIType", TValueString::New(QString::fromLatin1(row.PIType))));
    if (row.Taxable)
        where->Add(Lampiran2Taxable());
    select->SetWhere(where);
    select->AddGroupBy(QStringLiteral("B.Employee")).AddGroupBy(QStringLiteral("B.PICode")).AddGroupBy(QStringLiteral("C.Description"));
    return select;
}

// The fields of "Payroll" in order; "Detail" has the same and IsAdj after
// them. Rows are filled by position: by name, each row's thirty values
// cost as much again as the reads behind them.
enum TLampiran2Field { kLampiran2Employee, kLampiran2PISeq, kLampiran2PICode, kLampiran2Description, kLampiran2FirstMonth,
    kLampiran2Total = kLampiran2FirstMonth + kLampiran2Months, kLampiran2IsAdj };

// Appends one "Payroll" row per row of a select by entry, also one whose
// months are all zero.
void Lampiran2ToPayroll(IDS& rows, const IMemDataSetPtr& payroll, int piSeq, const std::function<QString(const QString&)>& codeOf, TRecentTexts& descriptions)
{
    const IDSFieldPtr employee = rows.FieldByName(QStringLiteral("Employee"));
    const IDSFieldPtr code = rows.FieldByName(QStringLiteral("PICode"));
    const IDSFieldPtr text = rows.FieldByName(QStringLiteral("Description"));
    std::vector<IDSFieldPtr> months;
    for (int m = 1; m <= kLampiran2Months; ++m)
        months.push_back(rows.FieldByName(Lampiran2Month(m)));
    for (; !rows.Eof(); rows.Next()) {
        payroll->Append();
        payroll->SetValue(kLampiran2Employee, TVariant(codeOf(employee->AsString())));
        payroll->SetValue(kLampiran2PISeq, TVariant(piSeq));
        payroll->SetValue(kLampiran2PICode, code->AsVariant());
        payroll->SetValue(kLampiran2Description, descriptions.Shared(text->AsVariant()));
        Currency total;
        for (int m = 0; m < kLampiran2Months; ++m) {
            const IDSFieldPtr& f = months[size_t(m)];
            payroll->SetValue(kLampiran2FirstMonth + m, f->AsVariant());
            if (!f->IsNull())
                total += f->AsCurrency();
        }
        payroll->SetValue(kLampiran2Total, TVariant(total));
        payroll->Post();
    }
}

// --- Monthly figures --------------------------------------------------------------

// Each field is written by gathers of one kind: the remuneration by several
// (added up), every other field by one gather only, so it starts at zero and
// the sums the gather reads are added into it as they come.
struct TLampiran2Gather {
    const char* PIType;
    Lampiran2::TRemunerationKind Kind;
    Currency Lampiran2::TAuditItem::*Field;
    // Added to the field times Sign.
    int Sign = 1;
    const char* PICode = nullptr;
    TTaxFormEntryTest Entry = {};
};

const std::vector<TLampiran2Gather>& Lampiran2Gathering()
{
    static const std::vector<TLampiran2Gather> gathering = [] {
        std::vector<TLampiran2Gather> g;
        const auto split = [&](const char* type, TTaxFormEntryTest entry = {}) {
            g.push_back({ type, Lampiran2::TRemunerationKind::Normal, &Lampiran2::TAuditItem::N_Remuneration, 1, nullptr, entry });
            g.push_back({ type, Lampiran2::TRemunerationKind::Additional, &Lampiran2::TAuditItem::A_Remuneration, 1, nullptr, entry });
            g.push_back({ type, Lampiran2::TRemunerationKind::EAOnly, &Lampiran2::TAuditItem::N_Remuneration, 1, nullptr, entry });
        };
        for (const char* type : { "WA", "AL", "OT", "CO", "PL", "DT", "BO" })
            split(type);
        g.push_back({ "RC", Lampiran2::TRemunerationKind::Any, &Lampiran2::TAuditItem::A_Remuneration });
        split("DE", kTaxFormDeductionNotZakat);
        split("UL");
        g.push_back({ "TB", Lampiran2::TRemunerationKind::Normal, &Lampiran2::TAuditItem::N_Remuneration });
        // The signs of the exempt compensation and of the EPF items.
        g.push_back({ "XC", Lampiran2::TRemunerationKind::Any, &Lampiran2::TAuditItem::A_Exempt_Compensation, TPI_Tax_Exempted_Compensation::GetSign() });
        g.push_back({ "EW", Lampiran2::TRemunerationKind::Any, &Lampiran2::TAuditItem::N_EPF, TPI_EPF_Normal::GetSign() });
        g.push_back({ "EA", Lampiran2::TRemunerationKind::Any, &Lampiran2::TAuditItem::A_EPF, TPI_EPF_Additional::GetSign() });
        g.push_back({ "PC", Lampiran2::TRemunerationKind::Any, &Lampiran2::TAuditItem::N_PCB });
        g.push_back({ "PA", Lampiran2::TRemunerationKind::Any, &Lampiran2::TAuditItem::A_PCB });
        g.push_back({ "TD", Lampiran2::TRemunerationKind::Any, &Lampiran2::TAuditItem::Zakat, 1, "ZAKAT" });
        g.push_back({ "TD", Lampiran2::TRemunerationKind::Any, &Lampiran2::TAuditItem::DepartureLevy, 1, "DEPARTURE.LEVY" });
        return g;
    }();
    return gathering;
}

// Whether a line of the ContribAttr bits (those of 4, 64 and 8) is of the kind.
bool Lampiran2OfKind(Lampiran2::TRemunerationKind kind, int bits)
{
    switch (kind) {
    case Lampiran2::TRemunerationKind::Normal:
        return (bits & 68) == 4;
    case Lampiran2::TRemunerationKind::Additional:
        return (bits & 68) == 64;
    case Lampiran2::TRemunerationKind::EAOnly:
        return (bits & 76) == 8;
    case Lampiran2::TRemunerationKind::Any:
        break;
    }
    return true;
}

// The lines the gathers read, in two selects: every line of the year
// (employee, type, the bits 4, 64 and 8 of ContribAttr, code, month and
// amount) joined as the runs join their lines, in no order and not grouped,
// the processor adding them up; and the deductions' month sums m1..m12 by
// employee, code, entry description, entry type and bits, joined to their
// entries. The deductions' item rows and the codes of the chart of accounts
// come from them too. Not one select per gather, item row or chart kind: a
// type's lines are found by walking the whole year's index of runs, so a
// read of a twentieth of the lines costs a tenth of the pass over them all.
// The year's lines not grouped: the engine sorted every line of the year to
// group them (by the code as well, 82 bytes a sort record) and evaluated
// twelve sums a line, several times what reading them costs it; the
// processor's own work a line is a small part of either.
ISQLSelectClausePtr Lampiran2LineQuery(int year, const QString& employees)
{
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("B.Employee")).AddField(QStringLiteral("B.PIType"));
    select->AddField(QStringLiteral("BIN_AND(B.ContribAttr, %1)").arg(kTaxFormTaxBits), QStringLiteral("Bits")).AddField(QStringLiteral("B.PICode"));
    select->AddField(QStringLiteral("A.PayMonth")).AddField(QStringLiteral("B.Amount"));
    select->AddFrom(Lampiran2Runs(employees));
    if (employees.isEmpty()) {
        select->SetWhere(Lampiran2Clause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)));
        return select;
    }
    // A batch's lines of every type (a batch of a quarter of the employees
    // cost 80% of a whole run before they were reached by run and employee);
    // the runs' rows without a line are dropped.
    select->SetWhere(Lampiran2Clause<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        Lampiran2Clause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)), Lampiran2Clause<TSQLNullPredicate>("B.PRKey", true) }));
    return select;
}

ISQLSelectClausePtr Lampiran2DeductionQuery(int year, const QString& employees)
{
    const QString bits = QStringLiteral("BIN_AND(B.ContribAttr, %1)").arg(kTaxFormTaxBits);
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("B.Employee")).AddField(QStringLiteral("B.PIType"));
    select->AddField(bits, QStringLiteral("Bits")).AddField(QStringLiteral("B.PICode"));
    select->AddField(QStringLiteral("C.Description")).AddField(QStringLiteral("C.DeductionType"));
    for (int m = 1; m <= kLampiran2Months; ++m)
        select->AddField(QStringLiteral("SUM(CASE A.PayMonth WHEN %1 THEN B.Amount ELSE 0 END)").arg(m), Lampiran2Month(m));
    select->AddFrom(Lampiran2Runs(employees, "PT_DE", "DE"));
    const auto where = Lampiran2Clause<TSQLAndBooleanExpr>();
    where->Add(Lampiran2Clause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)));
    where->Add(Lampiran2Clause<TSQLEqualsPredicate>("B.PIType", TValueString::New(QStringLiteral("DE"))));
    select->SetWhere(where);
    // The deductions' item rows are those of one employee, code and entry
    // description: grouped first by them, their finer rows come together.
    for (const QString& g : { QStringLiteral("B.Employee"), QStringLiteral("B.PICode"), QStringLiteral("C.Description"), QStringLiteral("C.DeductionType"), bits,
             QStringLiteral("B.PIType") })
        select->AddGroupBy(g);
    return select;
}

// Whether a line's deduction entry type passes the test; a line without its
// entry, or read without entries, passes none.
bool Lampiran2EntryPasses(const TTaxFormEntryTest& entry, const IDSFieldPtr& entryType)
{
    return entryType && !entryType->IsNull() && (entryType->AsInteger() == entry.Value) == entry.Equal;
}

// A text without its trailing blanks, as the database compares it; the text
// itself (no copy) when it has none.
QString Lampiran2Trimmed(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return n == text.size() ? text : text.left(n);
}

// A text as the database compares it: trailing blanks aside; null apart.
std::optional<QString> Lampiran2Compared(const IDSFieldPtr& field)
{
    if (field->IsNull())
        return std::nullopt;
    return Lampiran2Trimmed(field->AsString());
}

// The database's order of two texts: byte by byte in UTF-8, the shorter
// padded with blanks.
bool Lampiran2BeforeUtf8(const QByteArray& x, const QByteArray& y)
{
    for (qsizetype i = 0, n = std::max(x.size(), y.size()); i < n; ++i) {
        const uchar p = i < x.size() ? uchar(x[i]) : uchar(' '), q = i < y.size() ? uchar(y[i]) : uchar(' ');
        if (p != q)
            return p < q;
    }
    return false;
}

bool Lampiran2Before(const QString& a, const QString& b) { return Lampiran2BeforeUtf8(a.toUtf8(), b.toUtf8()); }

// The types the chart of accounts lists, with the setup table of their
// descriptions (none: the tax benefits, named by the year's list).
constexpr std::pair<const char*, const char*> kLampiran2ChartTypes[] = { { "WA", "HR_WA" }, { "AL", "PR_AL" }, { "OT", "PR_OT" }, { "CO", "PR_CO" },
    { "TB", nullptr } };

// Months of one audit or item row; an empty month stays null.
using TLampiran2Months = std::array<std::optional<Currency>, kLampiran2Months>;

// The deductions' item rows (taxable, not zakat) in the order the grouped
// read gave them: one an employee, code and entry description.
struct TLampiran2EntryRow {
    std::optional<QString> Employee, Code, Description;
    TVariant CodeRead, DescriptionRead;
    QString EmployeeRead;
    TLampiran2Months Months;
};

// What a line of one type goes to: the kinds of fixed item rows of the
// type, whether the chart of accounts lists its codes, and its gathers;
// found once a line, not by a walk of every kind and gather.
struct TLampiran2TypeUse {
    std::vector<size_t> FixedKinds;
    bool Charted = false;
    std::vector<const TLampiran2Gather*> Gathers;
};

QHash<QString, TLampiran2TypeUse> Lampiran2TypeUses()
{
    QHash<QString, TLampiran2TypeUse> uses;
    for (size_t k = 0; k < std::size(kLampiran2ItemRows); ++k)
        if (Lampiran2Fixed(kLampiran2ItemRows[k]))
            uses[QString::fromLatin1(kLampiran2ItemRows[k].PIType)].FixedKinds.push_back(k);
    for (const auto& [type, table] : kLampiran2ChartTypes)
        uses[QString::fromLatin1(type)].Charted = true;
    for (const TLampiran2Gather& g : Lampiran2Gathering())
        uses[QString::fromLatin1(g.PIType)].Gathers.push_back(&g);
    return uses;
}

// Adds a line's or month sum row's months of the bits and deduction type to
// the fixed item rows of each kind of its type it belongs to (of every
// employee, with a record or not): on a taxable line where the kind asks
// for one, of the deduction's entry type where the kind names one. The
// employee's row is made also when no month holds a sum.
void Lampiran2ToFixedRows(const QString& employee, const std::vector<size_t>& kinds, int lineBits, const IDSFieldPtr& deductionType,
    const TLampiran2Months& months, std::vector<TLampiran2FixedRows>& fixed)
{
    for (const size_t k : kinds) {
        const TLampiran2ItemRow& row = kLampiran2ItemRows[k];
        if (row.Taxable && lineBits == 0)
            continue;
        if (row.Entry.Table && !Lampiran2EntryPasses(row.Entry, deductionType))
            continue;
        TLampiran2FixedRows& rows = fixed[k];
        const QString key = Lampiran2Trimmed(employee);
        auto at = rows.At.constFind(key);
        if (at == rows.At.constEnd()) {
            at = rows.At.insert(key, rows.Rows.size());
            rows.Rows.emplace_back(employee, std::array<Currency, kLampiran2Months> {});
        }
        auto& sums = rows.Rows[*at].second;
        for (int m = 0; m < kLampiran2Months; ++m)
            if (months[size_t(m)])
                sums[size_t(m)] += *months[size_t(m)];
    }
}

// Orders a kind's fixed rows by employee as the database orders texts.
void Lampiran2InDatabaseOrder(TLampiran2FixedRows& rows)
{
    std::vector<std::pair<QByteArray, size_t>> keys;
    keys.reserve(rows.Rows.size());
    for (size_t i = 0; i < rows.Rows.size(); ++i)
        keys.emplace_back(rows.Rows[i].first.toUtf8(), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return Lampiran2BeforeUtf8(a.first, b.first); });
    std::vector<std::pair<QString, std::array<Currency, kLampiran2Months>>> ordered;
    ordered.reserve(rows.Rows.size());
    for (const auto& [key, i] : keys)
        ordered.push_back(std::move(rows.Rows[i]));
    rows.Rows = std::move(ordered);
    rows.At.clear();
}

// Feeds each row's months into the employees with a record, through every
// gather it belongs to, added into the gather's field; others are skipped.
// (Not gathered aside and set at the end: a sum an employee, month and
// gather held then was a third of the form's heap while it read.) Every row
// also goes to the fixed item rows (Lampiran2ToFixedRows); a taxable one's
// code to the codes used, a deduction's other than zakat also to the
// deductions' item rows. A row is a line of the year (PayMonth, Amount) or
// a deduction's month sums (m1..m12).
void Lampiran2ToRecords(IDS& rows, Lampiran2::TAuditRecords& records, std::vector<TLampiran2FixedRows>& fixed, Lampiran2::TUsedCodes& used,
    std::vector<TLampiran2EntryRow>& deductionRows)
{
    const IDSFieldPtr employee = rows.FieldByName(QStringLiteral("Employee"));
    const IDSFieldPtr type = rows.FieldByName(QStringLiteral("PIType"));
    const IDSFieldPtr bits = rows.FieldByName(QStringLiteral("Bits"));
    const IDSFieldPtr code = rows.FieldByName(QStringLiteral("PICode"));
    // Only the deductions' select has them.
    const IDSFieldPtr deductionType = rows.FindField(QStringLiteral("DeductionType"));
    const IDSFieldPtr description = rows.FindField(QStringLiteral("Description"));
    // Only the lines have them.
    const IDSFieldPtr payMonth = rows.FindField(QStringLiteral("PayMonth"));
    const IDSFieldPtr lineAmount = rows.FindField(QStringLiteral("Amount"));
    std::vector<IDSFieldPtr> monthSums;
    if (!payMonth)
        for (int m = 1; m <= kLampiran2Months; ++m)
            monthSums.push_back(rows.FieldByName(Lampiran2Month(m)));
    const QHash<QString, TLampiran2TypeUse> uses = Lampiran2TypeUses();
    // The lines of an employee come together: his record is looked up once
    // for them.
    QString recordOf;
    bool lookedUp = false;
    Lampiran2::TAuditData* record = nullptr;
    for (; !rows.Eof(); rows.Next()) {
        TLampiran2Months months;
        if (payMonth) {
            const int m = payMonth->IsNull() ? 0 : payMonth->AsInteger();
            if (m >= 1 && m <= kLampiran2Months && !lineAmount->IsNull())
                months[size_t(m - 1)] = lineAmount->AsCurrency();
        } else {
            for (int m = 0; m < kLampiran2Months; ++m)
                if (!monthSums[size_t(m)]->IsNull())
                    months[size_t(m)] = monthSums[size_t(m)]->AsCurrency();
        }
        const QString who = employee->AsString();
        const QString piType = type->AsString();
        const int lineBits = bits->IsNull() ? 0 : bits->AsInteger();
        const auto use = uses.constFind(piType);
        if (use != uses.constEnd())
            Lampiran2ToFixedRows(who, use->FixedKinds, lineBits, deductionType, months, fixed);
        if (lineBits != 0 && deductionType) {
            if (Lampiran2EntryPasses(kTaxFormDeductionNotZakat, deductionType)) {
                std::optional<QString> whom = Lampiran2Compared(employee), codeKey = Lampiran2Compared(code), text = Lampiran2Compared(description);
                if (codeKey)
                    used.Deductions.try_emplace(*codeKey, code->AsString(), std::set<int> {}).first->second.second.insert(deductionType->AsInteger());
                if (deductionRows.empty() || deductionRows.back().Employee != whom || deductionRows.back().Code != codeKey
                    || deductionRows.back().Description != text)
                    deductionRows.push_back({ std::move(whom), std::move(codeKey), std::move(text), code->AsVariant(), description->AsVariant(), who, {} });
                TLampiran2Months& sums = deductionRows.back().Months;
                for (int m = 0; m < kLampiran2Months; ++m)
                    if (months[size_t(m)])
                        sums[size_t(m)] = sums[size_t(m)].value_or(Currency()) + *months[size_t(m)];
            }
        } else if (lineBits != 0 && use != uses.constEnd() && use->Charted) {
            if (const std::optional<QString> codeKey = Lampiran2Compared(code)) {
                std::map<QString, QString>& codes = used.Taxable[piType];
                if (codes.find(*codeKey) == codes.end())
                    codes.emplace(*codeKey, code->AsString());
            } else {
                used.WithoutCode.insert(piType);
            }
        }
        if (use == uses.constEnd() || use->Gathers.empty())
            continue;
        if (!lookedUp || who != recordOf) {
            const auto found = records.find(who);
            record = found == records.end() ? nullptr : found->second.get();
            recordOf = who;
            lookedUp = true;
        }
        if (!record)
            continue;
        for (const TLampiran2Gather* g : use->Gathers) {
            if (!Lampiran2OfKind(g->Kind, lineBits))
                continue;
            if (g->PICode && (code->IsNull() || code->AsString() != QLatin1String(g->PICode)))
                continue;
            // A deduction without its entry row is read by no gather of
            // deductions.
            if (g->Entry.Table && !Lampiran2EntryPasses(g->Entry, deductionType))
                continue;
            for (int m = 1; m <= kLampiran2Months; ++m)
                if (const std::optional<Currency>& amount = months[size_t(m - 1)])
                    record->Item(m).*(g->Field) += *amount * g->Sign;
        }
    }
}

// Id -> Alias of a tax-item list of the year.
std::map<QString, QString> Lampiran2Aliases(const IXMLTaxitemsTypePtr& items)
{
    std::map<QString, QString> aliases;
    for (int i = 0; i < items->Count(); ++i) {
        const IXMLTaxitemTypePtr item = items->Get_Taxitem(i);
        aliases.emplace(item->Get_Id(), item->Get_Alias());
    }
    return aliases;
}

// The code's alias, or the code itself when the list has none.
QString Lampiran2DescriptionOf(const QString& code, const std::map<QString, QString>& list)
{
    const auto found = list.find(code);
    return found == list.end() ? code : found->second;
}

bool Lampiran2AllZero(const TLampiran2Months& months)
{
    return std::all_of(months.begin(), months.end(), [](const std::optional<Currency>& v) { return !v || v->IsZero(); });
}

Currency Lampiran2Sum(const TLampiran2Months& months)
{
    Currency sum;
    for (const auto& v : months)
        if (v)
            sum += *v;
    return sum;
}

enum class TLampiran2Total { Sum, None };

// Appends and posts one row of Payroll or Detail; an empty month and no
// total are set null (the amounts imply zero).
void Lampiran2Append(const IMemDataSetPtr& ds, const QString& employee, int piSeq, const TVariant& piCode, const TVariant& description,
    const TLampiran2Months& months, TLampiran2Total total, std::optional<bool> isAdj = std::nullopt)
{
    ds->Append();
    ds->SetValue(kLampiran2Employee, TVariant(employee));
    ds->SetValue(kLampiran2PISeq, TVariant(piSeq));
    ds->SetValue(kLampiran2PICode, piCode);
    ds->SetValue(kLampiran2Description, description);
    for (int m = 0; m < kLampiran2Months; ++m)
        ds->SetValue(kLampiran2FirstMonth + m, months[size_t(m)] ? TVariant(*months[size_t(m)]) : TVariant());
    ds->SetValue(kLampiran2Total, total == TLampiran2Total::Sum ? TVariant(Lampiran2Sum(months)) : TVariant());
    if (isAdj)
        ds->SetValue(kLampiran2IsAdj, TVariant(*isAdj));
    ds->Post();
}

TLampiran2Months Lampiran2First(Currency value)
{
    TLampiran2Months months;
    months[0] = value;
    return months;
}

template <class F>
TLampiran2Months Lampiran2Each(F&& of)
{
    TLampiran2Months months;
    for (int m = 1; m <= kLampiran2Months; ++m)
        months[size_t(m - 1)] = of(m);
    return months;
}

// The child tax codes counted apart.
constexpr const char* kLampiran2ChildCodes[] = { "TC.1000", "TC.1500", "TC.2000", "TC.2500", "TC.3000", "TC.3500" };

IMemDataSetPtr Lampiran2Detail(const IDBConnectionPtr& connection, const ISQLSelectClausePtr& select, const IDataSourcePtr& master)
{
    const IMemDataSetPtr ds = TMemDataSet::New();
    ds->CopyFrom(*connection->Open(select));
    LinkDetail(ds, master, QStringLiteral("Code"), QStringLiteral("Employee;PayMonth"));
    return ds;
}

// The employee's record, or none.
Lampiran2::TAuditData* Lampiran2RecordOf(const Lampiran2::TAuditRecords& records, const QString& code)
{
    const auto found = records.find(code);
    return found == records.end() ? nullptr : found->second.get();
}

// The item rows of every employee paid, in the order of the kinds: the
// fixed rows and the deductions' rows as the year's lines gave them
// (let go once written), the others read by entry. An employee's code is
// the record's (one text for all his rows), the descriptions of entries
// shared down their column.
void Lampiran2ItemRows(const IDBConnectionPtr& connection, int year, const QString& employees, const Lampiran2::TAuditRecords& records,
    std::vector<TLampiran2FixedRows>& fixed, std::vector<TLampiran2EntryRow>& deductionRows, const IMemDataSetPtr& payroll)
{
    const auto codeOf = [&](const QString& employee) {
        const auto found = records.find(employee);
        return found == records.end() ? employee : found->first;
    };
    TRecentTexts descriptions;
    for (size_t k = 0; k < std::size(kLampiran2ItemRows); ++k) {
        const TLampiran2ItemRow& row = kLampiran2ItemRows[k];
        if (!Lampiran2Fixed(row) && row.Entry.Table) {
            // The deductions' rows came with their month sums.
            TESSALY_ASSERT(row.Taxable && row.Entry.Table == kTaxFormDeductionNotZakat.Table && !row.Entry.Equal
                    && row.Entry.Value == kTaxFormDeductionNotZakat.Value,
                "The deductions' item rows are those the month sums keep");
            for (const TLampiran2EntryRow& r : deductionRows)
                Lampiran2Append(payroll, codeOf(r.EmployeeRead), row.PISeq, r.CodeRead, descriptions.Shared(r.DescriptionRead), r.Months, TLampiran2Total::Sum);
            std::vector<TLampiran2EntryRow>().swap(deductionRows);
            continue;
        }
        if (!Lampiran2Fixed(row)) {
            Lampiran2ToPayroll(*connection->Open(Lampiran2ItemQuery(row, year, employees)), payroll, row.PISeq, codeOf, descriptions);
            continue;
        }
        // The fixed description is set here, not in a statement, so no
        // text of the message table reaches the SQL.
        const QString description = LoadResString(*row.Description);
        for (const auto& [employee, sums] : fixed[k].Rows) {
            TLampiran2Months months;
            for (int m = 0; m < kLampiran2Months; ++m)
                months[size_t(m)] = sums[size_t(m)];
            Lampiran2Append(payroll, codeOf(employee), row.PISeq, TVariant(), description, months, TLampiran2Total::Sum);
        }
    }
    std::vector<TLampiran2FixedRows>().swap(fixed);
}

// The audit rows of the records into "Payroll" and "Detail". Their texts
// are made once and shared by the rows (each a text of its own was a tenth
// of the rows' memory). Two passes: the first counts the rows, so that the
// datasets take room for them at once instead of growing by doubling
// (every row moved, up to twice the room held at the peak); the second
// makes them and lets each record go once its rows are made.
class TLampiran2AuditRows {
public:
    TLampiran2AuditRows(IMemDataSetPtr payroll, IMemDataSetPtr detail, int year)
        : FPayroll(std::move(payroll))
        , FDetail(std::move(detail))
        , FAllowances(Lampiran2Aliases(TMY_Payroll_TaxItem::GetTaxAllowanceXML(year)))
        , FDeductions(Lampiran2Aliases(TMY_Payroll_TaxItem::GetTaxDeductionXML(year)))
        , FPayrollRows(FPayroll->RecordCount())
    {
    }

    void Append(Lampiran2::TAuditRecords& records, Currency epfLimit)
    {
        for (const bool pass : { true, false }) {
            FCounting = pass;
            if (!FCounting) {
                FPayroll->Reserve(FPayrollRows);
                FDetail->Reserve(FDetailRows);
            }
            for (auto& [code, data] : records) {
                if (FCounting)
                    data->CalcGrossAndNet(epfLimit);
                const std::vector<TTaxReliefData*> reliefs = CodedReliefs(*data);
                Declared(code, *data, reliefs);
                Claimed(code, *data, reliefs);
                Remuneration(code, *data);
                Facts(code, *data);
                if (!FCounting)
                    data.reset();
            }
        }
    }

private:
    // What was declared from earlier employment (21-28), each exemption's
    // and coded relief's in "Detail" before its sum.
    void Declared(const QString& code, const Lampiran2::TAuditData& a, const std::vector<TTaxReliefData*>& reliefs)
    {
        Dropped(code, 21, rc_GrossRemunerationTP3, Lampiran2First(a.Opening_Remuneration));
        Dropped(code, 22, rc_EmployeeEPFTP3, Lampiran2First(a.Opening_EPF * TPI_EPF_Normal::GetSign()));
        Dropped(code, 23, rc_NetRemunerationTP3, Lampiran2First(a.Opening_Net));
        Dropped(code, 24, rc_ZakatTP3, Lampiran2First(a.Opening_Zakat * TPI_Zakat::GetSign()));
        Dropped(code, 25, rc_DepartureLevyTP3, Lampiran2First(a.Opening_DepartureLevy * TPI_Tax_Deduction::GetSign()));
        Dropped(code, 26, rc_PCBTP3, Lampiran2First(a.Opening_PCB * TPI_PCB_Normal::GetSign()));

        Currency allowableBF;
        for (const auto& rel : a.TaxExemptionRels) {
            allowableBF += rel->Data().AllowableBF();
            Put(FDetail, code, 27, TVariant(rel->Data().Code()), Lampiran2DescriptionOf(rel->Data().Code(), FAllowances),
                Lampiran2First(rel->Data().AllowableBF()), TLampiran2Total::Sum, false);
        }
        Dropped(code, 27, rc_TaxExemptedAllowanceTP3, Lampiran2First(allowableBF));

        Currency claimableBF;
        for (TTaxReliefData* d : reliefs) {
            claimableBF += d->ClaimableBF() * FReliefSign;
            Put(FDetail, code, 28, TVariant(d->Code()), Lampiran2DescriptionOf(d->Code(), FDeductions), Lampiran2First(d->ClaimableBF() * FReliefSign),
                TLampiran2Total::Sum, false);
        }
        Dropped(code, 28, rc_OptionalTaxReliefTP3, Lampiran2First(claimableBF));
    }

    // The reliefs, zakat and departure levy claimed in the year (31-33),
    // each coded relief's claims and adjustments in "Detail" first.
    void Claimed(const QString& code, const Lampiran2::TAuditData& a, const std::vector<TTaxReliefData*>& reliefs)
    {
        for (TTaxReliefData* d : reliefs) {
            const QString description = Lampiran2DescriptionOf(d->Code(), FDeductions);
            Put(FDetail, code, 31, TVariant(d->Code()), description, Lampiran2Each([&](int m) { return d->GetItems(m).Claimable() * FReliefSign; }),
                TLampiran2Total::Sum, false);
            Put(FDetail, code, 31, TVariant(d->Code()), AdjustmentOf(description),
                Lampiran2Each([&](int m) { return d->GetItems(m).LastAccumAdj() * FReliefSign; }), TLampiran2Total::Sum, true);
        }
        Dropped(code, 31, rc_OptionalTaxReliefTP1, Lampiran2Each([&](int m) {
            Currency sum;
            for (TTaxReliefData* d : reliefs)
                sum += (d->GetItems(m).Claimable() + d->GetItems(m).LastAccumAdj()) * FReliefSign;
            return sum;
        }));
        Dropped(code, 32, rc_ZakatTP1, MonthsOf(a, &Lampiran2::TAuditItem::Zakat));
        Dropped(code, 33, rc_DepartureLevyTP1, MonthsOf(a, &Lampiran2::TAuditItem::DepartureLevy));
    }

    // Gross and net remuneration, EPF, PCB and exempt amounts, normal and
    // additional (41-53), each exemption's in "Detail".
    void Remuneration(const QString& code, const Lampiran2::TAuditData& a)
    {
        Kept(code, 41, rc_GrossRemunerationNormal, MonthsOf(a, &Lampiran2::TAuditItem::N_Gross));
        Kept(code, 46, rc_GrossRemunerationAdditional, MonthsOf(a, &Lampiran2::TAuditItem::A_Gross));
        Kept(code, 43, rc_NetRemunerationNormal, MonthsOf(a, &Lampiran2::TAuditItem::N_Net));
        Kept(code, 48, rc_NetRemunerationAdditional, MonthsOf(a, &Lampiran2::TAuditItem::A_Net));
        Kept(code, 42, rc_EPFNormal, MonthsOf(a, &Lampiran2::TAuditItem::N_EPF, TPI_EPF_Normal::GetSign()));
        Kept(code, 47, rc_EPFAdditional, MonthsOf(a, &Lampiran2::TAuditItem::A_EPF, TPI_EPF_Additional::GetSign()));
        Kept(code, 44, rc_PCBNormal, MonthsOf(a, &Lampiran2::TAuditItem::N_PCB));
        Kept(code, 49, rc_PCBAdditional, MonthsOf(a, &Lampiran2::TAuditItem::A_PCB));

        Kept(code, 45, rc_TaxExemptedAllowanceNormal, Lampiran2Each([&](int m) { return a.ExemptN(m); }));
        Kept(code, 50, rc_TaxExemptedAllowanceAdditional, Lampiran2Each([&](int m) { return a.ExemptA(m); }));
        for (const auto& rel : a.TaxExemptionRels) {
            const QString description = Lampiran2DescriptionOf(rel->Data().Code(), FAllowances);
            Put(FDetail, code, 45, TVariant(rel->Data().Code()), description,
                Lampiran2Each([&](int m) { return rel->Data().GetItems(m).AllowableN(); }), TLampiran2Total::Sum, false);
            Put(FDetail, code, 50, TVariant(rel->Data().Code()), description,
                Lampiran2Each([&](int m) { return rel->Data().GetItems(m).AllowableA(); }), TLampiran2Total::Sum, false);
        }

        const TLampiran2Months exemptCompensation = MonthsOf(a, &Lampiran2::TAuditItem::A_Exempt_Compensation);
        if (!Lampiran2AllZero(exemptCompensation))
            Kept(code, 51, rc_TaxExemptedCompensation, exemptCompensation, TLampiran2Total::None);
        Kept(code, 53, rc_PCB, Lampiran2Each([&](int m) { return a.Item(m).N_PCB + a.Item(m).A_PCB; }), TLampiran2Total::None);
    }

    // The PCB facts of the months with a category (101-114).
    void Facts(const QString& code, const Lampiran2::TAuditData& a)
    {
        const auto facts = [&](const std::function<Currency(const Lampiran2::TAuditItem&)>& of) {
            TLampiran2Months months;
            for (int m = 1; m <= kLampiran2Months; ++m)
                if (!a.Item(m).TaxCategory.isEmpty())
                    months[size_t(m - 1)] = of(a.Item(m));
            return months;
        };
        const auto flag = [](bool on) { return Currency::FromUnits(on ? 1 : 0); };
        Kept(code, 101, rc_PCBCategory, facts([](const Lampiran2::TAuditItem& i) { return Currency::FromUnits(TPCBCategory::TaxCategoryOf(i.TaxCategory)); }),
            TLampiran2Total::None);
        Kept(code, 102, rc_NumberOfChildrenEligible, facts([](const Lampiran2::TAuditItem& i) { return TPCBCategory::ChildrenOf(i.TaxCategory); }),
            TLampiran2Total::None);
        Kept(code, 111, rc_STDCalculator, facts([](const Lampiran2::TAuditItem& i) { return Currency::FromUnits(i.STD2009); }), TLampiran2Total::None);
        Kept(code, 112, rc_Resident, facts([&](const Lampiran2::TAuditItem& i) { return flag(i.TaxResident); }), TLampiran2Total::None);
        Kept(code, 113, rc_IndividualDisabled, facts([&](const Lampiran2::TAuditItem&) { return flag(a.Disabled); }), TLampiran2Total::None);
        Kept(code, 114, rc_SpouseDisabled, facts([&](const Lampiran2::TAuditItem&) { return flag(a.SpouseDisabled); }), TLampiran2Total::None);
    }

    // The reliefs of the year that have a code.
    static std::vector<TTaxReliefData*> CodedReliefs(const Lampiran2::TAuditData& a)
    {
        std::vector<TTaxReliefData*> list;
        for (const auto& rel : a.TaxReliefRels)
            for (TTaxReliefData* d : rel->DataArray())
                if (!d->Code().isEmpty())
                    list.push_back(d);
        return list;
    }
    // A month field of the record, month by month, times sign.
    static TLampiran2Months MonthsOf(const Lampiran2::TAuditData& a, Currency Lampiran2::TAuditItem::*field, int sign = 1)
    {
        return Lampiran2Each([&](int m) { return a.Item(m).*field * sign; });
    }

    // A row counted in the first pass, appended in the second.
    template <class... A>
    void Put(const IMemDataSetPtr& ds, A&&... row)
    {
        if (FCounting)
            ++(ds == FPayroll ? FPayrollRows : FDetailRows);
        else
            Lampiran2Append(ds, std::forward<A>(row)...);
    }
    // A row that vanishes when every month is zero; its Detail rows stay.
    void Dropped(const QString& code, int piSeq, const TResStr& text, const TLampiran2Months& months)
    {
        if (!Lampiran2AllZero(months))
            Put(FPayroll, code, piSeq, TVariant(), TextOf(text), months, TLampiran2Total::Sum);
    }
    void Kept(const QString& code, int piSeq, const TResStr& text, const TLampiran2Months& months, TLampiran2Total total = TLampiran2Total::Sum)
    {
        Put(FPayroll, code, piSeq, TVariant(), TextOf(text), months, total);
    }
    const QString& TextOf(const TResStr& text)
    {
        auto found = FTexts.find(&text);
        if (found == FTexts.end())
            found = FTexts.emplace(&text, LoadResString(text)).first;
        return found->second;
    }
    const QString& AdjustmentOf(const QString& description)
    {
        auto found = FAdjustments.find(description);
        if (found == FAdjustments.end())
            found = FAdjustments.insert(description, FormatResString(rc_TaxItemAdjustment, { description }));
        return *found;
    }

    IMemDataSetPtr FPayroll, FDetail;
    // The aliases of the tax items of the year.
    std::map<QString, QString> FAllowances, FDeductions;
    const int FReliefSign = TPI_Tax_Deduction::GetSign();
    std::map<const TResStr*, QString> FTexts;
    QHash<QString, QString> FAdjustments;
    bool FCounting = true;
    int FPayrollRows = 0, FDetailRows = 0;
};

} // namespace

TDBReach TDP_Tax_Lampiran2::Reach() const
{
    return TDP_TaxForm::Reach().Reads({ QStringLiteral("PT_WA"), QStringLiteral("PT_OT"), QStringLiteral("PT_CO"), QStringLiteral("PT_TB") });
}

void TDP_Tax_Lampiran2::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxForm::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0))
        .Add(kDPEmployeeListParam, TValueList::New())
        .Add(kDPMasterOnlyParam, TValueBoolean::New(false));
}

void TDP_Tax_Lampiran2::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::DefineTables(broker, connection);
    // No key table for an empty list: a run of everyone reads as it did.
    FEmployees.clear();
    if (!GetParams().AsCodes(kDPEmployeeListParam).isEmpty())
        FEmployees = NewKeyTable(connection, QStringLiteral("HR_EMP"), GetParams().Get(kDPEmployeeListParam));
}

void TDP_Tax_Lampiran2::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::BeforeProcess(broker, connection);
    // T_Info chooses the employees of every later read: of the list alone,
    // nobody else gets a record, a row of Main or the month attributes.
    RunTaxCategory(broker, GetParams().AsInteger(QStringLiteral("Year")), true, FEmployees);
}

void TDP_Tax_Lampiran2::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::Process(broker, connection);
    using PayrollReturnsDP::ColumnDef;
    const int year = GetParams().AsInteger(QStringLiteral("Year"));

    const QString emp = QStringLiteral("HR_EMP");
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddField(ColumnDef(connection, emp, QStringLiteral("Code")));
    main->AddField(ColumnDef(connection, emp, QStringLiteral("Name")));
    main->AddField(ColumnDef(connection, emp, QStringLiteral("NewIC"), QStringLiteral("ICNo")));
    main->AddField(ColumnDef(connection, emp, QStringLiteral("Religion")));
    main->AddField(NewFieldDef(QStringLiteral("DOB"), TFieldType::Date));
    main->AddField(ColumnDef(connection, emp, QStringLiteral("Department")));
    main->AddField(NewFieldDef(QStringLiteral("JoinDate"), TFieldType::Date));
    main->AddField(NewFieldDef(QStringLiteral("ResignDate"), TFieldType::Date));
    for (const char* f : { "MaritalStatus", "TaxNo", "SpouseName", "SpouseICNo" })
        main->AddField(ColumnDef(connection, emp, QString::fromLatin1(f)));
    main->AddField(NewFieldDef(QStringLiteral("SpouseWorking"), TFieldType::Boolean));
    for (const char* f : { "TC_1000", "TC_1500", "TC_2000_2500", "TC_3000", "TC_3500", "Children" })
        main->AddField(NewFieldDef(QString::fromLatin1(f), TFieldType::Integer));
    AppendRecord_Main(connection, main);
    if (GetParams().AsBoolean(kDPMasterOnlyParam)) {
        // The employees in print order, without a line of pay read.
        FCategories.reset();
        main->Sort(QStringLiteral("Name"));
        main->First();
        GetDataItems().Add(QStringLiteral("Main"), main);
        PublishParams();
        return;
    }

    const QString wa = QStringLiteral("PT_WA");
    const IMemDataSetPtr payroll = TMemDataSet::New(QStringLiteral("Payroll"));
    payroll->AddField(ColumnDef(connection, wa, QStringLiteral("Employee")));
    payroll->AddField(NewFieldDef(QStringLiteral("PISeq"), TFieldType::Integer));
    payroll->AddField(ColumnDef(connection, wa, QStringLiteral("Code"), QStringLiteral("PICode")));
    payroll->AddField(ColumnDef(connection, wa, QStringLiteral("Description")));
    for (int m = 1; m <= kLampiran2Months; ++m)
        payroll->AddField(Lampiran2Amount(Lampiran2Month(m)));
    payroll->AddField(Lampiran2Amount(QStringLiteral("Total")));
    const IMemDataSetPtr detail = TMemDataSet::New(QStringLiteral("Detail"));
    for (int i = 0; i < payroll->FieldCount(); ++i)
        detail->AddField(payroll->Field(i)->Def());
    detail->AddField(NewFieldDef(QStringLiteral("IsAdj"), TFieldType::Boolean));
    // Most of an employee's audit and detail rows are zero in most months
    // (additional pay, adjustments, the PCB facts): their zeros take no room,
    // a month without a figure stays null.
    for (const IMemDataSetPtr& ds : { payroll, detail })
        for (int f = kLampiran2FirstMonth; f <= kLampiran2Total; ++f)
            ds->SetImpliedValue(f, TVariant(Currency()), true);
    TESSALY_ASSERT(payroll->FieldCount() == kLampiran2IsAdj && detail->FieldCount() == kLampiran2IsAdj + 1, "Payroll's fields are in their order");
    AppendRecord_Payroll(connection, year, payroll, detail);

    const IMemDataSetPtr chart = TMemDataSet::New(QStringLiteral("ChartAccount"));
    chart->AddField(ColumnDef(connection, QStringLiteral("HR_WA"), QStringLiteral("Code")));
    chart->AddField(ColumnDef(connection, QStringLiteral("HR_WA"), QStringLiteral("Description")));
    chart->AddField(NewFieldDef(QStringLiteral("Category"), TFieldType::String, 20));
    chart->AddField(NewFieldDef(QStringLiteral("PCB"), TFieldType::Boolean));
    AppendRecord_ChartAccount(connection, year, chart);

    main->Sort(QStringLiteral("Name"));
    main->First();
    GetDataItems().Add(QStringLiteral("Main"), main);
    LinkDetail(payroll, GetMainDataSource(), QStringLiteral("Code"), QStringLiteral("Employee;PISeq"));
    GetDataItems().Add(QStringLiteral("Payroll"), payroll);
    FDataSource_Payroll = TDataSourceFactory::New(payroll);
    LinkDetail(detail, FDataSource_Payroll, QStringLiteral("Employee;PISeq"), QStringLiteral("Employee;PISeq"));
    GetDataItems().Add(QStringLiteral("Detail"), detail);
    chart->First();
    GetDataItems().Add(QStringLiteral("ChartAccount"), chart);
    PublishParams();
}

void TDP_Tax_Lampiran2::AppendRecord_Main(const IDBConnectionPtr& connection, const IMemDataSetPtr& main)
{
    // The employees with a category in the year: joined to the table's
    // distinct codes, as EXISTS would search the table (keyed by run first)
    // once per employee.
    const auto people = TSQLSelectClause::New();
    for (const char* f : { "A.Code", "A.Name", "A.DOB", "A.NewIC", "A.Passport", "A.Department", "A.Religion", "A.JoinDate", "A.ResignDate",
             "A.MaritalStatus", "A.TaxNo", "A.SpouseName", "A.SpouseICNo" })
        people->AddField(QString::fromLatin1(f));
    people->AddFrom(Lampiran2Clause<TSQLInnerJoinClause>(Lampiran2Clause<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        Lampiran2Clause<TSQLTableClause>(QStringLiteral("(SELECT DISTINCT Employee FROM %s) I"), QStringList { T_Info }),
        Lampiran2Clause<TSQLEqualsPredicate>("I.Employee", "A.Code")));
    const IMemDataSetPtr employees = TMemDataSet::New();
    employees->CopyFrom(*connection->Open(people));
    const IDataSourcePtr source = TDataSourceFactory::New(employees);

    const auto category = TSQLSelectClause::New();
    category->AddField(QStringLiteral("Employee")).AddField(QStringLiteral("PayMonth")).AddField(QStringLiteral("TaxCategory"));
    category->AddFrom(Lampiran2Clause<TSQLTableClause>(QStringLiteral("%s"), QStringList { T_Info }));
    const IMemDataSetPtr categories = Lampiran2Detail(connection, category, source);
    FCategories = categories;

    const auto children = TSQLSelectClause::New();
    children->AddField(QStringLiteral("A.Employee")).AddField(QStringLiteral("A.PayMonth"));
    for (const char* code : kLampiran2ChildCodes)
        children->AddField(QStringLiteral("SUM(CASE B.TaxCode WHEN '%1' THEN 1 ELSE 0 END)").arg(QLatin1String(code)),
            QString::fromLatin1(code).replace(u'.', u'_'));
    children->AddField(Lampiran2Clause<TSQLField_Aggregate_Count>("B.AutoKey"), QStringLiteral("Total"));
    children->AddFrom(Lampiran2Clause<TSQLInnerJoinClause>(Lampiran2Clause<TSQLTableClause>(QStringLiteral("%s A"), QStringList { T_Info }),
        Lampiran2Clause<TSQLTableClause>(QStringLiteral("PT_INFO_CHILD B")),
        Lampiran2Clause<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            Lampiran2Clause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"), Lampiran2Clause<TSQLEqualsPredicate>("A.Employee", "B.Employee") })));
    children->AddGroupBy(QStringLiteral("A.Employee")).AddGroupBy(QStringLiteral("A.PayMonth"));
    const IMemDataSetPtr childCounts = Lampiran2Detail(connection, children, source);

    const auto copy = [&](const char* from, const char* to) { main->SetValue(QLatin1String(to), employees->FieldByName(QLatin1String(from))->AsVariant()); };
    // The detail's last row (its latest month), or none.
    const auto last = [](const IMemDataSetPtr& ds, const QStringList& fields) {
        std::vector<TVariant> values(size_t(fields.size()));
        for (ds->First(); !ds->Eof(); ds->Next())
            for (int i = 0; i < fields.size(); ++i)
                values[size_t(i)] = ds->FieldByName(fields[i])->AsVariant();
        return values;
    };
    const auto whole = [](const TVariant& v) { return v.IsNull() ? 0 : int(v.AsInteger()); };
    const QStringList childFields { "TC_1000", "TC_1500", "TC_2000", "TC_2500", "TC_3000", "TC_3500", "Total" };
    for (employees->First(); !employees->Eof(); employees->Next()) {
        main->Append();
        for (const char* f : { "Code", "Name", "DOB", "Religion", "JoinDate", "ResignDate", "MaritalStatus", "TaxNo", "SpouseName", "SpouseICNo" })
            copy(f, f);
        main->SetValue(QStringLiteral("Department"), TVariant(ShownCode(employees->FieldByName(QStringLiteral("Department"))->AsString())));
        const TVariant newIC = employees->FieldByName(QStringLiteral("NewIC"))->AsVariant();
        copy(newIC.IsNull() || newIC.AsString().isEmpty() ? "Passport" : "NewIC", "ICNo");
        // The latest month's category; the children of the latest month that
        // stored any.
        const TVariant taxCategory = last(categories, { QStringLiteral("TaxCategory") })[0];
        main->SetValue(QStringLiteral("SpouseWorking"),
            TVariant(TPCBCategory::TaxCategoryOf(taxCategory.IsNull() ? QString() : taxCategory.AsString().trimmed()) == 3));
        const std::vector<TVariant> c = last(childCounts, childFields);
        main->SetValue(QStringLiteral("TC_1000"), TVariant(whole(c[0])));
        main->SetValue(QStringLiteral("TC_1500"), TVariant(whole(c[1])));
        main->SetValue(QStringLiteral("TC_2000_2500"), TVariant(whole(c[2]) + whole(c[3])));
        main->SetValue(QStringLiteral("TC_3000"), TVariant(whole(c[4])));
        main->SetValue(QStringLiteral("TC_3500"), TVariant(whole(c[5])));
        main->SetValue(QStringLiteral("Children"), TVariant(whole(c[6])));
        main->Post();
    }
}

void TDP_Tax_Lampiran2::AppendRecord_Payroll(const IDBConnectionPtr& connection, int year, const IMemDataSetPtr& payroll, const IMemDataSetPtr& detail)
{
    Lampiran2::TAuditRecords records = ReadRecords(connection);

    // The year's lines and the deductions' month sums, into the records
    // and the fixed item rows; then the item rows of every employee paid.
    std::vector<TLampiran2FixedRows> fixed(std::size(kLampiran2ItemRows));
    std::vector<TLampiran2EntryRow> deductionRows;
    FUsedCodes = {};
    Lampiran2ToRecords(*connection->Open(Lampiran2LineQuery(year, FEmployees)), records, fixed, FUsedCodes, deductionRows);
    Lampiran2ToRecords(*connection->Open(Lampiran2DeductionQuery(year, FEmployees)), records, fixed, FUsedCodes, deductionRows);
    for (TLampiran2FixedRows& rows : fixed)
        Lampiran2InDatabaseOrder(rows);
    Lampiran2ItemRows(connection, year, FEmployees, records, fixed, deductionRows, payroll);

    ReadOpenings(connection, year, records);
    ReadRelations(connection, year, records);
    ReadMonthAttributes(connection, year, records);
    FCategories.reset();

    const Currency epfLimit = NewPayrollProcessorFactory_MY(year)->NewTaxParams()->GetEPFReliefYearly();
    TLampiran2AuditRows(payroll, detail, year).Append(records, epfLimit);
}

Lampiran2::TAuditRecords TDP_Tax_Lampiran2::ReadRecords(const IDBConnectionPtr& connection)
{
    Lampiran2::TAuditRecords records;
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT DISTINCT Employee FROM %1").arg(T_Info)); !ds->Eof(); ds->Next())
        records.emplace(ds->Field(0)->AsString(), std::make_unique<Lampiran2::TAuditData>());
    return records;
}

void TDP_Tax_Lampiran2::ReadOpenings(const IDBConnectionPtr& connection, int year, Lampiran2::TAuditRecords& records)
{
    // A batch's by the index on PayYear and Employee, not a walk of the
    // year's opening rows looking each up in the key table.
    const QString opening = FEmployees.isEmpty()
        ? QStringLiteral("FROM PT_TRANS_OB WHERE PayYear = ? GROUP BY Employee")
        : QStringLiteral("FROM %1 K LEFT OUTER JOIN PT_TRANS_OB O ON O.PayYear = ? AND O.Employee = K.Code WHERE O.Employee IS NOT NULL GROUP BY Employee")
              .arg(FEmployees);
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT Employee, "
                                                           "SUM(CASE WHEN PIType IN ('WP', 'AP') THEN Amount ELSE 0 END) AS Remuneration, "
                                                           "SUM(CASE WHEN PIType IN ('EW', 'EA') THEN Amount ELSE 0 END) AS EPF, "
                                                           "SUM(CASE WHEN PIType IN ('PC', 'PA') THEN Amount ELSE 0 END) AS PCB, "
                                                           "SUM(CASE WHEN PIType = 'ZA' THEN Amount ELSE 0 END) AS Zakat, "
                                                           "SUM(CASE WHEN PIType = 'TD' AND PICode = 'DEPARTURE.LEVY' THEN Amount ELSE 0 END) AS Levy %1")
                                                .arg(opening),
             { year });
         !ds->Eof(); ds->Next()) {
        Lampiran2::TAuditData* data = Lampiran2RecordOf(records, ds->FieldByName(QStringLiteral("Employee"))->AsString());
        if (!data)
            continue;
        const auto amount = [&](const char* f) {
            const IDSFieldPtr field = ds->FieldByName(QLatin1String(f));
            return field->IsNull() ? Currency() : field->AsCurrency();
        };
        data->Opening_Remuneration = amount("Remuneration");
        data->Opening_EPF = amount("EPF");
        data->Opening_PCB = amount("PCB");
        data->Opening_Zakat = amount("Zakat");
        data->Opening_DepartureLevy = amount("Levy");
    }
}

void TDP_Tax_Lampiran2::ReadRelations(const IDBConnectionPtr& connection, int year, Lampiran2::TAuditRecords& records)
{
    // Each goes with its employee's record; one without a record at once.
    for (auto& rel : TTaxExemptionDB::Get(connection, year, FEmployees))
        if (Lampiran2::TAuditData* data = Lampiran2RecordOf(records, rel->Employee()))
            data->TaxExemptionRels.push_back(std::move(rel));
    for (auto& rel : TTaxReliefDB::Get(connection, year, FEmployees))
        if (Lampiran2::TAuditData* data = Lampiran2RecordOf(records, rel->Employee()))
            data->TaxReliefRels.push_back(std::move(rel));
}

void TDP_Tax_Lampiran2::ReadMonthAttributes(const IDBConnectionPtr& connection, int year, Lampiran2::TAuditRecords& records)
{
    // Each read's fields are found once: the reads have a row per employee
    // and month.
    const auto record = [&](const IDSFieldPtr& employee) { return Lampiran2RecordOf(records, employee->AsString()); };
    // T_Info's PayMonth is year * 100 + month; its rows as Main read them,
    // every row again.
    {
        FCategories->SetMasterLink(nullptr, QString(), QString());
        const IDSFieldPtr payMonth = FCategories->FieldByName(QStringLiteral("PayMonth")), employee = FCategories->FieldByName(QStringLiteral("Employee")),
                          category = FCategories->FieldByName(QStringLiteral("TaxCategory"));
        for (FCategories->First(); !FCategories->Eof(); FCategories->Next()) {
            const int m = payMonth->AsInteger() % 100;
            if (Lampiran2::TAuditData* data = record(employee); data && m >= 1 && m <= kLampiran2Months)
                data->Item(m).TaxCategory = category->AsString().trimmed();
        }
    }
    // The calculator and residence of the month's last PT_INFO row (the
    // highest AutoKey): the rows come in that order and the later one wins.
    // (A sub-select of each month's highest key, IN the outer select, is
    // run once per row by the database: quadratic in the year's runs.)
    {
        // A batch's rows by PT_INFO's index on PRKey and Employee, as its
        // lines are reached (Lampiran2Runs).
        const QString from = FEmployees.isEmpty()
            ? QStringLiteral("PT_PROCESS A INNER JOIN PT_INFO B ON A.PRKey = B.PRKey WHERE A.PayYear = ?")
            : QStringLiteral("PT_PROCESS A CROSS JOIN %1 K LEFT OUTER JOIN PT_INFO B ON A.PRKey = B.PRKey AND B.Employee = K.Code "
                             "WHERE A.PayYear = ? AND B.PRKey IS NOT NULL")
                  .arg(FEmployees);
        const IDSPtr ds = connection->Open(
            QStringLiteral("SELECT A.PayMonth, B.Employee, B.STD2009, B.TaxResident FROM %1 ORDER BY B.AutoKey").arg(from), { year });
        const IDSFieldPtr payMonth = ds->FieldByName(QStringLiteral("PayMonth")), employee = ds->FieldByName(QStringLiteral("Employee")),
                          std2009 = ds->FieldByName(QStringLiteral("STD2009")), resident = ds->FieldByName(QStringLiteral("TaxResident"));
        for (; !ds->Eof(); ds->Next()) {
            const int m = payMonth->AsInteger();
            Lampiran2::TAuditData* data = record(employee);
            if (!data || m < 1 || m > kLampiran2Months)
                continue;
            data->Item(m).STD2009 = std2009->IsNull() ? 0 : std2009->AsInteger();
            data->Item(m).TaxResident = !resident->IsNull() && resident->AsInteger() == 1;
        }
    }
    {
        // Of the employees of T_Info (each paid in the year), not of the
        // year's PT_INFO rows again: a twelfth of the rows to join.
        const IDSPtr ds = connection->Open(QStringLiteral("SELECT I.Employee, C.Disabled, C.SpouseDisabled "
                                                          "FROM (SELECT DISTINCT Employee FROM %1) I INNER JOIN HR_EMP C ON I.Employee = C.Code")
                                               .arg(T_Info));
        const IDSFieldPtr employee = ds->FieldByName(QStringLiteral("Employee")), disabled = ds->FieldByName(QStringLiteral("Disabled")),
                          spouse = ds->FieldByName(QStringLiteral("SpouseDisabled"));
        const auto on = [](const IDSFieldPtr& field) { return !field->IsNull() && field->AsInteger() == 1; };
        for (; !ds->Eof(); ds->Next())
            if (Lampiran2::TAuditData* data = record(employee)) {
                data->Disabled = on(disabled);
                data->SpouseDisabled = on(spouse);
            }
    }
}

void TDP_Tax_Lampiran2::AppendRecord_ChartAccount(const IDBConnectionPtr& connection, int year, const IMemDataSetPtr& chart)
{
    const Lampiran2::TUsedCodes used = std::exchange(FUsedCodes, {});
    const QString earning = LoadResString(rc_PIGroup_Earning);
    const auto append = [&](const TVariant& code, const TVariant& description, const QString& category) {
        chart->Append();
        chart->SetValue(QStringLiteral("Code"), code);
        chart->SetValue(QStringLiteral("Description"), description);
        chart->SetValue(QStringLiteral("Category"), TVariant(category));
        chart->SetValue(QStringLiteral("PCB"), TVariant(true));
        chart->Post();
    };
    // The codes of a kind used on taxable lines that its setup table holds,
    // in the setup's order, with the setup's description; deductions other
    // than zakat once for each entry type used. The setup tables are small:
    // read whole, not the year's lines again.
    const auto setup = [&](const char* table, const std::function<void(const QString& code, const TVariant& description)>& each) {
        const IDSPtr ds = connection->Open(QStringLiteral("SELECT Code, Description FROM %1 ORDER BY Code").arg(CheckSQLIdentifier(QString::fromLatin1(table))));
        const IDSFieldPtr code = ds->Field(0), description = ds->Field(1);
        for (; !ds->Eof(); ds->Next())
            if (const std::optional<QString> key = Lampiran2Compared(code))
                each(*key, description->AsVariant());
    };
    for (const auto& [type, table] : kLampiran2ChartTypes) {
        const auto codes = used.Taxable.find(QString::fromLatin1(type));
        if (table && codes != used.Taxable.end())
            setup(table, [&](const QString& code, const TVariant& description) {
                if (const auto found = codes->second.find(code); found != codes->second.end())
                    append(TVariant(found->second), description, earning);
            });
    }
    if (!used.Deductions.empty())
        setup("PR_DE", [&](const QString& code, const TVariant& description) {
            if (const auto found = used.Deductions.find(code); found != used.Deductions.end())
                for (size_t i = 0; i < found->second.second.size(); ++i)
                    append(TVariant(found->second.first), description, LoadResString(rc_PIGroup_Deduction));
        });

    // Tax benefits under the alias of the year's list, in the database's
    // order of their codes (a line without a code first).
    const std::map<QString, QString> benefits = Lampiran2Aliases(TMY_Payroll_TaxItem::GetTaxBenefitXML(year));
    const QString benefit = LoadResString(rc_TaxBenefit);
    const auto alias = [&](const QString& code) {
        const auto found = benefits.find(code);
        return QStringLiteral("%1 - %2").arg(benefit, found == benefits.end() ? QString() : found->second);
    };
    if (used.WithoutCode.count(QStringLiteral("TB")))
        append(TVariant(QString()), alias(QString()), earning);
    if (const auto codes = used.Taxable.find(QStringLiteral("TB")); codes != used.Taxable.end()) {
        std::vector<QString> ordered;
        for (const auto& [key, code] : codes->second)
            ordered.push_back(code);
        std::sort(ordered.begin(), ordered.end(), Lampiran2Before);
        for (const QString& code : ordered)
            append(TVariant(code), alias(code), earning);
    }
}
