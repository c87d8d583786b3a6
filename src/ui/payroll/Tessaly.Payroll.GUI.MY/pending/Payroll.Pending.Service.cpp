/*
 * Answers counting questions about pending pay items by reading one server list and summing its
 * rows in memory. A service's GetMemDS gets an empty two-column table, asks Counts for the rows
 * with whatever kind, year or month it was given, folds them into a map or a month array, and
 * appends one row per key. Services keyed by kind or month also give rows for keys with nothing
 * pending, while those keyed by year give just the years found. Services for one kind check its
 * code before reading.
 */
#include "Payroll.Pending.Service.h"

#include <array>
#include <map>

#include "DB.FieldDefs.h"
#include "Errors.h"
#include "Payroll.List.h"
#include "Payroll.PendingKinds.h"

namespace {

// The key comes first and the count second, and PendingAppend writes by those positions. A kind
// code is a two-character string; a month or year is an integer.
IMemDataSetPtr PendingAnswer(const char* key)
{
    auto ds = TMemDataSet::New(QStringLiteral("Pending"));
    ds->AddField(QLatin1String(key) == QLatin1String("PIType") ? NewFieldDef(QStringLiteral("PIType"), TFieldType::String, 2)
                                                                  : NewFieldDef(QLatin1String(key), TFieldType::Integer));
    ds->AddField(NewFieldDef(QStringLiteral("TransCount"), TFieldType::Integer));
    return ds;
}

// Expects the key in field 0 and the count in field 1, whatever the key field is called.
void PendingAppend(const IMemDataSetPtr& ds, const TVariant& key, int64_t count)
{
    ds->Append();
    ds->SetValue(0, key);
    ds->SetValue(1, TVariant(int(count)));
    ds->Post();
}

// The counts of the list's rows summed by posting month (1 to 12) or year.
std::array<int64_t, 13> PendingMonths(const IMemDataSetPtr& rows)
{
    // Thirteen slots let a month be its own index; slot 0 stays unused.
    std::array<int64_t, 13> months {};
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int m = rows->FieldByName(QStringLiteral("PMonth"))->AsInteger();
        // A month outside 1 to 12 is left out of the sums, which also keeps the write inside the
        // array.
        if (m >= 1 && m <= 12)
            months[size_t(m)] += rows->FieldByName(QStringLiteral("TransCount"))->AsInt64();
    }
    return months;
}

// The map adds up the months and kinds of a year and hands the years back in ascending order. Rows
// of 2023 with counts 2 and 3 and one of 2021 with 4 give 2021: 4, then 2023: 5.
std::map<int, int64_t> PendingYears(const IMemDataSetPtr& rows)
{
    std::map<int, int64_t> years;
    for (rows->First(); !rows->Eof(); rows->Next())
        years[rows->FieldByName(QStringLiteral("PYear"))->AsInteger()] += rows->FieldByName(QStringLiteral("TransCount"))->AsInt64();
    return years;
}

} // namespace

QHash<QString, QString> TPendingPayroll_Service::PayrollTables()
{
    QHash<QString, QString> tables;
    for (const auto& k : TPendingKinds::All())
        tables.insert(QLatin1String(k.PIType), QLatin1String(k.Source));
    return tables;
}

// A table without fields, for a service that does not override this because it builds its own in
// GetMemDS.
IMemDataSetPtr TPendingPayroll_Service::DefineMemDS() { return TMemDataSet::New(QStringLiteral("Pending")); }

void TPendingPayroll_Service::RequireCode(const QString& code)
{
    if (!TPendingKinds::Find(code))
        throw EUserError(QStringLiteral("Item \"%1\" not found").arg(code));
}

// An empty kind or a null year or month sets no parameter, so the list is not narrowed by it.
IMemDataSetPtr TPendingPayroll_Service::Counts(const QString& piType, const TVariant& year, const TVariant& month) const
{
    TDBParams params;
    if (!piType.isEmpty())
        params.Set(QStringLiteral("PIType"), TVariant(piType));
    if (!year.IsNull())
        params.Set(QStringLiteral("PayYear"), year);
    if (!month.IsNull())
        params.Set(QStringLiteral("PayMonth"), month);
    return TPayrollList::Read(FBroker, QStringLiteral("Payroll.Pending.Count.OPF"), params);
}

// --- Per kind for a month -------------------------------------------------------------

TPendingPayroll_MonthYear_Service::TPendingPayroll_MonthYear_Service(IDataSnapBrokerPtr broker, int month, int year)
    : TPendingPayroll_Service(std::move(broker))
    , FMonth(month)
    , FYear(year)
{
}

IMemDataSetPtr TPendingPayroll_MonthYear_Service::DefineMemDS() { return PendingAnswer("PIType"); }

