#pragma once
// The connection of a company the program holds (Payroll.Company.Start.h),
// for the data side and the tests alone; the screens, whose targets find no
// running/ folder, cannot.

#include "Payroll.Company.Start.h"

class TPayrollCompanyConnection {
public:
    static const IDBConnectionPtr& Of(const TPayrollCompany& company) { return company.FConnection; }
};
