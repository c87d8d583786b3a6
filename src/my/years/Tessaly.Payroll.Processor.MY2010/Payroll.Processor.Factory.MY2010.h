#pragma once
// The factory of the 2010 statute year: the rules valid for pay years from 2010
// (and, for the newest plug-in present, later ones).

#include "Payroll.Processor.Factory.MY.h"

class TPayrollProcessorFactory_MY2010 final : public TPayrollProcessorFactory_MY {
public:
    explicit TPayrollProcessorFactory_MY2010(int year)
        : TPayrollProcessorFactory_MY(2010, year)
    {
    }
};
