/*
 * Assembles pay items from a signed base item, small data parts for state that several kinds need,
 * and the kind's item interface. Wages, allowances, deductions and benefits in kind are written
 * out because they hold further fields; the rest derive from TPI_Kind or, where a visitor gives
 * them attributes, from TPI_AttributedKind. Attributes are fetched once, at construction; the
 * setters here only store and recompute nothing. The to-date amount has no setter and is changed
 * through the object its getter returns.
 */
#pragma once
// The Malaysian pay-item family: one class per kind of pay item, each with its
// item interface, its sign, whether it counts in pay and the contribution
// attribute kinds it carries.

#include "Bcd.h"
#include "Payroll.Contrib.MY.Visitor.h"
#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Items.h"

// ---- Parts shared by several kinds ----

class TPI_CodeData : public virtual IPICode {
public:
    // This one override also answers the GetCode of an item interface that derives virtually from
    // IPICode, because both then share a single base. With plain inheritance the item would hold
    // two bases and the interface's GetCode would stay unimplemented.
    QString GetCode() const override { return FCode; }
    void SetCode(const QString& code) override { FCode = code; }

private:
    QString FCode;
};

// The amount of the month's earlier runs is written into the object GetToDateContrib returns, and
// the item sees the change at once.
class TPI_ToDateContribData : public virtual IPI_ToDateContrib {
public:
    IValueCurrencyPtr GetToDateContrib() const override { return FToDateContrib; }

private:
    IValueCurrencyPtr FToDateContrib = TValueCurrency::New();
};

class TPI_RefKeyData : public virtual IPI_RefKey_Provider {
public:
    int64_t GetRefKey() const override { return FRefKey; }
    void SetRefKey(int64_t key) override { FRefKey = key; }

private:
    // Stays 0 until SetRefKey names the payment, so a reader can meet 0 on an item just built.
    int64_t FRefKey = 0;
};

// Plain storage: no field is derived from another or from the item's value, so the creator fills
// them after construction.
class TPI_RemunerationInfoData : public virtual IPI_Remuneration_Info {
public:
    bool GetArrear() const override { return FArrear; }
    IValuePtr GetEE_EPFRate() const override { return FEE_EPFRate; }
    int GetPayYear() const override { return FPayYear; }
    QString GetTaxCategory() const override { return FTaxCategory; }
    int64_t GetTransKey() const override { return FTransKey; }
    Currency GetWages() const override { return FWages; }
    void SetArrear(bool value) override { FArrear = value; }
    void SetEE_EPFRate(const IValuePtr& value) override { FEE_EPFRate = value; }
    void SetPayYear(int value) override { FPayYear = value; }
    void SetTaxCategory(const QString& value) override { FTaxCategory = value; }
    void SetTransKey(int64_t value) override { FTransKey = value; }
    void SetWages(Currency value) override { FWages = value; }

private:
    bool FArrear = false;
    // Starts empty, unlike the to-date amount above: GetEE_EPFRate returns a null pointer until a
    // rate is set, so test it before reading.
    IValuePtr FEE_EPFRate;
    int FPayYear = 0;
    QString FTaxCategory;
    int64_t FTransKey = 0;
    Currency FWages;
};

// ---- Items with their own data ----

class TPI_Wages : public TPayrollItem, public TPI_CodeData, public TPI_ToDateContribData, public virtual IPI_Wages {
public:
    // The rate is the value given; the work unit 1.
    explicit TPI_Wages(Currency value);

    QString GetDescription() const override { return FDescription; }
    TBcd GetRate() const override { return FRate; }
    TBcd GetTimeInMinute() const override { return FTimeInMinute; }
    TBcd GetWorkUnit() const override { return FWorkUnit; }
    QString GetUOM() const override { return FUOM; }
    void SetDescription(const QString& value) override { FDescription = value; }
    // Replaces the rate only. After TPI_Wages(1500) rate and value are both 1500; SetRate(20)
    // leaves the value at 1500, so changing the rate or the work unit does not reprice the item.
    void SetRate(const TBcd& value) override { FRate = value; }
    void SetTimeInMinute(const TBcd& value) override { FTimeInMinute = value; }
    void SetWorkUnit(const TBcd& value) override { FWorkUnit = value; }
    void SetUOM(const QString& value) override { FUOM = value; }

private:
    QString FDescription;
    TBcd FRate;
    TBcd FTimeInMinute;
    TBcd FWorkUnit = 1;
    QString FUOM;
};

