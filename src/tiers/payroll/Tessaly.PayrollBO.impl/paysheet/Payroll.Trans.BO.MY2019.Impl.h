#pragma once
// The pay sheet of the 2019 layout (pay years 2019 to 2021): the 2016 sheet
// that refuses the life-insurance relief claims its statute excludes.

#include "Payroll.Trans.BO.MY2016.Impl.h"
#include "Payroll.Trans.BO.MY2019.Intf.h"

class TBO_PS_2019 : public TBO_PS_2016Base, public virtual IBO_PS_2019 {
public:
    using TBO_PS_2016Base::TBO_PS_2016Base;

protected:
    void CreateRules(IRules& rules) override;
};
