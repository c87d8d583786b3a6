#pragma once
// The PCB calculator's Calculate: what the user typed becomes one in-memory
// Malaysian payroll of the screen's statute year (one hypothetical
// employee, one run), which that year's calculator chain computes. The
// payroll comes from the year's rule plug-in through the model's factories
// and is computed by the chain a pay run uses, so a calculator gives what a
// pay run of the year gives for the same figures; nothing here reads or
// writes a company.

#include <map>

#include "Currency.h"
#include "Payroll.Calc.MY.Year.h"
#include "Payroll.Intf.MY.Payroll.h"

// The contribution toggles of a current-month row.
struct TPayrollCalculatorToggles {
    bool EPF = true;
    bool SOCSO = true;
    bool PCB = true;
    bool EIS = true;
};

struct TPayrollCalculatorAmounts {
    Currency Month;
    Currency YTD;
};

struct TPayrollCalculatorInput {
    int Month = 1;
    bool Male = true;
    // "S", "M", "D" or "W".
    QString MaritalStatus = QStringLiteral("S");
    bool TaxResident = true;
    bool Disabled = false;
    bool SpouseWorking = false;
    bool SpouseDisabled = false;
    Currency Children;
    Currency EmployeeEPFRate = Currency::FromUnits(11);
    Currency EmployerEPFRate = Currency::FromUnits(12);
    int EISType = 1;
    int SOCSOCategory = 1;
    int Method = 3;

    Currency RE_Normal;
    Currency RE_Additional;
    Currency DE_Normal;
    Currency DE_Additional;
    TPayrollCalculatorToggles RE_NormalToggles;
    TPayrollCalculatorToggles RE_AdditionalToggles;
    TPayrollCalculatorToggles DE_NormalToggles;
    TPayrollCalculatorToggles DE_AdditionalToggles;

    Currency YTD_RE_Normal;
    Currency YTD_EPF_Normal;
    Currency YTD_RE_Additional;
    Currency YTD_EPF_Additional;
    TPayrollCalculatorAmounts Zakat;
    TPayrollCalculatorAmounts Levy;
    Currency YTD_PCB_Normal;
    Currency YTD_PCB_Additional;
    // By code ("TD.1000", "TB.1000"); a code the year shows but the map lacks
    // is zero.
    std::map<QString, TPayrollCalculatorAmounts> Reliefs;
    std::map<QString, TPayrollCalculatorAmounts> Benefits;
};

// The figures a calculation shows, read from the computed payroll.
struct TPayrollCalculatorResult {
    Currency EmployeeEPF;
    Currency EmployerEPF;
    Currency EmployeeEIS;
    Currency EmployerEIS;
    Currency EmployeeSOCSO;
    Currency EmployerSOCSO;
    Currency PCB; // normal plus additional
    Currency NetPay;
    Currency EPF_Normal;
    Currency EPF_Additional;

    static TPayrollCalculatorResult Of(const IMY_Payroll_2009Ptr& payroll);
};

class TPayrollCalculatorRun {
public:
    // The payroll of the inputs, not yet computed: its attribute, run,
    // year-to-date figures and current-month items.
    static IMY_Payroll_2009Ptr Build(const TPayrollCalculatorYear& year, const TPayrollCalculatorInput& input);
    // Built and computed by the year's calculator chain; what the plug-in or
    // the chain raises propagates.
    static IMY_Payroll_2009Ptr Compute(const TPayrollCalculatorYear& year, const TPayrollCalculatorInput& input);
};
