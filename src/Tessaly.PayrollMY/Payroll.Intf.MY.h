#pragma once
// The Malaysian payroll model as interfaces: the pay-item family (IPI_*), the
// contribution attributes of an item, the contribution set, the employee
// attribute, the run's frequency item, the payroll information and the
// Malaysian payroll with its statutory totals (and the extensions of the 2009
// and 2008 statute years), and the statute-year interface with everything a
// statute year hands out.

#include <array>
#include <functional>

#include "Payroll.Intf.h"
#include "Range.h"
#include "Payroll.Common.h"

class IXMLStdType;
class ITaxItems;
class TTaxDeductionItems;
class TClaim;

using IXMLStdTypePtr = std::shared_ptr<IXMLStdType>;
using ITaxItemsPtr = std::shared_ptr<ITaxItems>;
// The claims a run pays (the claim model of the engine core); the frequency
// item owns them.
using TClaimArray = std::vector<std::shared_ptr<TClaim>>;

// ---- Side interfaces of pay items ----

// The user's code of an item (allowance code, deduction code, leave type ...).
class IPICode : public virtual IInterface {
public:
    virtual QString GetCode() const = 0;
    virtual void SetCode(const QString& code) = 0;
};
using IPICodePtr = std::shared_ptr<IPICode>;

// The key of the bonus or director's-fee transaction a tax or EPF item belongs to.
class IPI_RefKey_Provider : public virtual IInterface {
public:
    virtual int64_t GetRefKey() const = 0;
    virtual void SetRefKey(int64_t key) = 0;
};

// What a bonus or director's fee payment relates to.
class IPI_Remuneration_Info : public virtual IInterface {
public:
    virtual bool GetArrear() const = 0;
    // The employee EPF rate applied to this payment: a percentage or an amount.
    virtual IValuePtr GetEE_EPFRate() const = 0;
    // The pay year the payment belongs to.
    virtual int GetPayYear() const = 0;
    virtual QString GetTaxCategory() const = 0;
    virtual int64_t GetTransKey() const = 0;
    // The monthly wages the payment relates to.
    virtual Currency GetWages() const = 0;
    virtual void SetArrear(bool value) = 0;
    virtual void SetEE_EPFRate(const IValuePtr& value) = 0;
    virtual void SetPayYear(int value) = 0;
    virtual void SetTaxCategory(const QString& value) = 0;
    virtual void SetTransKey(int64_t value) = 0;
    virtual void SetWages(Currency value) = 0;
};
using IPI_Remuneration_InfoPtr = std::shared_ptr<IPI_Remuneration_Info>;

// Items whose amount earlier runs of the month already contributed: the
// statute year's loaders fill the value object.
class IPI_ToDateContrib : public virtual IPayrollItem {
public:
    virtual IValueCurrencyPtr GetToDateContrib() const = 0;
};

// ---- The pay-item family ----

class IPI_Wages : public virtual IPI_ToDateContrib {
public:
    virtual QString GetDescription() const = 0;
    virtual TBcd GetRate() const = 0;
    virtual TBcd GetTimeInMinute() const = 0;
    virtual TBcd GetWorkUnit() const = 0;
    virtual QString GetUOM() const = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
    virtual void SetUOM(const QString& value) = 0;
};

