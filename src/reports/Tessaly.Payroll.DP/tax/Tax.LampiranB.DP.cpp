/*
 * Builds the two datasets of the yearly audit form: one row for each listed employee and twelve
 * monthly rows beneath him. The table returned by AuditGathering drives both halves of the
 * reading: MonthsQueries derives its selects from it, and GatherMonths matches each summed row
 * against the same entries, so the two must agree on types, codes and bits. Only GatherMonths
 * creates employee records; the later passes over exemptions, reliefs, categories and children add
 * to records already there. Process makes the empty datasets, has AppendRecord fill them, then
 * sorts, links and publishes them.
 */
#include "Tax.LampiranB.DP.h"

#include <array>

#include "DB.FieldDefs.h"
#include "Payroll.Core.MY.h"
#include "Payroll.DP.TaxReturns.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.MY.Tax.Relief.DB.h"
#include "Payroll.MY.TaxCodes.h"

namespace LampiranB {

// Deductions and unpaid leave are added, not subtracted, because they carry their stored sign.
// Exempt compensation is left out, and so are ExemptN and ExemptA: the result depends on whether
// AppendRecord has already taken these off the allowances when it is called.
Currency TAuditItem::GetRemuneration() const
{
    return N_Wages + N_Allowance + N_Overtime + N_Commission + N_PaidLeave + N_Director + N_Bonus + N_Deduction + N_UnpaidLeave + A_Wages
        + A_Allowance + A_Overtime + A_Commission + A_PaidLeave + A_Director + A_Bonus + A_Deduction + A_UnpaidLeave + TaxBenefit_BIK
        + TaxBenefit_VOLA + TaxBenefit_ESOS + A_Compensation;
}

// Month m sits at index m - 1, which Item relies on. A month outside 1 to 12 makes its at() throw
// rather than read another month.
TAuditData::TAuditData()
{
    FItems.reserve(12);
    for (int m = 1; m <= 12; ++m)
        FItems.emplace_back(m);
}

// One month is enough, and equality counts. With a minimum of 0, the parameter's default, a month
// without any pay passes too (0 >= 0), so only a record whose twelve months are all negative
// fails.
bool TAuditData::TestMinRemunerationOfAMonth(Currency amount) const
{
    return std::any_of(FItems.begin(), FItems.end(), [&](const TAuditItem& i) { return i.GetRemuneration() >= amount; });
}

// PCB keeps the sign of its pay lines, so a deduction is negative. The test is on the month's net:
// -300 with a refund of 300 in the same month is 0 and does not count.
bool TAuditData::TestPCB() const
{
    return std::any_of(FItems.begin(), FItems.end(), [](const TAuditItem& i) { return i.PCB < Currency(); });
}

// Built once, on the first call, and kept for the life of the program, so callers may hold
// pointers to its elements, as GatherMonths does. Several entries may match one line, and each
// then adds the amount to its own field.
const std::vector<TAuditGather>& AuditGathering()
{
    static const std::vector<TAuditGather> gathering = [] {
        std::vector<TAuditGather> g;
        // A split kind: its normal, additional and EA-only lines.
        const auto split = [&](TAuditQuery q, Currency TAuditItem::*normal, Currency TAuditItem::*additional) {
            // EA-only lines go to the normal field. The three classes exclude one another, so no
            // line is added twice: bits 4 or 12 are normal, 64 or 72 additional, 8 EA only. Bits 0
            // and 68 fall in none of them and are left out.
            for (const auto& [c, field] : { std::pair { TAuditClass::Normal, normal }, std::pair { TAuditClass::Additional, additional },
                     std::pair { TAuditClass::EAOnly, normal } }) {
                q.Class = c;
                g.push_back({ q, field });
            }
        };
        // An empty code list in a query means every code, so this list must hold codes for the
        // benefit kind to stay narrower than its type.
        const std::vector<const char*> bik(c_Tax_BIK.begin(), c_Tax_BIK.end());
        // Either bit admits a benefit line. Being one condition and not two kinds, it counts a
        // line with both bits (12) once.
        constexpr int kBenefitBits = 4 | 8;
        split({ { "WA" } }, &TAuditItem::N_Wages, &TAuditItem::A_Wages);
        split({ { "AL" } }, &TAuditItem::N_Allowance, &TAuditItem::A_Allowance);
        split({ { "OT" } }, &TAuditItem::N_Overtime, &TAuditItem::A_Overtime);
        split({ { "CO" } }, &TAuditItem::N_Commission, &TAuditItem::A_Commission);
        split({ { "PL" } }, &TAuditItem::N_PaidLeave, &TAuditItem::A_PaidLeave);
        split({ { "DT" } }, &TAuditItem::N_Director, &TAuditItem::A_Director);
        split({ { "BO" } }, &TAuditItem::N_Bonus, &TAuditItem::A_Bonus);
        g.push_back({ { { "RC" } }, &TAuditItem::A_Compensation });
        g.push_back({ { { "XC" } }, &TAuditItem::A_TaxExempt_Compensation, -1 });
        // The class Any only fills the position before the entry test: split overwrites it for
        // each of the three lines it adds.
        split({ { "DE" }, {}, TAuditClass::Any, 0, kTaxFormDeductionNotZakat }, &TAuditItem::N_Deduction, &TAuditItem::A_Deduction);
        split({ { "UL" } }, &TAuditItem::N_UnpaidLeave, &TAuditItem::A_UnpaidLeave);
        g.push_back({ { { "TB" }, bik, TAuditClass::Any, kBenefitBits }, &TAuditItem::TaxBenefit_BIK });
        g.push_back({ { { "TB" }, { "TB.5500" }, TAuditClass::Any, kBenefitBits }, &TAuditItem::TaxBenefit_VOLA });
        g.push_back({ { { "TB" }, { "TB.6000" }, TAuditClass::Any, kBenefitBits }, &TAuditItem::TaxBenefit_ESOS });
        // The sign -1 turns the stored negative into a positive amount: a sum of -550 adds 550 to
        // N_EPF. AppendRecord negates it again when it writes the row.
        g.push_back({ { { "EW" } }, &TAuditItem::N_EPF, -1 });
        g.push_back({ { { "EA" } }, &TAuditItem::A_EPF, -1 });
        g.push_back({ { { "SE" } }, &TAuditItem::SOCSO });
        g.push_back({ { { "IE" } }, &TAuditItem::EIS });
        g.push_back({ { { "DE" }, {}, TAuditClass::Any, 0, kTaxFormDeductionZakat }, &TAuditItem::Zakat });
        // Both types add to the same field, so TestPCB and the printed PCB see their net.
        g.push_back({ { { "PC", "PA" } }, &TAuditItem::PCB });
        g.push_back({ { { "TP" } }, &TAuditItem::CP38 });
        return g;
    }();
    return gathering;
}

} // namespace LampiranB

