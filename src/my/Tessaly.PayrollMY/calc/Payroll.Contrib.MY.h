#pragma once
// The Malaysian contribution attributes in their three shapes: the bit set of
// a ContribAttr column (TPayroll_Contrib_MY), the attribute list of one pay
// item (TMY_PayrollItemAttributes) and the contribution set of seven item
// kinds with EPF rates, working time and overtime rates (TMY_PayrollContribSet).

#include "Payroll.Contrib.Defaults.h"
#include "Payroll.Contrib.h"
#include "Payroll.Intf.MY.Contrib.h"

// The bits of a ContribAttr integer.
enum TContribBit : int {
    cb_EPF = PayrollContribBit::EPF,
    cb_SOCSO = PayrollContribBit::SOCSO,
    cb_PCB_Normal = PayrollContribBit::PCB,
    cb_EA = PayrollContribBit::EA,
    cb_HRDF = PayrollContribBit::HRDF,
    cb_OT = PayrollContribBit::OT,
    cb_PCB_Additional = PayrollContribBit::PCBAdditional,
    cb_EIS = PayrollContribBit::EIS,
};

// The bit-set view of one ContribAttr integer.
class TPayroll_Contrib_MY : public TPayroll_Contrib, public virtual IPayroll_Contrib_MY {
public:
    explicit TPayroll_Contrib_MY(int contribValue = 0)
        : FContribValue(contribValue)
    {
    }
    static IPayroll_Contrib_MYPtr New(int contribValue) { return std::make_shared<TPayroll_Contrib_MY>(contribValue); }

    bool GetEPF() const override { return Has(cb_EPF); }
    bool GetPCB_Normal() const override { return Has(cb_PCB_Normal); }
    bool GetPCB_Additional() const override { return Has(cb_PCB_Additional); }
    bool GetSOCSO() const override { return Has(cb_SOCSO); }
    bool GetEA() const override { return Has(cb_EA); }
    bool GetHRDF() const override { return Has(cb_HRDF); }
    bool GetOT() const override { return Has(cb_OT); }
    int GetContribValue() const override { return FContribValue; }
    bool GetEIS() const override { return Has(cb_EIS); }
    void SetEPF(bool value) override { Put(cb_EPF, value); }
    void SetSOCSO(bool value) override { Put(cb_SOCSO, value); }
    void SetPCB_Normal(bool value) override { Put(cb_PCB_Normal, value); }
    void SetPCB_Additional(bool value) override { Put(cb_PCB_Additional, value); }
    void SetEA(bool value) override { Put(cb_EA, value); }
    void SetHRDF(bool value) override { Put(cb_HRDF, value); }
    void SetOT(bool value) override { Put(cb_OT, value); }
    void SetContribValue(int value) override { FContribValue = value; }
    void SetEIS(bool value) override { Put(cb_EIS, value); }
    void SetValue(const QString& name, bool value) override;

private:
    bool Has(int bit) const { return (FContribValue & bit) != 0; }
    // Setting ORs the bit in; clearing keeps only the other seven defined bits,
    // so a cleared set is an eight-bit set.
    void Put(int bit, bool value) { FContribValue = value ? (FContribValue | bit) : (FContribValue & (bit ^ 255)); }

    int FContribValue;
};

// The attribute kinds: the class is the kind.
class TPayrollItemAttribute_EPF : public TPayrollItemAttribute {};
class TPayrollItemAttribute_SOCSO : public TPayrollItemAttribute {};
class TPayrollItemAttribute_PCB_Normal : public TPayrollItemAttribute {};
class TPayrollItemAttribute_PCB_Additional : public TPayrollItemAttribute {};
class TPayrollItemAttribute_Overtime : public TPayrollItemAttribute {};
class TPayrollItemAttribute_EA : public TPayrollItemAttribute {};
class TPayrollItemAttribute_HRDF : public TPayrollItemAttribute {};
class TPayrollItemAttribute_EIS : public TPayrollItemAttribute {};

// The attribute list of one pay item, in the order its kind added them.
class TMY_PayrollItemAttributes : public TPayrollItemAttributes, public virtual IMY_PayrollItemAttributes {
public:
    static IMY_PayrollItemAttributesPtr New() { return std::make_shared<TMY_PayrollItemAttributes>(); }

    // Also notes the attribute as its kind's, when the kind has none yet.
    int Add(const IPayrollItemAttributePtr& attribute) override;