class IPI_Allowance : public virtual IPI_ToDateContrib {
public:
    virtual TAllowanceType GetAllowanceType() const = 0;
    virtual QString GetDescription() const = 0;
    virtual TBcd GetRate() const = 0;
    virtual QString GetTaxCode() const = 0;
    virtual TBcd GetTimeInMinute() const = 0;
    virtual TBcd GetWorkUnit() const = 0;
    virtual void SetAllowanceType(TAllowanceType value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTaxCode(const QString& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};

class IPI_Deduction : public virtual IPI_ToDateContrib {
public:
    virtual TDeductionAttribute GetDeductionAttr() const = 0;
    virtual TDeductionType GetDeductionType() const = 0;
    virtual QString GetDescription() const = 0;
    virtual TBcd GetRate() const = 0;
    virtual TBcd GetTimeInMinute() const = 0;
    virtual TBcd GetWorkUnit() const = 0;
    virtual void SetDeductionAttr(TDeductionAttribute value) = 0;
    virtual void SetDeductionType(TDeductionType value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};

class IPI_Tax_Benefit : public virtual IPI_ToDateContrib {
public:
    virtual QString GetDescription() const = 0;
    virtual QString GetRef1() const = 0;
    virtual QString GetRef2() const = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetRef1(const QString& value) = 0;
    virtual void SetRef2(const QString& value) = 0;
};

// Items whose only own data is the to-date contribution.
class IPI_EPF : public virtual IPI_ToDateContrib {};
class IPI_EPF_Normal : public virtual IPI_ToDateContrib {};
class IPI_EPF_Additional : public virtual IPI_ToDateContrib {};
class IPI_EPF_Bonus : public virtual IPI_ToDateContrib {};
class IPI_EPF_Director : public virtual IPI_ToDateContrib {};
class IPI_SOCSO : public virtual IPI_ToDateContrib {};
class IPI_EIS : public virtual IPI_ToDateContrib {};
class IPI_PCB_Normal : public virtual IPI_ToDateContrib {};
class IPI_PCB_Additional : public virtual IPI_ToDateContrib {};
class IPI_Zakat : public virtual IPI_ToDateContrib {};
class IPI_Tax_Exempted_Allowance : public virtual IPI_ToDateContrib {};
class IPI_Tax_Exempted_Compensation : public virtual IPI_ToDateContrib {};

// Kinds that the interface only marks.
class IPI_Bonus : public virtual IPayrollItem {};
class IPI_Director : public virtual IPayrollItem {};
class IPI_Commission : public virtual IPayrollItem {};
class IPI_Overtime : public virtual IPayrollItem {};
class IPI_Claims : public virtual IPayrollItem {};
class IPI_PaidLeave : public virtual IPayrollItem {};
class IPI_UnpaidLeave : public virtual IPayrollItem {};
class IPI_Loan : public virtual IPayrollItem {};
class IPI_Advance_Paid : public virtual IPayrollItem {};
class IPI_Advance_Deduct : public virtual IPayrollItem {};
class IPI_TaxCP38 : public virtual IPayrollItem {};
class IPI_Tax_Deduction : public virtual IPayrollItem {};
class IPI_PCB_Bonus : public virtual IPayrollItem {};
class IPI_PCB_Director : public virtual IPayrollItem {};
class IPI_Compensation : public virtual IPayrollItem {};
class IPI_BorneAllowance : public virtual IPayrollItem {};

using IPI_WagesPtr = std::shared_ptr<IPI_Wages>;
using IPI_AllowancePtr = std::shared_ptr<IPI_Allowance>;
using IPI_DeductionPtr = std::shared_ptr<IPI_Deduction>;
using IPI_Tax_BenefitPtr = std::shared_ptr<IPI_Tax_Benefit>;
using IPI_EPFPtr = std::shared_ptr<IPI_EPF>;
using IPI_EPF_NormalPtr = std::shared_ptr<IPI_EPF_Normal>;
using IPI_EPF_AdditionalPtr = std::shared_ptr<IPI_EPF_Additional>;
using IPI_EPF_BonusPtr = std::shared_ptr<IPI_EPF_Bonus>;
using IPI_EPF_DirectorPtr = std::shared_ptr<IPI_EPF_Director>;
using IPI_SOCSOPtr = std::shared_ptr<IPI_SOCSO>;
using IPI_EISPtr = std::shared_ptr<IPI_EIS>;
using IPI_PCB_NormalPtr = std::shared_ptr<IPI_PCB_Normal>;
using IPI_PCB_AdditionalPtr = std::shared_ptr<IPI_PCB_Additional>;
using IPI_ZakatPtr = std::shared_ptr<IPI_Zakat>;
using IPI_Tax_Exempted_AllowancePtr = std::shared_ptr<IPI_Tax_Exempted_Allowance>;
using IPI_Tax_Exempted_CompensationPtr = std::shared_ptr<IPI_Tax_Exempted_Compensation>;

// ---- Contribution attributes ----

// The bit-set view of a ContribAttr integer.
class IPayroll_Contrib_MY : public virtual IPayroll_Contrib {
public:
    virtual bool GetEPF() const = 0;
    virtual bool GetPCB_Normal() const = 0;
    virtual bool GetPCB_Additional() const = 0;
    virtual bool GetSOCSO() const = 0;
    virtual bool GetEA() const = 0;
    virtual bool GetHRDF() const = 0;
    virtual bool GetOT() const = 0;
    virtual int GetContribValue() const = 0;
    virtual bool GetEIS() const = 0;
    virtual void SetEPF(bool value) = 0;
    virtual void SetSOCSO(bool value) = 0;
    virtual void SetPCB_Normal(bool value) = 0;
    virtual void SetPCB_Additional(bool value) = 0;
    virtual void SetEA(bool value) = 0;
    virtual void SetHRDF(bool value) = 0;
    virtual void SetOT(bool value) = 0;
    virtual void SetContribValue(int value) = 0;
    virtual void SetEIS(bool value) = 0;
    // Sets the flag named "EPF", "SOCSO", "PCB", "EA", "HRDF" or "OT" (exact
    // names); any other name raises "Invalid name: %s".
    virtual void SetValue(const QString& name, bool value) = 0;
};
using IPayroll_Contrib_MYPtr = std::shared_ptr<IPayroll_Contrib_MY>;

// The item view: the attribute kinds an item has and whether it contributes.
class IMY_PayrollItemAttributes : public virtual IPayrollItemAttributes {
public:
    virtual int GetContribAttr() const = 0;
    virtual bool GetContribToEPF() const = 0;
    virtual bool GetContribToOvertime() const = 0;
    virtual bool GetContribToPCB_Normal() const = 0;
    virtual bool GetContribToPCB_Additional() const = 0;
    virtual bool GetContribToSOCSO() const = 0;
    virtual bool GetContribToEA() const = 0;
    virtual bool GetContribToEIS() const = 0;
    virtual bool GetContribToHRDF() const = 0;
    virtual bool GetHasEPF() const = 0;
    virtual bool GetHasOvertime() const = 0;
    virtual bool GetHasPCB_Normal() const = 0;
    virtual bool GetHasPCB_Additional() const = 0;
    virtual bool GetHasSOCSO() const = 0;
    virtual bool GetHasEA() const = 0;
    virtual bool GetHasEIS() const = 0;
    virtual bool GetHasHRDF() const = 0;
    virtual void SetContribAttr(int bits) = 0;
    virtual void SetContribToEPF(bool value) = 0;
    virtual void SetContribToOvertime(bool value) = 0;
    virtual void SetContribToPCB_Normal(bool value) = 0;
    virtual void SetContribToPCB_Additional(bool value) = 0;
    virtual void SetContribToSOCSO(bool value) = 0;
    virtual void SetContribToEA(bool value) = 0;
    virtual void SetContribToEIS(bool value) = 0;
    virtual void SetContribToHRDF(bool value) = 0;
};
using IMY_PayrollItemAttributesPtr = std::shared_ptr<IMY_PayrollItemAttributes>;

// Attribute lists of seven item kinds with EPF rates, working time and the
// overtime rates of the six overtime codes.
class IMY_PayrollContribSet : public virtual IPayrollContribSet {
public:
    virtual IMY_PayrollItemAttributesPtr GetBonus() const = 0;
    virtual IMY_PayrollItemAttributesPtr GetCommission() const = 0;
    virtual IMY_PayrollItemAttributesPtr GetDirector() const = 0;
    virtual IAnyValuePtr GetEmployeeEPFRate() const = 0;
    virtual IAnyValuePtr GetEmployerEPFRate() const = 0;
    virtual IValueCurrencyPtr GetOTRate_WO() const = 0;
    virtual IValueCurrencyPtr GetOTRate_PW() const = 0;
    virtual IValueCurrencyPtr GetOTRate_PO() const = 0;
    virtual IValueCurrencyPtr GetOTRate_RW1() const = 0;
    virtual IValueCurrencyPtr GetOTRate_RW2() const = 0;
    virtual IValueCurrencyPtr GetOTRate_RO() const = 0;
    virtual IMY_PayrollItemAttributesPtr GetOvertime() const = 0;
    virtual IMY_PayrollItemAttributesPtr GetPaidLeave() const = 0;
    virtual IMY_PayrollItemAttributesPtr GetUnpaidLeave() const = 0;
    virtual IMY_PayrollItemAttributesPtr GetWages() const = 0;
    virtual IValueCurrencyPtr GetWorkingDayPerMonth() const = 0;
    virtual IValueCurrencyPtr GetWorkingHourPerDay() const = 0;
};
using IMY_PayrollContribSetPtr = std::shared_ptr<IMY_PayrollContribSet>;

// ---- The employee attribute ----

// The plain settings of the employee attribute: type, name, default.
#define TESSALY_MY_PAYROLL_ATTRIBUTE_FIELDS(F)        \
    F(bool, CalcAutoTaxDeductionSOCSO, false)          \
    F(bool, CalcAutoTaxDeductionEIS, false)            \
    F(Currency, Children, Currency())                  \
    F(QString, DefaultEmployeeEPFRate, QString())      \
    F(QString, DefaultEmployerEPFRate, QString())      \
    F(bool, Disabled, false)                           \
    F(TDateTime, DOB, TDateTime())                     \
    F(int, EISCategory, 0)                             \
    F(int, EISType, 1)                                 \
    F(IValuePtr, EmployeeEPFRate, nullptr)             \
    F(IValuePtr, EmployerEPFRate, nullptr)             \
    F(QString, Gender, QString())                      \
    F(QString, MaritalStatus, QString())               \
    F(int, SOCSOCategory, 1)                           \
    F(bool, WifeWorking, false)                        \
    F(QString, TaxCategory, QString())                 \
    F(QString, Employee, QString())                    \
    F(bool, EmployeeEISBorneByEmployer, false)         \
    F(bool, EmployeeSOCSOBorneByEmployer, false)       \
    F(QString, Job, QString())                         \
    F(QString, Project, QString())                     \
    F(QString, Task, QString())                        \
    F(TDateTime, JoinDate, TDateTime())                \
    F(TDateTime, ResignDate, TDateTime())              \
    F(QString, LeaveGroup, QString())                  \
    F(bool, PensionPublicSector, false)                \
    F(TChildArray, QualifyChildren, TChildArray())     \
    F(bool, SpouseDisabled, false)                     \
    F(TSTD2009, STD2009, std_None)                     \
    F(bool, TaxResident, false)                        \
    F(int, WagesAsOTContrib, 0)                        \
    F(Currency, WorkingDayPerMonth, Currency())        \
    F(Currency, WorkingHourPerDay, Currency())

// Everything about the employee a Malaysian pay run needs besides the items.
// Setters store their argument unchanged. The wages item and the three fixed
// item lists belong to the attribute: callers change the returned objects.
class IMY_PayrollAttribute : public virtual IPayrollAttribute {
public:
#define TESSALY_DECLARE_ATTRIBUTE_FIELD(Type, Name, Default) \
    virtual Type Get##Name() const = 0;                       \
    virtual void Set##Name(const Type& value) = 0;
    TESSALY_MY_PAYROLL_ATTRIBUTE_FIELDS(TESSALY_DECLARE_ATTRIBUTE_FIELD)
#undef TESSALY_DECLARE_ATTRIBUTE_FIELD
    virtual IPayrollItemsPtr GetFixedAllowance() const = 0;
    virtual IPayrollItemsPtr GetFixedDeduction() const = 0;
    virtual IPayrollItemsPtr GetFixedTaxBenefit() const = 0;
    // The employee's basic wages item (a TPI_Wages).
    virtual IPayrollItemPtr GetWages() const = 0;
};
using IMY_PayrollAttributePtr = std::shared_ptr<IMY_PayrollAttribute>;

// ---- The run's frequency item ----

// The run options: name, default.
#define TESSALY_MY_FREQUENCY_SWITCHES(F) \
    F(CalcEPF, true)                     \
    F(CalcPCB, true)                     \
    F(CalcSOCSO, true)                   \
    F(CalcEIS, true)                     \
    F(CalcAdvancePaid, true)             \
    F(CalcAdvanceDeduct, true)           \
    F(CalcBonus, true)                   \
    F(CalcClaim, true)                   \
    F(CalcCommission, true)              \
    F(CalcDirector, true)                \
    F(CalcFixedWages, true)              \
    F(CalcWages, true)                   \
    F(CalcLoan, true)                    \
    F(CalcOT, true)                      \
    F(CalcOTAmount, false)               \
    F(CalcPaidLeave, true)               \
    F(CalcPaidLeaveAmount, false)        \
    F(CalcUnpaidLeave, true)             \
    F(CalcUnpaidLeaveAmount, false)      \
    F(CalcTaxCP38, true)                 \
    F(CalcAllowance, true)               \
    F(CalcFixedAllowance, true)          \
    F(CalcDeduction, true)               \
    F(CalcFixedDeduction, true)          \
    F(CalcCompensation, true)            \
    F(CalcTaxBenefit, true)              \
    F(CalcFixedTaxBenefit, true)         \
    F(CalcTaxDeduction, true)

// One run of a pay frequency with the Malaysian run options.
class IMY_PayrollFrequencyItem : public virtual IPayrollFrequencyItem {
public:
#define TESSALY_DECLARE_FREQUENCY_SWITCH(Name, Default) \
    virtual bool Get##Name() const = 0;                  \
    virtual void Set##Name(bool value) = 0;
    TESSALY_MY_FREQUENCY_SWITCHES(TESSALY_DECLARE_FREQUENCY_SWITCH)
#undef TESSALY_DECLARE_FREQUENCY_SWITCH
    virtual QStringList GetAllowances() const = 0;
    virtual QStringList GetDeductions() const = 0;
    virtual QStringList GetFixedAllowances() const = 0;
    virtual QStringList GetFixedDeductions() const = 0;
    virtual TClaimArray GetClaimTrans() const = 0;
    // 1 with month-to-date balancing, 2 without.
    virtual int GetEPFOption() const = 0;
    virtual bool HasAllowances() const = 0;
    virtual bool HasDeductions() const = 0;
    virtual bool HasFixedAllowances() const = 0;
    virtual bool HasFixedDeductions() const = 0;
    virtual void SetAllowances(const QStringList& codes) = 0;
    virtual void SetDeductions(const QStringList& codes) = 0;
    virtual void SetFixedAllowances(const QStringList& codes) = 0;
    virtual void SetFixedDeductions(const QStringList& codes) = 0;
    // From then on the item holds the claims.
    virtual void SetClaimTrans(const TClaimArray& claims) = 0;
    virtual void SetEPFOption(int value) = 0;
};
using IMY_PayrollFrequencyItemPtr = std::shared_ptr<IMY_PayrollFrequencyItem>;

// ---- The payroll ----

// The normal EPF and PCB remuneration recorded for the run.
class IMY_PayrollInfo : public virtual IPayrollInfo {
public:
    virtual Currency GetRE_Normal_EPF() const = 0;
    virtual Currency GetRE_Normal_PCB() const = 0;
    virtual void SetRE_Normal_EPF(Currency value) = 0;
    virtual void SetRE_Normal_PCB(Currency value) = 0;
};
using IMY_PayrollInfoPtr = std::shared_ptr<IMY_PayrollInfo>;

// The Malaysian payroll. A remuneration base (GetRE_*) is the sum of the
// signed values of the payroll's items that enter that base; the statutory
// items are the payroll's own (not members of its item list), created with
// value 0 and filled by the calculators; to-date values are what earlier runs
// of the same pay month recorded.
class IMY_Payroll : public virtual IPayroll {
public:
    virtual Currency GetRE_Normal_EPF() const = 0;
    virtual Currency GetRE_OT() const = 0;
    virtual IPI_EISPtr GetEIS_Employee() const = 0;
    virtual IPI_EISPtr GetEIS_Employer() const = 0;
    virtual Currency GetRE_Wages_SOCSO() const = 0;
    virtual Currency GetRE_Normal_PCB() const = 0;
    virtual IPI_EPFPtr GetEPF_Employee() const = 0;
    virtual IPI_EPF_NormalPtr GetEPF_Employee_Normal() const = 0;
    virtual IPI_EPFPtr GetEPF_Employer() const = 0;
    virtual IPI_SOCSOPtr GetSOCSO_Employee() const = 0;
    virtual IPI_SOCSOPtr GetSOCSO_Employer() const = 0;
    virtual IPI_PCB_NormalPtr GetPCB_Normal() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_EIS() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Normal_EPF() const = 0;
    // A new value object each call: changing it does not change the payroll.
    virtual IValueCurrencyPtr GetToDate_RE_EPF() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Wages_SOCSO() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Normal_PCB() const = 0;
    virtual Currency GetRE_EIS() const = 0;
    virtual Currency GetRE_EPF() const = 0;
    virtual Currency GetRE_HRDF() const = 0;
    // The items of the normal EPF base.
    virtual IEnumerablePtr<IPayrollItemPtr> GetItems_RE_Normal_EPF() const = 0;
};
using IMY_PayrollPtr = std::shared_ptr<IMY_Payroll>;

// The payroll of every statute year from 2009.
class IMY_Payroll_2009 : public virtual IMY_Payroll {
public:
    virtual ITaxItemsPtr GetCurrentMonth_Prev_Allowance_TaxCode_Additional() const = 0;
    virtual ITaxItemsPtr GetCurrentMonth_Prev_Allowance_TaxCode_Normal() const = 0;
    // Owned by the payroll.
    virtual std::shared_ptr<TTaxDeductionItems> GetCurrentMonth_Prev_Auto_TaxDeduction() const = 0;
    virtual IPI_EPF_AdditionalPtr GetEPF_Employee_Additional() const = 0;
    virtual IPI_PCB_AdditionalPtr GetPCB_Additional() const = 0;
    // The monthly-tax-deduction worksheet of the run; nothing until set.
    virtual IXMLStdTypePtr GetSTDInfo() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Additional_EPF() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Additional_PCB() const = 0;
    virtual ITaxItemsPtr GetYTD_Tax_Deduction() const = 0;
    virtual IValueCurrencyPtr GetYTD_EPF_Additional() const = 0;
    virtual IValueCurrencyPtr GetYTD_EPF_Normal() const = 0;
    virtual IValueCurrencyPtr GetYTD_PCB_Normal() const = 0;
    virtual IValueCurrencyPtr GetYTD_PCB_Additional() const = 0;
    virtual IValueCurrencyPtr GetYTD_Remuneration_Additional() const = 0;
    virtual IValueCurrencyPtr GetYTD_Remuneration_Normal() const = 0;
    virtual ITaxItemsPtr GetCurrentMonth_Prev_Tax_Deduction() const = 0;
    virtual ITaxItemsPtr GetCurrentMonth_Prev_Tax_Deduction_Levy() const = 0;
    // The month's amount of a kind that belongs to the pay year: this run plus
    // the earlier runs of the month, additional-PCB items only.
    virtual Currency GetSameYear_Bonus() const = 0;
    virtual Currency GetSameYear_Commission() const = 0;
    virtual Currency GetSameYear_Taxable_Compensation() const = 0;
    virtual Currency GetSameYear_Director() const = 0;
    virtual Currency GetTotal_Tax_Exempted_Compensation() const = 0;
    virtual IPayrollItemsPtr GetEPF_Employee_Bonus() const = 0;
    virtual IPayrollItemsPtr GetEPF_Employee_Director() const = 0;
    virtual IPI_ZakatPtr GetZakat() const = 0;
    virtual IPayrollItemsPtr GetPCB_Bonus() const = 0;
    virtual IPayrollItemsPtr GetPCB_Director() const = 0;
    virtual IValueCurrencyPtr GetTaxable_Compensation() const = 0;
    virtual IPI_Tax_Exempted_AllowancePtr GetTax_Exempted_Allowance() const = 0;
    virtual IPI_Tax_Exempted_CompensationPtr GetTax_Exempted_Compensation() const = 0;
    // Items posted in earlier runs of the same pay month.
    virtual IPayrollItemsPtr GetToDate_Remuneration() const = 0;
    virtual IValueCurrencyPtr GetToDate_Taxable_Compensation() const = 0;
    virtual ITaxItemsPtr GetYTD_Allowance_TaxCode() const = 0;
    virtual IValueCurrencyPtr GetYTD_Zakat() const = 0;
    virtual ITaxItemsPtr GetYTD_Tax_Deduction_Levy() const = 0;
    virtual IValueCurrencyPtr GetYTD_Tax_Exempted() const = 0;
    virtual IValueCurrencyPtr GetYTD_Tax_Exempted_Compensation() const = 0;
    virtual Currency GetRE_Additional_EPF() const = 0;
    virtual Currency GetRE_Additional_PCB() const = 0;
    virtual void SetSTDInfo(const IXMLStdTypePtr& info) = 0;
};
using IMY_Payroll_2009Ptr = std::shared_ptr<IMY_Payroll_2009>;

// The payroll of the 2008 statute year.
class IMY_Payroll_2008 : public virtual IMY_Payroll {
public:
    virtual IPI_EPF_BonusPtr GetEPF_Employee_Bonus() const = 0;
    virtual IPI_EPF_DirectorPtr GetEPF_Employee_Director() const = 0;
    // The signed (negative) sum of the PCB-on-bonus items of the item list.
    virtual Currency GetPCB_Bonus_Value() const = 0;
    virtual Currency GetPCB_Director_Value() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Bonus_EPF() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Director_EPF() const = 0;
    virtual Currency GetRE_Bonus_EPF() const = 0;
    virtual Currency GetRE_Director_EPF() const = 0;
};
using IMY_Payroll_2008Ptr = std::shared_ptr<IMY_Payroll_2008>;

// ---- The statute-year interface and what it hands out ----

// The framework's database services, passed through to the pay-run products.
class IDBBroker;
class IDSFactory;
class IDS;
class TTempTable;
using IDBBrokerPtr = std::shared_ptr<IDBBroker>;
using IDSFactoryPtr = std::shared_ptr<IDSFactory>;
using IDSPtr = std::shared_ptr<IDS>;

class IPayroll_MY_TaxParams;
using IPayroll_MY_TaxParamsPtr = std::shared_ptr<IPayroll_MY_TaxParams>;

// A PCB tax category: 1 single, 2 married with a spouse without income,
// 3 other married or separated.
using TMYTaxCategory = uint8_t;
// One amount list per tax category (index 0 is category 1); the resident
// scales give categories 1 and 3 the same list.
using TMYTaxCategoryArray = std::array<std::vector<Currency>, 3>;

// The EPF contribution of a monthly wage at a rate in percent (11.0000 is 11 %).
class IEPFCalculator : public virtual IInterface {
public:
    virtual Currency ValueOf(Currency value) = 0;
    virtual Currency GetPercent() const = 0;
    virtual void SetPercent(Currency percent) = 0;
};
using IEPFCalculatorPtr = std::shared_ptr<IEPFCalculator>;

// EPF on accumulated remuneration: each call answers only the change that the
// amount causes in the contribution on the running total.
class IEPFCalculator_Balance : public virtual IInterface {
public:
    virtual Currency ValueOf(Currency value) = 0;
};
using IEPFCalculator_BalancePtr = std::shared_ptr<IEPFCalculator_Balance>;

// One row of the EPF contribution table: a wage band and both contributions.
class IEPFItem : public virtual IInterface {
public:
    virtual Currency GetEmployeeEPF() const = 0;
    virtual Currency GetEmployerEPF() const = 0;
    virtual Currency GetUpper() const = 0;
    virtual Currency GetLower() const = 0;
    virtual void SetEmployeeEPF(Currency value) = 0;
    virtual void SetEmployerEPF(Currency value) = 0;
    virtual void SetUpper(Currency value) = 0;
    virtual void SetLower(Currency value) = 0;
};
using IEPFItemPtr = std::shared_ptr<IEPFItem>;

// The statutory default EPF rates of a month, as the user would type them
// ("11%", "12%").
struct TEPFRate {
    QString EmployeeRate;
    QString EmployerRate;
};

class IEPFRateProvider : public virtual IInterface {
public:
    // The rates of a pay month; pensionPublicSector: the employee is in the
    // public-sector pension scheme.
    virtual TEPFRate GetEPFRate(int year, int month, bool pensionPublicSector) const = 0;
};
using IEPFRateProviderPtr = std::shared_ptr<IEPFRateProvider>;

// The schedule deduction (PCB) of a monthly wage for a category and a number
// of children (fractions allowed).
class IPCBCalculator : public virtual IInterface {
public:
    virtual int GetCategory() const = 0;
    virtual Currency GetChildren() const = 0;
    // The monthly EPF the schedule assumes at most.
    virtual Currency MaxEPF() const = 0;
    virtual Currency MinPCB() const = 0;
    virtual void SetCategory(int category) = 0;
    virtual void SetChildren(Currency children) = 0;
    // The deduction of the wage (the second argument) at the calculator's own
    // category and children; the first argument is not read.
    virtual Currency ValueOf(Currency unused, Currency wage) = 0;
    virtual Currency ValueOf(int category, Currency children, Currency wage) = 0;
};
using IPCBCalculatorPtr = std::shared_ptr<IPCBCalculator>;

// The employee's and the employer's SOCSO contribution of a monthly wage, by
// contribution category (1 injury and invalidity, 2 injury only).
class ISOCSOCalculator : public virtual IInterface {
public:
    virtual Currency ValueOfEmployee(int category, Currency value) = 0;
    virtual Currency ValueOfEmployer(int category, Currency value) = 0;
};
using ISOCSOCalculatorPtr = std::shared_ptr<ISOCSOCalculator>;

// The employee's and the employer's EIS contribution of a monthly wage.
class IEISCalculator : public virtual IInterface {
public:
    virtual Currency ValueOfEmployee(Currency value) = 0;
    virtual Currency ValueOfEmployer(Currency value) = 0;
};
using IEISCalculatorPtr = std::shared_ptr<IEISCalculator>;

// The automatic tax relief of a SOCSO or EIS contribution in one run.
class ISOCSOTaxDeductionCalculator : public virtual IInterface {
public:
    // From this run's contribution, the contribution of the month's earlier
    // runs and the relief those runs already gave.
    virtual Currency ValueOf(Currency contribution, Currency toDateContribution, Currency previousDeduction) = 0;
};
using ISOCSOTaxDeductionCalculatorPtr = std::shared_ptr<ISOCSOTaxDeductionCalculator>;

// The resident income tax of a year's chargeable income.
class IMY_TaxCalculator : public virtual IInterface {
public:
    virtual Currency ValueOf(int category, Currency chargeableIncome) = 0;
    // The same tax; also the band's base M, its rate as a fraction R and the
    // category's amount B. Outside every band the three are left as they were.
    virtual Currency ValueOf(int category, Currency& M, Currency chargeableIncome, Currency& R, Currency& B) = 0;
};
using IMY_TaxCalculatorPtr = std::shared_ptr<IMY_TaxCalculator>;

// The flat-rate taxes of the special schemes: the tax, the band's rate as a
// fraction R and the rebate B it subtracted.
#define TESSALY_MY_FLAT_TAX_CALCULATOR(Name)                                                          \
    class Name : public virtual IInterface {                                                          \
    public:                                                                                           \
        virtual Currency ValueOf(int category, Currency& R, Currency chargeableIncome, Currency& B) = 0; \
    };                                                                                                \
    using Name##Ptr = std::shared_ptr<Name>;
TESSALY_MY_FLAT_TAX_CALCULATOR(IMY_TaxCalculator_REP)
TESSALY_MY_FLAT_TAX_CALCULATOR(IMY_TaxCalculator_IRDA)
TESSALY_MY_FLAT_TAX_CALCULATOR(IMY_TaxCalculator_CSuite)
#undef TESSALY_MY_FLAT_TAX_CALCULATOR

// The relief or tax-exempt allowance items of a year: the allowed amounts of
// a list of claimed amounts.
class ITaxItemsProcessor : public virtual IInterface {
public:
    virtual ITaxItemsPtr Process(const ITaxItemsPtr& items) = 0;
};
using ITaxItemsProcessorPtr = std::shared_ptr<ITaxItemsProcessor>;
// Makes the relief items processor valid for a pay year and month.
using TTaxItemsProcessorFactory = std::function<ITaxItemsProcessorPtr(int year, int month)>;
// Signature of a year plug-in's plain exports "New_TaxItems_Allowance_Processor"
// and "New_TaxItems_Deduction_Processor": store the year's processor.
using TNewTaxItemsProcessorExport = void (*)(ITaxItemsProcessorPtr& result);

// The monthly tax deduction by the computerised method and its flat-rate
// variants: the worksheet of one employee's month.
class ISTDComputerisedCalculator : public virtual IInterface {
public:
    virtual IXMLStdTypePtr Calculate(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled,
        bool spouseDisabled, Currency children, Currency accRemuneration, Currency accEPF, Currency remuneration, Currency epf,
        const ITaxItemsPtr& taxBenefits, Currency addRemuneration, Currency addEPF, const ITaxItemsPtr& accAllowances,
        const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances, const ITaxItemsPtr& accDeductions,
        const ITaxItemsPtr& deductions, Currency accZakat, Currency accSTD, Currency zakat, Currency levy, Currency reserved)
        = 0;
};
using ISTDComputerisedCalculatorPtr = std::shared_ptr<ISTDComputerisedCalculator>;

// The monthly tax deduction of a non-resident.
class ISTDCalculator_NonResident : public virtual IInterface {
public:
    virtual void Calculate(int month, const ITaxItemsPtr& accAllowances, Currency remuneration, Currency addRemuneration,
        Currency levy, const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances, IXMLStdTypePtr& worksheet)
        = 0;
};
using ISTDCalculator_NonResidentPtr = std::shared_ptr<ISTDCalculator_NonResident>;

// The monthly tax deduction by the schedule and by the formula method.
class ISTDScheduleCalculator : public virtual IInterface {
public:
#define TESSALY_MY_STD_SCHEDULE_ARGS                                                                              \
    int month, const QString &maritalStatus, TMYTaxCategory taxCategory, bool disabled, bool spouseDisabled,     \
        Currency children, Currency Y, Currency K, Currency Y1, Currency K1, Currency Yt1, Currency Kt1, Currency Yt, \
        Currency Kt, Currency Z, Currency X, Currency zakat, Currency levy
    virtual IXMLStdTypePtr CalcTableFormula(TESSALY_MY_STD_SCHEDULE_ARGS) = 0;
    virtual IXMLStdTypePtr CalcFormula(TESSALY_MY_STD_SCHEDULE_ARGS) = 0;
#undef TESSALY_MY_STD_SCHEDULE_ARGS
};
using ISTDScheduleCalculatorPtr = std::shared_ptr<ISTDScheduleCalculator>;

// Child relief of a statute rule: a child counts as a multiple of the basic
// child relief, by its category code ("TC.1000" .. "TC.3500"), its age in the
// pay year and its share rate.
class ITaxDeductChild_Calculator : public virtual IInterface {
public:
    // The children whose value is not 0, in input order (the same objects).
    virtual TChildArray GetQualifyChildren(const TChildArray& children) = 0;
    // The sum of the children's values; an empty or unknown code adds nothing.
    virtual Currency GetNumberOfChildren(const TChildArray& children) = 0;
};
// The value of one child in one category.
class ITaxDeductChild_Sub_Calculator : public virtual IInterface {
public:
    virtual Currency ValueOf(const IChildPtr& child) = 0;
};
// One child-relief category for pick lists.
struct TTaxDeductChild {
    TTaxDeductChild(QString taxCode, QString description)
        : Description(std::move(description))
        , TaxCode(std::move(taxCode))
    {
    }
    QString Description;
    QString TaxCode;
};
// The six categories of a rule with their descriptions, built anew per call.
class ITaxDeductChild_Provider : public virtual IInterface {
public:
    // Calls the callback once per category, in code order; an empty callback does nothing.
    virtual void ForEach(const std::function<void(const TTaxDeductChild&)>& callback) = 0;
};
using ITaxDeductChild_CalculatorPtr = std::shared_ptr<ITaxDeductChild_Calculator>;
using ITaxDeductChild_Sub_CalculatorPtr = std::shared_ptr<ITaxDeductChild_Sub_Calculator>;
using ITaxDeductChild_ProviderPtr = std::shared_ptr<ITaxDeductChild_Provider>;

// The PCB schedule bands of a year.
class IPCBDataGeneratorFactory : public virtual IInterface {
public:
    // The year's bands of a schedule page for a number of children.
    virtual IVisitor_RangeValueListPtr New(int childBase) = 0;
    // One band per whole ringgit from lower to upper.
    virtual IVisitor_RangeValueListPtr NewCustom(int lowerValue, int upperValue) = 0;
};
using IPCBDataGeneratorFactoryPtr = std::shared_ptr<IPCBDataGeneratorFactory>;

// Everything of the Malaysian payroll that depends on the statute year. A
// year plug-in's entry answers one object for both this interface and the
// country-neutral IPayrollProcessorFactory. The factory keeps only the pay
// year it was made for; operations that take a month compare year * 100 +
// month with the first periods of newer rules. Every product is new and keeps
// its plug-in loaded. An operation a statute year does not have fails with
// "Not supported".
class IPayrollProcessorFactory_MY : public virtual IPayrollProcessorFactory {
public:
    // The deduction on one bonus or director's-fee item of an earlier pay year.
    virtual Currency CalcPCB_Bonus_Director(const IDSFactoryPtr& dsFactory, const QString& employee, int payYear,
        int payMonth, TDateTime processDate, const IPayrollItemPtr& item)
        = 0;
    // The year's pay-run processor.
    virtual IPayrollProcessorPtr New(const IPayrollFrequencyPtr& frequency, const IDBBrokerPtr& broker, const TTempTable& tempTable) = 0;
    virtual IEISCalculatorPtr NewEISCalculator(int month) = 0;
    virtual IVisitor_RangeValueListPtr NewEISDataGenerator(int month) = 0;
    virtual IEPFCalculatorPtr NewEPFCalculator(Currency percent) = 0;
    // The rows of the EPF table: each rate a percentage, a fixed amount or nothing.
    virtual IEnumerablePtr<IEPFItemPtr> NewEPFEnumerable(const IEPFCalculatorPtr& calculator,
        const IVisitor_RangeValueListPtr& dataGenerator, const IValuePtr& employeeRate, const IValuePtr& employerRate,
        bool employerEPFRateAuto)
        = 0;
    virtual IEPFRateProviderPtr NewEPFRateProvider() = 0;
    // The year's payroll object: IMY_Payroll_2009 from 2009, IMY_Payroll_2008 in 2008.
    virtual IMY_PayrollPtr NewPayroll(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency) = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculators() = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_EIS() = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_EPF() = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_PCB(TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF) = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_PCB_Bonus_Director() = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_PCB_PastYear(const IDSFactoryPtr& dsFactory) = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_SOCSO() = 0;
    virtual IVisitor_PayrollPtr NewPayrollCalculator_Zakat() = 0;
    virtual IVisitor_PayrollPtr NewPayrollContributionRules() = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDateContrib(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_Allowance_TaxCode(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_Remuneration(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Allowance_TaxCode(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Opening_Balance(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Remuneration(const IDSPtr& ds) = 0;
    virtual IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Tax_Deduction(const IDSPtr& ds) = 0;
    // The employee's payroll of an earlier pay year with the current run's items added.
    virtual IMY_Payroll_2009Ptr NewPayroll_PCB_PastYear(const IDSFactoryPtr& dsFactory, const QString& employee,
        int pastPayYear, int payYear, int payMonth, TDateTime processDate, const std::vector<IPayrollItemPtr>& items)
        = 0;
    // Reloads and recalculates one employee of a finished run.
    virtual IVisitor_PayrollPtr NewPayroll_Recalculate(const IDBBrokerPtr& broker, const QString& employee, int64_t prKey) = 0;
    virtual IPCBCalculatorPtr NewPCBCalculator(int month) = 0;
    virtual IPCBDataGeneratorFactoryPtr NewPCBDataGeneratorFactory() = 0;
    virtual ISOCSOCalculatorPtr NewSOCSOCalculator(int month) = 0;
    virtual IVisitor_RangeValueListPtr NewSOCSODataGenerator(int month) = 0;
    virtual ISOCSOTaxDeductionCalculatorPtr NewSOCSOTaxDeductionCalculator() = 0;
    virtual ISTDComputerisedCalculatorPtr NewSTDCalculator_CSuite() = 0;
    virtual ISTDComputerisedCalculatorPtr NewSTDCalculator_KnowledgeWorker_IRDA() = 0;
    virtual ISTDCalculator_NonResidentPtr NewSTDCalculator_NonResident() = 0;
    virtual ISTDComputerisedCalculatorPtr NewSTDCalculator_ReturnExpertProgram() = 0;
    virtual ISTDComputerisedCalculatorPtr NewSTDComputerisedCalculator() = 0;
    virtual ISTDScheduleCalculatorPtr NewSTDScheduleCalculator() = 0;
    virtual IMY_TaxCalculatorPtr NewTaxCalculator(int month) = 0;
    virtual IMY_TaxCalculator_CSuitePtr NewTaxCalculator_CSuite() = 0;
    virtual IMY_TaxCalculator_IRDAPtr NewTaxCalculator_IRDA() = 0;
    virtual IMY_TaxCalculator_REPPtr NewTaxCalculator_REP() = 0;
    // The child-relief calculator of the given pay year (not the factory's).
    virtual ITaxDeductChild_CalculatorPtr NewTaxDeductChild_Calculator(int payYear) = 0;
    virtual ITaxDeductChild_ProviderPtr NewTaxDeductChild_Provider() = 0;
    virtual ITaxItemsProcessorPtr NewTaxItemsProcessor_Allowance() = 0;
    virtual TTaxItemsProcessorFactory NewTaxItemsProcessorFactory_Deduction() = 0;
    virtual IPayroll_MY_TaxParamsPtr NewTaxParams() = 0;
};
using IPayrollProcessorFactory_MYPtr = std::shared_ptr<IPayrollProcessorFactory_MY>;
