#pragma once
// The pay sheet of the 2008 layout.
// Written by generator/generate.py from generator/interfaces.txt.
// Each interface carries its identity (IID); an interface with no
// operation of its own tells what kind of row or action an object is.

#include "Payroll.Trans.BO.Intf.PaySheet.h"

class IBO_PS_2008 : public virtual IBO_PS {
public:
    static constexpr const char* IID = "{B5265917-65EE-4057-893E-BE8945265D65}";
    virtual Currency GetEPF_Employee_Bonus() = 0;
    virtual Currency GetEPF_Employee_Director() = 0;
    virtual Currency GetPCB_Bonus() = 0;
    virtual Currency GetPCB_Director() = 0;
    virtual Currency GetRE_Bonus_EPF() = 0;
    virtual Currency GetRE_Director_EPF() = 0;
    virtual void SetEPF_Employee_Bonus(Currency value) = 0;
    virtual void SetEPF_Employee_Director(Currency value) = 0;
    virtual void SetPCB_Bonus(Currency value) = 0;
    virtual void SetPCB_Director(Currency value) = 0;
    virtual void SetRE_Bonus_EPF(Currency value) = 0;
    virtual void SetRE_Director_EPF(Currency value) = 0;
};
using IBO_PS_2008Ptr = std::shared_ptr<IBO_PS_2008>;
