/*
 * Gives each kind of Malaysian pay item a concrete class built from TPayrollItem, the IPI_*
 * interface that marks the kind, and small data parts for what several kinds share. The amount
 * enters through the constructor, where kinds with contribution switches also hand the base a list
 * filled by their visitor; other details follow through plain setters. Code holding an item finds
 * its kind and its parts by interface cast, so the base list of a class decides what calculators
 * and loaders can see in it. The simpler kinds are stamped out by macros that are undefined right
 * after use.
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
    // The item interfaces, such as IPI_Wages, do not derive from IPICode, so a caller holding one
    // of them reaches the code by casting the item to IPICode. Kinds like TPI_Bonus and TPI_Loan
    // do not carry this part.
    QString GetCode() const override { return FCode; }
    // Stored as given, without trimming, case change or lookup: "ot1" and "OT1" stay two different
    // codes.
    void SetCode(const QString& code) override { FCode = code; }

private:
    QString FCode;
};

// IPI_ToDateContrib is a virtual base both here and in interfaces such as IPI_Wages and IPI_EPF,
// so a finished item has it once and this part's getter answers for it. Without virtual on either
// side the item would hold a second, unimplemented GetToDateContrib and become abstract.
class TPI_ToDateContribData : public virtual IPI_ToDateContrib {
public:
    // There is no setter: the returned pointer shares the item's own value object, and the loaders
    // write the earlier amount into that. Changing the value therefore changes the item, although
    // the getter is const.
    IValueCurrencyPtr GetToDateContrib() const override { return FToDateContrib; }

private:
    // Created with the item, so loaders have an object to fill from the start. Each item has its
    // own: writing 120 for one leaves the next item's amount alone.
    IValueCurrencyPtr FToDateContrib = TValueCurrency::New();
};

// Carried by the EPF and PCB items of bonuses and director's fees. IMY_Payroll_2009 keeps these in
// lists, and the key tells which payment an entry belongs to. IPI_EPF_Bonus and its siblings do
// not include this interface, so the key is reached by a cast.
class TPI_RefKeyData : public virtual IPI_RefKey_Provider {
public:
    int64_t GetRefKey() const override { return FRefKey; }
    void SetRefKey(int64_t key) override { FRefKey = key; }

private:
    // 0 until a key is set; nothing here checks that a payment with the key exists.
    int64_t FRefKey = 0;
};

// Carried by TPI_Bonus and TPI_Director. The constructors of those items fill none of this, so
// whoever creates the payment has to set it before a calculation reads it.
class TPI_RemunerationInfoData : public virtual IPI_Remuneration_Info {
public:
    bool GetArrear() const override { return FArrear; }
    IValuePtr GetEE_EPFRate() const override { return FEE_EPFRate; }
    int GetPayYear() const override { return FPayYear; }
    QString GetTaxCategory() const override { return FTaxCategory; }
    int64_t GetTransKey() const override { return FTransKey; }
    Currency GetWages() const override { return FWages; }
    void SetArrear(bool value) override { FArrear = value; }
    // Keeps the caller's value object, not a copy, so a later change to that object also changes
    // this payment's rate. The object's type says how to read it: 11 as an IValuePercent is 11 %,
    // as an IValueCurrency an amount of 11.
    void SetEE_EPFRate(const IValuePtr& value) override { FEE_EPFRate = value; }
    void SetPayYear(int value) override { FPayYear = value; }
    void SetTaxCategory(const QString& value) override { FTaxCategory = value; }
    void SetTransKey(int64_t value) override { FTransKey = value; }
    void SetWages(Currency value) override { FWages = value; }

private:
    bool FArrear = false;
    // Null until SetEE_EPFRate is called, so a reader has to allow for a payment without a rate.
    IValuePtr FEE_EPFRate;
    // Since 0 is lower than any real pay year, a payment left unset compares as one of an earlier
    // year.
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
    // Replaces the rate alone; the item's amount is not worked out again. Setting a rate of 100
    // and a work unit of 26 does not make the amount 2,600: whoever changes these must keep the
    // value in step.
    void SetRate(const TBcd& value) override { FRate = value; }
    void SetTimeInMinute(const TBcd& value) override { FTimeInMinute = value; }
    void SetWorkUnit(const TBcd& value) override { FWorkUnit = value; }
    void SetUOM(const QString& value) override { FUOM = value; }

private:
    QString FDescription;
    TBcd FRate;
    TBcd FTimeInMinute;
    // With the rate starting as the value given, a unit of 1 keeps rate times unit equal to the
    // amount: 2,500 x 1 = 2,500.
    TBcd FWorkUnit = 1;
    QString FUOM;
};

// Rate, time and work unit are held here again rather than in a shared part, so a change to how
// they are kept has to be repeated in TPI_Wages, TPI_Allowance and TPI_Deduction.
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
    // Type and tax code are set separately, and neither setter checks the other.
    TAllowanceType FAllowanceType = at_None;
    QString FDescription;
    TBcd FRate;
    QString FTaxCode;
    TBcd FTimeInMinute;
    TBcd FWorkUnit = 1;
};

class TPI_Deduction : public TPayrollItem, public TPI_CodeData, public TPI_ToDateContribData, public virtual IPI_Deduction {
public:
    explicit TPI_Deduction(Currency value);
    // The amount is given positive and the sign turns it: a deduction of 50 counts as -50 in a sum
    // of signed values. Passing -50 would turn it back into an addition.
    TESSALY_PAYROLL_ITEM_SIGN(-1)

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
    // Independent of the deduction type below: setting one leaves the other at its None value.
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

    // Only the pay answer is overridden. The class declares no sign, so it keeps the base's,
    // unlike TPI_Tax_Deduction, which changes both.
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

// Remuneration items with a code and attributes.
#define TESSALY_PI_CODED(Name, Intf, Visitor, Sign)                                             \
    class Name : public TPayrollItem, public TPI_CodeData, public virtual Intf {                \
    public:                                                                                     \
        explicit Name(Currency value)                                                           \
            : TPayrollItem(value, NewItemAttributes<Visitor>())                                 \
        {                                                                                       \
        }                                                                                       \
        TESSALY_PAYROLL_ITEM_SIGN(Sign)                                                         \
    };
// Each constructor builds a new attribute list, so switching a contribution on for one item does
// not touch another. The visitor fixes which kinds exist: overtime gets "ESPAXHI", without the O
// that commission has, so overtime pay has no switch for counting towards the overtime base.
// Unpaid leave is the one kind here with sign -1. TPI_BorneAllowance borrows the allowance visitor
// but is not an IPI_Allowance, so a cast to that interface does not find it.
TESSALY_PI_CODED(TPI_Commission, IPI_Commission, TVisitor_MY_PayrollItemAttr_Commission, 1)
TESSALY_PI_CODED(TPI_Overtime, IPI_Overtime, TVisitor_MY_PayrollItemAttr_Overtime, 1)
TESSALY_PI_CODED(TPI_PaidLeave, IPI_PaidLeave, TVisitor_MY_PayrollItemAttr_PaidLeave, 1)
TESSALY_PI_CODED(TPI_UnpaidLeave, IPI_UnpaidLeave, TVisitor_MY_PayrollItemAttr_UnpaidLeave, -1)
TESSALY_PI_CODED(TPI_BorneAllowance, IPI_BorneAllowance, TVisitor_MY_PayrollItemAttr_Allowance, 1)
#undef TESSALY_PI_CODED

// Bonus and director's fee: attributes and remuneration information.
#define TESSALY_PI_REMUNERATION(Name, Intf, Visitor)                                            \
    class Name : public TPayrollItem, public TPI_RemunerationInfoData, public virtual Intf {    \
    public:                                                                                     \
        explicit Name(Currency value)                                                           \
            : TPayrollItem(value, NewItemAttributes<Visitor>())                                 \
        {                                                                                       \
        }                                                                                       \
    };
TESSALY_PI_REMUNERATION(TPI_Bonus, IPI_Bonus, TVisitor_MY_PayrollItemAttr_Bonus)
TESSALY_PI_REMUNERATION(TPI_Director, IPI_Director, TVisitor_MY_PayrollItemAttr_Director)
#undef TESSALY_PI_REMUNERATION

class TPI_Compensation : public TPayrollItem, public virtual IPI_Compensation {
public:
    // The visitor's "ESAHI" gives a switch for additional PCB but none for normal PCB, overtime or
    // the EA form. The item carries no code.
    explicit TPI_Compensation(Currency value)
        : TPayrollItem(value, NewItemAttributes<TVisitor_MY_PayrollItemAttr_Compensation>())
    {
    }
};

// The inherited constructors run no visitor, so a claim gets no contribution switches from this
// class, unlike the coded kinds above.
class TPI_Claims : public TPayrollItem, public TPI_CodeData, public virtual IPI_Claims {
public:
    using TPayrollItem::TPayrollItem;
};

// A tax deduction (relief) item: it only enters the tax computations.
class TPI_Tax_Deduction : public TPayrollItem, public TPI_CodeData, public virtual IPI_Tax_Deduction {
public:
    using TPayrollItem::TPayrollItem;
    // The two overrides do different work: the sign makes a relief negative in signed sums, while
    // IncludeInPay keeps it out of pay. With the sign alone, a relief of 200 could be taken off
    // the employee's pay.
    TESSALY_PAYROLL_ITEM_SIGN(-1)
    bool IncludeInPay() const override { return false; }
};

// Kinds without attributes or data of their own.
#define TESSALY_PI_PLAIN(Name, Intf, Sign)                                                      \
    class Name : public TPayrollItem, public virtual Intf {                                     \
    public:                                                                                     \
        using TPayrollItem::TPayrollItem;                                                       \
        TESSALY_PAYROLL_ITEM_SIGN(Sign)                                                         \
    };
// These kinds differ only in interface and sign, so code tells them apart by cast. The signs of
// the two advance kinds are opposite so that paying and recovering cancel out: +300 when paid,
// -300 when deducted, together 0.
TESSALY_PI_PLAIN(TPI_Advance_Paid, IPI_Advance_Paid, 1)
TESSALY_PI_PLAIN(TPI_Advance_Deduct, IPI_Advance_Deduct, -1)
TESSALY_PI_PLAIN(TPI_Loan, IPI_Loan, -1)
TESSALY_PI_PLAIN(TPI_TaxCP38, IPI_TaxCP38, -1)
#undef TESSALY_PI_PLAIN

// Statutory and tax items: deducted, with the amount earlier runs of the month took.
#define TESSALY_PI_STATUTORY(Name, Intf)                                                        \
    class Name : public TPayrollItem, public TPI_ToDateContribData, public virtual Intf {       \
    public:                                                                                     \
        using TPayrollItem::TPayrollItem;                                                       \
        TESSALY_PAYROLL_ITEM_SIGN(-1)                                                           \
    };
TESSALY_PI_STATUTORY(TPI_EPF, IPI_EPF)
TESSALY_PI_STATUTORY(TPI_EPF_Normal, IPI_EPF_Normal)
TESSALY_PI_STATUTORY(TPI_EPF_Additional, IPI_EPF_Additional)
TESSALY_PI_STATUTORY(TPI_SOCSO, IPI_SOCSO)
TESSALY_PI_STATUTORY(TPI_EIS, IPI_EIS)
TESSALY_PI_STATUTORY(TPI_PCB_Normal, IPI_PCB_Normal)
TESSALY_PI_STATUTORY(TPI_PCB_Additional, IPI_PCB_Additional)
TESSALY_PI_STATUTORY(TPI_Zakat, IPI_Zakat)
TESSALY_PI_STATUTORY(TPI_Tax_Exempted_Allowance, IPI_Tax_Exempted_Allowance)
TESSALY_PI_STATUTORY(TPI_Tax_Exempted_Compensation, IPI_Tax_Exempted_Compensation)
#undef TESSALY_PI_STATUTORY

// EPF on a bonus or director's fee: also the key of the payment it belongs to.
#define TESSALY_PI_EPF_REF(Name, Intf)                                                          \
    class Name : public TPayrollItem, public TPI_ToDateContribData, public TPI_RefKeyData,      \
                 public virtual Intf {                                                          \
    public:                                                                                     \
        using TPayrollItem::TPayrollItem;                                                       \
        TESSALY_PAYROLL_ITEM_SIGN(-1)                                                           \
    };
TESSALY_PI_EPF_REF(TPI_EPF_Bonus, IPI_EPF_Bonus)
TESSALY_PI_EPF_REF(TPI_EPF_Director, IPI_EPF_Director)
#undef TESSALY_PI_EPF_REF

// PCB on a bonus or director's fee, with the key of the payment.
#define TESSALY_PI_PCB_REF(Name, Intf)                                                          \
    class Name : public TPayrollItem, public TPI_RefKeyData, public virtual Intf {              \
    public:                                                                                     \
        using TPayrollItem::TPayrollItem;                                                       \
        TESSALY_PAYROLL_ITEM_SIGN(-1)                                                           \
    };
TESSALY_PI_PCB_REF(TPI_PCB_Bonus, IPI_PCB_Bonus)
TESSALY_PI_PCB_REF(TPI_PCB_Director, IPI_PCB_Director)
#undef TESSALY_PI_PCB_REF
