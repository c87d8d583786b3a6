/*
 * Works out the pay rate of an overtime item. Calculate gathers the amounts that count for
 * overtime as rows of a memory dataset, where IsDefault marks those from master data, and
 * BaseAmount sums one of the two groups as the employee's group settings decide. The overtime code
 * then supplies either a script, which gets the sum and the rows, or a unit type for the default
 * formula. An item without employee or code has no rate.
 */
#include "Payroll.Trans.BO.Overtime.h"

#include "BO.Question.h"
#include "Payroll.Contrib.MY.h"
#include "Payroll.MY.Script.h"
#include "Payroll.ResStr.h"
#include "Payroll.Trans.BO.ItemData.h"

namespace {
void AddOvertimeBaseRow(const IMemDataSetPtr& base, const QString& piType, const QString& piCode, Currency amount, bool isDefault)
{
    base->Append();
    base->SetValue(QStringLiteral("PIType"), TVariant(piType));
    base->SetValue(QStringLiteral("PICode"), TVariant(piCode));
    base->SetValue(QStringLiteral("Amount"), TVariant(amount));
    base->SetValue(QStringLiteral("IsDefault"), TVariant(isDefault));
    base->Post();
}
} // namespace

// Sums either the master-data rows or the others, never both. With master rows of 3000 and -200
// and another row of 500, setting 1 gives 2800 and any other setting gives 500. A sum below zero
// counts as zero.
Currency TOvertimePayRate::BaseAmount(const IMemDataSetPtr& base, int wagesAsOTContrib)
{
    const bool fromMaster = wagesAsOTContrib == 1;
    Currency sum;
    for (base->First(); !base->Eof(); base->Next())
        if (base->FieldByName(QStringLiteral("IsDefault"))->AsBoolean() == fromMaster)
            sum += base->FieldByName(QStringLiteral("Amount"))->AsCurrency();
    return sum.Sign() < 0 ? Currency() : sum;
}

std::optional<TBcd> TOvertimePayRate::Calculate(const IDataSnapBrokerPtr& broker, const TItem& item)
{
    if (item.Employee.isEmpty() || item.Code.isEmpty())
        return std::nullopt;
    const IDBConnectionPtr db = broker->GetConnection();
    const IMemDataSetPtr base = TPayrollItemData::NewOvertimeBaseDS(db);

    // The employee's wages, when his wages type counts for overtime.
    {
        // The join and the bit test give no row when the wages type does not count for overtime;
        // the base then starts without wages.
        const IDSPtr rows = db->Open(QStringLiteral("SELECT A.WagesType, A.Wages FROM HR_WA B INNER JOIN HR_EMP A ON A.WagesType = B.Code "
                                                    "WHERE A.Code = ? AND BIN_AND(B.ContribAttr, ?) <> 0"),
            TDBParams { TVariant(item.Employee), TVariant(int(cb_OT)) });
        if (!rows->Eof())
            AddOvertimeBaseRow(base, QStringLiteral("WA"), rows->FieldByName(QStringLiteral("WagesType"))->AsString(),
                rows->FieldByName(QStringLiteral("Wages"))->AsCurrency(), true);
    }
    // Fixed allowances add, fixed deductions take away.
    for (const auto& fixed : TPayrollItemData::FixedItems(db, TPayrollItemData::TFixedKind::Allowance, item.Employee, item.PeriodStart,
             item.PeriodEnd, true))
        AddOvertimeBaseRow(base, QStringLiteral("AL"), fixed.PICode, fixed.Amount, true);
    // Deductions are stored with the sign reversed so that BaseAmount can simply add up the rows.
    for (const auto& fixed : TPayrollItemData::FixedItems(db, TPayrollItemData::TFixedKind::Deduction, item.Employee, item.PeriodStart,
             item.PeriodEnd, true))
        AddOvertimeBaseRow(base, QStringLiteral("DE"), fixed.PICode, -fixed.Amount, true);
    // Items of the run have to be in the dataset before BaseAmount sums it. Rows with IsDefault
    // false count only when WagesAsOTContrib is not 1.
    if (item.AddRunItems)
        item.AddRunItems(base);

    const TPayrollItemData::TEmployeeGroup group = TPayrollItemData::EmployeeGroupOf(db, item.Employee);
    const Currency amount = BaseAmount(base, group.WagesAsOTContrib);

    QString unitType, script;
    {
        const IDSPtr rows = db->Open(QStringLiteral("SELECT Code, UnitType, PayRate FROM PR_OT WHERE Code = ?"), TDBParams { TVariant(item.Code) });
        if (!rows->Eof()) {
            unitType = rows->FieldByName(QStringLiteral("UnitType"))->AsString().trimmed();
            script = rows->FieldByName(QStringLiteral("PayRate"))->AsString().trimmed();
        }
    }
    // A script takes precedence over the default formula and is run before the working-time check
    // below, so that check does not apply to it.
    if (!script.isEmpty())
        return TMY_Payroll_CalcOvertime::GetPayRateByScript(broker, script, unitType, amount, base, group.WorkingDayPerMonth,
            group.WorkingHourPerDay, item.PostDate.Year(), item.PostDate.Month(), item.DaysBetweenStartAndEndDate);
    const bool perHour = unitType == u"H", perDay = unitType == u"D";
    // An hourly rate needs both working days and hours, a daily rate only the days. With 26 days
    // and 0 hours, unit D goes on to the default formula while unit H stops here with a message.
    // Other unit types are not checked.
    if ((perHour || perDay) && (group.WorkingDayPerMonth.IsZero() || (perHour && group.WorkingHourPerDay.IsZero()))) {
        TQuestions::Inform(FormatResString(rc_OvertimePayRateWithoutWorkingTime, { item.Employee }));
        return TBcd::FromExact(Exact(), 8);
    }
    return TMY_Payroll_CalcOvertime::GetPayRateByDefault(amount, unitType, group.WorkingDayPerMonth, group.WorkingHourPerDay);
}
