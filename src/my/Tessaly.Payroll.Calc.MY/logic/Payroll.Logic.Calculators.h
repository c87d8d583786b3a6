#pragma once
// The calculator chains of the statute years: one visitor per chain member
// applies the year's statutory calculations to a payroll already filled with
// pay items, in a fixed order (contribution rules, EPF, SOCSO, EIS from 2018,
// zakat from 2009) and ends with the PCB visitor of the employee's method.
// A chain writes nothing to the database; it only changes the payroll, and
// each step sees what the earlier steps put there (PCB reads them all). A
// step that fails ends the chain there; the payroll keeps what the earlier
// steps wrote.
//
// A chain keeps no state between payrolls: every step is a new visitor per
// visit.
//
// Members and the statute years that use them: 2008; 2009; 2010 (2010,
// 2011); 2012; 2013 (2013 to 2017); 2018; 2019; 2020 (2020 to 2022); 2023
// (2023, 2024).

#include <functional>

#include "Payroll.Logic2010.h"
#include "Payroll.Logic2022.h"
#include "Payroll.Logic2023.h"

// ---- The PCB step ----
//
// The last step of every chain is the PCB visitor that the year's PCB visitor
// factory makes for the employee's method (GetSTD2009 of the attribute), tax
// residence (GetTaxResident), the run's month-end flag (GetIsMonthEnd of the
// frequency item) and true for calcEPF. The 2008 factory reads only the
// month-end and calcEPF flags.
//
// The chains receive that factory as a function: the statute-year
// composition hands in its own NewPayrollCalculator_PCB, so a chain always
// ends with exactly the PCB visitor the year's plug-in gives for the same
// facts, and a year whose PCB visitors are not built fails at this step.
using TPCBVisitorFactory = std::function<IVisitor_PayrollPtr(TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF)>;

class TVisitor_MY_Payroll_Calculators : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    // An empty PCB factory is an assertion failure.
    explicit TVisitor_MY_Payroll_Calculators(TPCBVisitorFactory pcbVisitorFactory);

    void VisitPayroll(const IPayrollPtr& payroll) override;

protected:
    // The steps before PCB, new visitors, in order.
    virtual std::vector<IVisitor_PayrollPtr> NewSteps() const = 0;

private:
    TPCBVisitorFactory FPCBVisitorFactory;
};

// A chain of the given steps, each a new visitor per visit, then the PCB step.
template <class... TSteps>
class TVisitor_MY_Payroll_CalculatorsOf : public TVisitor_MY_Payroll_Calculators {
public:
    using TVisitor_MY_Payroll_Calculators::TVisitor_MY_Payroll_Calculators;

protected:
    std::vector<IVisitor_PayrollPtr> NewSteps() const override { return { std::make_shared<TSteps>()... }; }
};

// No zakat before 2009.
class TVisitor_MY_Payroll_Calculators_2008 final : public TVisitor_MY_Payroll_CalculatorsOf<
        TVisitor_MY_Payroll_Contribution_Rules_2008,
        TVisitor_MY_Payroll_EPF_2008,
        TVisitor_MY_Payroll_SOCSO_2008> {
    using TVisitor_MY_Payroll_CalculatorsOf::TVisitor_MY_Payroll_CalculatorsOf;
};
class TVisitor_MY_Payroll_Calculators_2009 final : public TVisitor_MY_Payroll_CalculatorsOf<
        TVisitor_MY_Payroll_Contribution_Rules_2009,
        TVisitor_MY_Payroll_EPF_2009,
        TVisitor_MY_Payroll_SOCSO_2009,
        TVisitor_MY_Payroll_Zakat_2009> {
    using TVisitor_MY_Payroll_CalculatorsOf::TVisitor_MY_Payroll_CalculatorsOf;
};
// As 2009; the years differ in their PCB visitor factory only.
class TVisitor_MY_Payroll_Calculators_2010 final : public TVisitor_MY_Payroll_CalculatorsOf<
        TVisitor_MY_Payroll_Contribution_Rules_2009,
        TVisitor_MY_Payroll_EPF_2009,
        TVisitor_MY_Payroll_SOCSO_2009,
        TVisitor_MY_Payroll_Zakat_2009> {
    using TVisitor_MY_Payroll_CalculatorsOf::TVisitor_MY_Payroll_CalculatorsOf;
};
class TVisitor_MY_Payroll_Calculators_2012 final : public TVisitor_MY_Payroll_CalculatorsOf<
        TVisitor_MY_Payroll_Contribution_Rules_2012,
        TVisitor_MY_Payroll_EPF_2012,
        TVisitor_MY_Payroll_SOCSO_2009,
        TVisitor_MY_Payroll_Zakat_2009> {
    using TVisitor_MY_Payroll_CalculatorsOf::TVisitor_MY_Payroll_CalculatorsOf;
};
class TVisitor_MY_Payroll_Calculators_2013 final : public TVisitor_MY_Payroll_CalculatorsOf<
        TVisitor_MY_Payroll_Contribution_Rules_2013,
        TVisitor_MY_Payroll_EPF_2013,
        TVisitor_MY_Payroll_SOCSO_2013,
        TVisitor_MY_Payroll_Zakat_2009> {
    using TVisitor_MY_Payroll_CalculatorsOf::TVisitor_MY_Payroll_CalculatorsOf;
};
class TVisitor_MY_Payroll_Calculators_2018 final : public TVisitor_MY_Payroll_CalculatorsOf<
        TVisitor_MY_Payroll_Contribution_Rules_2018,
        TVisitor_MY_Payroll_EPF_2013,
        TVisitor_MY_Payroll_SOCSO_2013,
        TVisitor_MY_Payroll_EIS_2018,
        TVisitor_MY_Payroll_Zakat_2009> {
    using TVisitor_MY_Payroll_CalculatorsOf::TVisitor_MY_Payroll_CalculatorsOf;
};
class TVisitor_MY_Payroll_Calculators_2019 final : public TVisitor_MY_Payroll_CalculatorsOf<
        TVisitor_MY_Payroll_Contribution_Rules_2019,
        TVisitor_MY_Payroll_EPF_2013,
        TVisitor_MY_Payroll_SOCSO_2013,
        TVisitor_MY_Payroll_EIS_2018,
        TVisitor_MY_Payroll_Zakat_2009> {
    using TVisitor_MY_Payroll_CalculatorsOf::TVisitor_MY_Payroll_CalculatorsOf;
};
class TVisitor_MY_Payroll_Calculators_2020 final : public TVisitor_MY_Payroll_CalculatorsOf<
        TVisitor_MY_Payroll_Contribution_Rules_2019,
        TVisitor_MY_Payroll_EPF_2019,
        TVisitor_MY_Payroll_SOCSO_2013,
        TVisitor_MY_Payroll_EIS_2018,
        TVisitor_MY_Payroll_Zakat_2009> {
    using TVisitor_MY_Payroll_CalculatorsOf::TVisitor_MY_Payroll_CalculatorsOf;
};
// As 2020; the years differ in their PCB visitor factory only.
class TVisitor_MY_Payroll_Calculators_2023 final : public TVisitor_MY_Payroll_CalculatorsOf<
        TVisitor_MY_Payroll_Contribution_Rules_2019,
        TVisitor_MY_Payroll_EPF_2019,
        TVisitor_MY_Payroll_SOCSO_2013,
        TVisitor_MY_Payroll_EIS_2018,
        TVisitor_MY_Payroll_Zakat_2009> {
    using TVisitor_MY_Payroll_CalculatorsOf::TVisitor_MY_Payroll_CalculatorsOf;
};
