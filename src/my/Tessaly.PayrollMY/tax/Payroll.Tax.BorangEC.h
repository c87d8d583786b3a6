#pragma once
// The field layouts of Borang EC, one per layout year of the form, kept as
// the EA layouts are and chosen for a pay year by the factory.

#include "Payroll.Tax.Borang.h"

using TECField = TBorangField;

// A layout of the form; its year is 2009, 2016 or 2021.
class IBorangEC : public virtual IBorangLayout {
};
using IBorangECPtr = std::shared_ptr<IBorangEC>;

class TBorangEC_2009 final : public TBorangLayout<IBorangEC, 2009> { TBorangFields GetFields() const override; };
class TBorangEC_2016 final : public TBorangLayout<IBorangEC, 2016> { TBorangFields GetFields() const override; };
class TBorangEC_2021 final : public TBorangLayout<IBorangEC, 2021> { TBorangFields GetFields() const override; };

class TBorangECFactory {
public:
    // The layout of a pay year: before 2016 (however early) the 2009 layout,
    // 2016 to 2020 the 2016 one, from 2021 the 2021 one.
    static IBorangECPtr New(int year);
};
