#pragma once
// The pay sheet of the 2012 layout: the 2009 sheet under the 2012 key. Its
// base is also the base of the later layouts' sheets.

#include "Payroll.Trans.BO.MY2009.Impl.h"
#include "Payroll.Trans.BO.MY2012.Intf.h"

class TBO_PS_2012Base : public TBO_PS_2009 {
public:
    using TBO_PS_2009::TBO_PS_2009;
};

class TBO_PS_2012 : public TBO_PS_2012Base, public virtual IBO_PS_2012 {
public:
    using TBO_PS_2012Base::TBO_PS_2012Base;
};
