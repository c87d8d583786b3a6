#include "HR.Employee.CheckField.DSM.h"

#include "Payroll.AccessRight.h"

#include "DataSnap.StdRules.h"
#include "HR.Employee.DSPRule.h"
#include "Handle.Registry.h"
#include "Payroll.Common.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.ResStr.HR.h"

namespace {

const QString kCheckAllowance = QStringLiteral("Allowance");
const QString kCheckDeduction = QStringLiteral("Deduction");

// A value as the history line writes it: empty for no value, decimals in
// the named display format.
QString CheckFieldText(const TVariant& value, const char* displayFormat = nullptr)
{
    if (value.IsNull())
        return QString();
    if (displayFormat)
        if (const auto format = TFormatFactory::Find(QString::fromLatin1(displayFormat)))
            return format->FormatValue(value.AsBcd().ToExact());
    return value.AsString();
}

// The code tables of the watched fields that hold a code.
const std::pair<const char*, const char*> kCheckFieldCodeTables[] = { { "Branch", "HR_BRANCH" }, { "HRGroup", "HR_GROUP" },
    { "Department", "HR_DEPARTMENT" }, { "Category", "HR_CATEGORY" }, { "Project", "HR_PROJECT" }, { "Job", "HR_Job" }, { "Task", "HR_TASK" },
    { "WagesType", "HR_WA" }, { "Contrib", "PR_Contrib" }, { "Frequency", "PR_FR" }, { "LeaveGroup", "LV_GROUP" } };

// A field's value as the line writes it; the default row of a code table
// ("----", no word a clerk knows it by) by its description.
QString CheckFieldCodeText(const IDBConnectionPtr& broker, const QString& field, const TVariant& value, const char* displayFormat)
{
    const QString text = CheckFieldText(value, displayFormat);
    if (!IsDefaultCode(text))
        return text;
    for (const auto& [name, table] : kCheckFieldCodeTables)
        if (field == QLatin1String(name)) {
            const IDSPtr row = broker->Open(QStringLiteral("SELECT Description FROM %1 WHERE Code = ?").arg(QLatin1String(table)), { TVariant(text) });
            const QString description = row->Eof() ? QString() : row->Field(0)->AsString().trimmed();
            return description.isEmpty() ? text : description;
        }
    return text;
}

} // namespace

const std::vector<std::pair<QString, QString>>& EmployeeWatchedFields()
{
    static const std::vector<std::pair<QString, QString>> fields {
        { "Branch", "Branch" },
        { "HRGroup", "HR Group" },
        { "Department", "Department" },
        { "Category", "Category" },
        { "Project", "Project" },
        { "Job", "Job" },
        { "Task", "Task" },
        { "JobTitle", "Job Title" },
        { "WagesType", "Wages Type" },
        { "Wages", "Wages" },
        { "Contrib", "Contribution" },
        { "Frequency", "Frequency" },
        { "LeaveGroup", "Leave Group" },
    };
    return fields;
}

TDSPRule_Employee_CheckField::TDSPRule_Employee_CheckField(const QString& id, TEmployeeCheckStatePtr state)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FState(std::move(state))
{
}

int TDSPRule_Employee_CheckField::GroupIndexOf(const QString& dataSet)
{
    if (dataSet.compare(kCheckAllowance, Qt::CaseInsensitive) == 0)
        return 1;
    if (dataSet.compare(kCheckDeduction, Qt::CaseInsensitive) == 0)
        return 2;
    return 0;
}

void TDSPRule_Employee_CheckField::EnterEmployee(const TDSPDelta& delta, bool inserting)
{
    const TVariant handle = delta.OptionalParams().Find(QStringLiteral("HistoryList")) ? *delta.OptionalParams().Find(QStringLiteral("HistoryList")) : TVariant();
    FState->List = handle.IsNull() ? nullptr : THandleRegistry::FindAs<THistoryList>(handle.AsInt64());
    FState->Key = delta.OldValue(QStringLiteral("AutoKey")).IsNull() ? delta.Value(QStringLiteral("AutoKey")).AsInt64()
                                                                      : delta.OldValue(QStringLiteral("AutoKey")).AsInt64();
    FState->Name = delta.Value(QStringLiteral("Name")).AsString();
    FState->Inserting = inserting;
}

void TDSPRule_Employee_CheckField::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    if (const int group = GroupIndexOf(delta.Name()))
        TDSPRule_Employee_PayrollItem_CheckField(delta.Name(), group, FState).DoBeforeDelete(broker, delta, applied, options);
    else if (delta.Name().isEmpty())
        EnterEmployee(delta, false);
}

