#pragma once
// The information details of a pay sheet: the run, the employee's master
// data, fixed allowances and deductions, the employee's information of this
// run, the children counted for tax relief and the contributions to date.
// The sheet feeds them to its payroll (TBO_PS::DoLoadInfo); only the run, the
// information of the run and the child rows have operations of their own.

#include "BO.Rules.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"

class TBO_PSD_ProcessInfo : public TBO, public virtual IBO_PSD_ProcessInfo {
public:
    using TBO::TBO;
    int32_t GetPayYear() override { return GetInteger(QStringLiteral("PayYear")); }
};

class TBO_PSD_EmpInfo : public TBO, public virtual IBO_PSD_EmpInfo {
public:
    using TBO::TBO;
};

class TBO_PSD_FixedAL : public TBO, public virtual IBO_PSD_FixedAL {
public:
    using TBO::TBO;
};

class TBO_PSD_FixedDE : public TBO, public virtual IBO_PSD_FixedDE {
public:
    using TBO::TBO;
};

class TBO_PSD_ToDateContrib : public TBO, public virtual IBO_PSD_ToDateContrib {
public:
    using TBO::TBO;
};

// Served by key, though no pay-sheet binding names it.
class TBO_PSD_EmpChild : public TBO, public virtual IBO_PSD_EmpChild {
public:
    using TBO::TBO;
};

// The employee's information of this run (one PT_INFO row).
class TBO_PSD_Info : public TBO, public virtual IBO_PSD_Info {
public:
    using TBO::TBO;
    QString GetDF_EE_EPFRate() override { return GetString(QStringLiteral("DF_EE_EPFRate")); }
    QString GetDF_ER_EPFRate() override { return GetString(QStringLiteral("DF_ER_EPFRate")); }
    QString GetEE_EPFRate() override { return GetString(QStringLiteral("EE_EPFRate")); }
    int32_t GetEISCategory() override { return GetInteger(QStringLiteral("EISCategory")); }
    int32_t GetEISType() override { return GetInteger(QStringLiteral("EISType")); }
    QString GetER_EPFRate() override { return GetString(QStringLiteral("ER_EPFRate")); }
    bool GetFinalize() override { return GetBoolean(QStringLiteral("Finalize")); }
    QString GetPaymentMethod() override { return GetString(QStringLiteral("PaymentMethod")); }
    int32_t GetPayType() override { return GetInteger(QStringLiteral("PayType")); }
    int32_t GetSOCSOType() override { return GetInteger(QStringLiteral("SOCSOType")); }
    int32_t GetSTD2009() override { return GetInteger(QStringLiteral("STD2009")); }
    QString GetTaxCategory() override { return GetString(QStringLiteral("TaxCategory")); }
    void SetDF_EE_EPFRate(const QString& value) override { SetString(QStringLiteral("DF_EE_EPFRate"), value); }
    void SetDF_ER_EPFRate(const QString& value) override { SetString(QStringLiteral("DF_ER_EPFRate"), value); }
    void SetEE_EPFRate(const QString& value) override { SetString(QStringLiteral("EE_EPFRate"), value); }
    void SetER_EPFRate(const QString& value) override { SetString(QStringLiteral("ER_EPFRate"), value); }
    void SetFinalize(bool value) override { SetBoolean(QStringLiteral("Finalize"), value); }
    void SetPaymentMethod(const QString& value) override { SetString(QStringLiteral("PaymentMethod"), value); }
    void SetPayType(int32_t value) override { SetInteger(QStringLiteral("PayType"), value); }
    void SetSOCSOType(int32_t value) override { SetInteger(QStringLiteral("SOCSOType"), value); }
    void SetSTD2009(int32_t value) override { SetInteger(QStringLiteral("STD2009"), value); }
    void SetTaxCategory(const QString& value) override { SetString(QStringLiteral("TaxCategory"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// One child counted for tax relief in this run (one PT_INFO_CHILD row).
class TBO_PSD_Child : public TBO, public virtual IBO_PSD_Child {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    bool GetAutoPost() override { return GetBoolean(QStringLiteral("AutoPost")); }
    QString GetName() override { return GetString(QStringLiteral("Name")); }
    Currency GetNumOfChildren() override { return GetCurrency(QStringLiteral("NumOfChildren")); }
    Currency GetRate() override { return GetCurrency(QStringLiteral("Rate")); }
    int64_t GetRefKey() override { return GetInt64(QStringLiteral("RefKey")); }
    QString GetTaxCode() override { return GetString(QStringLiteral("TaxCode")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetAutoPost(bool value) override { SetBoolean(QStringLiteral("AutoPost"), value); }
    void SetName(const QString& value) override { SetString(QStringLiteral("Name"), value); }
    void SetNumOfChildren(Currency value) override { SetCurrency(QStringLiteral("NumOfChildren"), value); }
    void SetRate(Currency value) override { SetCurrency(QStringLiteral("Rate"), value); }
    void SetRefKey(int64_t value) override { SetInt64(QStringLiteral("RefKey"), value); }
    void SetTaxCode(const QString& value) override { SetString(QStringLiteral("TaxCode"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// ---- Rules of the information row ----------------------------------------

// EISType shows "Yes" for 1 and "No" for anything else.
class TBO_PSD_Info_Rule_EISType : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

// SOCSOType shows its category: 1 the first (injury and invalidity), 2 the
// second (injury only), 0 none; another value as it is.
class TBO_PSD_Info_Rule_SOCSOType : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

// EISCategory shows the category's description; empty for a value the
// category table does not hold.
class TBO_PSD_Info_Rule_EISCategory : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

// A chosen payment method brings its pay type.
class TBO_PSD_Info_Rule_PaymentMethod : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// ---- Rules of the child rows (their order is the child rule set's) ----------

// A new child row counts one whole child of category "TC.1000", keyed by a
// provisional key; a row the pay run wrote cannot be deleted.
class TBO_PSD_PT_Info_Child_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
    void DoBeforeDelete(IBO& bo) override;
};

// A row the pay run wrote cannot be edited.
class TBO_PSD_PT_Info_Child_Rule_Check_AutoPost : public TRule_Value {
public:
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
};

// The child's name, read from the employee's children by key.
class TBO_PSD_PT_Info_Child_Rule_RefKey : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The number of children the row counts for, as the child-relief rule of the
// sheet's pay year counts the one child it describes.
class TBO_PSD_PT_Info_Child_Rule_Calculate_NumOfChildren : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};
