/*
 * Finds overtime entries of the chosen employees that have no overtime row in PT_TRANS yet and
 * whose employee has an overtime base of zero or less. One query reads the entries of the period;
 * the base is then worked out per employee from the wages and the fixed allowances and deductions
 * that carry the overtime flag. Matching entries are gathered per employee as readable lines.
 * Nothing is written to the database.
 */
#include "Payroll.MY.ZeroBaseOvertime.h"

#include <QtCore/QSet>
#include <map>

#include "Bcd.h"
#include "Currency.h"
#include "DataSnap.Connections.h"
#include "Format.h"
#include "Options.h"
#include "Payroll.Contrib.MY.h"

namespace {

// A fixed item counts in the period when it has no dates, or when the
// period's first or last day lies within them.
bool ZeroBaseFixedCounts(TDateTime from, TDateTime to, TDateTime start, TDateTime end)
{
    if (from.IsNull() && to.IsNull())
        return true;
    // Whole days are compared, so a time of day on either bound cannot shut out its own day.
    const auto within = [&](TDateTime day) { return day.Days() >= from.Days() && day.Days() <= to.Days(); };
    return within(start) || within(end);
}

Currency ZeroBaseOf(const IDBConnectionPtr& connection, const QString& employee, TDateTime start, TDateTime end)
{
    Currency base;
    const IDSPtr wages = connection->Open(QStringLiteral("SELECT A.Wages FROM HR_EMP A INNER JOIN HR_WA B ON A.WagesType = B.Code "
                                                         "WHERE A.Code = ? AND BIN_AND(B.ContribAttr, ?) <> 0"),
        { TVariant(employee), TVariant(int(cb_OT)) });
    // No row means the wage type does not carry the overtime flag, or the employee or wage type
    // was not found; wages then add nothing.
    if (!wages->Eof())
        base += wages->Field(0)->AsCurrency();
    // The two tables are named here, never taken from a value.
    for (const auto& [table, sign] : { std::pair { "HR_EMP_AL", 1 }, std::pair { "HR_EMP_DE", -1 } })
        for (const IDSPtr fixed = connection->Open(QStringLiteral("SELECT WorkUnit, Rate, DateFrom, DateTo FROM %1 WHERE Code = ? AND BIN_AND(ContribAttr, ?) <> 0")
                                                       .arg(QLatin1String(table)),
                 { TVariant(employee), TVariant(int(cb_OT)) });
             !fixed->Eof(); fixed->Next()) {
            if (!ZeroBaseFixedCounts(fixed->Field(2)->AsDateTime(), fixed->Field(3)->AsDateTime(), start, end))
                continue;
            // Each product is rounded to cents before it is summed: 1.5 units at 33.33 give
            // 49.995, which counts as 50.00.
            const Currency amount = (fixed->Field(0)->AsBcd() * fixed->Field(1)->AsBcd()).ToExact().ToCurrency(2, TRoundingMode::HalfAwayFromZero);
            base = sign > 0 ? base + amount : base - amount;
        }
    return base;
}

} // namespace

std::vector<TZeroBaseOvertime> ZeroBaseOvertime(const IDBConnectionPtr& connection, const QStringList& employees, TDateTime from, TDateTime to,
    bool recalculateAll)
{
    const QSet<QString> chosen(employees.begin(), employees.end());
    std::map<QString, TZeroBaseOvertime> found;
    // The PIType test belongs in the join condition: in the WHERE clause it would drop the entries
    // without a PT_TRANS row, the very ones wanted here.
    const IDSPtr rows = connection->Open(QStringLiteral("SELECT B.Employee, E.Name, B.Code, B.WorkUnit, B.UnitType, B.TransDate, B.PayRate, B.Amount "
                                                       "FROM PT_OT B INNER JOIN HR_EMP E ON E.Code = B.Employee "
                                                       "LEFT OUTER JOIN PT_TRANS C ON C.TransKey = B.TransKey AND C.PIType = 'OT' "
                                                       "WHERE B.PostDate BETWEEN ? AND ? AND C.TransKey IS NULL ORDER BY B.Employee, B.TransDate, B.TransKey"),
        { TVariant(from.DateOnly()), TVariant(to.DateOnly()) });
    // Remembers the verdict per employee, so the base queries run once however many entries the
    // employee has.
    QHash<QString, bool> zero;
    for (; !rows->Eof(); rows->Next()) {
        const QString employee = rows->Field(0)->AsString();
        if (!chosen.contains(employee))
            continue;
        // Unless everything is recalculated, an entry with either a pay rate or an amount is
        // passed over; both must be zero.
        if (!recalculateAll && !(rows->Field(6)->AsBcd().IsZero() && rows->Field(7)->AsCurrency().IsZero()))
            continue;
        auto it = zero.constFind(employee);
        // Deductions can push the base below zero, so a negative base counts like zero.
        if (it == zero.constEnd())
            it = zero.insert(employee, ZeroBaseOf(connection, employee, from, to).Sign() <= 0);
        if (!*it)
            continue;
        // The record is created at the first matching entry, so employees without one never
        // appear.
        TZeroBaseOvertime& e = found[employee];
        e.Employee = employee;
        e.Name = rows->Field(1)->AsString();
        const QString unit = rows->Field(4)->AsString().trimmed();
        e.Items << QStringLiteral("%1 %2 %3 on %4")
                       .arg(rows->Field(2)->AsString(), FormatFloat(QStringLiteral("0.00"), rows->Field(3)->AsBcd().ToExact()),
                           unit == u"D" ? QStringLiteral("days") : unit == u"H" ? QStringLiteral("hours") : QStringLiteral("units"),
                           rows->Field(5)->AsDateTime().ToDate().toString(TDisplayFormat::Date()));
    }
    std::vector<TZeroBaseOvertime> out;
    // The map yields its records in order of employee code.
    for (auto& [code, e] : found)
        out.push_back(std::move(e));
    return out;
}

std::vector<TZeroBaseOvertime> ZeroBaseOvertime(const IDataSnapBroker& broker, const QStringList& employees, TDateTime from, TDateTime to,
    bool recalculateAll)
{
    return ZeroBaseOvertime(DataSnapReadConnection(broker), employees, from, to, recalculateAll);
}