using namespace LampiranB;

namespace {

template <class T, class... A>
std::shared_ptr<T> LampiranBClause(A&&... a)
{
    return std::make_shared<T>(std::forward<A>(a)...);
}

QStringList LampiranBTexts(const std::vector<const char*>& texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromLatin1(t);
    return list;
}

TFieldDef LampiranBAmount(const QString& name)
{
    TFieldDef d = NewFieldDef(name, TFieldType::Decimal, 0, 2);
    d.Precision = 18;
    return d;
}

// The child tax codes counted apart.
constexpr const char* kLampiranBChildCodes[] = { "TC.1000", "TC.1500", "TC.2000", "TC.2500", "TC.3000", "TC.3500" };

// The amounts of "Payroll" copied from the month as they are.
struct TLampiranBColumn {
    const char* Name;
    Currency TAuditItem::*Field;
};
// The order here is the column order of "Payroll": LampiranBPayroll adds the fields by running
// through this array and AppendRecord writes the values the same way, so an entry added or moved
// here stays in step in both. The same holds for the additional amounts below.
constexpr TLampiranBColumn kLampiranBNormal[] = { { "N_Wages", &TAuditItem::N_Wages }, { "N_Allowance", &TAuditItem::N_Allowance },
    { "N_Overtime", &TAuditItem::N_Overtime }, { "N_Commission", &TAuditItem::N_Commission }, { "N_PaidLeave", &TAuditItem::N_PaidLeave },
    { "N_Director", &TAuditItem::N_Director }, { "N_Bonus", &TAuditItem::N_Bonus }, { "N_Deduction", &TAuditItem::N_Deduction },
    { "N_UnpaidLeave", &TAuditItem::N_UnpaidLeave }, { "TaxBenefit_BIK", &TAuditItem::TaxBenefit_BIK },
    { "TaxBenefit_VOLA", &TAuditItem::TaxBenefit_VOLA }, { "TaxBenefit_ESOS", &TAuditItem::TaxBenefit_ESOS } };
constexpr TLampiranBColumn kLampiranBAdditional[] = { { "A_Wages", &TAuditItem::A_Wages }, { "A_Allowance", &TAuditItem::A_Allowance },
    { "A_Overtime", &TAuditItem::A_Overtime }, { "A_Commission", &TAuditItem::A_Commission }, { "A_PaidLeave", &TAuditItem::A_PaidLeave },
    { "A_Director", &TAuditItem::A_Director }, { "A_Bonus", &TAuditItem::A_Bonus }, { "A_Compensation", &TAuditItem::A_Compensation },
    { "A_Deduction", &TAuditItem::A_Deduction }, { "A_UnpaidLeave", &TAuditItem::A_UnpaidLeave } };
// Unlike the two arrays above, this one and the next are used only when the values are written.
// LampiranBPayroll spells out their field names by hand, so a change of entries or order here must
// be made there as well.
constexpr TLampiranBColumn kLampiranBDeducted[] = { { "SOCSO", &TAuditItem::SOCSO }, { "EIS", &TAuditItem::EIS } };
constexpr TLampiranBColumn kLampiranBTaxes[] = { { "Zakat", &TAuditItem::Zakat }, { "PCB", &TAuditItem::PCB }, { "CP38", &TAuditItem::CP38 } };

IMemDataSetPtr LampiranBMain(const IDBConnectionPtr& connection)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    const QString emp = QStringLiteral("HR_EMP");
    main->AddField(PayrollReturnsDP::ColumnDef(connection, emp, QStringLiteral("Code")));
    main->AddField(PayrollReturnsDP::ColumnDef(connection, emp, QStringLiteral("Name")));
    main->AddField(PayrollReturnsDP::ColumnDef(connection, emp, QStringLiteral("NewIC"), QStringLiteral("ICNo")));
    for (const char* f : { "JoinDate", "ResignDate", "TaxNo" })
        main->AddField(PayrollReturnsDP::ColumnDef(connection, emp, QString::fromLatin1(f)));
    main->AddField(NewFieldDef(QStringLiteral("Disabled"), TFieldType::Boolean));
    main->AddField(NewFieldDef(QStringLiteral("SpouseDisabled"), TFieldType::Boolean));
    // The dot of a code becomes an underscore in the field name, TC.1000 giving TC_1000.
    // AppendRecord makes the same replacement to find the field, so the two must change together.
    for (const char* code : kLampiranBChildCodes)
        main->AddField(NewFieldDef(QString::fromLatin1(code).replace(u'.', u'_'), TFieldType::Integer));
    main->AddField(NewFieldDef(QStringLiteral("TaxCategory"), TFieldType::Integer));
    main->AddField(LampiranBAmount(QStringLiteral("Children")));
    return main;
}

