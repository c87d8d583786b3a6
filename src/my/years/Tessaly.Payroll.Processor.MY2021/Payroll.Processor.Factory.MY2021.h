#pragma once
// The factory of the 2021 statute year: the rules valid for pay years from 2021
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2021 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2021(int year)
        : TPayrollProcessorFactory_MY(2021, year)
    {
    }
};