// Has the wage item's rate, time and unit, plus an allowance type and a tax code. These are set
// after the constructor has already fetched the attributes, so setting either one does not change
// which attributes the item carries.
class TPI_Allowance : public TPayrollItem, public TPI_CodeData, public TPI_ToDateContribData, public virtual IPI_Allowance {
public:
    explicit TPI_Allowance(Currency value);

    TAllowanceType GetAllowanceType() const override { return FAllowanceType; }
    QString GetDescription() const override { return FDescription; }
    TBcd GetRate() const override { return FRate; }
    QString GetTaxCode() const override { return FTaxCode; }
    TBcd GetTimeInMinute() const override { return FTimeInMinute; }
    TBcd GetWorkUnit() const override { return FWorkUnit; }
    void SetAllowanceType(TAllowanceType value) override { FAllowanceType = value; }
    void SetDescription(const QString& value) override { FDescription = value; }
    void SetRate(const TBcd& value) override { FRate = value; }
    void SetTaxCode(const QString& value) override { FTaxCode = value; }
    void SetTimeInMinute(const TBcd& value) override { FTimeInMinute = value; }
    void SetWorkUnit(const TBcd& value) override { FWorkUnit = value; }

private:
    TAllowanceType FAllowanceType = at_None;
    QString FDescription;
    TBcd FRate;
    QString FTaxCode;
    TBcd FTimeInMinute;
    TBcd FWorkUnit = 1;
};

// Give it the amount as a positive number: the -1 in the base type turns a deduction of 80 into
// -80 where signed values are summed. Rate and work unit are stored as given and take no sign.
class TPI_Deduction : public TSignedPayrollItem<-1>, public TPI_CodeData, public TPI_ToDateContribData, public virtual IPI_Deduction {
public:
    explicit TPI_Deduction(Currency value);

    TDeductionAttribute GetDeductionAttr() const override { return FDeductionAttr; }
    TDeductionType GetDeductionType() const override { return FDeductionType; }
    QString GetDescription() const override { return FDescription; }
    TBcd GetRate() const override { return FRate; }
    TBcd GetTimeInMinute() const override { return FTimeInMinute; }
    TBcd GetWorkUnit() const override { return FWorkUnit; }
    void SetDeductionAttr(TDeductionAttribute value) override { FDeductionAttr = value; }
    void SetDeductionType(TDeductionType value) override { FDeductionType = value; }
    void SetDescription(const QString& value) override { FDescription = value; }
    void SetRate(const TBcd& value) override { FRate = value; }
    void SetTimeInMinute(const TBcd& value) override { FTimeInMinute = value; }
    void SetWorkUnit(const TBcd& value) override { FWorkUnit = value; }

private:
    TDeductionAttribute FDeductionAttr = da_None;
    TDeductionType FDeductionType = dt_None;
    QString FDescription;
    TBcd FRate;
    TBcd FTimeInMinute;
    TBcd FWorkUnit = 1;
};

// A benefit in kind: it only enters the tax computations, never pay.
class TPI_Tax_Benefit : public TPayrollItem, public TPI_CodeData, public TPI_ToDateContribData, public virtual IPI_Tax_Benefit {
public:
    explicit TPI_Tax_Benefit(Currency value);

    // Without this override the base class would decide whether the benefit counts in pay. Only
    // this kind and TPI_Tax_Deduction override it here.
    bool IncludeInPay() const override { return false; }
    QString GetDescription() const override { return FDescription; }
    QString GetRef1() const override { return FRef1; }
    QString GetRef2() const override { return FRef2; }
    void SetDescription(const QString& value) override { FDescription = value; }
    void SetRef1(const QString& value) override { FRef1 = value; }
    void SetRef2(const QString& value) override { FRef2 = value; }

private:
    QString FDescription;
    QString FRef1;
    QString FRef2;
};