IMemDataSetPtr LampiranBPayroll(const IDBConnectionPtr& connection)
{
    const IMemDataSetPtr payroll = TMemDataSet::New(QStringLiteral("Payroll"));
    payroll->AddField(PayrollReturnsDP::ColumnDef(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Employee")));
    payroll->AddField(NewFieldDef(QStringLiteral("Month"), TFieldType::Integer));
    QStringList amounts;
    for (const auto& c : kLampiranBNormal)
        amounts << QString::fromLatin1(c.Name);
    amounts << QStringLiteral("N_TaxExemptAllowance");
    for (const auto& c : kLampiranBAdditional)
        amounts << QString::fromLatin1(c.Name);
    amounts << QStringLiteral("A_TaxExemptAllowance") << QStringLiteral("A_TaxExemptCompensation") << QStringLiteral("GrossRemuneration")
            << QStringLiteral("N_EPF") << QStringLiteral("A_EPF") << QStringLiteral("SOCSO") << QStringLiteral("EIS") << QStringLiteral("TP1")
            << QStringLiteral("Zakat") << QStringLiteral("PCB") << QStringLiteral("CP38");
    // Most of a month's amounts are zero for most people: a row keeps only
    // those that are not, and a zero it leaves out reads 0.00 everywhere.
    for (const QString& a : amounts) {
        payroll->AddField(LampiranBAmount(a));
        // FieldCount() - 1 is the field added just before. Employee and Month come earlier and get
        // no implied value, so they are stored in each row.
        payroll->SetImpliedValue(payroll->FieldCount() - 1, TVariant(Currency()));
    }
    return payroll;
}

void LampiranBSet(const IMemDataSetPtr& ds, const char* field, const TVariant& value) { ds->SetValue(QLatin1String(field), value); }

} // namespace

void TDP_Tax_LampiranB_2019::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxForm::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("MinRemunerationPerMonth"), TValueCurrency::New(Currency()));
}

