/*
 * Declares the abstract interfaces through which payroll code handles items, runs and sheets,
 * without any behaviour or storage of its own. Item types build on IBO_PayrollItem, many of them
 * through IBO_PayrollItem_Contrib_MY, and the IBO_PSD_ types refine those for a caller that has to
 * tell the two apart. IBO_PayrollProcessor carries the settings of a run, IBO_Process its record,
 * and IBO_PS one employee's totals together with a keyed set of items. IBO_PS also hands out the
 * factories that turn a business object into payroll items. Inheritance is virtual throughout, so
 * going from a base to a derived interface needs a dynamic cast; static_cast does not compile.
 */
#pragma once
// The business objects of payroll transactions: pending and processed items,
// pay runs, run information, EA and EC records and the pay sheet.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "BO.h"
#include "Payroll.Claim.h"
#include "Payroll.Intf.h"
#include <functional>

// Forward declarations are enough for the shared_ptr aliases, since naming a shared_ptr to an
// incomplete type is allowed. The same aliases are repeated after the full definitions below; C++
// accepts this only while both name the same type, so change them together.
class ILoad_PI;
using ILoad_PIPtr = std::shared_ptr<ILoad_PI>;
class ILoad_PI_Factory;
using ILoad_PI_FactoryPtr = std::shared_ptr<ILoad_PI_Factory>;
class IPI_Factory;
using IPI_FactoryPtr = std::shared_ptr<IPI_Factory>;

// Common ground of all item kinds: who, which payroll code, how much and when. Code that needs
// only these members can take an IBO_PayrollItemPtr and work with any kind. A new pure virtual
// added here must be implemented by each concrete item class, or that class becomes abstract and
// can no longer be created.
class IBO_PayrollItem : public virtual IBO {
public:
    static constexpr const char* IID = "{2DD17374-091A-4098-9F32-C73E503D0DC4}";
    virtual Currency GetAmount() = 0;
    virtual QString GetDescription() = 0;
    virtual QString GetEmployee() = 0;
    // Entry, post and transaction dates are three independent values, and setting one is not
    // declared to move the others. Code that selects items by period must pick the date it means.
    virtual TDateTime GetEntryDate() = 0;
    // A second identifier besides the numeric TransKey. The two have different types and separate
    // setters, so copying an item means deciding about both.
    virtual QString GetGUID() = 0;
    virtual QString GetJob() = 0;
    virtual QString GetPayrollCode() = 0;
    virtual TDateTime GetPostDate() = 0;
    virtual QString GetProject() = 0;
    virtual QString GetTask() = 0;
    virtual TDateTime GetTransDate() = 0;
    virtual int64_t GetTransKey() = 0;
    virtual void SetAmount(Currency value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetEntryDate(TDateTime value) = 0;
    virtual void SetGUID(const QString& value) = 0;
    virtual void SetJob(const QString& value) = 0;
    virtual void SetPayrollCode(const QString& value) = 0;
    virtual void SetPostDate(TDateTime value) = 0;
    virtual void SetProject(const QString& value) = 0;
    virtual void SetTask(const QString& value) = 0;
    virtual void SetTransDate(TDateTime value) = 0;
    virtual void SetTransKey(int64_t value) = 0;
};
using IBO_PayrollItemPtr = std::shared_ptr<IBO_PayrollItem>;

// Adds one yes/no flag per scheme, each with its own setter, so an item can count for some schemes
// and not for others. For example, an item with EPF true and SOCSO false is marked for the first
// only. The flags hold no amounts. Items that derive straight from IBO_PayrollItem, such as
// IBO_Claim and IBO_Loan, do not offer these flags, so cast and test the result before reading
// them.
class IBO_PayrollItem_Contrib_MY : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{466E7205-8ECF-476C-A706-09A696313DC6}";
    virtual bool GetEA() = 0;
    virtual bool GetEIS() = 0;
    virtual bool GetEPF() = 0;
    virtual bool GetHRDF() = 0;
    virtual bool GetOT() = 0;
    virtual bool GetPA() = 0;
    virtual bool GetPCB() = 0;
    virtual bool GetSOCSO() = 0;
    virtual void SetEA(bool value) = 0;
    virtual void SetEIS(bool value) = 0;
    virtual void SetEPF(bool value) = 0;
    virtual void SetHRDF(bool value) = 0;
    virtual void SetOT(bool value) = 0;
    virtual void SetPA(bool value) = 0;
    virtual void SetPCB(bool value) = 0;
    virtual void SetSOCSO(bool value) = 0;
};
using IBO_PayrollItem_Contrib_MYPtr = std::shared_ptr<IBO_PayrollItem_Contrib_MY>;

// AutoPost, Rate, TimeInMinute and WorkUnit recur in the allowance, commission and deduction
// interfaces, but no common base declares them. Code that treats these kinds alike has to handle
// each interface by itself, and a change to one such member must be repeated in the others.
class IBO_Wages : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{DCD28578-0828-42A6-8DB9-F87A2B7F8122}";
    virtual bool GetAutoPost() = 0;
    // Rates and units use TBcd while the inherited Amount is Currency, so a figure worked out from
    // rate and units has to be converted before it goes into SetAmount. Nothing in this interface
    // declares that changing the rate also updates the amount.
    virtual TBcd GetRate() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual QString GetUOM() = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
    virtual void SetUOM(const QString& value) = 0;
};
using IBO_WagesPtr = std::shared_ptr<IBO_Wages>;

