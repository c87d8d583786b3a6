#pragma once
// The pay sheet of the 2012 layout.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "Payroll.Trans.BO.MY2009.Intf.h"

class IBO_PS_2012 : public virtual IBO_PS_2009 {
public:
    static constexpr const char* IID = "{0B390541-95EB-42F8-AED5-6CFF9D91A6ED}";
};
using IBO_PS_2012Ptr = std::shared_ptr<IBO_PS_2012>;