void TDP_Tax_LampiranB_2019::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxForm::Process(broker, connection);
    const IMemDataSetPtr main = LampiranBMain(connection);
    const IMemDataSetPtr payroll = LampiranBPayroll(connection);
    AppendRecord(connection, GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsCurrency(QStringLiteral("MinRemunerationPerMonth")), main,
        payroll);
    // AppendRecord adds the employees by code; the form wants them by name. The months are tied to
    // their employee by the link from Code to Employee, not by position, so sorting "Main" alone
    // does not part them.
    main->Sort(QStringLiteral("Name"));
    main->First();
    GetDataItems().Add(QStringLiteral("Main"), main);
    LinkDetail(payroll, GetMainDataSource(), QStringLiteral("Code"), QStringLiteral("Employee"));
    GetDataItems().Add(QStringLiteral("Payroll"), payroll);
    PublishParams();
}

namespace {

// What of a line the kinds tell apart: the select's columns after PayMonth
// and Employee.
struct TLampiranBLine {
    // Type and Code arrive without trailing blanks and Bits already masked by the select. Entry is
    // null both when the line has no entry and when its select joins no entry table.
    QString Type, Code;
    int Bits = 0;
    TVariant Entry;
};

// An entry table the kinds test: its column and the types whose lines it
// holds entries of.
struct TLampiranBEntry {
    QString Column;
    QStringList Types;
};

// Groups the kinds that test an entry by table, so that MonthsQueries makes one select for each
// table. A split kind appends its types three times; the repeats do no harm, as the list ends up
// in an IN condition.
std::map<QString, TLampiranBEntry> LampiranBEntries()
{
    std::map<QString, TLampiranBEntry> entries;
    for (const TAuditGather& g : AuditGathering()) {
        if (!g.Query.Entry.Table)
            continue;
        TLampiranBEntry& e = entries[CheckSQLIdentifier(QString::fromLatin1(g.Query.Entry.Table))];
        // One tested column a table: the kinds of a table share it.
        e.Column = CheckSQLIdentifier(QString::fromLatin1(g.Query.Entry.Column));
        e.Types << LampiranBTexts(g.Query.PITypes);
    }
    return entries;
}

bool LampiranBNamed(const std::vector<const char*>& names, const QString& name)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == QLatin1String(n); });
}

// Whether the line is of the kind.
bool LampiranBOfKind(const TAuditQuery& query, const TLampiranBLine& line)
{
    // The type must always match; the code is compared only when the query names codes. This
    // matters because most selects return NULL as the code.
    if (!LampiranBNamed(query.PITypes, line.Type) || (!query.PICodes.empty() && !LampiranBNamed(query.PICodes, line.Code)))
        return false;
    if (query.AnyBits != 0 && (line.Bits & query.AnyBits) == 0)
        return false;
    // The class of a line is its PCB (4), additional PCB (64) and EA (8) bits.
    switch (query.Class) {
    case TAuditClass::Any:
        break;
    case TAuditClass::Normal:
        // 68 is 4 + 64, so both PCB bits are looked at together: 12 & 68 = 4 is normal, while 68 &
        // 68 = 68, with both bits set, is neither normal nor additional.
        if ((line.Bits & 68) != 4)
            return false;
        break;
    case TAuditClass::Additional:
        if ((line.Bits & 68) != 64)
            return false;
        break;
    case TAuditClass::EAOnly:
        // 76 is 4 + 8 + 64: the EA bit must be set and both PCB bits clear. A line with bits 12
        // gives 12 and is refused here; it already counts as normal, and both classes feed the
        // same field.
        if ((line.Bits & 76) != 8)
            return false;
        break;
    }
    // A line without its entry is of no kind that tests the entry.
    if (query.Entry.Table)
        return !line.Entry.IsNull() && (line.Entry.AsInteger() == query.Entry.Value) == query.Entry.Equal;
    return true;
}

} // namespace

