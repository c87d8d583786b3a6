/*
 * Counts pending payroll items by kind, month or year and hands back small in-memory tables of a
 * key and a TransCount. The services share one query builder, Count, which puts a kind's own FROM
 * clause together with further conditions and an optional grouping. The GetMemDS methods run it
 * for one kind or for each kind in turn and write the results through PendingAppend. Those that
 * take a single kind from the caller check it with RequireCode first, because Count does not.
 */
#include "Payroll.Pending.Service.h"

#include <array>
#include <map>

#include "DB.FieldDefs.h"
#include "Errors.h"
#include "Payroll.PendingKinds.h"

namespace {

// The key column comes first and TransCount second, the order PendingAppend relies on when it
// writes by index. PIType is the one textual key; any other name, such as Month or Year, gives an
// integer column.
IMemDataSetPtr PendingAnswer(const char* key)
{
    auto ds = TMemDataSet::New(QStringLiteral("Pending"));
    ds->AddField(QLatin1String(key) == QLatin1String("PIType") ? NewFieldDef(QStringLiteral("PIType"), TFieldType::String, 2)
                                                                  : NewFieldDef(QLatin1String(key), TFieldType::Integer));
    ds->AddField(NewFieldDef(QStringLiteral("TransCount"), TFieldType::Integer));
    return ds;
}

void PendingAppend(const IMemDataSetPtr& ds, const TVariant& key, int64_t count)
{
    ds->Append();
    ds->SetValue(0, key);
    // The 64-bit count is narrowed to int to fit the integer TransCount column.
    ds->SetValue(1, TVariant(int(count)));
    ds->Post();
}

// Both expressions serve as conditions and as grouping keys. They name the alias A, which the
// clause from PendingFrom has to give to the table of items.
const QString kPendingYear = QStringLiteral("EXTRACT(YEAR FROM A.PostDate)");
const QString kPendingMonth = QStringLiteral("EXTRACT(MONTH FROM A.PostDate)");

// Twelve months' counts of the grouped rows (month, count) of each code.
std::array<int64_t, 13> PendingMonths() { return {}; }

} // namespace

QHash<QString, QString> TPendingPayroll_Service::PayrollTables()
{
    QHash<QString, QString> tables;
    for (const auto& k : TPendingKinds::All())
        tables.insert(QLatin1String(k.PIType), QLatin1String(k.Source));
    return tables;
}

IMemDataSetPtr TPendingPayroll_Service::DefineMemDS() { return TMemDataSet::New(QStringLiteral("Pending")); }

void TPendingPayroll_Service::RequireCode(const QString& code)
{
    if (!TPendingKinds::Find(code))
        throw EUserError(QStringLiteral("Item \"%1\" not found").arg(code));
}