// ---- Kinds made of shared parts ----

// A kind of pay item made of shared parts: its item interface, its sign and
// the data parts it carries.
template <class Intf, int Sign, class... Parts>
class TPI_Kind : public TSignedPayrollItem<Sign>, public Parts..., public virtual Intf {
public:
    using TSignedPayrollItem<Sign>::TSignedPayrollItem;
};

// A kind whose items carry the attribute kinds the item-kind visitor gives.
template <class Intf, class Visitor, int Sign, class... Parts>
class TPI_AttributedKind : public TPI_Kind<Intf, Sign, Parts...> {
public:
    // Takes the value alone and supplies the attributes itself, so code creating such an item
    // cannot leave them out or pass another kind's. The parts are not named here and start from
    // their default member values.
    explicit TPI_AttributedKind(Currency value)
        : TPI_Kind<Intf, Sign, Parts...>(value, NewItemAttributes<Visitor>())
    {
    }
};

// The kinds below inherit their constructors in their private part: an
// inherited constructor keeps the access it has in the base (public).

// Remuneration items with a code and attributes.
class TPI_Commission final : public TPI_AttributedKind<IPI_Commission, TVisitor_MY_PayrollItemAttr_Commission, 1, TPI_CodeData> {
    using TPI_AttributedKind::TPI_AttributedKind;
};
class TPI_Overtime final : public TPI_AttributedKind<IPI_Overtime, TVisitor_MY_PayrollItemAttr_Overtime, 1, TPI_CodeData> {
    using TPI_AttributedKind::TPI_AttributedKind;
};
class TPI_PaidLeave final : public TPI_AttributedKind<IPI_PaidLeave, TVisitor_MY_PayrollItemAttr_PaidLeave, 1, TPI_CodeData> {
    using TPI_AttributedKind::TPI_AttributedKind;
};
// The only kind built on TPI_AttributedKind with sign -1: leave worth 200 lowers a remuneration
// base it enters by 200, while paid leave raises it.
class TPI_UnpaidLeave final : public TPI_AttributedKind<IPI_UnpaidLeave, TVisitor_MY_PayrollItemAttr_UnpaidLeave, -1, TPI_CodeData> {
    using TPI_AttributedKind::TPI_AttributedKind;
};
// Reuses the allowance visitor, so it is attributed as TPI_Allowance is, but it adds only a code:
// no rate, work unit, tax code or to-date amount.
class TPI_BorneAllowance final : public TPI_AttributedKind<IPI_BorneAllowance, TVisitor_MY_PayrollItemAttr_Allowance, 1, TPI_CodeData> {
    using TPI_AttributedKind::TPI_AttributedKind;
};

// Bonus and director's fee: attributes and remuneration information.
class TPI_Bonus final : public TPI_AttributedKind<IPI_Bonus, TVisitor_MY_PayrollItemAttr_Bonus, 1, TPI_RemunerationInfoData> {
    using TPI_AttributedKind::TPI_AttributedKind;
};
class TPI_Director final : public TPI_AttributedKind<IPI_Director, TVisitor_MY_PayrollItemAttr_Director, 1, TPI_RemunerationInfoData> {
    using TPI_AttributedKind::TPI_AttributedKind;
};

// Attributes and nothing more: it has neither a code nor the pay year and wages that bonus and
// director's fee keep.
class TPI_Compensation final : public TPI_AttributedKind<IPI_Compensation, TVisitor_MY_PayrollItemAttr_Compensation, 1> {
    using TPI_AttributedKind::TPI_AttributedKind;
};

class TPI_Claims final : public TPI_Kind<IPI_Claims, 1, TPI_CodeData> { using TPI_Kind::TPI_Kind; };

// A tax deduction (relief) item: it only enters the tax computations.
class TPI_Tax_Deduction final : public TPI_Kind<IPI_Tax_Deduction, -1, TPI_CodeData> {
public:
    using TPI_Kind::TPI_Kind;
    // Sign and pay are separate matters: -1 makes a relief of 500 count as -500 where signed
    // values are summed, and false keeps it out of pay.
    bool IncludeInPay() const override { return false; }
};

