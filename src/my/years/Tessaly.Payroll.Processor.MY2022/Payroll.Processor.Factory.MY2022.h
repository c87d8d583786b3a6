#pragma once
// The factory of the 2022 statute year: the rules valid for pay years from 2022
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2022 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2022(int year)
        : TPayrollProcessorFactory_MY(2022, year)
    {
    }
};
