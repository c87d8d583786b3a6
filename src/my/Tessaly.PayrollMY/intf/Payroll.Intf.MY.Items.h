#pragma once
// The Malaysian pay items as interfaces: the side interfaces an item may
// carry (its code, the key of the payment it belongs to, what a bonus or
// director's fee relates to, the amount earlier runs already contributed)
// and the item family (IPI_*): one interface per kind of item.

#include "Payroll.Intf.h"
#include "Payroll.MY.Common.h"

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
