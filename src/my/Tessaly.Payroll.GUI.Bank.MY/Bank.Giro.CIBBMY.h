#pragma once
// CIMB Bank's fixed-width salary-credit files: ePayroll Payment and Bulk
// Payment With Email. Both carry every credit with the beneficiary bank's
// interbank code, CIMB's own accounts included.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_CIBBMY_ePayrollPayment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_CIBBMY_BulkPayment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
