#pragma once
// What a statute year hands out for the monthly tax deduction: the
// computerised method and its flat-rate variants, the non-resident's
// deduction, and the schedule and formula methods. Each answers the
// worksheet of one employee's month.

#include <QtCore/QString>

#include "Payroll.Intf.MY.Tax.h"

class IXMLStdType;
class ITaxItems;
using IXMLStdTypePtr = std::shared_ptr<IXMLStdType>;
using ITaxItemsPtr = std::shared_ptr<ITaxItems>;

// The monthly tax deduction by the computerised method and its flat-rate
// variants: the worksheet of one employee's month.
class ISTDComputerisedCalculator : public virtual IInterface {
public:
    virtual IXMLStdTypePtr Calculate(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled,
        bool spouseDisabled, Currency children, Currency accRemuneration, Currency accEPF, Currency remuneration, Currency epf,
        const ITaxItemsPtr& taxBenefits, Currency addRemuneration, Currency addEPF, const ITaxItemsPtr& accAllowances,
        const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances, const ITaxItemsPtr& accDeductions,
        const ITaxItemsPtr& deductions, Currency accZakat, Currency accSTD, Currency zakat, Currency levy, Currency reserved)
        = 0;
};
using ISTDComputerisedCalculatorPtr = std::shared_ptr<ISTDComputerisedCalculator>;

// The monthly tax deduction of a non-resident.
class ISTDCalculator_NonResident : public virtual IInterface {
public:
    virtual void Calculate(int month, const ITaxItemsPtr& accAllowances, Currency remuneration, Currency addRemuneration,
        Currency levy, const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances, IXMLStdTypePtr& worksheet)
        = 0;
};
using ISTDCalculator_NonResidentPtr = std::shared_ptr<ISTDCalculator_NonResident>;

// The monthly tax deduction by the schedule and by the formula method. Both
// take the same figures of the month, named after the worksheet's elements.
class ISTDScheduleCalculator : public virtual IInterface {
public:
    virtual IXMLStdTypePtr CalcTableFormula(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled,
        bool spouseDisabled, Currency children, Currency Y, Currency K, Currency Y1, Currency K1, Currency Yt1, Currency Kt1,
        Currency Yt, Currency Kt, Currency Z, Currency X, Currency zakat, Currency levy)
        = 0;
    virtual IXMLStdTypePtr CalcFormula(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled,
        bool spouseDisabled, Currency children, Currency Y, Currency K, Currency Y1, Currency K1, Currency Yt1, Currency Kt1,
        Currency Yt, Currency Kt, Currency Z, Currency X, Currency zakat, Currency levy)
        = 0;
};
using ISTDScheduleCalculatorPtr = std::shared_ptr<ISTDScheduleCalculator>;
