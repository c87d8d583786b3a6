#pragma once
// The contribution attributes of a Malaysian pay item: the bit-set view of
// the stored "ContribAttr" integer, the item's view of which statutory bases
// it has and enters, and the contribution set of an employee.

#include "Payroll.Intf.h"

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
