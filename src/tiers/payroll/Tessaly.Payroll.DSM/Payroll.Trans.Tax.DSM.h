#pragma once
// The server modules of benefits in kind (PT_TB) and optional tax reliefs
// (PT_TD) entered as items of their own: processed ones of a run
// ("Payroll.Trans.TaxBenefit.DSM", the run named by the dataset's "PRKey")
// and pending ones ("...Pending.DSM"). The bases compose the rules of the
// table and name no data item; the state classes add the state's rules and
// guard as the other pay items of their state do.

#include "DataSnap.Module.h"

// The payroll item's employee and analysis codes, then the code among the
// statute's items of its kind.
class TDSPRule_TaxBenefit_CheckAnalysisCode {
public:
    static IDSPRulesPtr New(const QString& id);
};
class TDSPRule_TaxDeduction_CheckAnalysisCode {
public:
    static IDSPRulesPtr New(const QString& id);
};

class TDSM_Tax_Benefit : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    QString GetUpdateTableName() const override { return QStringLiteral("PT_TB"); }
};

class TDSM_Tax_Benefit_Processed final : public TDSM_Tax_Benefit {
public:
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.TaxBenefit.DI"); }
};

class TDSM_Tax_Benefit_Pending final : public TDSM_Tax_Benefit {
public:
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.TaxBenefit.Pending.DI"); }
};

class TDSM_Tax_Deduction : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    QString GetUpdateTableName() const override { return QStringLiteral("PT_TD"); }
};

class TDSM_Tax_Deduction_Processed final : public TDSM_Tax_Deduction {
public:
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.TaxDeduction.DI"); }
};

class TDSM_Tax_Deduction_Pending final : public TDSM_Tax_Deduction {
public:
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Trans.TaxDeduction.Pending.DI"); }
};
