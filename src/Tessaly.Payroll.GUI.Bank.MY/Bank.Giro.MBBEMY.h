#pragma once
// Maybank's salary-credit files: AutoCredit System (fixed-width, 380
// characters a line) and Bulk Payment (comma-separated).

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_MBBEMY_AutoCredit final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_MBBEMY_BulkPayment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
