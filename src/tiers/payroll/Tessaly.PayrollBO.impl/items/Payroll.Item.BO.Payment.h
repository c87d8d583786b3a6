#pragma once
// The pay items that are not a quantity times a rate: claims, director fees,
// bonuses, advances paid and deducted, loan repayments and CP38 deductions.
// Fees and bonuses carry what their own PCB and EPF need (pay year, arrear
// flag, tax category, employee EPF rate code, wages base, PCB amount);
// advances carry the sign of their kind; a loan repayment names the loan
// transaction it settles.

#include "Payroll.Item.BO.h"
#include "Payroll.Trans.BO.Intf.Items.h"

class TBO_ClaimBase : public TBO_PayrollItem, public virtual IBO_Claim {
public:
    using TBO_PayrollItem::TBO_PayrollItem;
    IValueBlobPtr GetAttachments() override { return GetBlob(QStringLiteral("Attachments")); }
    QString GetRef1() override { return GetString(QStringLiteral("Ref1")); }
    QString GetRef2() override { return GetString(QStringLiteral("Ref2")); }
    QString GetNote() override { return GetString(QStringLiteral("Note")); }
    void SetAttachments(const IValueBlobPtr& value) override { SetBlob(QStringLiteral("Attachments"), value); }
    void SetRef1(const QString& value) override { SetString(QStringLiteral("Ref1"), value); }
    void SetRef2(const QString& value) override { SetString(QStringLiteral("Ref2"), value); }
    void SetNote(const QString& value) override { SetString(QStringLiteral("Note"), value); }
};

