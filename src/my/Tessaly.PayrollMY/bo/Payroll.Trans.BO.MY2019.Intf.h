#pragma once
// The pay sheet of the 2019 layout.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "Payroll.Trans.BO.MY2016.Intf.h"

class IBO_PS_2019 : public virtual IBO_PS_2016Base {
public:
    static constexpr const char* IID = "{69338589-3758-4171-8F89-8626C47117E5}";
};
using IBO_PS_2019Ptr = std::shared_ptr<IBO_PS_2019>;
