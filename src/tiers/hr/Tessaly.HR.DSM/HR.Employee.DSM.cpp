#include "HR.Employee.DSM.h"

#include "DataSnap.CodeCheck.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "HR.Employee.DSPRule.h"
#include "Integrity.Resource.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.Employee.Calendar.h"
#include "Payroll.DSPRule.Locks.h"
#include "Payroll.Schema.h"
#include "Payroll.DSPRule.h"
#include "Payroll.Reach.h"

namespace {

template <class R, class... A>
void AddEmployeeRule(IDSPRules& rules, A&&... args)
{
    rules.Add(std::make_shared<R>(std::forward<A>(args)...));
}

// Key, required texts, key from the table's series: the start of every
// detail of the employee.
void AddEmployeeDetailKeys(IDSPRules& rules, const QString& id, const QString& table)
{
    AddEmployeeRule<TDSPRule_DSPKeyField>(rules, id, QStringLiteral("AutoKey"));
    AddEmployeeRule<TDSPRule_RequiredStringField_QC100619>(rules, id, table);
    AddEmployeeRule<TDSPRule_AutoInc>(rules, id, table, QStringLiteral("AutoKey"));
}

} // namespace

const std::vector<std::pair<QString, QString>>& TDSM_Employee::CascadeDeletes()
{
    return TPayrollSchema::EmployeeOwnRows();
}

