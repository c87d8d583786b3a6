#include "HR.DSM.h"

#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "Integrity.Resource.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.h"

void TDSM_HRCode::DoCreateServices(IDSPRules& rules)
{
    const QString table = TableName();
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), table));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsDefault")));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsActive")));
    rules.Add(std::make_shared<TDSPRule_IsDefault>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_CascadeUpdateIntegrity>(QString(), TIntegrityResource::Document(QStringLiteral("D_") + table)));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
    if (DataFormat())
        rules.Add(std::make_shared<TDSPRule_DataFormat_Read>(QString(), table));
    AddFurther(rules);
}

TDSPAccess TDSM_HRCode::Access() const
{
    return TDSPAccess::ReadByEveryUser(QStringLiteral("an HR code table: the employee entry, lookups and imports read its codes"), { AccessRight() })
        .NoEmployeeRows(QStringLiteral("a code's setup, the same for every employee"));
}

QString TDSM_Branch::AccessRight() const
{
    return QString::fromUtf16(ar_Maintain_Branch);
}

void TDSM_Branch::AddFurther(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_GeoCoordinate>(QString(), QStringLiteral("GeoLat"), QStringLiteral("GeoLong")));
}

QString TDSM_Department::AccessRight() const
{
    return QString::fromUtf16(ar_Maintain_Department);
}

QString TDSM_Group::AccessRight() const
{
    return QString::fromUtf16(ar_Maintain_Group);
}

QString TDSM_Category::AccessRight() const
{
    return QString::fromUtf16(ar_Maintain_Category);
}

QString TDSM_Project::AccessRight() const
{
    return QString::fromUtf16(ar_Maintain_Project);
}

QString TDSM_Job::AccessRight() const
{
    return QString::fromUtf16(ar_Maintain_Job);
}

QString TDSM_Task::AccessRight() const
{
    return QString::fromUtf16(ar_Maintain_Task);
}

QString TDSM_Race::AccessRight() const
{
    return QString::fromUtf16(ar_Maintain_Race);
}

QString TDSM_History_Type::AccessRight() const
{
    return QString::fromUtf16(ar_Maintain_History_Type);
}

namespace {
// An employee's fixed items of a kind as the pending screens look them up:
// read only, a change sent to them refused in words.
void HRFixedItemsReadOnly(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_DisableInserts>());
    rules.Add(std::make_shared<TDSPRule_DisableEdits>());
    rules.Add(std::make_shared<TDSPRule_DisableDeletes>());
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
}
} // namespace

void TDSM_Employee_AL::DoCreateServices(IDSPRules& rules)
{
    rules.Add(TDSPRule_Payroll::NewContribServices(QString()));
    HRFixedItemsReadOnly(rules);
}

void TDSM_Employee_DE::DoCreateServices(IDSPRules& rules)
{
    rules.Add(TDSPRule_Payroll::NewContribServices(QString()));
    HRFixedItemsReadOnly(rules);
}

void TDSM_Employee_TB::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_IntegerOptions>(QString(), QStringLiteral("ContribAttr"), QStringLiteral("PCB"), 4));
    HRFixedItemsReadOnly(rules);
}

namespace {
// Who reads an employee's fixed items of a kind, amounts of his pay:
// whoever is shown his wages on his record (the employee's own module keeps
// them to the same), or enters the kind's items, pending or in a run.
TDSPAccess HRFixedItemAccess(const char16_t* pending)
{
    return TDSPAccess::Rights({ QString::fromUtf16(ar_ShowEmployeeWages), QString::fromUtf16(ar_Open_Payroll), QString::fromUtf16(pending) },
        { QString::fromUtf16(ar_Maintain_Employee) })
        .EmployeeRows(QString(), QStringLiteral("Code"));
}
} // namespace

TDSPAccess TDSM_Employee_AL::Access() const
{
    return HRFixedItemAccess(ar_Pending_Allowance);
}

TDSPAccess TDSM_Employee_DE::Access() const
{
    return HRFixedItemAccess(ar_Pending_Deduction);
}

TDSPAccess TDSM_Employee_TB::Access() const
{
    return HRFixedItemAccess(ar_Pending_TaxBenefit);
}
