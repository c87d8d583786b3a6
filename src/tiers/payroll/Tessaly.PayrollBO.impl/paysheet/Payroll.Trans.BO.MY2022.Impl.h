#pragma once
// The pay sheet of the 2022 layout (pay years 2022 on): the 2016 sheet with
// the life-insurance checks of the 2019 sheet; it is not a 2019 sheet.

#include "Payroll.Item.BO.h"
#include "Payroll.Trans.BO.MY2016.Impl.h"
#include "Payroll.Trans.BO.MY2022.Intf.h"

class TBO_PS_2022 : public TBO_PS_2016Base, public virtual IBO_PS_2022 {
public:
    using TBO_PS_2016Base::TBO_PS_2016Base;

protected:
    void CreateRules(IRules& rules) override;
};

// The 2016 table under the 2019 record rule.
class TRule_PS_2022 : public TRule_PR {
public:
    void Setup(IRules& rules) override;
};