// Splits the year's lines into selects that share no type, since GatherMonths adds up whatever it
// is given and a line read by two selects would count twice.
std::vector<ISQLSelectClausePtr> TDP_Tax_LampiranB_2019::MonthsQueries(int year)
{
    QStringList types, coded;
    for (const TAuditGather& g : AuditGathering())
        for (const QString& t : LampiranBTexts(g.Query.PITypes)) {
            if (!types.contains(t))
                types << t;
            if (!g.Query.PICodes.empty() && !coded.contains(t))
                coded << t;
        }
    // The types are this program's own codes, written as literals so that
    // the grouping repeats the columns' very text.
    QStringList codedTypes;
    for (const QString& t : coded)
        codedTypes << u'\'' + CheckSQLIdentifier(t) + u'\'';
    // The mask keeps the bits the kinds test, 4, 8 and 64, and lets lines that differ only in
    // other bits fall into one group. A kind that tests a further bit needs it added here, or
    // LampiranBOfKind would see it as clear.
    const QString bits = QStringLiteral("BIN_AND(B.ContribAttr, 76)");

    // The year's lines summed by what tells their kinds apart: the lines of
    // an entry table's types apart with their entry, those of the types
    // whose kinds name codes apart with their code, the others by type and
    // bits alone, without a join (each select sorts only what it needs).
    const auto part = [&](const QStringList& partTypes, bool notIn, const QString& table, const QString& entry) {
        const auto select = TSQLSelectClause::New();
        // GatherMonths reads the columns by number, so each select must give the same ones in the
        // same order.
        select->AddField(QStringLiteral("B.Employee")).AddField(QStringLiteral("B.PIType"));
        // Without an entry table the column is still there, as a typed NULL, to keep the later
        // columns in place.
        const QString entryColumn = table.isEmpty() ? QStringLiteral("CAST(NULL AS INTEGER)") : QStringLiteral("C.") + entry;
        QString code = QStringLiteral("CAST(NULL AS VARCHAR(1))");
        // The code is selected only where some kind needs it, as it splits the groups: plainly
        // when all the select's types have coded kinds, through a CASE when only some have, and
        // otherwise as NULL. The NOT IN select never needs it, because the coded types are among
        // those it excludes.
        if (!notIn && std::all_of(partTypes.begin(), partTypes.end(), [&](const QString& t) { return coded.contains(t); }))
            code = QStringLiteral("B.PICode");
        else if (!notIn && std::any_of(partTypes.begin(), partTypes.end(), [&](const QString& t) { return coded.contains(t); }))
            code = QStringLiteral("CASE WHEN B.PIType IN (%1) THEN B.PICode END").arg(codedTypes.join(QStringLiteral(", ")));
        select->AddField(bits, QStringLiteral("Bits")).AddField(code, QStringLiteral("Code")).AddField(entryColumn, QStringLiteral("Entry"));
        // Each month is a column, so one row carries the whole year: a March line of -120 adds
        // -120 to M3 and 0 to the other eleven.
        for (int m = 1; m <= 12; ++m)
            select->AddField(LampiranBClause<TSQLField_Aggregate_Sum>(LampiranBClause<TSQLSimpleCaseClause>(
                                 QStringLiteral("A.PayMonth"), QString::number(m), QStringLiteral("B.Amount"), QStringLiteral("0"))),
                QStringLiteral("M%1").arg(m));
        ISQLClausePtr from = LampiranBClause<TSQLInnerJoinClause>(LampiranBClause<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
            LampiranBClause<TSQLTableClause>(QStringLiteral("PT_TRANS B")), LampiranBClause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"));
        // A line without its entry stays, of no kind that tests the entry.
        if (!table.isEmpty())
            from = LampiranBClause<TSQLLeftOuterJoinClause>(from, LampiranBClause<TSQLTableClause>(QStringLiteral("%s C"), QStringList { table }),
                LampiranBClause<TSQLEqualsPredicate>("B.TransKey", "C.TransKey"));
        select->AddFrom(from);
        const auto where = LampiranBClause<TSQLAndBooleanExpr>();
        where->Add(LampiranBClause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)));
        where->Add(LampiranBClause<TSQLINPredicate>(QStringLiteral("B.PIType"), partTypes, notIn));
        select->SetWhere(where);
        for (const QString& g : { QStringLiteral("B.Employee"), QStringLiteral("B.PIType"), bits, code, entryColumn })
            select->AddGroupBy(g);
        return select;
    };
    std::vector<ISQLSelectClausePtr> parts;
    QStringList apart;
    for (const auto& [table, e] : LampiranBEntries()) {
        parts.push_back(part(e.Types, false, table, e.Column));
        apart << e.Types;
    }
    QStringList codedAlone;
    // A coded type already read with its entry table is passed over here, as its lines would
    // otherwise be summed a second time.
    for (const QString& t : coded)
        if (!apart.contains(t))
            codedAlone << t;
    if (!codedAlone.isEmpty())
        parts.push_back(part(codedAlone, false, QString(), QString()));
    apart << codedAlone;
    // The rest is taken by exclusion, so types of no kind are read as well and dropped by
    // GatherMonths. When nothing was set apart, the list to exclude would be empty, and the known
    // types are asked for by name instead.
    parts.push_back(apart.isEmpty() ? part(types, false, QString(), QString()) : part(apart, true, QString(), QString()));
    return parts;
}

