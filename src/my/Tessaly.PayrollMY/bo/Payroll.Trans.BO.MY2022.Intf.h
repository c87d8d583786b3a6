#pragma once
// The pay sheet of the 2022 layout.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "Payroll.Trans.BO.MY2016.Intf.h"

class IBO_PS_2022 : public virtual IBO_PS_2016Base {
public:
    static constexpr const char* IID = "{4AC9E1DB-2B6F-4C61-A479-453B06356929}";
};
using IBO_PS_2022Ptr = std::shared_ptr<IBO_PS_2022>;
