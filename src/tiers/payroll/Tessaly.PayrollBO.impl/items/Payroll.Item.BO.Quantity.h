#pragma once
// The quantity-times-rate pay items: wages, allowances, commissions and
// deductions, and the borne allowance of pay sheets. Each holds a quantity
// ("WorkUnit") and a rate, derives its amount from them, and takes its
// description, rate and switches from the master code the user picks; an
// allowance or deduction the employee has as a fixed item takes the
// employee's own figures instead.

#include <map>
#include <optional>

#include "Payroll.Item.BO.Visitor.h"
#include "Payroll.Item.BO.h"
#include "Payroll.Trans.BO.Intf.Items.h"

class TBO_Wages : public TBO_PayrollItem_Contrib_MY, public virtual IBO_Wages {
public:
    using TBO_PayrollItem_Contrib_MY::TBO_PayrollItem_Contrib_MY;
    bool GetAutoPost() override { return GetBoolean(QStringLiteral("AutoPost")); }
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    TBcd GetTimeInMinute() override { return GetBcd(QStringLiteral("TimeInMinute")); }
    TBcd GetWorkUnit() override { return GetBcd(QStringLiteral("WorkUnit")); }
    QString GetUOM() override { return GetString(QStringLiteral("UOM")); }
    void SetAutoPost(bool value) override { SetBoolean(QStringLiteral("AutoPost"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetTimeInMinute(const TBcd& value) override { SetBcd(QStringLiteral("TimeInMinute"), value); }
    void SetWorkUnit(const TBcd& value) override { SetBcd(QStringLiteral("WorkUnit"), value); }
    void SetUOM(const QString& value) override { SetString(QStringLiteral("UOM"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_Allowance : public TBO_PayrollItem_Contrib_MY, public virtual IBO_Allowance {
public:
    using TBO_PayrollItem_Contrib_MY::TBO_PayrollItem_Contrib_MY;
    int32_t GetAllowanceType() override { return GetInteger(QStringLiteral("AllowanceType")); }
    bool GetAutoPost() override { return GetBoolean(QStringLiteral("AutoPost")); }
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    QString GetTaxCode() override { return GetString(QStringLiteral("TaxCode")); }
    TBcd GetTimeInMinute() override { return GetBcd(QStringLiteral("TimeInMinute")); }
    TBcd GetWorkUnit() override { return GetBcd(QStringLiteral("WorkUnit")); }
    void SetAllowanceType(int32_t value) override { SetInteger(QStringLiteral("AllowanceType"), value); }
    void SetAutoPost(bool value) override { SetBoolean(QStringLiteral("AutoPost"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetTaxCode(const QString& value) override { SetString(QStringLiteral("TaxCode"), value); }
    void SetTimeInMinute(const TBcd& value) override { SetBcd(QStringLiteral("TimeInMinute"), value); }
    void SetWorkUnit(const TBcd& value) override { SetBcd(QStringLiteral("WorkUnit"), value); }
};

// Keyed before a pay run: the tax code shown by the post date's year.
class TBO_Allowance_Pending : public TBO_Allowance {
public:
    using TBO_Allowance::TBO_Allowance;

protected:
    void CreateRules(IRules& rules) override;
};

// Of an opened run: the tax code shown by the run's pay year.
class TBO_Allowance_Open : public TBO_Allowance {
public:
    using TBO_Allowance::TBO_Allowance;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_Commission : public TBO_PayrollItem_Contrib_MY, public virtual IBO_Commission {
public:
    using TBO_PayrollItem_Contrib_MY::TBO_PayrollItem_Contrib_MY;
    bool GetAutoPost() override { return GetBoolean(QStringLiteral("AutoPost")); }
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    TBcd GetTimeInMinute() override { return GetBcd(QStringLiteral("TimeInMinute")); }
    TBcd GetWorkUnit() override { return GetBcd(QStringLiteral("WorkUnit")); }
    void SetAutoPost(bool value) override { SetBoolean(QStringLiteral("AutoPost"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetTimeInMinute(const TBcd& value) override { SetBcd(QStringLiteral("TimeInMinute"), value); }
    void SetWorkUnit(const TBcd& value) override { SetBcd(QStringLiteral("WorkUnit"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_Deduction : public TBO_PayrollItem_Contrib_MY, public virtual IBO_Deduction {
public:
    using TBO_PayrollItem_Contrib_MY::TBO_PayrollItem_Contrib_MY;
    bool GetAutoPost() override { return GetBoolean(QStringLiteral("AutoPost")); }
    int32_t GetDeductionAttr() override { return GetInteger(QStringLiteral("DeductionAttr")); }
    int32_t GetDeductionType() override { return GetInteger(QStringLiteral("DeductionType")); }
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    TBcd GetTimeInMinute() override { return GetBcd(QStringLiteral("TimeInMinute")); }
    TBcd GetWorkUnit() override { return GetBcd(QStringLiteral("WorkUnit")); }
    void SetAutoPost(bool value) override { SetBoolean(QStringLiteral("AutoPost"), value); }
    void SetDeductionAttr(int32_t value) override { SetInteger(QStringLiteral("DeductionAttr"), value); }
    void SetDeductionType(int32_t value) override { SetInteger(QStringLiteral("DeductionType"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetTimeInMinute(const TBcd& value) override { SetBcd(QStringLiteral("TimeInMinute"), value); }
    void SetWorkUnit(const TBcd& value) override { SetBcd(QStringLiteral("WorkUnit"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// The allowance a pay sheet pays the employer's borne share under: figures
// set by the pay run, no rules.
class TBO_BorneAllowance : public TBO_PayrollItem_Contrib_MY, public virtual IBO_BorneAllowance {
public:
    using TBO_PayrollItem_Contrib_MY::TBO_PayrollItem_Contrib_MY;
    int32_t GetAllowanceType() override { return GetInteger(QStringLiteral("AllowanceType")); }
    bool GetAutoPost() override { return GetBoolean(QStringLiteral("AutoPost")); }
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    TBcd GetWorkUnit() override { return GetBcd(QStringLiteral("WorkUnit")); }
    void SetAllowanceType(int32_t value) override { SetInteger(QStringLiteral("AllowanceType"), value); }
    void SetAutoPost(bool value) override { SetBoolean(QStringLiteral("AutoPost"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetWorkUnit(const TBcd& value) override { SetBcd(QStringLiteral("WorkUnit"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// ---- Rules ---------------------------------------------------------------------

// A new item: keyed by hand (AutoPost False), one unit at rate 0, the
// kind's default code (a master without a default leaves the code empty;
// the allowance's is read once for the object, when its first item is made).
class TBO_Wages_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;

private:
    std::optional<QString> FDefaultCode;
};
class TBO_Allowance_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;

private:
    std::optional<QString> FDefaultCode;
};
class TBO_Commission_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;

private:
    std::optional<QString> FDefaultCode;
};
class TBO_Deduction_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;

private:
    std::optional<QString> FDefaultCode;
};

// The employee's project, job and task, then the employee's wages type as
// the code and wages as the rate, read once for the object as the rest.
class TBO_Wages_Rule_Employee : public TBO_PayrollItem_Rule_Employee {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    std::map<QString, std::optional<TVisitor_BO_Wages::TWages>> FWages; // by employee code
};

// The master code's description and switches (wages: and its unit of
// measure; commission: and its rate), read through the master's client
// module once for the object (a list of items meets the same codes row after
// row). A code without a master record copies nothing.
class TBO_Wages_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    std::map<QString, IMemDataSetPtr> FMaster; // by code; null when none
};
class TBO_Commission_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    std::map<QString, IMemDataSetPtr> FMaster;
};

// The figures of the employee's fixed item of the code that applies on the
// item's post date, else of the master code.
// The rows an allowance or deduction code copies from: the employee's fixed
// items of the code and the master code's record, each read once for the
// object (a list of items meets the same employees and codes row after row).
struct TPayrollItemCodeRows {
    std::map<std::pair<QString, QString>, IMemDataSetPtr> Fixed; // by employee and code
    std::map<QString, IMemDataSetPtr> Master; // by code; null when none
};
class TBO_Allowance_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    TPayrollItemCodeRows FRows;
};
class TBO_Deduction_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    TPayrollItemCodeRows FRows;
};

// Amount := WorkUnit x Rate, exactly, rounded once to the sen (half away from
// zero).
class TBO_QuantityItem_Rule_CalculateAmount : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    static Currency AmountOf(const TBcd& workUnit, const TBcd& rate);
};
class TBO_Wages_Rule_CalculateAmount : public TBO_QuantityItem_Rule_CalculateAmount {};
class TBO_Allowance_Rule_CalculateAmount : public TBO_QuantityItem_Rule_CalculateAmount {};
class TBO_Commission_Rule_CalculateAmount : public TBO_QuantityItem_Rule_CalculateAmount {};
class TBO_Deduction_Rule_CalculateAmount : public TBO_QuantityItem_Rule_CalculateAmount {};

// Whether a fixed item row (DateFrom, DateTo) applies on a post date: both
// dates empty, or the post date's day within them, ends included. An empty
// end counts as day zero, so a row with a start and no end never applies.
bool PayrollFixedItemApplies(TDateTime dateFrom, TDateTime dateTo, TDateTime postDate);

// ---- Rule sets -------------------------------------------------------------------

class TRule_Wages : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
// The allowance's sets differ only in how the tax code is shown.
class TRule_Pending_Allowance : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
class TRule_Open_Allowance : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
class TRule_Commission : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
class TRule_Deduction : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