void TDP_Tax_LampiranB_2019::GatherMonths(IDS& rows, TAuditRecords& records)
{
    const std::vector<TAuditGather>& gathering = AuditGathering();
    // The field objects are fetched once and read again for each row. Their numbers follow the
    // order in which MonthsQueries adds the columns; M1 is field 5, hence 4 + m below.
    const IDSFieldPtr employee = rows.Field(0), type = rows.Field(1), bits = rows.Field(2), code = rows.Field(3), entry = rows.Field(4);
    std::vector<IDSFieldPtr> months;
    for (int m = 1; m <= 12; ++m)
        months.push_back(rows.Field(4 + m));
    std::vector<const TAuditGather*> kinds;
    for (; !rows.Eof(); rows.Next()) {
        // Texts compare as the database compares them, without trailing blanks.
        const TLampiranBLine line { WithoutTrailingBlanks(type->AsString()).toString(), WithoutTrailingBlanks(code->AsString()).toString(),
            bits->AsInteger(), entry->AsVariant() };
        kinds.clear();
        for (const TAuditGather& gather : gathering)
            if (LampiranBOfKind(gather.Query, line))
                kinds.push_back(&gather);
        // This comes before the lookup because records[...] would insert an entry: an employee
        // with nothing but lines of no kind must not get a record.
        if (kinds.empty())
            continue;
        // A new key holds a null pointer until the record is made just below; the later passes use
        // each pointer they find without testing it. The employee code is kept as read, since
        // those passes look it up by exact comparison.
        std::unique_ptr<TAuditData>& record = records[employee->AsString()];
        if (!record)
            record = std::make_unique<TAuditData>();
        // A kind's lines of a month may come in several rows (other codes,
        // bits or types of the kind): each row adds its part.
        for (int m = 1; m <= 12; ++m) {
            const IDSFieldPtr& amount = months[size_t(m - 1)];
            for (const TAuditGather* gather : kinds) {
                Currency& field = record->Item(m).*(gather->Field);
                const Currency value = amount->IsNull() ? Currency() : amount->AsCurrency() * gather->Sign;
                field += value;
            }
        }
    }
}

