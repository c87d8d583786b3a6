#pragma once
// The pay sheet of the 2016 layout (pay years 2016 to 2018) and the base of
// the 2019 and 2022 sheets. From 2016 a bonus or a director's fee is one pay
// item of its own kind: the sheet keeps no EPF or PCB amount apart for it
// (the "EB", "ED", "PB" and "PD" of the 2009 sheet stay but no rule keeps
// them). The sheet has the rules of the EIS amounts, and loads the reliefs
// posted automatically by earlier runs of the month, which the SOCSO and EIS
// relief of the calculators deducts.

#include "Payroll.Trans.BO.MY2012.Impl.h"
#include "Payroll.Trans.BO.MY2016.Intf.h"

class TBO_PS_2016Base : public TBO_PS_2012Base, public virtual IBO_PS_2016Base {
public:
    using TBO_PS_2012Base::TBO_PS_2012Base;
    ILoad_PI_FactoryPtr NewLoad_PI_Factory() override;

protected:
    void CreateRules(IRules& rules) override;
    // The 2009 base's information, then "D_ToDate_AutoTrans_TaxDeduction"
    // through the pay year's factory.
    void DoLoadInfo(const IMY_PayrollPtr& payroll) override;
    // The rules of the 2009 pay sheet base under the layout's rule set: the
    // 2009 and 2012 sheets' own set is not installed.
    void CreateBaseRules(IRules& rules);
};

class TBO_PS_2016 : public TBO_PS_2016Base {
public:
    using TBO_PS_2016Base::TBO_PS_2016Base;
};