// Besides the rate and unit members it has an integer allowance type and a tax code string. These
// are separate from the inherited payroll code, so changing the code is not declared to bring the
// other two into line.
class IBO_Allowance : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{73142E0A-2BFA-4BEB-936D-3D63C1BFBC23}";
    virtual int32_t GetAllowanceType() = 0;
    virtual bool GetAutoPost() = 0;
    virtual TBcd GetRate() = 0;
    virtual QString GetTaxCode() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetAllowanceType(int32_t value) = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTaxCode(const QString& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_AllowancePtr = std::shared_ptr<IBO_Allowance>;

// Unlike wages and allowances it has no AutoPost, but it does have a source key and its own pay
// rate calculation. Rate, PayRate and Calc_PayRate are three different TBcd values that are easy
// to mix up, as they share a type.
class IBO_Overtime : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{8928B58B-FD06-4EFC-B31E-54DE77D4C7BC}";
    // Takes no arguments and returns nothing, so it works on the item's own state and its outcome
    // has to be read back through the getters. Set whatever the calculation depends on before
    // calling it, because no setter here is declared to trigger it again.
    virtual void CalculatePayRate() = 0;
    // Kept apart from PayRate, so the two can hold different values. Code that writes one should
    // not assume that the other follows.
    virtual TBcd GetCalc_PayRate() = 0;
    virtual TBcd GetPayRate() = 0;
    virtual TBcd GetRate() = 0;
    virtual int64_t GetSourceKey() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual QString GetUnitType() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetCalc_PayRate(const TBcd& value) = 0;
    virtual void SetPayRate(const TBcd& value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetSourceKey(int64_t value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetUnitType(const QString& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_OvertimePtr = std::shared_ptr<IBO_Overtime>;

// Adds no members, so an open overtime item looks the same as any other through an IBO_Overtime
// pointer. Since it also passes as IBO_Overtime, test for this narrower interface first when the
// two need different handling.
class IBO_Overtime_Open : public virtual IBO_Overtime {
public:
    static constexpr const char* IID = "{FE3D70A0-E928-48DE-8818-44EA421C3582}";
};
using IBO_Overtime_OpenPtr = std::shared_ptr<IBO_Overtime_Open>;

// Derives straight from IBO_PayrollItem, so a claim has no contribution flags through this
// interface. What it adds is supporting detail: two references, a note and attachments.
class IBO_Claim : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{5FD614D1-1974-4429-881B-0D930CA82158}";
    // Attachments travel as a pointer to a blob, not as the bytes themselves. The const in the
    // setter's parameter covers the pointer and not the blob it points to.
    virtual IValueBlobPtr GetAttachments() = 0;
    virtual QString GetRef1() = 0;
    virtual QString GetRef2() = 0;
    virtual QString GetNote() = 0;
    virtual void SetAttachments(const IValueBlobPtr& value) = 0;
    virtual void SetRef1(const QString& value) = 0;
    virtual void SetRef2(const QString& value) = 0;
    virtual void SetNote(const QString& value) = 0;
};
using IBO_ClaimPtr = std::shared_ptr<IBO_Claim>;

// Carries its own pay year, EPF rate, tax category and PCB amount, so these can differ from what
// the run or the employee's information says. Apart from Rate, IBO_Bonus declares the same set;
// there is no shared base for it, so keep the two in step.
class IBO_Director : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{10ED4380-35DC-4C68-850A-5AA38B5FCD6E}";
    virtual bool GetArrear() = 0;
    virtual QString GetEE_EPFRate() = 0;
    virtual int32_t GetPayYear() = 0;
    virtual Currency GetPCBAmount() = 0;
    virtual QString GetTaxCategory() = 0;
    // A second money figure beside the inherited Amount. Both are Currency with separate setters,
    // so code that adds up items must choose one of them on purpose.
    virtual Currency GetWages() = 0;
    virtual void SetArrear(bool value) = 0;
    virtual void SetEE_EPFRate(const QString& value) = 0;
    virtual void SetPayYear(int32_t value) = 0;
    virtual void SetPCBAmount(Currency value) = 0;
    virtual void SetTaxCategory(const QString& value) = 0;
    virtual void SetWages(Currency value) = 0;
};
using IBO_DirectorPtr = std::shared_ptr<IBO_Director>;

// Its members match those of IBO_Wages except for the unit of measure. The two are still unrelated
// types below IBO_PayrollItem_Contrib_MY, so a commission cannot be passed where wages are
// expected.
class IBO_Commission : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{372864B3-CF00-4DCB-80FF-AF3C5FD18AF5}";
    virtual bool GetAutoPost() = 0;
    virtual TBcd GetRate() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_CommissionPtr = std::shared_ptr<IBO_Commission>;

// Declares what IBO_Director does and adds a TBcd Rate. PayYear is stored with the item, so a
// bonus can name a year other than that of the run that pays it.
class IBO_Bonus : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{0DCF81A9-2DD1-4DA4-8195-39BB277EA343}";
    virtual bool GetArrear() = 0;
    virtual QString GetEE_EPFRate() = 0;
    virtual int32_t GetPayYear() = 0;
    virtual Currency GetPCBAmount() = 0;
    virtual TBcd GetRate() = 0;
    virtual QString GetTaxCategory() = 0;
    virtual Currency GetWages() = 0;
    virtual void SetArrear(bool value) = 0;
    virtual void SetEE_EPFRate(const QString& value) = 0;
    virtual void SetPayYear(int32_t value) = 0;
    virtual void SetPCBAmount(Currency value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTaxCategory(const QString& value) = 0;
    virtual void SetWages(Currency value) = 0;
};
using IBO_BonusPtr = std::shared_ptr<IBO_Bonus>;

// Has no contribution flags, because it derives from IBO_PayrollItem directly. The group number is
// a 64-bit value of its own, separate from the inherited TransKey, and can be set without touching
// it.
class IBO_AdvancePaid : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{D88EDA53-4F91-4FF7-A419-3426F959D723}";
    virtual int64_t GetGroupNo() = 0;
    // Kept separately from the inherited Amount. Code that nets advances has to look at both
    // values, since nothing here says that Amount already includes the sign.
    virtual int32_t GetSign() = 0;
    virtual void SetGroupNo(int64_t value) = 0;
    virtual void SetSign(int32_t value) = 0;
};
using IBO_AdvancePaidPtr = std::shared_ptr<IBO_AdvancePaid>;

// Separates an integer type from an integer attribute, both in addition to the payroll code. Being
// the same C++ type, they can be swapped in a call without a compiler error. It does take
// contribution flags, unlike the advance and loan items.
class IBO_Deduction : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{040D3D28-7E16-4E34-8ABE-9743745CA423}";
    virtual bool GetAutoPost() = 0;
    virtual int32_t GetDeductionAttr() = 0;
    virtual int32_t GetDeductionType() = 0;
    virtual TBcd GetRate() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetDeductionAttr(int32_t value) = 0;
    virtual void SetDeductionType(int32_t value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_DeductionPtr = std::shared_ptr<IBO_Deduction>;

// Refers to a loan transaction by a number that is distinct from the item's own TransKey. Both are
// int64_t, so passing the wrong one compiles and looks up the wrong record.
class IBO_Loan : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{D303FB2C-66AE-48D0-B5BF-F5E8FD025FD1}";
    virtual int64_t GetHR_LO_TransNo() = 0;
    virtual void SetHR_LO_TransNo(int64_t value) = 0;
};
using IBO_LoanPtr = std::shared_ptr<IBO_Loan>;

// Has a sign like IBO_AdvancePaid but no group number, so a deduction cannot be matched to a group
// through this interface. The two advance types are siblings and neither can be cast to mean the
// other.
class IBO_AdvanceDeduct : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{842BBDDE-F5B7-41EB-95F3-62E33315BA42}";
    virtual int32_t GetSign() = 0;
    virtual void SetSign(int32_t value) = 0;
};
using IBO_AdvanceDeductPtr = std::shared_ptr<IBO_AdvanceDeduct>;

// Uses only the members of IBO_PayrollItem, so the amount is read through GetAmount, and
// contribution flags are not available.
class IBO_CP38 : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{B9AE1B11-432C-4BB0-B7E6-468A9FCF654C}";
};
using IBO_CP38Ptr = std::shared_ptr<IBO_CP38>;

// Records leave both in days and in minutes, as separate TBcd values. Setting one is not declared
// to convert into the other, so a caller that changes the length of the leave must consider both.
class IBO_PaidLeave : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{104C69E9-8709-4739-841C-C0DAD89B449F}";
    // Returns nothing; read the outcome with GetRate. Employee, dates and other inputs should be
    // in place first, as the call has no parameters through which to receive them.
    virtual void CalculateRate() = 0;
    virtual TBcd GetLeaveDay() = 0;
    virtual TBcd GetRate() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual void SetLeaveDay(const TBcd& value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
};
using IBO_PaidLeavePtr = std::shared_ptr<IBO_PaidLeave>;