// The steps depend on their order. The pay lines create the records, the relations then fill
// exemptions, reliefs and the category, the children need the category's run, and the listing
// needs all of these. A relation of someone without a record is ignored.
void TDP_Tax_LampiranB_2019::AppendRecord(const IDBConnectionPtr& connection, int year, Currency minimum, const IMemDataSetPtr& main,
    const IMemDataSetPtr& payroll)
{
    // The audit records of every employee paid in the year.
    TAuditRecords records;
    for (const ISQLSelectClausePtr& months : MonthsQueries(year))
        GatherMonths(*connection->Open(months), records);
    // The relations' monthly amounts kept in the records, each employee's
    // relations let go once added.
    TTaxExemptionDB::ForEachEmployee(connection, year, QString(), [&](TTaxExemptionRels& rels) {
        for (const auto& rel : rels)
            if (const auto it = records.find(rel->Employee()); it != records.end())
                for (int m = 1; m <= 12; ++m) {
                    // An employee may have several relations, so the amounts add up. They are kept
                    // apart from the allowances until the row is written.
                    TAuditItem& item = it->second->Item(m);
                    item.ExemptN += rel->Data().GetItems(m).AllowableN();
                    item.ExemptA += rel->Data().GetItems(m).AllowableA();
                }
    });
    // The reliefs read the year's runs of each employee: his latest month
    // with a tax category comes from that same read.
    TTaxReliefDB::ForEachEmployee(
        connection, year, QString(),
        [&](TTaxReliefRels& rels) {
            for (const auto& rel : rels)
                if (const auto it = records.find(rel->Employee()); it != records.end())
                    for (TTaxReliefData* data : rel->DataArray())
                        if (!data->Code().isEmpty())
                            for (int m = 1; m <= 12; ++m)
                                it->second->Item(m).Relief += data->GetItems(m).Claimable() + data->GetItems(m).LastAccumAdj();
        },
        [&](const TTaxCategoryData& categories) {
            // The item is copied into the record, which outlives this callback. When no month has
            // a category the optional stays empty, and the employee is not listed even if PCB was
            // deducted.
            if (const auto it = records.find(categories.Employee()); it != records.end())
                if (const TTaxCategoryItem* latest = categories.Latest())
                    it->second->Category = *latest;
        });

    // The children each run of the year stored, by run and employee: those
    // of each employee's latest run with a category count.
    const auto children = TSQLSelectClause::New();
    // The columns are read by number below: the run is 0, the employee 1, the six child codes 2 to
    // 7 and the total 8.
    children->AddField(QStringLiteral("B.PRKey")).AddField(QStringLiteral("B.Employee"));
    for (const char* code : kLampiranBChildCodes)
        children->AddField(QStringLiteral("SUM(CASE B.TaxCode WHEN '%1' THEN 1 ELSE 0 END)").arg(QLatin1String(code)));
    children->AddField(LampiranBClause<TSQLField_Aggregate_Count>("B.AutoKey"), QStringLiteral("Total"));
    children->AddFrom(LampiranBClause<TSQLInnerJoinClause>(LampiranBClause<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        LampiranBClause<TSQLTableClause>(QStringLiteral("PT_INFO_CHILD B")), LampiranBClause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey")));
    children->SetWhere(LampiranBClause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)));
    children->AddGroupBy(QStringLiteral("B.PRKey")).AddGroupBy(QStringLiteral("B.Employee"));
    // Six codes and the total make the seven elements of Children. A code added to the list
    // without widening the array stops the build here.
    static_assert(std::tuple_size_v<decltype(TAuditData::Children)> == std::size(kLampiranBChildCodes) + 1);
    for (const IDSPtr rows = connection->Open(children); !rows->Eof(); rows->Next()) {
        const auto it = records.find(rows->Field(1)->AsString());
        // An employee has a row for each run that stored children; only the run his category came
        // from is taken. If that run stored none, his counts stay zero.
        if (it == records.end() || !it->second->Category || it->second->Category->PRKey() != rows->Field(0)->AsInt64())
            continue;
        // The total also counts children with other codes: two with TC.1000 and one with a code
        // not listed give 2 in the first element, 0 in the next five and 3 in the last.
        for (size_t i = 0; i < it->second->Children.size(); ++i)
            it->second->Children[i] = rows->Field(int(i) + 2)->AsInteger();
    }

    // PCB deducted lists him whatever he earned.
    const auto listed = [&](const TAuditData& record) { return record.TestPCB() || record.TestMinRemunerationOfAMonth(minimum); };
    // Twelve rows for each listed: room for them made once.
    payroll->Reserve(
        12 * int(std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.second->Category && listed(*r.second); })));
    // The employees in the order of their codes, read as they are listed.
    const auto people = TSQLSelectClause::New();
    // The first four are fetched by number just below and the others by name, so new columns
    // belong after A.Passport.
    for (const char* f : { "A.Code", "A.Name", "A.NewIC", "A.Passport", "A.JoinDate", "A.ResignDate", "A.TaxNo", "A.Disabled", "A.SpouseDisabled" })
        people->AddField(QString::fromLatin1(f));
    people->AddFrom(LampiranBClause<TSQLTableClause>(QStringLiteral("HR_EMP A")));
    people->AddOrderBy(QStringLiteral("A.Code"));
    const IDSPtr employees = connection->Open(people);
    const IDSFieldPtr codeField = employees->Field(0), nameField = employees->Field(1), newICField = employees->Field(2),
                      passportField = employees->Field(3);
    for (; !employees->Eof(); employees->Next()) {
        const QString code = codeField->AsString();
        const auto found = records.find(code);
        if (found == records.end())
            continue;
        // His record goes with this row: what is printed is in the datasets.
        const std::unique_ptr<TAuditData> owned = std::move(found->second);
        // The pointer was moved out first, as erasing destroys the map's entry and invalidates the
        // iterator. The record itself is freed at the end of this pass of the loop, so memory
        // falls as rows are written.
        records.erase(found);
        TAuditData& record = *owned;
        // The minimum is tested here while the allowances still include their exempt part, since
        // the month loop below lowers them: wages of 5000 and an allowance of 500, of which 200 is
        // exempt, are tested as 5500 and printed as 5300.
        if (!record.Category || !listed(record))
            continue;

        main->Append();
        LampiranBSet(main, "Code", TVariant(code));
        LampiranBSet(main, "Name", nameField->AsVariant());
        const TVariant newIC = newICField->AsVariant();
        // The passport number stands in when the IC is null or empty.
        LampiranBSet(main, "ICNo", newIC.IsNull() || newIC.AsString().isEmpty() ? passportField->AsVariant() : newIC);
        for (const char* f : { "JoinDate", "ResignDate", "TaxNo" })
            LampiranBSet(main, f, employees->FieldByName(QLatin1String(f))->AsVariant());
        for (const char* f : { "Disabled", "SpouseDisabled" }) {
            const IDSFieldPtr flag = employees->FieldByName(QLatin1String(f));
            // Only a stored 1 reads as true; null and any other number give false.
            LampiranBSet(main, f, TVariant(!flag->IsNull() && flag->AsInteger() == 1));
        }
        for (size_t i = 0; i < std::size(kLampiranBChildCodes); ++i)
            main->SetValue(QString::fromLatin1(kLampiranBChildCodes[i]).replace(u'.', u'_'), TVariant(record.Children[i]));
        LampiranBSet(main, "TaxCategory", TVariant(TPCBCategory::TaxCategoryOf(record.Category->TaxCategory().trimmed())));
        LampiranBSet(main, "Children", TVariant(Currency::FromUnits(record.Children.back())));
        main->Post();

        for (int m = 1; m <= 12; ++m) {
            TAuditItem& item = record.Item(m);
            const Currency exemptN = item.ExemptN, exemptA = item.ExemptA, relief = item.Relief;
            // The exempt part moves to its own column, so the two still add up to the allowance
            // paid: 500 with 200 exempt is written as 300 and 200. This must come before
            // GetRemuneration is called below, so that the gross amount leaves the exempt part
            // out.
            item.N_Allowance -= exemptN;
            item.A_Allowance -= exemptA;
            payroll->Append();
            // In the order LampiranBPayroll adds the fields, by number: a
            // name looked up for each of 36 values a row was a tenth of the
            // rows' cost.
            int field = 0;
            // Each call fills the next field, so one value left out or added shifts all that
            // follow into the wrong columns. The groups below come to 2 + 12 + 1 + 10 + 3 + 2 + 2
            // + 1 + 3 = 36, the number of fields LampiranBPayroll adds.
            const auto put = [&](const TVariant& value) { payroll->SetValue(field++, value); };
            put(TVariant(code));
            put(TVariant(m));
            for (const auto& c : kLampiranBNormal)
                put(TVariant(item.*(c.Field)));
            put(TVariant(exemptN));
            for (const auto& c : kLampiranBAdditional)
                put(TVariant(item.*(c.Field)));
            put(TVariant(exemptA));
            put(TVariant(item.A_TaxExempt_Compensation));
            put(TVariant(item.GetRemuneration()));
            // The EPF as it was stored.
            put(TVariant(-item.N_EPF));
            put(TVariant(-item.A_EPF));
            for (const auto& c : kLampiranBDeducted)
                put(TVariant(item.*(c.Field)));
            // The relief comes from the relations and not from pay lines, so it has no stored sign
            // of its own and is given that of TPI_Tax_Deduction.
            put(TVariant(relief * TPI_Tax_Deduction::GetSign()));
            for (const auto& c : kLampiranBTaxes)
                put(TVariant(item.*(c.Field)));
            // A month without pay is posted too, so each listed employee has his full twelve rows,
            // as the Reserve above counts on.
            payroll->Post();
        }
    }
}
