#pragma once
// RHB Bank's salary-credit files: Consolidated Bulk Payment (ePayment) and
// AutoCredit, fixed width, Bulk Pay, comma-separated, and the Smart Payroll
// and RHB Payroll workbooks.

#include "Bank.Giro.Excel.h"

namespace Bank_Giro {

class TExport_RHBBMY_ConsolidatedBulkPayment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_RHBBMY_AutoCredit final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

// Credits within RHB, to other banks by IBG up to 1,000,000.00 and by
// RENTAS above, one row each.
class TExport_RHBBMY_SmartPayroll final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

// Credits into RHB accounts only, one row each.
class TExport_RHBBMY_Payroll final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

class TExport_RHBBMY_BulkPay final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;

    // The hash term of one credit: the last six digits of its whole ringgit
    // times the number of the last six characters of its account's digits.
    static int64_t CalculateHashA(const QString& account, Currency amount);
};

// RHB's hash total over the sum of the credits' terms.
int64_t RHBHashTotal(int64_t sumOfTerms);

} // namespace Bank_Giro