// Mirrors IBO_PaidLeave and adds a key to a leave document. The two leave types share no base of
// their own, so a helper for both needs two overloads or a template.
class IBO_UnpaidLeave : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{B65FCDDA-BE12-4EDD-9E17-CF2FEB0E6D7A}";
    virtual void CalculateRate() = 0;
    virtual TBcd GetLeaveDay() = 0;
    // Links the item to its leave document by key only. The interface gives no pointer to that
    // document, so a reader has to load it separately.
    virtual int64_t GetLeaveDocKey() = 0;
    virtual TBcd GetRate() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual void SetLeaveDay(const TBcd& value) = 0;
    virtual void SetLeaveDocKey(int64_t value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
};
using IBO_UnpaidLeavePtr = std::shared_ptr<IBO_UnpaidLeave>;

// Tells an open unpaid leave item from a plain one by type alone. It passes every test for
// IBO_UnpaidLeave, so check for this interface before the wider one.
class IBO_UnpaidLeave_Open : public virtual IBO_UnpaidLeave {
public:
    static constexpr const char* IID = "{49351DE1-78F3-44F1-95AC-D21065E8F5A5}";
};
using IBO_UnpaidLeave_OpenPtr = std::shared_ptr<IBO_UnpaidLeave_Open>;

// Holds the settings of a pay run: its period, the employees, the item codes and a switch for each
// kind of calculation. It declares no method that starts the run, so all it offers here is state
// to be filled in beforehand. Each switch is a separate pair of virtual methods; a new kind of pay
// therefore needs a getter and a setter here and in each implementing class.
class IBO_PayrollProcessor : public virtual IBO {
public:
    static constexpr const char* IID = "{F1FDFFE3-C6BE-4118-83F7-374E3752748E}";
    // This switch and CalcAutoTrans_If_HasPending are independent booleans that both concern
    // pending transactions. All four combinations can be set, so code that reads them should
    // handle each one.
    virtual bool GetAppendPendingTrans() = 0;
    virtual int32_t GetAttr() = 0;
    virtual bool GetAutoCalc() = 0;
    virtual bool GetCalcAutoTrans_If_HasPending() = 0;
    virtual int32_t GetCutOffDay() = 0;
    // Period limits exist in two forms: full dates here and plain day numbers in FreqDayFrom and
    // FreqDayTo. They are set separately, so changing the month or the dates does not by contract
    // adjust the day numbers.
    virtual TDateTime GetFreqCalcDateFrom() = 0;
    virtual QString GetDescription1() = 0;
    virtual TDateTime GetFreqCalcDateTo() = 0;
    virtual QString GetDescription2() = 0;
    virtual int32_t GetFreqDayTo() = 0;
    virtual int32_t GetFreqDayFrom() = 0;
    virtual int32_t GetFreqSeq() = 0;
    virtual QString GetFreqCode() = 0;
    virtual QString GetRef2() = 0;
    virtual QString GetRef1() = 0;
    virtual TDateTime GetFreqProcessDate() = 0;
    virtual int32_t GetPayrollYear() = 0;
    virtual int32_t GetPayrollMonth() = 0;
    virtual bool GetFreqIsMonthEnd() = 0;
    // The getters hand back a QStringList by value, so editing the returned list changes only the
    // caller's copy. To add an employee, take the list, append to it and pass it to
    // SetEmployeeList. The allowance and deduction lists work the same way.
    virtual QStringList GetEmployeeList() = 0;
    virtual QStringList GetFreqDeductionList() = 0;
    virtual QStringList GetFreqAllowanceList() = 0;
    virtual bool GetFreqCalcAdvanceDeduct() = 0;
    virtual QStringList GetFreqFixedDeductionList() = 0;
    virtual QStringList GetFreqFixedAllowanceList() = 0;
    virtual bool GetFreqCalcAdvancePaid() = 0;
    virtual bool GetFreqCalcTaxCP38() = 0;
    // Ordinary and fixed allowances and deductions have separate switches and separate code lists.
    // Turning on the switch and filling the list are two steps, and the list of one kind does not
    // stand in for that of the other.
    virtual bool GetFreqCalcDeduction() = 0;
    virtual bool GetFreqCalcAllowance() = 0;
    virtual bool GetFreqCalcFixedDeduction() = 0;
    virtual bool GetFreqCalcFixedAllowance() = 0;
    virtual bool GetFreqCalcDirector() = 0;
    virtual bool GetFreqCalcLoan() = 0;
    virtual bool GetFreqCalcUnpaidLeave() = 0;
    virtual bool GetFreqCalcBonus() = 0;
    virtual bool GetFreqCalcCommission() = 0;
    virtual bool GetFreqCalcPaidLeave() = 0;
    virtual bool GetFreqCalcClaim() = 0;
    virtual bool GetFreqCalcCompensation() = 0;
    virtual bool GetFreqCalcEIS() = 0;
    virtual bool GetFreqCalcOT() = 0;
    virtual bool GetFreqCalcWages() = 0;
    virtual bool GetFreqCalcFixedWages() = 0;
    virtual Currency GetFreqUTDContrib() = 0;
    virtual bool GetFreqCalcSOCSO() = 0;
    virtual bool GetFreqCalcPCB() = 0;
    virtual bool GetFreqCalcEPF() = 0;
    virtual bool GetFreqCalcFixedTaxBenefit() = 0;
    // The Amount switches for overtime, paid leave and unpaid leave exist beside FreqCalcOT,
    // FreqCalcPaidLeave and FreqCalcUnpaidLeave. Each pair can hold different values, so set both
    // deliberately when building a run.
    virtual bool GetFreqCalcOTAmount() = 0;
    virtual bool GetFreqCalcPaidLeaveAmount() = 0;
    virtual bool GetFreqCalcTaxBenefit() = 0;
    virtual bool GetFreqCalcTaxDeduction() = 0;
    virtual bool GetFreqCalcUnpaidLeaveAmount() = 0;
    virtual int32_t GetFreqEPFOption() = 0;
    virtual int64_t GetPRKey() = 0;
    virtual void SetAppendPendingTrans(bool value) = 0;
    virtual void SetAttr(int32_t value) = 0;
    virtual void SetAutoCalc(bool value) = 0;
    virtual void SetCalcAutoTrans_If_HasPending(bool value) = 0;
    virtual void SetCutOffDay(int32_t value) = 0;
    virtual void SetFreqCalcDateFrom(TDateTime value) = 0;
    virtual void SetDescription1(const QString& value) = 0;
    virtual void SetFreqCalcDateTo(TDateTime value) = 0;
    virtual void SetDescription2(const QString& value) = 0;
    virtual void SetFreqDayTo(int32_t value) = 0;
    virtual void SetFreqDayFrom(int32_t value) = 0;
    virtual void SetFreqSeq(int32_t value) = 0;
    virtual void SetFreqCode(const QString& value) = 0;
    virtual void SetRef2(const QString& value) = 0;
    virtual void SetRef1(const QString& value) = 0;
    virtual void SetFreqProcessDate(TDateTime value) = 0;
    virtual void SetPayrollYear(int32_t value) = 0;
    virtual void SetPayrollMonth(int32_t value) = 0;
    virtual void SetFreqIsMonthEnd(bool value) = 0;
    virtual void SetEmployeeList(const QStringList& value) = 0;
    virtual void SetFreqDeductionList(const QStringList& value) = 0;
    virtual void SetFreqAllowanceList(const QStringList& value) = 0;
    virtual void SetFreqCalcAdvanceDeduct(bool value) = 0;
    virtual void SetFreqFixedDeductionList(const QStringList& value) = 0;
    virtual void SetFreqFixedAllowanceList(const QStringList& value) = 0;
    virtual void SetFreqCalcAdvancePaid(bool value) = 0;
    virtual void SetFreqCalcTaxCP38(bool value) = 0;
    virtual void SetFreqCalcDeduction(bool value) = 0;
    virtual void SetFreqCalcAllowance(bool value) = 0;
    virtual void SetFreqCalcFixedDeduction(bool value) = 0;
    virtual void SetFreqCalcFixedAllowance(bool value) = 0;
    virtual void SetFreqCalcDirector(bool value) = 0;
    virtual void SetFreqCalcLoan(bool value) = 0;
    virtual void SetFreqCalcUnpaidLeave(bool value) = 0;
    virtual void SetFreqCalcBonus(bool value) = 0;
    virtual void SetFreqCalcCommission(bool value) = 0;
    virtual void SetFreqCalcPaidLeave(bool value) = 0;
    virtual void SetFreqCalcClaim(bool value) = 0;
    virtual void SetFreqCalcCompensation(bool value) = 0;
    virtual void SetFreqCalcEIS(bool value) = 0;
    virtual void SetFreqCalcOT(bool value) = 0;
    virtual void SetFreqCalcWages(bool value) = 0;
    virtual void SetFreqCalcFixedWages(bool value) = 0;
    virtual void SetFreqUTDContrib(Currency value) = 0;
    virtual void SetFreqCalcSOCSO(bool value) = 0;
    virtual void SetFreqCalcPCB(bool value) = 0;
    virtual void SetFreqCalcEPF(bool value) = 0;
    virtual void SetFreqCalcFixedTaxBenefit(bool value) = 0;
    virtual void SetFreqCalcOTAmount(bool value) = 0;
    virtual void SetFreqCalcPaidLeaveAmount(bool value) = 0;
    virtual void SetFreqCalcTaxBenefit(bool value) = 0;
    virtual void SetFreqCalcTaxDeduction(bool value) = 0;
    virtual void SetFreqCalcUnpaidLeaveAmount(bool value) = 0;
    // Write-only: there is no matching getter, so a caller cannot read the claims back through
    // this interface and should keep its own copy if it needs them later. The array type is not
    // declared in this header but comes in through the includes.
    virtual void SetFreqClaimTrans(const TClaimArray& value) = 0;
    virtual void SetFreqEPFOption(int32_t value) = 0;
    virtual void SetPRKey(int64_t value) = 0;
};
using IBO_PayrollProcessorPtr = std::shared_ptr<IBO_PayrollProcessor>;