class TBO_Claim : public TBO_ClaimBase {
public:
    using TBO_ClaimBase::TBO_ClaimBase;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_Director : public TBO_PayrollItem_Contrib_MY, public virtual IBO_Director {
public:
    using TBO_PayrollItem_Contrib_MY::TBO_PayrollItem_Contrib_MY;
    bool GetArrear() override { return GetBoolean(QStringLiteral("Arrear")); }
    QString GetEE_EPFRate() override { return GetString(QStringLiteral("EE_EPFRate")); }
    int32_t GetPayYear() override { return GetInteger(QStringLiteral("PayYear")); }
    Currency GetPCBAmount() override { return GetCurrency(QStringLiteral("PCBAmount")); }
    QString GetTaxCategory() override { return GetString(QStringLiteral("TaxCategory")); }
    Currency GetWages() override { return GetCurrency(QStringLiteral("Wages")); }
    void SetArrear(bool value) override { SetBoolean(QStringLiteral("Arrear"), value); }
    void SetEE_EPFRate(const QString& value) override { SetString(QStringLiteral("EE_EPFRate"), value); }
    void SetPayYear(int32_t value) override { SetInteger(QStringLiteral("PayYear"), value); }
    void SetPCBAmount(Currency value) override { SetCurrency(QStringLiteral("PCBAmount"), value); }
    void SetTaxCategory(const QString& value) override { SetString(QStringLiteral("TaxCategory"), value); }
    void SetWages(Currency value) override { SetCurrency(QStringLiteral("Wages"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_Bonus : public TBO_PayrollItem_Contrib_MY, public virtual IBO_Bonus {
public:
    using TBO_PayrollItem_Contrib_MY::TBO_PayrollItem_Contrib_MY;
    bool GetArrear() override { return GetBoolean(QStringLiteral("Arrear")); }
    QString GetEE_EPFRate() override { return GetString(QStringLiteral("EE_EPFRate")); }
    int32_t GetPayYear() override { return GetInteger(QStringLiteral("PayYear")); }
    Currency GetPCBAmount() override { return GetCurrency(QStringLiteral("PCBAmount")); }
    TBcd GetRate() override { return GetBcd(QStringLiteral("Rate")); }
    QString GetTaxCategory() override { return GetString(QStringLiteral("TaxCategory")); }
    Currency GetWages() override { return GetCurrency(QStringLiteral("Wages")); }
    void SetArrear(bool value) override { SetBoolean(QStringLiteral("Arrear"), value); }
    void SetEE_EPFRate(const QString& value) override { SetString(QStringLiteral("EE_EPFRate"), value); }
    void SetPayYear(int32_t value) override { SetInteger(QStringLiteral("PayYear"), value); }
    void SetPCBAmount(Currency value) override { SetCurrency(QStringLiteral("PCBAmount"), value); }
    void SetRate(const TBcd& value) override { SetBcd(QStringLiteral("Rate"), value); }
    void SetTaxCategory(const QString& value) override { SetString(QStringLiteral("TaxCategory"), value); }
    void SetWages(Currency value) override { SetCurrency(QStringLiteral("Wages"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_AdvancePaid : public TBO_PayrollItem, public virtual IBO_AdvancePaid {
public:
    using TBO_PayrollItem::TBO_PayrollItem;
    int64_t GetGroupNo() override { return GetInt64(QStringLiteral("GroupNo")); }
    int32_t GetSign() override { return GetInteger(QStringLiteral("Sign")); }
    void SetGroupNo(int64_t value) override { SetInt64(QStringLiteral("GroupNo"), value); }
    void SetSign(int32_t value) override { SetInteger(QStringLiteral("Sign"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_AdvanceDeduct : public TBO_PayrollItem, public virtual IBO_AdvanceDeduct {
public:
    using TBO_PayrollItem::TBO_PayrollItem;
    int32_t GetSign() override { return GetInteger(QStringLiteral("Sign")); }
    void SetSign(int32_t value) override { SetInteger(QStringLiteral("Sign"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_Loan : public TBO_PayrollItem, public virtual IBO_Loan {
public:
    using TBO_PayrollItem::TBO_PayrollItem;
    int64_t GetHR_LO_TransNo() override { return GetInt64(QStringLiteral("HR_LO_TransNo")); }
    void SetHR_LO_TransNo(int64_t value) override { SetInt64(QStringLiteral("HR_LO_TransNo"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_CP38 : public TBO_PayrollItem, public virtual IBO_CP38 {
public:
    using TBO_PayrollItem::TBO_PayrollItem;

protected:
    void CreateRules(IRules& rules) override;
};

// ---- Rules -----------------------------------------------------------------------

// A new claim takes the default claim code.
class TBO_Claim_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// The master claim's description, nothing else: the amount stays as keyed.
class TBO_Claim_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A new fee or bonus belongs to the year of its post date and is no arrear;
// a new post date moves its pay year, and a new pay year refreshes the
// figures the year decides (the remuneration visit).
class TBO_Bonus_Director_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};
class TBO_Bonus_Director_Rule_PostDate : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_Bonus_Director_Rule_PayYear : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A new employee: the switches the employee's contribution group holds for
// the kind, then the remuneration figures.
class TBO_Bonus_Rule_Employee : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_Director_Rule_Employee : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A fee or bonus that bears no EPF (its EPF switch off) shows no EPF rate:
// the rate its group would deduct at reads as though it were taken.
class TBO_Fee_Rule_EPFRateShown : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

// No PCB, no PCB amount; turning PCB on again leaves the amount 0.
class TBO_Bonus_Rule_PCB : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
class TBO_Director_Rule_PCB : public TBO_Bonus_Rule_PCB {};

// A new bonus pays its whole wages base (rate 1).
class TBO_Bonus_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// Amount := Wages x Rate, exactly, rounded once to the sen (half away from
// zero).
class TBO_Bonus_Rule_CalculateAmount : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    static Currency AmountOf(Currency wages, const TBcd& rate);
};

// An amount typed that the wages and rate do not make: the rate becomes
// what the amount is of the wages, so that the row's figures agree. The
// wages stay: they are the base of the bonus's PCB; the amount stays as typed.
class TBO_Bonus_Rule_AmountTyped : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A new advance carries the sign of its kind: +1 paid, -1 deducted.
class TBO_AdvancePaid_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};
class TBO_AdvanceDeduct_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};
// An advance deduction stored with the group of an advance payment was
// written for that payment and follows it: every field of it but the post
// date (the month it is deducted in) refuses a new value.
class TBO_AdvanceDeduct_Rule_OfPayment : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
    static const char* const Fields[11];
};

// ---- Rule sets ---------------------------------------------------------------------

class TRule_Claim : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
class TRule_DirectorFee : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
class TRule_Bonus : public TRule_PayrollItem_Contrib {
public:
    void Setup(IRules& rules) override;
};
class TRule_AdvancePaid : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
class TRule_AdvanceDeduct : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
class TRule_Loan : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
class TRule_CP38 : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};