    // The bits of the kinds that are present and on.
    int GetContribAttr() const override;
    // False for a kind the list does not hold, else the first such attribute's value.
    bool GetContribToEPF() const override { return ContribTo(k_EPF); }
    bool GetContribToOvertime() const override { return ContribTo(k_Overtime); }
    bool GetContribToPCB_Normal() const override { return ContribTo(k_PCB_Normal); }
    bool GetContribToPCB_Additional() const override { return ContribTo(k_PCB_Additional); }
    bool GetContribToSOCSO() const override { return ContribTo(k_SOCSO); }
    bool GetContribToEA() const override { return ContribTo(k_EA); }
    bool GetContribToEIS() const override { return ContribTo(k_EIS); }
    bool GetContribToHRDF() const override { return ContribTo(k_HRDF); }
    bool GetHasEPF() const override { return FKinds[k_EPF] != nullptr; }
    bool GetHasOvertime() const override { return FKinds[k_Overtime] != nullptr; }
    bool GetHasPCB_Normal() const override { return FKinds[k_PCB_Normal] != nullptr; }
    bool GetHasPCB_Additional() const override { return FKinds[k_PCB_Additional] != nullptr; }
    bool GetHasSOCSO() const override { return FKinds[k_SOCSO] != nullptr; }
    bool GetHasEA() const override { return FKinds[k_EA] != nullptr; }
    bool GetHasEIS() const override { return FKinds[k_EIS] != nullptr; }
    bool GetHasHRDF() const override { return FKinds[k_HRDF] != nullptr; }
    // Every kind the list holds takes its bit; bits of other kinds are ignored.
    void SetContribAttr(int bits) override;
    // A kind the list does not hold is silently ignored.
    void SetContribToEPF(bool value) override { ContribTo(k_EPF, value); }
    void SetContribToOvertime(bool value) override { ContribTo(k_Overtime, value); }
    void SetContribToPCB_Normal(bool value) override { ContribTo(k_PCB_Normal, value); }
    void SetContribToPCB_Additional(bool value) override { ContribTo(k_PCB_Additional, value); }
    void SetContribToSOCSO(bool value) override { ContribTo(k_SOCSO, value); }
    void SetContribToEA(bool value) override { ContribTo(k_EA, value); }
    void SetContribToEIS(bool value) override { ContribTo(k_EIS, value); }
    void SetContribToHRDF(bool value) override { ContribTo(k_HRDF, value); }

private:
    enum TKind { k_EPF, k_SOCSO, k_PCB_Normal, k_PCB_Additional, k_Overtime, k_EA, k_HRDF, k_EIS, k_Count };

    // The first attribute of each kind (of the kind's class or a descendant),
    // found once when it is added: every base sum asks each item's kinds, and
    // a class test per attribute per question cost as much as the sums. The
    // attributes are held by the list and never leave it.
    bool ContribTo(TKind kind) const { return FKinds[kind] && FKinds[kind]->GetValue(); }
    void ContribTo(TKind kind, bool value)
    {
        if (FKinds[kind])
            FKinds[kind]->SetValue(value);
    }
    IValueBoolean* FKinds[k_Count] = {};
};

class TMY_PayrollContribSet : public TPayrollContribSet, public virtual IMY_PayrollContribSet {
public:
    // Every attribute off, every value 0, the EPF rates empty; the defaults
    // come from a visitor.
    TMY_PayrollContribSet();
    static IMY_PayrollContribSetPtr New() { return std::make_shared<TMY_PayrollContribSet>(); }

    IMY_PayrollItemAttributesPtr GetBonus() const override { return FBonus; }
    IMY_PayrollItemAttributesPtr GetCommission() const override { return FCommission; }
    IMY_PayrollItemAttributesPtr GetDirector() const override { return FDirector; }
    IAnyValuePtr GetEmployeeEPFRate() const override { return FEmployeeEPFRate; }
    IAnyValuePtr GetEmployerEPFRate() const override { return FEmployerEPFRate; }
    IValueCurrencyPtr GetOTRate_WO() const override { return FOTRate_WO; }
    IValueCurrencyPtr GetOTRate_PW() const override { return FOTRate_PW; }
    IValueCurrencyPtr GetOTRate_PO() const override { return FOTRate_PO; }
    IValueCurrencyPtr GetOTRate_RW1() const override { return FOTRate_RW1; }
    IValueCurrencyPtr GetOTRate_RW2() const override { return FOTRate_RW2; }
    IValueCurrencyPtr GetOTRate_RO() const override { return FOTRate_RO; }
    IMY_PayrollItemAttributesPtr GetOvertime() const override { return FOvertime; }
    IMY_PayrollItemAttributesPtr GetPaidLeave() const override { return FPaidLeave; }
    IMY_PayrollItemAttributesPtr GetUnpaidLeave() const override { return FUnpaidLeave; }
    IMY_PayrollItemAttributesPtr GetWages() const override { return FWages; }
    IValueCurrencyPtr GetWorkingDayPerMonth() const override { return FWorkingDayPerMonth; }
    IValueCurrencyPtr GetWorkingHourPerDay() const override { return FWorkingHourPerDay; }

private:
    IMY_PayrollItemAttributesPtr FBonus, FWages, FDirector, FCommission;
    IValueCurrencyPtr FWorkingDayPerMonth, FWorkingHourPerDay;
    IAnyValuePtr FEmployeeEPFRate, FEmployerEPFRate;
    IMY_PayrollItemAttributesPtr FOvertime, FPaidLeave, FUnpaidLeave;
    IValueCurrencyPtr FOTRate_PO, FOTRate_PW, FOTRate_RO, FOTRate_RW1, FOTRate_RW2, FOTRate_WO;
};