// The wages, and the fixed allowances, deductions and history that are
// amounts of pay, go only to a holder of "Show Employee Wages"; the bank
// account and identity numbers only to those who keep the record or pay him
// (never more than a served company's database hands them).
TDSPAccess TDSM_Employee::Access() const
{
    const QStringList wages { QString::fromUtf16(ar_ShowEmployeeWages) };
    return TDSPAccess::Rights({ QString::fromUtf16(ar_Maintain_Employee), QString::fromUtf16(ar_Leave_Application), QString::fromUtf16(ar_Maintain_Loan),
                                  QString::fromUtf16(ar_Open_Payroll) },
        { QString::fromUtf16(ar_Maintain_Employee) })
        .EmployeeRows(QString(), QStringLiteral("Code"))
        .FieldsOnlyFor(QString(), TPayrollSchema::EmployeeWages(), wages)
        .DataSetOnlyFor(QStringLiteral("Allowance"), wages)
        .DataSetOnlyFor(QStringLiteral("Deduction"), wages)
        .DataSetOnlyFor(QStringLiteral("History"), wages)
        .FieldsOnlyFor(QString(), TPayrollSchema::EmployeeIdentity() + TPayrollSchema::EmployeeBank(),
            { QString::fromUtf16(ar_Maintain_Employee), QString::fromUtf16(ar_Open_Payroll) })
        // A new employee is numbered, his entitlements queued to be counted,
        // his calendar days made; a deleted one's attendance and queued
        // counts go with him; a save clears his applications' cloud keys and
        // moves his runs' versions; whether he may go asks his pay and
        // applications.
        .WritesToo(TDBReach()
                .Keeps({ QStringLiteral("LV_ENTITLE_CALC"), QStringLiteral("TA_CALENDAR") })
                .Removes({ QStringLiteral("TA_TRANS"), QStringLiteral("TA_SUMMARY"), QStringLiteral("TA_LOG_PAIR"), QStringLiteral("TA_LOCATION") })
                .Updates(QStringLiteral("LV_APP"), { QStringLiteral("Cloud_AutoKey") })
                .Updates(QStringLiteral("PT_PROCESS"), { QStringLiteral("RowVer") })
                .Writes({ QStringLiteral("SY_DOCNO"), QStringLiteral("SY_DOCNO_DTL") }, QStringLiteral("SU"))
                .Reads({ QStringLiteral("TA_OT"), QStringLiteral("PT_OT"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_INFO"), QStringLiteral("PT_INFO_CHILD"),
                    QStringLiteral("HR_LO") }));
}

void TDSM_Employee::DoCreateServices(IDSPRules& rules)
{
    const QString main, table = QStringLiteral("HR_EMP");
    // The employee's own row first, old code and new: a save of his record
    // (his fixed items with it) waits for a pay run of him, and a rename or
    // delete then meets the rows the run wrote.
    rules.Add(TPayrollLocks::Employee(main, QStringLiteral("Code")));
    AddEmployeeRule<TDSPRule_Employee_RestrictedAddsNone>(rules, main);
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    // The code is numbered ahead of the check of required texts, so a new
    // employee that asks for a number may come without a code.
    rules.Add(TDSPRule_Employee_Code::New(main));
    AddEmployeeRule<TDSPRule_RequiredStringField_QC100619>(rules, main, table);
    AddEmployeeRule<TDSPRule_AutoInc>(rules, main, table, QStringLiteral("AutoKey"));
    for (const char* flag : { "Disabled", "TaxResident", "SpouseWorking", "SpouseDisabled", "IsActive", "IsManager", "IsTraveller", "MgrApproval", "MgrReview" })
        AddEmployeeRule<TDSPRule_SmallIntToBool>(rules, main, QLatin1String(flag));
    AddEmployeeRule<TDSPRule_CascadeUpdateIntegrity>(rules, main, TIntegrityResource::Document(QStringLiteral("D_HR_EMPLOYEE")));
    AddEmployeeRule<TDSPRule_RowVersion>(rules, main, QStringLiteral("AutoKey"), table);
    for (const auto& [detail, column] : CascadeDeletes())
        AddEmployeeRule<TDSPRule_CascadeDelete>(rules, main, QStringLiteral("Code"), detail, column, table);
    AddEmployeeRule<TDSPRule_DataFormat_Read>(rules, main, table);
    AddEmployeeRule<TDSPRule_NullToZero>(rules, main, QStringList { QStringLiteral("Wages") });
    rules.Add(TDSPRule_OverrideTaxCategory::New(main));
    rules.Add(TDSPRule_SysCalcTaxCategory::New(main));
    AddEmployeeRule<TDSPRule_IntegerOptions>(rules, main, QStringLiteral("ResignAttr"), QStringLiteral("LeaveMY"), 1);
    AddEmployeeRule<TDSPRule_Employee_IncProcessRowVer>(rules, main);
    AddEmployeeRule<TDSPRule_Employee_ClearLeaveAppCloudAutoKey>(rules, main);
    AddEmployeeRule<TDSPRule_MakeDirty>(rules, main);

    // The record's code fields and its lines' are looked up in one statement
    // ahead of the checks, which then refuse as they stand.
    auto codes = std::make_shared<TDSPRule_CheckAnalysisCode_Batch>(main);
    rules.Add(codes);
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Branch>(rules, main, QStringLiteral("Branch"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Department>(rules, main, QStringLiteral("Department"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_HRGroup>(rules, main, QStringLiteral("HRGroup"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Category>(rules, main, QStringLiteral("Category"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Project>(rules, main, QStringLiteral("Project"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Job>(rules, main, QStringLiteral("Job"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Task>(rules, main, QStringLiteral("Task"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Country>(rules, main, QStringLiteral("Nationality"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Race>(rules, main, QStringLiteral("Race"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Calendar>(rules, main, QStringLiteral("Calendar"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Wages>(rules, main, QStringLiteral("WagesType"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Contribution>(rules, main, QStringLiteral("Contrib"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Frequency>(rules, main, QStringLiteral("Frequency"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_PaymentMethod>(rules, main, QStringLiteral("PaymentMethod"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Bank>(rules, main, QStringLiteral("Bank"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_LeaveGroup>(rules, main, QStringLiteral("LeaveGroup"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_WorkOT>(rules, main, QStringLiteral("WorkOT"));

    AddEmployeeRule<TDSPRule_Employee_PostPendingLVEntitle>(rules, main);
    AddEmployeeRule<TDSPRule_Employee_Write>(rules, main);
    AddEmployeeRule<TDSPRule_Employee_Calendar>(rules, main);

    AddAllowance(rules);
    AddDeduction(rules);
    AddChild(rules);
    AddHistory(rules);
    AddManager(rules);
    AddClaim(rules);
    AddTaxBenefit(rules);
    codes->Gather(rules);
}

void TDSM_Employee::AddAllowance(IDSPRules& rules)
{
    const QString id = QStringLiteral("Allowance"), table = QStringLiteral("HR_EMP_AL");
    AddEmployeeRule<TDSPRule_FixedPayrollItem_CheckDate>(rules, id);
    AddEmployeeDetailKeys(rules, id, table);
    AddEmployeeRule<TDSPRule_RowVersion>(rules, id, QStringLiteral("AutoKey"), table);
    rules.Add(TDSPRule_Payroll::NewContribServices(id));
    AddEmployeeRule<TDSPRule_Allowance_CheckTaxCode>(rules, id, QStringLiteral("PICode"));
    AddEmployeeRule<TDSPRule_NullToZero>(rules, id, QStringList { QStringLiteral("WorkUnit"), QStringLiteral("Rate") });
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Allowance>(rules, id, QStringLiteral("PICode"));
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_TaxAllowance>(rules, id, QStringLiteral("TaxCode"));
}

void TDSM_Employee::AddDeduction(IDSPRules& rules)
{
    const QString id = QStringLiteral("Deduction"), table = QStringLiteral("HR_EMP_DE");
    AddEmployeeRule<TDSPRule_FixedPayrollItem_CheckDate>(rules, id);
    AddEmployeeDetailKeys(rules, id, table);
    AddEmployeeRule<TDSPRule_RowVersion>(rules, id, QStringLiteral("AutoKey"), table);
    rules.Add(TDSPRule_Payroll::NewContribServices(id));
    AddEmployeeRule<TDSPRule_NullToZero>(rules, id, QStringList { QStringLiteral("WorkUnit"), QStringLiteral("Rate") });
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_Deduction>(rules, id, QStringLiteral("PICode"));
}

void TDSM_Employee::AddChild(IDSPRules& rules)
{
    const QString id = QStringLiteral("Child"), table = QStringLiteral("HR_EMP_CHILD");
    AddEmployeeDetailKeys(rules, id, table);
    rules.Add(HRDSM::TDSPRule_NumOfChildren::New(id));
    AddEmployeeRule<TDSPRule_Employee_Child_CheckPayroll>(rules, id);
    AddEmployeeRule<TDSPRule_RowVersion>(rules, id, QStringLiteral("AutoKey"), table);
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_TaxChild>(rules, id, QStringLiteral("TaxCode"));
}

void TDSM_Employee::AddHistory(IDSPRules& rules)
{
    const QString id = QStringLiteral("History"), table = QStringLiteral("HR_EMP_HISTORY");
    AddEmployeeDetailKeys(rules, id, table);
    AddEmployeeRule<TDSPRule_RowVersion>(rules, id, QStringLiteral("AutoKey"), table);
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_HistoryType>(rules, id, QStringLiteral("HistoryType"));
}

void TDSM_Employee::AddManager(IDSPRules& rules)
{
    const QString id = QStringLiteral("Manager"), table = QStringLiteral("HR_EMP_MGR");
    AddEmployeeDetailKeys(rules, id, table);
    AddEmployeeRule<TDSPRule_RowVersion>(rules, id, QStringLiteral("AutoKey"), table);
}

void TDSM_Employee::AddClaim(IDSPRules& rules)
{
    const QString id = QStringLiteral("Claim"), table = QStringLiteral("HR_EMP_CL");
    AddEmployeeDetailKeys(rules, id, table);
    AddEmployeeRule<TDSPRule_Claim_CheckLimit>(rules, id, QStringLiteral("PICode"));
    AddEmployeeRule<TDSPRule_RowVersion>(rules, id, QStringLiteral("AutoKey"), table);
}

void TDSM_Employee::AddTaxBenefit(IDSPRules& rules)
{
    const QString id = QStringLiteral("TaxBenefit"), table = QStringLiteral("HR_EMP_TB");
    AddEmployeeRule<TDSPRule_FixedPayrollItem_CheckDate>(rules, id);
    AddEmployeeDetailKeys(rules, id, table);
    AddEmployeeRule<TDSPRule_RowVersion>(rules, id, QStringLiteral("AutoKey"), table);
    AddEmployeeRule<TDSPRule_IntegerOptions>(rules, id, QStringLiteral("ContribAttr"), QStringLiteral("PCB"), 4);
    AddEmployeeRule<TDSPRule_NullToZero>(rules, id, QStringList { QStringLiteral("Amount") });
    AddEmployeeRule<TDSPRule_CheckAnalysisCode_TaxBenefit>(rules, id, QStringLiteral("PICode"));
}
