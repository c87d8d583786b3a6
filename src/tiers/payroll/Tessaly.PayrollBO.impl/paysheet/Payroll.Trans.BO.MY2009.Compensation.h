#pragma once
// Compensation for loss of employment (pay-item type CP), as a transaction
// item and as a row of the pay sheets of 2009 and later, and the deduction
// row of those pay sheets, which also reacts to the zakat marking of a
// deduction. A compensation counts for additional PCB by default and may
// count for EPF, SOCSO, HRDF and EIS; the pay sheet keeps its rows' total in
// "CP". Its switches are five Boolean views of the row's bit set; they
// become the attributes of the row's compensation item.

#include "Payroll.Trans.BO.LoadPI.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.BO.PS.RuleSets.h"
#include "Payroll.Trans.BO.PS.Rows.h"

class TBO_Compensation : public TBO_PayrollItem, public virtual IBO_Compensation {
public:
    using TBO_PayrollItem::TBO_PayrollItem;
    bool GetEIS() override { return GetBoolean(QStringLiteral("EIS")); }
    bool GetEPF() override { return GetBoolean(QStringLiteral("EPF")); }
    bool GetHRDF() override { return GetBoolean(QStringLiteral("HRDF")); }
    bool GetPA() override { return GetBoolean(QStringLiteral("PA")); }
    bool GetSOCSO() override { return GetBoolean(QStringLiteral("SOCSO")); }
    void SetEIS(bool value) override { SetBoolean(QStringLiteral("EIS"), value); }
    void SetEPF(bool value) override { SetBoolean(QStringLiteral("EPF"), value); }
    void SetHRDF(bool value) override { SetBoolean(QStringLiteral("HRDF"), value); }
    void SetPA(bool value) override { SetBoolean(QStringLiteral("PA"), value); }
    void SetSOCSO(bool value) override { SetBoolean(QStringLiteral("SOCSO"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_Compensation : public TBO_Compensation, public virtual IBO_PSD_Compensation {
public:
    using TBO_Compensation::TBO_Compensation;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_PSD_Deduction_2009 : public TBO_PSD_Deduction, public virtual IBO_PSD_Deduction_2009 {
public:
    using TBO_PSD_Deduction::TBO_PSD_Deduction;

protected:
    void CreateRules(IRules& rules) override;
};

// A compensation row's five switches copied into its item's attributes.
void CopyCompensationSwitches(IBO& row, const IPayrollItemPtr& item);

// The compensation item of a row: its amount, its five switches.
class TLoad_PI_CP : public TLoad_PI {
public:
    using TLoad_PI::TLoad_PI;
    IPayrollItemsPtr New() override;
};

// ---- Rules ----------------------------------------------------------------------------

// A new compensation counts for additional PCB only.
class TBO_Compensation_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// The pay sheet's "CP": the sum of the compensation items. After a cancel
// the item takes back the row's five switches.
class TBO_PSD_Compensation_Rule : public TBO_PSD_KindRule {
public:
    TBO_PSD_Compensation_Rule();

protected:
    void RestoreItem(IBO& bo, const IPayrollItemPtr& item) override;
};

// A changed amount moves "CP" and, while the row is being entered or
// edited, sets Dirty.
class TBO_PSD_Compensation_Rule_Amount : public TBO_PSD_KindRule_Amount {
public:
    TBO_PSD_Compensation_Rule_Amount();
};

// One per switch: outside an update of the row the row's item takes the five
// switches; a row being entered or edited sets Dirty.
class TBO_PSD_Compensation_Rule_ContribAttr : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// Every change of a deduction's zakat marking sets Dirty, whatever the
// row's state: the zakat a deduction stands for enters the tax.
class TBO_PSD_Deduction_2009_Rule_Zakat : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// ---- Rule sets ------------------------------------------------------------------------

class TRule_Compensation_2009 : public TRule_PayrollItem {
public:
    void Setup(IRules& rules) override;
};

class TRule_PSD_Compensation_2009 : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};

// The generic deduction row's rules, then the zakat rule.
class TRule_PSD_Deduction_2009 : public TRule_PSD_Deduction {
public:
    void Setup(IRules& rules) override;
};
