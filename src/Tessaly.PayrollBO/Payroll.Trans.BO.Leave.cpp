/*
 * Works out the daily rate of a leave item and looks up leave types. Calculate collects the fixed
 * allowances and those of the run in one memory dataset, reads the script that the employee's
 * leave group holds for the leave type, and lets the script engine compute the rate from them. An
 * empty optional means that no rate can be given, which differs from a rate of zero. The lookups
 * query the leave type table directly.
 */
#include "Payroll.Trans.BO.Leave.h"

#include "Payroll.MY.Script.h"
#include "Payroll.Trans.BO.ItemData.h"

std::optional<TBcd> TLeaveDailyRate::Calculate(const IDataSnapBrokerPtr& broker, const TItem& item)
{
    if (item.Employee.isEmpty() || item.Code.isEmpty())
        return std::nullopt;
    const IDBConnectionPtr db = broker->GetConnection();
    const TPayrollItemData::TEmployeeGroup group = TPayrollItemData::EmployeeGroupOf(db, item.Employee);

    // Every fixed allowance of the period, whatever it counts for.
    const IMemDataSetPtr allowances = TPayrollItemData::NewLeaveAllowanceDS(db);
    for (const auto& fixed : TPayrollItemData::FixedItems(db, TPayrollItemData::TFixedKind::Allowance, item.Employee, item.PeriodStart,
             item.PeriodEnd, false)) {
        allowances->Append();
        allowances->SetValue(QStringLiteral("PICode"), TVariant(fixed.PICode));
        allowances->SetValue(QStringLiteral("Amount"), TVariant(fixed.Amount));
        allowances->SetValue(QStringLiteral("IsDefault"), TVariant(true));
        allowances->Post();
    }
    // Both callbacks may be unset, as for a pending item: the wages are then zero and the dataset
    // holds the fixed allowances alone.
    const Currency wages = item.RunWages ? item.RunWages() : Currency();
    if (item.AddRunAllowances)
        item.AddRunAllowances(allowances);

    QString script;
    {
        const IDSPtr rows = db->Open(QStringLiteral("SELECT B.CalcAmount FROM HR_EMP A INNER JOIN LV_GROUP_DTL B ON A.LeaveGroup = B.Code "
                                                    "WHERE A.Code = ? AND B.LeaveType = ?"),
            TDBParams { TVariant(item.Employee), TVariant(item.Code) });
        // A missing row and a script of nothing but blanks end alike, with an empty text and so no
        // rate.
        if (!rows->Eof())
            script = rows->FieldByName(QStringLiteral("CalcAmount"))->AsString().trimmed();
    }
    if (script.isEmpty())
        return std::nullopt;
    // The script reads the working days as a whole number.
    const Currency workingDays = Currency::FromUnits(group.WorkingDayPerMonth.Raw() / Currency::Scale);
    return TMY_Payroll_CalcLeave::GetRate(broker, script, item.TransDate, item.PostDate.Year(), item.PostDate.Month(),
        item.DaysBetweenStartAndEndDate, workingDays, group.Wages, wages, allowances);
}

namespace {
// The condition becomes part of the SQL text, so callers pass fixed text with a question mark for
// each value and give the values in the same order. Sorting by code makes the first row the lowest
// code.
QString FirstLeaveType(const IDBConnectionPtr& db, const QString& condition, const TDBParams& params)
{
    const IDSPtr rows = db->Open(QStringLiteral("SELECT Code FROM LV_TYPE WHERE %1 ORDER BY Code").arg(condition), params);
    return rows->Eof() ? QString() : rows->FieldByName(QStringLiteral("Code"))->AsString();
}
} // namespace

QString TLeaveTypes::FirstPaid(const IDBConnectionPtr& db)
{
    return FirstLeaveType(db, QStringLiteral("IsActive = ? AND IsEntitle = ? AND IsUnpaid = ?"), TDBParams { TVariant(1), TVariant(1), TVariant(0) });
}

QString TLeaveTypes::FirstUnpaid(const IDBConnectionPtr& db)
{
    return FirstLeaveType(db, QStringLiteral("IsUnpaid = ? AND IsActive = ?"), TDBParams { TVariant(1), TVariant(1) });
}

// When the code is unknown the description keeps what the caller had in it. A known type with a
// null description answers true and an empty text.
bool TLeaveTypes::DescriptionOf(const IDBConnectionPtr& db, const QString& code, QString& description)
{
    const IDSPtr rows = db->Open(QStringLiteral("SELECT Description FROM LV_TYPE WHERE Code = ?"), TDBParams { TVariant(code) });
    if (rows->Eof())
        return false;
    const IDSFieldPtr f = rows->FieldByName(QStringLiteral("Description"));
    description = f->IsNull() ? QString() : f->AsString();
    return true;
}
