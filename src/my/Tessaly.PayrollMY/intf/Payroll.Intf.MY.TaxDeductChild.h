#pragma once
// What a statute year hands out for child relief: the value of each child
// by its category code, age and share, and the categories for pick lists.

#include <QtCore/QString>
#include <functional>

#include "Payroll.Intf.h"

// Child relief of a statute rule: a child counts as a multiple of the basic
// child relief, by its category code ("TC.1000" .. "TC.3500"), its age in the
// pay year and its share rate.
class ITaxDeductChild_Calculator : public virtual IInterface {
public:
    // The children whose value is not 0, in input order (the same objects).
    virtual TChildArray GetQualifyChildren(const TChildArray& children) = 0;
    // The sum of the children's values; an empty or unknown code adds nothing.
    virtual Currency GetNumberOfChildren(const TChildArray& children) = 0;
};
// The value of one child in one category.
class ITaxDeductChild_Sub_Calculator : public virtual IInterface {
public:
    virtual Currency ValueOf(const IChildPtr& child) = 0;
};
// One child-relief category for pick lists.
struct TTaxDeductChild {
    TTaxDeductChild(QString taxCode, QString description)
        : Description(std::move(description))
        , TaxCode(std::move(taxCode))
    {
    }
    QString Description;
    QString TaxCode;
};
// The six categories of a rule with their descriptions, built anew per call.
class ITaxDeductChild_Provider : public virtual IInterface {
public:
    // Calls the callback once per category, in code order; an empty callback does nothing.
    virtual void ForEach(const std::function<void(const TTaxDeductChild&)>& callback) = 0;
};
using ITaxDeductChild_CalculatorPtr = std::shared_ptr<ITaxDeductChild_Calculator>;
using ITaxDeductChild_Sub_CalculatorPtr = std::shared_ptr<ITaxDeductChild_Sub_Calculator>;
using ITaxDeductChild_ProviderPtr = std::shared_ptr<ITaxDeductChild_Provider>;