void TDSPRule_Employee_CheckField::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    if (const int group = GroupIndexOf(delta.Name())) {
        // A new employee's fixed items are no change of history.
        if (!FState->Inserting)
            TDSPRule_Employee_PayrollItem_CheckField(delta.Name(), group, FState).DoBeforeInsert(broker, delta, applied, options);
    } else if (delta.Name().isEmpty())
        EnterEmployee(delta, true);
}

void TDSPRule_Employee_CheckField::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    if (const int group = GroupIndexOf(delta.Name())) {
        TDSPRule_Employee_PayrollItem_CheckField(delta.Name(), group, FState).DoBeforeUpdate(broker, delta, applied, options);
        return;
    }
    if (!delta.Name().isEmpty())
        return;
    EnterEmployee(delta, false);
    if (!FState->List)
        return;
    for (const auto& [field, label] : EmployeeWatchedFields()) {
        if (!delta.IsChanged(field))
            continue;
        const char* format = field == QLatin1String("Wages") ? TValueFormat_PayrollValue::Name : nullptr;
        FState->List->Items.push_back({ FState->Key, FState->Name,
            FormatResString(rc_Revise,
                { label, CheckFieldCodeText(broker, field, delta.OldValue(field), format), CheckFieldCodeText(broker, field, delta.NewValue(field), format) }),
            0 });
    }
}

TDSPRule_Employee_PayrollItem_CheckField::TDSPRule_Employee_PayrollItem_CheckField(const QString& id, int groupIndex, TEmployeeCheckStatePtr state)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FGroupIndex(groupIndex)
    , FState(std::move(state))
{
}

void TDSPRule_Employee_PayrollItem_CheckField::Add(const QString& description)
{
    if (FState->List)
        FState->List->Items.push_back({ FState->Key, FState->Name, description, FGroupIndex });
}

void TDSPRule_Employee_PayrollItem_CheckField::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    Add(FormatResString(rc_EntitlePayrollItem,
        { ID(), delta.NewValue(QStringLiteral("PICode")).AsString(), CheckFieldText(delta.NewValue(QStringLiteral("Rate")), TValueFormat_PayrollRate::Name) }));
}

void TDSPRule_Employee_PayrollItem_CheckField::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    Add(FormatResString(rc_RemovePayrollItem, { ID(), delta.OldValue(QStringLiteral("PICode")).AsString() }));
}

void TDSPRule_Employee_PayrollItem_CheckField::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    const QString code = QStringLiteral("PICode"), rate = QStringLiteral("Rate");
    if (delta.IsChanged(code))
        Add(FormatResString(rc_RevisePayrollItem, { ID(), CheckFieldText(delta.OldValue(code)), CheckFieldText(delta.NewValue(code)) }));
    if (delta.IsChanged(rate))
        Add(FormatResString(rc_RevisePayrollItemRate, { ID(), delta.Value(code).AsString(), CheckFieldText(delta.OldValue(rate), TValueFormat_PayrollRate::Name),
                                                          CheckFieldText(delta.NewValue(rate), TValueFormat_PayrollRate::Name) }));
}

TDSPAccess TDSM_Employee_CheckField::Access() const
{
    return TDSPAccess::Rights({ QString::fromUtf16(ar_Maintain_Employee) }, { QString::fromUtf16(ar_Maintain_Employee) }).EmployeeRows(QString(), QStringLiteral("Code"));
}

void TDSM_Employee_CheckField::DoCreateServices(IDSPRules& rules)
{
    TDSPModule::DoCreateServices(rules);
    // The check runs ahead of the save of the record: a restricted user's
    // new employee is refused here as the save would refuse it, before the
    // code is held to his employees, so the refusal tells nothing of it.
    rules.Add(std::make_shared<TDSPRule_Employee_RestrictedAddsNone>());
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), QStringLiteral("HR_EMP")));
    for (const QString& dataSet : { QString(), kCheckAllowance, kCheckDeduction })
        rules.Add(std::make_shared<TDSPRule_Employee_CheckField>(dataSet, FState));
    for (const QString& dataSet : { QString(), kCheckAllowance, kCheckDeduction, QStringLiteral("Child"), QStringLiteral("History"), QStringLiteral("Manager"),
             QStringLiteral("Claim"), QStringLiteral("TaxBenefit") })
        rules.Add(std::make_shared<TDSPRule_ManualApplied>(dataSet));
}