// Without groupBy the answer is one row with the count in field 0. With it there is a row per
// group, the key in field 0 and the count in field 1, and no row for a group without items. The
// kind is used without a null check, so the code must come from TPendingKinds::All or have passed
// RequireCode. Conditions and groupBy enter the SQL as text; values belong in the values argument.
IDSPtr TPendingPayroll_Service::Count(const QString& code, const QString& conditions, const TDBParams& values, const QString& groupBy) const
{
    const TPendingKind* kind = TPendingKinds::Find(code);
    TDBParams params;
    const QString from = TPendingKinds::PendingFrom(*kind, params);
    // Placeholders are matched by position: the parameters of PendingFrom go first, as its text
    // does, and those of the conditions follow.
    for (const TVariant& v : values.Positional())
        params.Add(v);
    QString sql = groupBy.isEmpty() ? QStringLiteral("SELECT COUNT(A.TransKey)")
                                    : QStringLiteral("SELECT %1 AS PKey, COUNT(A.TransKey) AS TransCount").arg(groupBy);
    sql += from + conditions;
    if (!groupBy.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + groupBy;
    return FConnection->Open(sql, params);
}

// --- Per kind for a month -------------------------------------------------------------

TPendingPayroll_MonthYear_Service::TPendingPayroll_MonthYear_Service(IDBConnectionPtr connection, int month, int year)
    : TPendingPayroll_Service(std::move(connection))
    , FMonth(month)
    , FYear(year)
{
}

IMemDataSetPtr TPendingPayroll_MonthYear_Service::DefineMemDS() { return PendingAnswer("PIType"); }

IMemDataSetPtr TPendingPayroll_MonthYear_Service::GetMemDS()
{
    const IMemDataSetPtr ds = TPendingPayroll_Service::GetMemDS();
    for (const auto& k : TPendingKinds::All()) {
        // The year is passed before the month because its placeholder comes first in the
        // condition.
        const IDSPtr n = Count(QLatin1String(k.PIType), QStringLiteral(" AND ") + kPendingYear + QStringLiteral(" = ? AND ") + kPendingMonth + QStringLiteral(" = ?"),
            TDBParams { TVariant(FYear), TVariant(FMonth) });
        PendingAppend(ds, TVariant(QLatin1String(k.PIType)), n->Field(0)->AsInt64());
    }
    return ds;
}

// --- Per month of a year --------------------------------------------------------------

TPendingPayroll_Year_Service::TPendingPayroll_Year_Service(IDBConnectionPtr connection, int year)
    : TPendingPayroll_Service(std::move(connection))
    , FYear(year)
{
}

IMemDataSetPtr TPendingPayroll_Year_Service::DefineMemDS() { return PendingAnswer("Month"); }

IMemDataSetPtr TPendingPayroll_Year_Service::GetMemDS()
{
    const IMemDataSetPtr ds = TPendingPayroll_Service::GetMemDS();
    // Thirteen slots let the month number, 1 to 12, be the index; slot 0 is never written out.
    // Counts add up over the kinds: 3 items of one kind and 2 of another in May make months[5] 5.
    // A month without items still gets its row, with 0.
    auto months = PendingMonths();
    for (const auto& k : TPendingKinds::All())
        for (IDSPtr rows = Count(QLatin1String(k.PIType), QStringLiteral(" AND ") + kPendingYear + QStringLiteral(" = ?"), TDBParams { TVariant(FYear) },
                 kPendingMonth);
             !rows->Eof(); rows->Next())
            months[size_t(rows->Field(0)->AsInteger())] += rows->Field(1)->AsInt64();
    for (int m = 1; m <= 12; ++m)
        PendingAppend(ds, TVariant(m), months[size_t(m)]);
    return ds;
}

// --- Per year -------------------------------------------------------------------------------

IMemDataSetPtr TPendingPayroll_All_Service::DefineMemDS() { return PendingAnswer("Year"); }

IMemDataSetPtr TPendingPayroll_All_Service::GetMemDS()
{
    const IMemDataSetPtr ds = TPendingPayroll_Service::GetMemDS();
    // The map merges the kinds' counts per year and keeps the years ascending. Unlike the months,
    // years without items get no row.
    std::map<int, int64_t> years;
    for (const auto& k : TPendingKinds::All())
        for (IDSPtr rows = Count(QLatin1String(k.PIType), QString(), TDBParams(), kPendingYear); !rows->Eof(); rows->Next())
            years[rows->Field(0)->AsInteger()] += rows->Field(1)->AsInt64();
    for (const auto& [year, count] : years)
        PendingAppend(ds, TVariant(year), count);
    return ds;
}

// --- One kind -------------------------------------------------------------------------------

TPendingPayroll_PIType_Year_Service::TPendingPayroll_PIType_Year_Service(IDBConnectionPtr connection, QString piType, int year)
    : TPendingPayroll_Service(std::move(connection))
    , FPIType(std::move(piType))
    , FYear(year)
{
}

IMemDataSetPtr TPendingPayroll_PIType_Year_Service::DefineMemDS() { return PendingAnswer("Month"); }

IMemDataSetPtr TPendingPayroll_PIType_Year_Service::GetMemDS()
{
    RequireCode(FPIType);
    const IMemDataSetPtr ds = TPendingPayroll_Service::GetMemDS();
    auto months = PendingMonths();
    // With a single kind the grouping gives one row per month, so the count is assigned, not added
    // up.
    for (IDSPtr rows = Count(FPIType, QStringLiteral(" AND ") + kPendingYear + QStringLiteral(" = ?"), TDBParams { TVariant(FYear) }, kPendingMonth);
         !rows->Eof(); rows->Next())
        months[size_t(rows->Field(0)->AsInteger())] = rows->Field(1)->AsInt64();
    for (int m = 1; m <= 12; ++m)
        PendingAppend(ds, TVariant(m), months[size_t(m)]);
    return ds;
}

TPendingPayroll_PIType_All_Service::TPendingPayroll_PIType_All_Service(IDBConnectionPtr connection, QString piType)
    : TPendingPayroll_Service(std::move(connection))
    , FPIType(std::move(piType))
{
}

// Builds its own columns, with the key named PYear, instead of starting from the base's dataset.
// Only years that have items are listed.
IMemDataSetPtr TPendingPayroll_PIType_All_Service::GetMemDS()
{
    RequireCode(FPIType);
    const IMemDataSetPtr ds = TMemDataSet::New(QStringLiteral("Pending"));
    const IDSPtr rows = Count(FPIType, QString(), TDBParams(), kPendingYear);
    ds->AddField(NewFieldDef(QStringLiteral("PYear"), TFieldType::Integer));
    ds->AddField(NewFieldDef(QStringLiteral("TransCount"), TFieldType::Integer));
    for (; !rows->Eof(); rows->Next())
        PendingAppend(ds, TVariant(rows->Field(0)->AsInteger()), rows->Field(1)->AsInt64());
    return ds;
}

IMemDataSetPtr TPendingPayroll_PIType_Service::DefineMemDS() { return PendingAnswer("PIType"); }

IMemDataSetPtr TPendingPayroll_PIType_Service::GetMemDS()
{
    const IMemDataSetPtr ds = TPendingPayroll_Service::GetMemDS();
    // No condition is added, so items of every post date count, and a kind without items is listed
    // with 0.
    for (const auto& k : TPendingKinds::All())
        PendingAppend(ds, TVariant(QLatin1String(k.PIType)), Count(QLatin1String(k.PIType), QString(), TDBParams())->Field(0)->AsInt64());
    return ds;
}