// The run as recorded, reached by the same PRKey as the processor, but with shorter names for
// similar values: PayYear against PayrollYear, ProcDate against FreqProcessDate. The two
// interfaces share only IBO, so values must be copied member by member and a new setting needs
// adding on both sides.
class IBO_Process : public virtual IBO {
public:
    static constexpr const char* IID = "{2B8BE7C1-0ECD-43A6-97F6-4005D8E4F968}";
    virtual int32_t GetAttr() = 0;
    virtual int32_t GetContribAttrEx() = 0;
    virtual int32_t GetCutOffDay() = 0;
    virtual TDateTime GetDateFrom() = 0;
    virtual TDateTime GetDateTo() = 0;
    virtual QString GetDescription() = 0;
    // EIS, EPF, SOCSO and the two PCB switches can be read here but have no setters. The attribute
    // integers Attr and ContribAttrEx can be written, so a caller has no direct way to change a
    // single switch.
    virtual bool GetEIS() = 0;
    virtual bool GetEPF() = 0;
    virtual int32_t GetFreqSeq() = 0;
    virtual QString GetFrequency() = 0;
    virtual bool GetIsMonthEnd() = 0;
    virtual int32_t GetPayMonth() = 0;
    virtual int32_t GetPayYear() = 0;
    virtual bool GetPCB_Additional() = 0;
    virtual bool GetPCB_Normal() = 0;
    virtual int64_t GetPRKey() = 0;
    virtual TDateTime GetProcDate() = 0;
    virtual bool GetSOCSO() = 0;
    virtual Currency GetUTDContrib() = 0;
    virtual void SetAttr(int32_t value) = 0;
    virtual void SetContribAttrEx(int32_t value) = 0;
    virtual void SetCutOffDay(int32_t value) = 0;
    virtual void SetDateFrom(TDateTime value) = 0;
    virtual void SetDateTo(TDateTime value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetFreqSeq(int32_t value) = 0;
    virtual void SetFrequency(const QString& value) = 0;
    virtual void SetIsMonthEnd(bool value) = 0;
    virtual void SetPayMonth(int32_t value) = 0;
    virtual void SetPayYear(int32_t value) = 0;
    virtual void SetPRKey(int64_t value) = 0;
    virtual void SetProcDate(TDateTime value) = 0;
    virtual void SetUTDContrib(Currency value) = 0;
};
using IBO_ProcessPtr = std::shared_ptr<IBO_Process>;

// Produces a whole collection of payroll items from one call without arguments. The source object
// has to be known already, which is why it is obtained from ILoad_PI_Factory and given its
// business object there.
class ILoad_PI : public virtual IInterface {
public:
    static constexpr const char* IID = "{5CCBFD6F-961B-48DF-B783-D3DAF27D868E}";
    virtual IPayrollItemsPtr New() = 0;
};
using ILoad_PIPtr = std::shared_ptr<ILoad_PI>;

// First of two steps: New binds a business object and returns a loader, and the loader's own New
// then yields the items. Splitting it this way lets a caller hold the loader and ask for the items
// later.
class ILoad_PI_Factory : public virtual IInterface {
public:
    static constexpr const char* IID = "{AC19DE33-8925-4640-A3D2-3FAF6A901B30}";
    virtual ILoad_PIPtr New(const IBOPtr& bo) = 0;
};
using ILoad_PI_FactoryPtr = std::shared_ptr<ILoad_PI_Factory>;

// The single-item counterpart of ILoad_PI_Factory: it goes from a business object to one payroll
// item directly, with no loader in between.
class IPI_Factory : public virtual IInterface {
public:
    static constexpr const char* IID = "{EAC15B6D-2145-49C6-9A8A-0E3D8D2F7478}";
    virtual IPayrollItemPtr New(const IBOPtr& bo) = 0;
};
using IPI_FactoryPtr = std::shared_ptr<IPI_Factory>;

// One employee's pay sheet within a run: money totals on one side, a set of payroll items under
// string keys on the other. Nearly all totals have a setter as well, and no signature promises
// that changing an item or one total updates the rest. A caller that alters a part must see to it
// that gross, net and dependent figures are brought up to date. Name and Payroll are read-only
// here.
class IBO_PS : public virtual IBO {
public:
    static constexpr const char* IID = "{BE5C2554-F63D-4402-8647-F914D2668996}";
    // The key given here is the one later used by GetPayrollItem and RemovePayrollItem, so build
    // it the same way in all three places. The interface does not define what a repeated key does;
    // check for an existing item first if that matters.
    virtual void AddPayrollItem(const QString& key, const IPayrollItemPtr& item) = 0;
    virtual void ClearPayrollItems() = 0;
    // Calls back with key and item as const references, so copy either one to keep it after the
    // callback returns. The interface makes no promise about adding or removing items during the
    // walk; collect the keys and change the set afterwards.
    virtual void ForEachCacheItem(const std::function<void(const QString& key, const IPayrollItemPtr& item)>& fn) = 0;
    virtual Currency GetAdjustment() = 0;
    virtual Currency GetAdvanceDeduct() = 0;
    virtual Currency GetAdvancePaid() = 0;
    virtual Currency GetAllowance() = 0;
    virtual Currency GetBonus() = 0;
    virtual Currency GetBorneAllowance() = 0;
    virtual Currency GetClaims() = 0;
    virtual Currency GetCommission() = 0;
    virtual Currency GetCP38() = 0;
    virtual Currency GetDeduction() = 0;
    virtual Currency GetDirector() = 0;
    // Dirty and TaxDirty are separate marks with separate setters. Clearing one does not by
    // contract clear the other, so code that finishes a recalculation should reset only the one it
    // has dealt with.
    virtual bool GetDirty() = 0;
    virtual Currency GetEIS_Employee() = 0;
    virtual Currency GetEIS_Employer() = 0;
    virtual QString GetEmployee() = 0;
    virtual Currency GetEPF_Employee() = 0;
    // Held beside the full EPF_Employee figure and not in place of it, and no additional part is
    // declared here. Adding the two together could count the normal part twice.
    virtual Currency GetEPF_Employee_Normal() = 0;
    virtual Currency GetEPF_Employer() = 0;
    virtual Currency GetGrossDeduct() = 0;
    virtual Currency GetGrossNetPay() = 0;
    virtual Currency GetGrossPay() = 0;
    virtual Currency GetLoan() = 0;
    virtual QString GetName() = 0;
    virtual Currency GetNetPay() = 0;
    virtual Currency GetOtherPay() = 0;
    virtual Currency GetOvertime() = 0;
    virtual Currency GetPaidLeave() = 0;
    virtual IPayrollPtr GetPayroll() = 0;
    // Returns a pointer, so test it before use; the signature has no other way to say that a key
    // was not found.
    virtual IPayrollItemPtr GetPayrollItem(const QString& key) = 0;
    // Also takes an interface id, which lets the caller state the kind of item it wants. The
    // result is still a plain IPayrollItemPtr, so members of a particular kind need a further
    // cast.
    virtual IPayrollItemPtr GetPayrollItem(const QString& key, const TIntfId& intf) = 0;
    virtual Currency GetPCB() = 0;
    virtual int64_t GetPRKey() = 0;
    virtual Currency GetRE_EIS() = 0;
    virtual Currency GetRE_EPF() = 0;
    virtual Currency GetRE_HRDF() = 0;
    virtual Currency GetRE_Normal_EPF() = 0;
    virtual Currency GetRE_Normal_PCB() = 0;
    virtual Currency GetRE_Wages_SOCSO() = 0;
    virtual Currency GetSOCSO_Employee() = 0;
    virtual Currency GetSOCSO_Employer() = 0;
    virtual bool GetTaxDirty() = 0;
    virtual Currency GetTotalPCB() = 0;
    virtual Currency GetUnpaidLeave() = 0;
    virtual Currency GetWages() = 0;
    // Start of the chain that loads items: this factory, then New with a business object, then New
    // on the loader, which returns the collection. NewPI_Factory below starts the shorter chain
    // for one item.
    virtual ILoad_PI_FactoryPtr NewLoad_PI_Factory() = 0;
    virtual IPI_FactoryPtr NewPI_Factory() = 0;
    virtual void RemovePayrollItem(const QString& key) = 0;
    virtual void SetAdjustment(Currency value) = 0;
    virtual void SetAdvanceDeduct(Currency value) = 0;
    virtual void SetAdvancePaid(Currency value) = 0;
    virtual void SetAllowance(Currency value) = 0;
    virtual void SetBonus(Currency value) = 0;
    virtual void SetBorneAllowance(Currency value) = 0;
    virtual void SetClaims(Currency value) = 0;
    virtual void SetCommission(Currency value) = 0;
    virtual void SetCP38(Currency value) = 0;
    virtual void SetDeduction(Currency value) = 0;
    virtual void SetDirector(Currency value) = 0;
    virtual void SetDirty(bool value) = 0;
    virtual void SetEIS_Employee(Currency value) = 0;
    virtual void SetEIS_Employer(Currency value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetEPF_Employee(Currency value) = 0;
    virtual void SetEPF_Employee_Normal(Currency value) = 0;
    virtual void SetEPF_Employer(Currency value) = 0;
    virtual void SetGrossDeduct(Currency value) = 0;
    virtual void SetGrossNetPay(Currency value) = 0;
    virtual void SetGrossPay(Currency value) = 0;
    virtual void SetLoan(Currency value) = 0;
    virtual void SetNetPay(Currency value) = 0;
    virtual void SetOtherPay(Currency value) = 0;
    virtual void SetOvertime(Currency value) = 0;
    virtual void SetPaidLeave(Currency value) = 0;
    virtual void SetPCB(Currency value) = 0;
    virtual void SetPRKey(int64_t value) = 0;
    virtual void SetRE_EIS(Currency value) = 0;
    virtual void SetRE_EPF(Currency value) = 0;
    virtual void SetRE_HRDF(Currency value) = 0;
    virtual void SetRE_Normal_EPF(Currency value) = 0;
    virtual void SetRE_Normal_PCB(Currency value) = 0;
    virtual void SetRE_Wages_SOCSO(Currency value) = 0;
    virtual void SetSOCSO_Employee(Currency value) = 0;
    virtual void SetSOCSO_Employer(Currency value) = 0;
    virtual void SetTaxDirty(bool value) = 0;
    virtual void SetTotalPCB(Currency value) = 0;
    virtual void SetUnpaidLeave(Currency value) = 0;
    virtual void SetWages(Currency value) = 0;
    // Selects by interface id instead of by key and gives a single Currency figure. Because item
    // interfaces inherit from one another, the choice of id matters: IBO_Overtime is a wider type
    // than IBO_Overtime_Open, and both lead up to IBO_PayrollItem.
    virtual Currency SumOf(const TIntfId& intf) = 0;
};
using IBO_PSPtr = std::shared_ptr<IBO_PS>;

// Keeps the whole contract of IBO_Wages but has its own IID, which hides the inherited one, so
// IBO_PSD_Wages::IID and IBO_Wages::IID are different strings. Code written for IBO_Wages accepts
// this type unchanged. The other PSD item types follow the same pattern, so when both forms are
// handled in one chain of tests, the PSD form must come first.
class IBO_PSD_Wages : public virtual IBO_Wages {
public:
    static constexpr const char* IID = "{0E2475FD-654E-4D9D-8E98-E4E87B88468D}";
};
using IBO_PSD_WagesPtr = std::shared_ptr<IBO_PSD_Wages>;

class IBO_PSD_Allowance : public virtual IBO_Allowance {
public:
    static constexpr const char* IID = "{43032910-ED7F-428C-B94C-C3B4A76AFE90}";
};
using IBO_PSD_AllowancePtr = std::shared_ptr<IBO_PSD_Allowance>;

// The chain runs IBO_PSD_Overtime, IBO_Overtime, IBO_PayrollItem_Contrib_MY, IBO_PayrollItem, IBO.
// Virtual inheritance leaves one copy of each base, so a conversion to IBO stays unambiguous even
// if an implementing class inherits from several of these interfaces.
class IBO_PSD_Overtime : public virtual IBO_Overtime {
public:
    static constexpr const char* IID = "{236917D3-28DD-4582-B0B2-12A88264985F}";
};
using IBO_PSD_OvertimePtr = std::shared_ptr<IBO_PSD_Overtime>;

class IBO_PSD_Commission : public virtual IBO_Commission {
public:
    static constexpr const char* IID = "{38D9817F-6586-4B0A-960D-DF23903EE08D}";
};
using IBO_PSD_CommissionPtr = std::shared_ptr<IBO_PSD_Commission>;

// Differs from most PSD item types in that it adds an operation, so code that needs the limit
// check must hold this type and not just an IBO_Claim.
class IBO_PSD_Claim : public virtual IBO_Claim {
public:
    static constexpr const char* IID = "{6126807E-7811-47A3-94F9-3AF877504023}";
    // Returns nothing and takes nothing: it judges the claim as it currently stands, and a result
    // cannot be had from the call itself. Fill in employee, code, date and amount before calling
    // it.
    virtual void CheckLimit() = 0;
};
using IBO_PSD_ClaimPtr = std::shared_ptr<IBO_PSD_Claim>;

class IBO_PSD_PaidLeave : public virtual IBO_PaidLeave {
public:
    static constexpr const char* IID = "{9A9B0637-FD50-4606-84A8-B896C6A80976}";
};
using IBO_PSD_PaidLeavePtr = std::shared_ptr<IBO_PSD_PaidLeave>;

class IBO_PSD_Director : public virtual IBO_Director {
public:
    static constexpr const char* IID = "{66F50B02-018E-4E18-8680-F7520FE49AEA}";
};
using IBO_PSD_DirectorPtr = std::shared_ptr<IBO_PSD_Director>;

class IBO_PSD_Bonus : public virtual IBO_Bonus {
public:
    static constexpr const char* IID = "{613C6317-B632-4739-A8AA-6BD68C272088}";
};
using IBO_PSD_BonusPtr = std::shared_ptr<IBO_PSD_Bonus>;

class IBO_PSD_AdvancePaid : public virtual IBO_AdvancePaid {
public:
    static constexpr const char* IID = "{8849DA0D-D3CE-4FB6-99EA-1824C7E40DA6}";
};
using IBO_PSD_AdvancePaidPtr = std::shared_ptr<IBO_PSD_AdvancePaid>;

class IBO_PSD_Loan : public virtual IBO_Loan {
public:
    static constexpr const char* IID = "{344371AC-68E8-486D-84E3-E22652038E5A}";
};
using IBO_PSD_LoanPtr = std::shared_ptr<IBO_PSD_Loan>;

// Inherits the contribution flags through IBO_Deduction, while IBO_PSD_Loan and
// IBO_PSD_AdvanceDeduct do not have them. Code that handles all amounts taken from pay must
// therefore not assume that the flags are there.
class IBO_PSD_Deduction : public virtual IBO_Deduction {
public:
    static constexpr const char* IID = "{201BD211-E321-43D3-A0F3-4ABC8A210803}";
};
using IBO_PSD_DeductionPtr = std::shared_ptr<IBO_PSD_Deduction>;

class IBO_PSD_CP38 : public virtual IBO_CP38 {
public:
    static constexpr const char* IID = "{1811201F-F187-4E0A-ADB0-38D60D538B87}";
};
using IBO_PSD_CP38Ptr = std::shared_ptr<IBO_PSD_CP38>;

class IBO_PSD_UnpaidLeave : public virtual IBO_UnpaidLeave {
public:
    static constexpr const char* IID = "{F74DACFD-8DF8-49CD-A79F-0F570C01E078}";
};
using IBO_PSD_UnpaidLeavePtr = std::shared_ptr<IBO_PSD_UnpaidLeave>;

class IBO_PSD_AdvanceDeduct : public virtual IBO_AdvanceDeduct {
public:
    static constexpr const char* IID = "{CC53917A-0CD5-4DFA-A263-1A09E625A213}";
};
using IBO_PSD_AdvanceDeductPtr = std::shared_ptr<IBO_PSD_AdvanceDeduct>;

// Common base of the contribution rows below it. It comes straight from IBO_PayrollItem and has no
// unprefixed counterpart, so contribution rows carry an amount and employee but none of the flags
// of IBO_PayrollItem_Contrib_MY.
class IBO_PSD_Contrib : public virtual IBO_PayrollItem {
public:
    static constexpr const char* IID = "{A7FDD7A3-DDDD-4819-B4D2-E684CDFCCBF8}";
};
using IBO_PSD_ContribPtr = std::shared_ptr<IBO_PSD_Contrib>;

// Each contribution row type adds only an IID to IBO_PSD_Contrib. To handle them alike, test for
// the base; to tell them apart, test for the derived types before the base, since the base test
// succeeds for all of them.
class IBO_PSD_EE : public virtual IBO_PSD_Contrib {
public:
    static constexpr const char* IID = "{398BCD1A-75D0-435B-83F1-1BE564BE8FB1}";
};
using IBO_PSD_EEPtr = std::shared_ptr<IBO_PSD_EE>;

class IBO_PSD_ER : public virtual IBO_PSD_Contrib {
public:
    static constexpr const char* IID = "{3D4ED99A-F8E4-4B37-AD1D-A270DFCBAB1A}";
};
using IBO_PSD_ERPtr = std::shared_ptr<IBO_PSD_ER>;

class IBO_PSD_SE : public virtual IBO_PSD_Contrib {
public:
    static constexpr const char* IID = "{A4D69660-6675-491D-89BE-0AAD31261D50}";
};
using IBO_PSD_SEPtr = std::shared_ptr<IBO_PSD_SE>;

class IBO_PSD_SR : public virtual IBO_PSD_Contrib {
public:
    static constexpr const char* IID = "{7D2F9951-040C-4187-8FEF-FE28EA9926A6}";
};
using IBO_PSD_SRPtr = std::shared_ptr<IBO_PSD_SR>;

class IBO_PSD_PC : public virtual IBO_PSD_Contrib {
public:
    static constexpr const char* IID = "{17F3ADD4-16BA-4625-8ED9-1923C9B8B148}";
};
using IBO_PSD_PCPtr = std::shared_ptr<IBO_PSD_PC>;

// Derives from IBO and not from IBO_PayrollItem, so it has no amount, code or date and must not be
// fed to code that sums payroll items.
class IBO_PSD_EmpInfo : public virtual IBO {
public:
    static constexpr const char* IID = "{139F627F-260F-4AE2-920F-F10E20C9066D}";
};
using IBO_PSD_EmpInfoPtr = std::shared_ptr<IBO_PSD_EmpInfo>;

// Despite sitting among the PSD types it is not related to IBO_PSD_Allowance, so a search for
// allowance items by that interface does not find it. The same holds for IBO_PSD_FixedDE and
// IBO_PSD_Deduction.
class IBO_PSD_FixedAL : public virtual IBO {
public:
    static constexpr const char* IID = "{BF5BC651-DD26-49DD-8A78-C4077D091CCA}";
};
using IBO_PSD_FixedALPtr = std::shared_ptr<IBO_PSD_FixedAL>;

class IBO_PSD_FixedDE : public virtual IBO {
public:
    static constexpr const char* IID = "{8D53C5C3-BB28-4190-89AD-26ECE57D9539}";
};
using IBO_PSD_FixedDEPtr = std::shared_ptr<IBO_PSD_FixedDE>;

class IBO_PSD_EmpChild : public virtual IBO {
public:
    static constexpr const char* IID = "{2AA2F84C-6C95-44AB-BBA9-D94255DDA10C}";
};
using IBO_PSD_EmpChildPtr = std::shared_ptr<IBO_PSD_EmpChild>;

// Exposes the pay year as read-only. Code that has to change the year needs a different interface,
// such as IBO_Process.
class IBO_PSD_ProcessInfo : public virtual IBO {
public:
    static constexpr const char* IID = "{E95EAE31-7801-431C-816A-56664636D444}";
    virtual int32_t GetPayYear() = 0;
};
using IBO_PSD_ProcessInfoPtr = std::shared_ptr<IBO_PSD_ProcessInfo>;

// Employee settings as they apply on the pay sheet. It resembles IBO_Info, but the two share only
// IBO, and the tax category is a string here and an integer there. Keys, employee and cheque date
// are absent, so it cannot replace IBO_Info.
class IBO_PSD_Info : public virtual IBO {
public:
    static constexpr const char* IID = "{B5439693-E0A8-44B3-8797-14F06036BB01}";
    // The DF_ rates are stored apart from EE_EPFRate and ER_EPFRate and have their own setters.
    // Rates are strings, so a caller must parse them before doing arithmetic.
    virtual QString GetDF_EE_EPFRate() = 0;
    virtual QString GetDF_ER_EPFRate() = 0;
    virtual QString GetEE_EPFRate() = 0;
    // EIS category and type can only be read, unlike SOCSOType, which has a setter. Code that
    // copies this interface member by member has to leave these two out.
    virtual int32_t GetEISCategory() = 0;
    virtual int32_t GetEISType() = 0;
    virtual QString GetER_EPFRate() = 0;
    virtual bool GetFinalize() = 0;
    virtual QString GetPaymentMethod() = 0;
    virtual int32_t GetPayType() = 0;
    virtual int32_t GetSOCSOType() = 0;
    virtual int32_t GetSTD2009() = 0;
    virtual QString GetTaxCategory() = 0;
    virtual void SetDF_EE_EPFRate(const QString& value) = 0;
    virtual void SetDF_ER_EPFRate(const QString& value) = 0;
    virtual void SetEE_EPFRate(const QString& value) = 0;
    virtual void SetER_EPFRate(const QString& value) = 0;
    virtual void SetFinalize(bool value) = 0;
    virtual void SetPaymentMethod(const QString& value) = 0;
    virtual void SetPayType(int32_t value) = 0;
    virtual void SetSOCSOType(int32_t value) = 0;
    virtual void SetSTD2009(int32_t value) = 0;
    virtual void SetTaxCategory(const QString& value) = 0;
};
using IBO_PSD_InfoPtr = std::shared_ptr<IBO_PSD_Info>;

class IBO_PSD_ToDateContrib : public virtual IBO {
public:
    static constexpr const char* IID = "{F2B0F9BE-D17C-46D1-A669-5D28E1D573F4}";
};
using IBO_PSD_ToDateContribPtr = std::shared_ptr<IBO_PSD_ToDateContrib>;

// Carries child details with setters, whereas IBO_PSD_EmpChild above adds no members and is
// unrelated to it by inheritance. AutoKey and RefKey are both int64_t: one can be passed for the
// other without an error.
class IBO_PSD_Child : public virtual IBO {
public:
    static constexpr const char* IID = "{322A6D8B-A05C-46E2-9630-378111BA0C97}";
    virtual int64_t GetAutoKey() = 0;
    virtual bool GetAutoPost() = 0;
    virtual QString GetName() = 0;
    // Typed as Currency and not as an integer, the same type as Rate beside it. Take care not to
    // swap the two, and do not declare an int variable for it.
    virtual Currency GetNumOfChildren() = 0;
    virtual Currency GetRate() = 0;
    virtual int64_t GetRefKey() = 0;
    virtual QString GetTaxCode() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetName(const QString& value) = 0;
    virtual void SetNumOfChildren(Currency value) = 0;
    virtual void SetRate(Currency value) = 0;
    virtual void SetRefKey(int64_t value) = 0;
    virtual void SetTaxCode(const QString& value) = 0;
};
using IBO_PSD_ChildPtr = std::shared_ptr<IBO_PSD_Child>;

class IBO_EA : public virtual IBO {
public:
    static constexpr const char* IID = "{85DE1F9C-4F13-4DCF-86AD-1ED069F8E10D}";
    virtual QString GetEmployee() = 0;
    virtual int64_t GetTransKey() = 0;
    virtual int32_t GetEAYear() = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetTransKey(int64_t value) = 0;
    virtual void SetEAYear(int32_t value) = 0;
};
using IBO_EAPtr = std::shared_ptr<IBO_EA>;

class IBO_Info : public virtual IBO {
public:
    static constexpr const char* IID = "{125A1743-47E4-48C9-993E-AFCC55960926}";
    virtual int64_t GetAutoKey() = 0;
    virtual TDateTime GetChequeDate() = 0;
    virtual QString GetEE_EPFRate() = 0;
    virtual QString GetEmployee() = 0;
    virtual QString GetER_EPFRate() = 0;
    virtual QString GetPaymentMethod() = 0;
    virtual int32_t GetPayType() = 0;
    virtual int64_t GetPRKey() = 0;
    virtual QString GetRef1() = 0;
    virtual QString GetRef2() = 0;
    virtual int32_t GetSOCSOType() = 0;
    virtual int32_t GetTaxCategory() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetChequeDate(TDateTime value) = 0;
    virtual void SetEE_EPFRate(const QString& value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetER_EPFRate(const QString& value) = 0;
    virtual void SetPaymentMethod(const QString& value) = 0;
    virtual void SetPayType(int32_t value) = 0;
    virtual void SetPRKey(int64_t value) = 0;
    virtual void SetRef1(const QString& value) = 0;
    virtual void SetRef2(const QString& value) = 0;
    virtual void SetSOCSOType(int32_t value) = 0;
    virtual void SetTaxCategory(int32_t value) = 0;
};
using IBO_InfoPtr = std::shared_ptr<IBO_Info>;

// Represents an action as a business object but declares no parameter for the run it applies to.
// The target must be given through IBO or the implementing class before the action is carried out.
class IBO_Delete_Payroll : public virtual IBO {
public:
    static constexpr const char* IID = "{73B9295C-A018-4244-BA1A-3B579BBE43D8}";
};
using IBO_Delete_PayrollPtr = std::shared_ptr<IBO_Delete_Payroll>;

// Kept as a type of its own, not as a variant of IBO_Delete_Payroll, so the scope of the action is
// fixed by which interface is asked for. Neither the run nor the employee can be set through it.
class IBO_Delete_Single_Employee : public virtual IBO {
public:
    static constexpr const char* IID = "{6B0EA056-2CCD-4E05-8C1F-37CD29FEEC30}";
};
using IBO_Delete_Single_EmployeePtr = std::shared_ptr<IBO_Delete_Single_Employee>;

// Has the same shape as IBO_Delete_Single_Employee, and only type and IID keep them apart. Asking
// for the wrong one compiles without complaint, so check the name at the call.
class IBO_Reset_Single_Employee : public virtual IBO {
public:
    static constexpr const char* IID = "{4B49DB1D-8927-4FE7-9362-672C1559EC21}";
};
using IBO_Reset_Single_EmployeePtr = std::shared_ptr<IBO_Reset_Single_Employee>;

class IBO_Tax_Receipt : public virtual IBO {
public:
    static constexpr const char* IID = "{2CDA7D16-8D9A-47A0-8152-871427CEA937}";
};
using IBO_Tax_ReceiptPtr = std::shared_ptr<IBO_Tax_Receipt>;

class IBO_Payroll_Trans : public virtual IBO {
public:
    static constexpr const char* IID = "{48EB883E-C9B4-4225-BC93-92EAE7AD2C12}";
    virtual Currency GetAmount() = 0;
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetEmployee() = 0;
    virtual QString GetJob() = 0;
    virtual QString GetPICode() = 0;
    virtual QString GetPIType() = 0;
    virtual int64_t GetPRKey() = 0;
    virtual QString GetProject() = 0;
    virtual QString GetTask() = 0;
    virtual int64_t GetTransKey() = 0;
    virtual void SetAmount(Currency value) = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetJob(const QString& value) = 0;
    virtual void SetPICode(const QString& value) = 0;
    virtual void SetPIType(const QString& value) = 0;
    virtual void SetPRKey(int64_t value) = 0;
    virtual void SetProject(const QString& value) = 0;
    virtual void SetTask(const QString& value) = 0;
    virtual void SetTransKey(int64_t value) = 0;
};
using IBO_Payroll_TransPtr = std::shared_ptr<IBO_Payroll_Trans>;

class IBO_EC : public virtual IBO {
public:
    static constexpr const char* IID = "{801F190B-3DD2-49A2-BF2F-6835BD7BC3A1}";
    virtual int32_t GetECYear() = 0;
    virtual QString GetEmployee() = 0;
    virtual int64_t GetTransKey() = 0;
    virtual void SetECYear(int32_t value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetTransKey(int64_t value) = 0;
};
using IBO_ECPtr = std::shared_ptr<IBO_EC>;

// Close to IBO_Allowance but not derived from it, and without a tax code or time in minutes. Code
// that looks for IBO_Allowance does not pick it up; IBO_PS likewise keeps a separate
// BorneAllowance total.
class IBO_BorneAllowance : public virtual IBO_PayrollItem_Contrib_MY {
public:
    static constexpr const char* IID = "{8708F332-B4C4-4AC9-A49F-AC8AAD87C320}";
    virtual int32_t GetAllowanceType() = 0;
    virtual bool GetAutoPost() = 0;
    virtual TBcd GetRate() = 0;
    virtual TBcd GetWorkUnit() = 0;
    virtual void SetAllowanceType(int32_t value) = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetRate(const TBcd& value) = 0;
    virtual void SetWorkUnit(const TBcd& value) = 0;
};
using IBO_BorneAllowancePtr = std::shared_ptr<IBO_BorneAllowance>;

// Passes as IBO_BorneAllowance but not as IBO_PSD_Allowance, so a branch for PSD allowances does
// not cover it and it needs one of its own.
class IBO_PSD_BorneAllowance : public virtual IBO_BorneAllowance {
public:
    static constexpr const char* IID = "{F44EB38C-513E-4050-BB0B-8BC55845EFA9}";
};
using IBO_PSD_BorneAllowancePtr = std::shared_ptr<IBO_PSD_BorneAllowance>;

class IBO_OpeningPayrollTrans : public virtual IBO {
public:
    static constexpr const char* IID = "{0FEE9FC6-0335-4DF0-A9A2-FE1E6C604ACE}";
    virtual Currency GetEPF_Employee_Additional() = 0;
    virtual Currency GetEPF_Employee_Normal() = 0;
    virtual Currency GetPCB_Additional() = 0;
    virtual Currency GetPCB_Normal() = 0;
    virtual Currency GetRE_Additional_PCB() = 0;
    virtual Currency GetRE_Normal_PCB() = 0;
    virtual void SetEPF_Employee_Additional(Currency value) = 0;
    virtual void SetEPF_Employee_Normal(Currency value) = 0;
    virtual void SetPCB_Additional(Currency value) = 0;
    virtual void SetPCB_Normal(Currency value) = 0;
    virtual void SetRE_Additional_PCB(Currency value) = 0;
    virtual void SetRE_Normal_PCB(Currency value) = 0;
};
using IBO_OpeningPayrollTransPtr = std::shared_ptr<IBO_OpeningPayrollTrans>;

// Derives from IBO directly like IBO_PSD_FixedAL and IBO_PSD_FixedDE, and has no base in common
// with them below IBO. Code that treats the fixed rows as a group must name each interface.
class IBO_PSD_FixedTB : public virtual IBO {
public:
    static constexpr const char* IID = "{FC123AA4-4E74-400A-9629-D1A3A6D53BC6}";
};
using IBO_PSD_FixedTBPtr = std::shared_ptr<IBO_PSD_FixedTB>;

class IBO_PT_HRDF : public virtual IBO {
public:
    static constexpr const char* IID = "{D287AAE7-EBD8-498E-92DB-50627BC128D2}";
    virtual int64_t GetAutoKey() = 0;
    virtual int32_t GetPayMonth() = 0;
    virtual int32_t GetPayYear() = 0;
    virtual Currency GetRate() = 0;
    virtual int32_t GetStatus() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetPayMonth(int32_t value) = 0;
    virtual void SetPayYear(int32_t value) = 0;
    virtual void SetRate(Currency value) = 0;
    virtual void SetStatus(int32_t value) = 0;
};
using IBO_PT_HRDFPtr = std::shared_ptr<IBO_PT_HRDF>;