// Kinds without attributes or data of their own.
class TPI_Advance_Paid final : public TPI_Kind<IPI_Advance_Paid, 1> { using TPI_Kind::TPI_Kind; };
// Mirror of TPI_Advance_Paid: 300 paid counts as +300 and 300 recovered as -300, so equal amounts
// cancel out when summed.
class TPI_Advance_Deduct final : public TPI_Kind<IPI_Advance_Deduct, -1> { using TPI_Kind::TPI_Kind; };
class TPI_Loan final : public TPI_Kind<IPI_Loan, -1> { using TPI_Kind::TPI_Kind; };
class TPI_TaxCP38 final : public TPI_Kind<IPI_TaxCP38, -1> { using TPI_Kind::TPI_Kind; };

// Statutory and tax items: deducted, with the amount earlier runs of the month took.
class TPI_EPF final : public TPI_Kind<IPI_EPF, -1, TPI_ToDateContribData> { using TPI_Kind::TPI_Kind; };
class TPI_EPF_Normal final : public TPI_Kind<IPI_EPF_Normal, -1, TPI_ToDateContribData> { using TPI_Kind::TPI_Kind; };
class TPI_EPF_Additional final : public TPI_Kind<IPI_EPF_Additional, -1, TPI_ToDateContribData> { using TPI_Kind::TPI_Kind; };
// The payroll interface uses IPI_SOCSO for the employee's and the employer's share alike, so the
// type and its sign do not tell them apart; the getter used does. The same holds for EIS and EPF.
class TPI_SOCSO final : public TPI_Kind<IPI_SOCSO, -1, TPI_ToDateContribData> { using TPI_Kind::TPI_Kind; };
class TPI_EIS final : public TPI_Kind<IPI_EIS, -1, TPI_ToDateContribData> { using TPI_Kind::TPI_Kind; };
class TPI_PCB_Normal final : public TPI_Kind<IPI_PCB_Normal, -1, TPI_ToDateContribData> { using TPI_Kind::TPI_Kind; };
class TPI_PCB_Additional final : public TPI_Kind<IPI_PCB_Additional, -1, TPI_ToDateContribData> { using TPI_Kind::TPI_Kind; };
class TPI_Zakat final : public TPI_Kind<IPI_Zakat, -1, TPI_ToDateContribData> { using TPI_Kind::TPI_Kind; };
// Does not override IncludeInPay as TPI_Tax_Deduction does, so the base class's answer applies to
// both tax-exempted kinds.
class TPI_Tax_Exempted_Allowance final : public TPI_Kind<IPI_Tax_Exempted_Allowance, -1, TPI_ToDateContribData> { using TPI_Kind::TPI_Kind; };
class TPI_Tax_Exempted_Compensation final : public TPI_Kind<IPI_Tax_Exempted_Compensation, -1, TPI_ToDateContribData> { using TPI_Kind::TPI_Kind; };

// EPF on a bonus or director's fee: also the key of the payment it belongs to.
class TPI_EPF_Bonus final : public TPI_Kind<IPI_EPF_Bonus, -1, TPI_ToDateContribData, TPI_RefKeyData> { using TPI_Kind::TPI_Kind; };
class TPI_EPF_Director final : public TPI_Kind<IPI_EPF_Director, -1, TPI_ToDateContribData, TPI_RefKeyData> { using TPI_Kind::TPI_Kind; };

// PCB on a bonus or director's fee, with the key of the payment.
class TPI_PCB_Bonus final : public TPI_Kind<IPI_PCB_Bonus, -1, TPI_RefKeyData> { using TPI_Kind::TPI_Kind; };
// Carries the reference key but, unlike the EPF kinds above, no to-date amount, so it cannot
// report what earlier runs took.
class TPI_PCB_Director final : public TPI_Kind<IPI_PCB_Director, -1, TPI_RefKeyData> { using TPI_Kind::TPI_Kind; };
