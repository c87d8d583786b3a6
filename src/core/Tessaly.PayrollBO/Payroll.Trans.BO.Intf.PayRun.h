/*
 * Describes a pay run from two sides: IBO_PayrollProcessor holds what a run is asked to do, and
 * IBO_Process holds the header data of a run. The processor is filled through its setters with the
 * period, the employees, the item codes and a long row of yes/no switches, and whoever carries out
 * the run reads them back through the getters. The two interfaces are not related by inheritance,
 * though both carry a PRKey, an Attr, a CutOffDay and a FreqSeq. The remaining three are bare
 * markers, where the type of the object is itself the request.
 */
#pragma once
// The pay run: the request that runs one, the run's header, and the requests
// that delete a run, take an employee out of one or reset an employee's.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "BO.h"
#include "Payroll.Claim.h"

// The switches are separate booleans rather than one mask, so a new one needs a getter and a
// setter here and an override of both in the implementing class. Getters and setters are listed in
// the same order, which makes it easy to compare the two halves after a change.
class IBO_PayrollProcessor : public virtual IBO {
public:
    static constexpr const char* IID = "{F1FDFFE3-C6BE-4118-83F7-374E3752748E}";
    virtual bool GetAppendPendingTrans() = 0;
    virtual int32_t GetAttr() = 0;
    virtual bool GetAutoCalc() = 0;
    virtual bool GetCalcAutoTrans_If_HasPending() = 0;
    virtual int32_t GetCutOffDay() = 0;
    // The period appears in several independent forms: a date range, a day range in FreqDayFrom
    // and FreqDayTo, and a year with a month. The setters take them one by one, so a caller that
    // moves the run to another period has to consider each form.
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
    // The list comes back by value. Appending to the result of GetEmployeeList changes a temporary
    // copy and leaves the processor as it was; take the list, change it and hand it to
    // SetEmployeeList. The same holds for the four lists of allowance and deduction codes.
    virtual QStringList GetEmployeeList() = 0;
    virtual QStringList GetFreqDeductionList() = 0;
    virtual QStringList GetFreqAllowanceList() = 0;
    virtual bool GetFreqCalcAdvanceDeduct() = 0;
    // Fixed deductions and allowances have lists and switches of their own, apart from
    // FreqDeductionList and FreqAllowanceList, so filling one pair does not fill the other.
    virtual QStringList GetFreqFixedDeductionList() = 0;
    virtual QStringList GetFreqFixedAllowanceList() = 0;
    virtual bool GetFreqCalcAdvancePaid() = 0;
    virtual bool GetFreqCalcTaxCP38() = 0;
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
    // Goes with a second switch, FreqCalcOTAmount; paid leave and unpaid leave are paired in the
    // same way. Each of the two can be set without the other, so four combinations can reach the
    // run.
    virtual bool GetFreqCalcOT() = 0;
    virtual bool GetFreqCalcWages() = 0;
    virtual bool GetFreqCalcFixedWages() = 0;
    // The one Currency among the boolean switches: it carries an amount, not a yes or no.
    virtual Currency GetFreqUTDContrib() = 0;
    virtual bool GetFreqCalcSOCSO() = 0;
    virtual bool GetFreqCalcPCB() = 0;
    virtual bool GetFreqCalcEPF() = 0;
    virtual bool GetFreqCalcFixedTaxBenefit() = 0;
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
    // Claims go in through this setter and cannot be read back through the interface, so a caller
    // that needs the array later has to keep it. FreqCalcClaim is a separate switch with its own
    // setter.
    virtual void SetFreqClaimTrans(const TClaimArray& value) = 0;
    virtual void SetFreqEPFOption(int32_t value) = 0;
    virtual void SetPRKey(int64_t value) = 0;
};
using IBO_PayrollProcessorPtr = std::shared_ptr<IBO_PayrollProcessor>;

// Names differ from those of the processor even where they look alike, for instance PayYear beside
// PayrollYear and DateFrom beside FreqCalcDateFrom. Values therefore have to be carried over
// member by member, and a renamed member on one side does not show up as an error on the other.
class IBO_Process : public virtual IBO {
public:
    static constexpr const char* IID = "{2B8BE7C1-0ECD-43A6-97F6-4005D8E4F968}";
    virtual int32_t GetAttr() = 0;
    virtual int32_t GetContribAttrEx() = 0;
    virtual int32_t GetCutOffDay() = 0;
    virtual TDateTime GetDateFrom() = 0;
    virtual TDateTime GetDateTo() = 0;
    virtual QString GetDescription() = 0;
    // EIS, EPF, SOCSO and the two PCB flags can be read but not set through this interface,
    // whereas ContribAttrEx has both a getter and a setter.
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

// Adds no members, so the run to delete cannot be named through this interface itself; the object
// is used through what IBO offers.
class IBO_Delete_Payroll : public virtual IBO {
public:
    static constexpr const char* IID = "{73B9295C-A018-4244-BA1A-3B579BBE43D8}";
};
using IBO_Delete_PayrollPtr = std::shared_ptr<IBO_Delete_Payroll>;

// Shares nothing but IBO with IBO_Delete_Payroll, so a test for one request does not match the
// other by inheritance. That keeps removing one employee distinct from deleting a run.
class IBO_Delete_Single_Employee : public virtual IBO {
public:
    static constexpr const char* IID = "{6B0EA056-2CCD-4E05-8C1F-37CD29FEEC30}";
};
using IBO_Delete_Single_EmployeePtr = std::shared_ptr<IBO_Delete_Single_Employee>;

// A request of its own and not a form of deletion: code that handles IBO_Delete_Single_Employee is
// not reached through this type.
class IBO_Reset_Single_Employee : public virtual IBO {
public:
    static constexpr const char* IID = "{4B49DB1D-8927-4FE7-9362-672C1559EC21}";
};
using IBO_Reset_Single_EmployeePtr = std::shared_ptr<IBO_Reset_Single_Employee>;