IMemDataSetPtr TPendingPayroll_MonthYear_Service::GetMemDS()
{
    // The base calls the virtual DefineMemDS, so this is a new empty table with this class's own
    // fields.
    const IMemDataSetPtr ds = TPendingPayroll_Service::GetMemDS();
    std::map<QString, int64_t> kinds;
    const IMemDataSetPtr rows = Counts(QString(), TVariant(FYear), TVariant(FMonth));
    for (rows->First(); !rows->Eof(); rows->Next())
        kinds[rows->FieldByName(QStringLiteral("PIType"))->AsString()] += rows->FieldByName(QStringLiteral("TransCount"))->AsInt64();
    // Walking the known kinds rather than the rows fixes the order and gives a kind without rows a
    // 0, since the map's [] creates a zero entry.
    for (const auto& k : TPendingKinds::All())
        PendingAppend(ds, TVariant(QLatin1String(k.PIType)), kinds[QLatin1String(k.PIType)]);
    return ds;
}

// --- Per month of a year --------------------------------------------------------------

TPendingPayroll_Year_Service::TPendingPayroll_Year_Service(IDataSnapBrokerPtr broker, int year)
    : TPendingPayroll_Service(std::move(broker))
    , FYear(year)
{
}

IMemDataSetPtr TPendingPayroll_Year_Service::DefineMemDS() { return PendingAnswer("Month"); }

IMemDataSetPtr TPendingPayroll_Year_Service::GetMemDS()
{
    const IMemDataSetPtr ds = TPendingPayroll_Service::GetMemDS();
    const auto months = PendingMonths(Counts(QString(), TVariant(FYear)));
    // Months without items still get their row, with 0.
    for (int m = 1; m <= 12; ++m)
        PendingAppend(ds, TVariant(m), months[size_t(m)]);
    return ds;
}

// --- Per year -------------------------------------------------------------------------------

IMemDataSetPtr TPendingPayroll_All_Service::DefineMemDS() { return PendingAnswer("Year"); }

IMemDataSetPtr TPendingPayroll_All_Service::GetMemDS()
{
    const IMemDataSetPtr ds = TPendingPayroll_Service::GetMemDS();
    for (const auto& [year, count] : PendingYears(Counts(QString())))
        PendingAppend(ds, TVariant(year), count);
    return ds;
}

// --- One kind -------------------------------------------------------------------------------

TPendingPayroll_PIType_Year_Service::TPendingPayroll_PIType_Year_Service(IDataSnapBrokerPtr broker, QString piType, int year)
    : TPendingPayroll_Service(std::move(broker))
    , FPIType(std::move(piType))
    , FYear(year)
{
}

IMemDataSetPtr TPendingPayroll_PIType_Year_Service::DefineMemDS() { return PendingAnswer("Month"); }

IMemDataSetPtr TPendingPayroll_PIType_Year_Service::GetMemDS()
{
    // Comes first so that an unknown code raises an error instead of reading as a kind with
    // nothing pending.
    RequireCode(FPIType);
    const IMemDataSetPtr ds = TPendingPayroll_Service::GetMemDS();
    const auto months = PendingMonths(Counts(FPIType, TVariant(FYear)));
    for (int m = 1; m <= 12; ++m)
        PendingAppend(ds, TVariant(m), months[size_t(m)]);
    return ds;
}

TPendingPayroll_PIType_All_Service::TPendingPayroll_PIType_All_Service(IDataSnapBrokerPtr broker, QString piType)
    : TPendingPayroll_Service(std::move(broker))
    , FPIType(std::move(piType))
{
}

IMemDataSetPtr TPendingPayroll_PIType_All_Service::GetMemDS()
{
    RequireCode(FPIType);
    // The year column is named PYear here, not Year as in the service over all kinds; readers look
    // it up by that name.
    const IMemDataSetPtr ds = TMemDataSet::New(QStringLiteral("Pending"));
    ds->AddField(NewFieldDef(QStringLiteral("PYear"), TFieldType::Integer));
    ds->AddField(NewFieldDef(QStringLiteral("TransCount"), TFieldType::Integer));
    for (const auto& [year, count] : PendingYears(Counts(FPIType)))
        PendingAppend(ds, TVariant(year), count);
    return ds;
}

IMemDataSetPtr TPendingPayroll_PIType_Service::DefineMemDS() { return PendingAnswer("PIType"); }

// The sum per kind is the same as for a month, but with no year or month set it runs over all
// posting dates.
IMemDataSetPtr TPendingPayroll_PIType_Service::GetMemDS()
{
    const IMemDataSetPtr ds = TPendingPayroll_Service::GetMemDS();
    std::map<QString, int64_t> kinds;
    const IMemDataSetPtr rows = Counts(QString());
    for (rows->First(); !rows->Eof(); rows->Next())
        kinds[rows->FieldByName(QStringLiteral("PIType"))->AsString()] += rows->FieldByName(QStringLiteral("TransCount"))->AsInt64();
    for (const auto& k : TPendingKinds::All())
        PendingAppend(ds, TVariant(QLatin1String(k.PIType)), kinds[QLatin1String(k.PIType)]);
    return ds;
}
