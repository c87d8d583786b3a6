#pragma once
// The base of the pay sheets of the 2016 layout and after.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "Payroll.Trans.BO.MY2009.Intf.h"

class IBO_PS_2016Base : public virtual IBO_PS_2009Base {
public:
    static constexpr const char* IID = "{06D0EEDF-F16B-4C72-80CB-98627BB51C9F}";
};
using IBO_PS_2016BasePtr = std::shared_ptr<IBO_PS_2016Base>;
