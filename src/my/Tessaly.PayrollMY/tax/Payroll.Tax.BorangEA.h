#pragma once
// The field layouts of Borang EA, the yearly statement of remuneration, one
// per layout year of the form. The EA data processors, the per-employee EA
// records and the EA listing all work from the layout the factory chooses
// for a pay year.

#include "Payroll.Tax.Borang.h"

using TEAField = TBorangField;

// A layout of the form; its year is 2005, 2008, 2016 or 2021.
class IBorangEA : public virtual IBorangLayout {
};
using IBorangEAPtr = std::shared_ptr<IBorangEA>;

class TBorangEA_2005 final : public TBorangLayout<IBorangEA, 2005> { TBorangFields GetFields() const override; };
class TBorangEA_2008 final : public TBorangLayout<IBorangEA, 2008> { TBorangFields GetFields() const override; };
class TBorangEA_2016 final : public TBorangLayout<IBorangEA, 2016> { TBorangFields GetFields() const override; };
class TBorangEA_2021 final : public TBorangLayout<IBorangEA, 2021> { TBorangFields GetFields() const override; };

class TBorangEAFactory {
public:
    // The layout of a pay year: before 2008 the 2005 layout, 2008 to 2015 the
    // 2008 one, 2016 to 2020 the 2016 one, from 2021 the 2021 one.
    static IBorangEAPtr New(int year);
};

// The form of a pay year: the data processor of its figures and the report
// group of its layout, under which the layout's printed templates are filed.
// A row serves from its first year to the next row's; the first row every
// year before. The one list of the form's years: the report setups, the
// cloud's upload and its report picker read it.
struct TEAFormYear {
    int FirstYear;
    const char* DataProcessor;
    const char* ReportGroup;
};
const std::vector<TEAFormYear>& EAFormYears();
const TEAFormYear& EAFormYearOf(int payYear);
