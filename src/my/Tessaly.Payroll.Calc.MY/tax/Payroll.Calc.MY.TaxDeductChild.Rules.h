#pragma once
// Child relief by statute rule: what a child of each category ("TC.1000" to
// "TC.3500") is worth as a multiple of the basic child relief, by its age in
// the pay year (the pay year less the calendar year of birth; a child without
// a date of birth counts as born in 1899) and its share rate; and the
// categories with their descriptions for pick lists.

#include "Payroll.Intf.MY.TaxDeductChild.h"

// When a child earns its category's multiple.
enum class TChildAgeCondition {
    Always,
    NoDateOrUnder18, // no date of birth given, or under 18
    NotUnder18,      // 18 or older
    Over18,          // older than 18
};

// One category of a rule: its multiple and its age condition.
class TTaxDeductChild_Sub_Calculator : public TInterfacedObject, public virtual ITaxDeductChild_Sub_Calculator {
public:
    TTaxDeductChild_Sub_Calculator(int payYear, int multiple, TChildAgeCondition condition);
    // 0 for a child born after the pay year; else the multiple times the
    // child's rate when the condition holds, 0 otherwise.
    Currency ValueOf(const IChildPtr& child) override;

protected:
    Currency DoValueOf(const IChildPtr& child) const;
    bool IsUnder18(TDateTime dob) const;
    bool IsOver18(TDateTime dob) const;

private:
    int FPayYear;
    int FMultiple;
    TChildAgeCondition FCondition;
};

// A rule's calculator: the six categories, made on first use.
class TTaxDeductChild_Calculator : public TInterfacedObjectEx, public virtual ITaxDeductChild_Calculator {
public:
    explicit TTaxDeductChild_Calculator(int payYear)
        : FPayYear(payYear)
    {
    }
    TChildArray GetQualifyChildren(const TChildArray& children) override;
    Currency GetNumberOfChildren(const TChildArray& children) override;

    struct TCategory {
        const char* Code;
        int Multiple;
        TChildAgeCondition Condition;
    };

protected:
    // The rule's six categories in code order.
    virtual const std::vector<TCategory>& Categories() const = 0;

private:
    // The category of a code (exact match), or nothing.
    ITaxDeductChild_Sub_CalculatorPtr CalculatorOf(const IChildPtr& child);
    std::vector<std::pair<QString, ITaxDeductChild_Sub_CalculatorPtr>> FCalculators;
    int FPayYear;
};

class TTaxDeductChild_Calculator_2004 final : public TTaxDeductChild_Calculator {
public:
    using TTaxDeductChild_Calculator::TTaxDeductChild_Calculator;

protected:
    const std::vector<TCategory>& Categories() const override;
};
class TTaxDeductChild_Calculator_2009 final : public TTaxDeductChild_Calculator {
public:
    using TTaxDeductChild_Calculator::TTaxDeductChild_Calculator;

protected:
    const std::vector<TCategory>& Categories() const override;
};
class TTaxDeductChild_Calculator_2013 final : public TTaxDeductChild_Calculator {
public:
    using TTaxDeductChild_Calculator::TTaxDeductChild_Calculator;

protected:
    const std::vector<TCategory>& Categories() const override;
};
class TTaxDeductChild_Calculator_2015 final : public TTaxDeductChild_Calculator {
public:
    using TTaxDeductChild_Calculator::TTaxDeductChild_Calculator;

protected:
    const std::vector<TCategory>& Categories() const override;
};
class TTaxDeductChild_Calculator_2016 final : public TTaxDeductChild_Calculator {
public:
    using TTaxDeductChild_Calculator::TTaxDeductChild_Calculator;

protected:
    const std::vector<TCategory>& Categories() const override;
};

// The categories up to 2015: categories 2000 and 2500 speak of a child over 18.
class TTaxDeductChild_Provider_2004 : public TInterfacedObjectEx, public virtual ITaxDeductChild_Provider {
public:
    void ForEach(const std::function<void(const TTaxDeductChild&)>& callback) override;
};

// The categories from 2016: categories 2000 and 2500 speak of a child of 18 and above.
class TTaxDeductChild_Provider_2016 : public TInterfacedObjectEx, public virtual ITaxDeductChild_Provider {
public:
    void ForEach(const std::function<void(const TTaxDeductChild&)>& callback) override;
};
