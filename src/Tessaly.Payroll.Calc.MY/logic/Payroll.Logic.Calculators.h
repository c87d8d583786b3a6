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

#define TESSALY_CALCULATOR_CHAIN(Name)                                           \
    class Name : public TVisitor_MY_Payroll_Calculators {                        \
    public:                                                                      \
        using TVisitor_MY_Payroll_Calculators::TVisitor_MY_Payroll_Calculators; \
                                                                                 \
    protected:                                                                   \
        std::vector<IVisitor_PayrollPtr> NewSteps() const override;              \
    };
// Contribution rules 2008, EPF 2008, SOCSO 2008; no zakat.
TESSALY_CALCULATOR_CHAIN(TVisitor_MY_Payroll_Calculators_2008)
// Contribution rules 2009, EPF 2009, SOCSO 2009, zakat.
TESSALY_CALCULATOR_CHAIN(TVisitor_MY_Payroll_Calculators_2009)
// As 2009; the years differ in their PCB visitor factory only.
TESSALY_CALCULATOR_CHAIN(TVisitor_MY_Payroll_Calculators_2010)
// Contribution rules 2012, EPF 2012, SOCSO 2009, zakat.
TESSALY_CALCULATOR_CHAIN(TVisitor_MY_Payroll_Calculators_2012)
// Contribution rules 2013, EPF 2013, SOCSO 2013, zakat.
TESSALY_CALCULATOR_CHAIN(TVisitor_MY_Payroll_Calculators_2013)
// Contribution rules 2018, EPF 2013, SOCSO 2013, EIS 2018, zakat.
TESSALY_CALCULATOR_CHAIN(TVisitor_MY_Payroll_Calculators_2018)
// Contribution rules 2019, EPF 2013, SOCSO 2013, EIS 2018, zakat.
TESSALY_CALCULATOR_CHAIN(TVisitor_MY_Payroll_Calculators_2019)
// Contribution rules 2019, EPF 2019, SOCSO 2013, EIS 2018, zakat.
TESSALY_CALCULATOR_CHAIN(TVisitor_MY_Payroll_Calculators_2020)
// As 2020; the years differ in their PCB visitor factory only.
TESSALY_CALCULATOR_CHAIN(TVisitor_MY_Payroll_Calculators_2023)
#undef TESSALY_CALCULATOR_CHAIN
