#pragma once
// HSBC's HUB MRI (fixed width) and HUB ACH (comma-separated) salary-credit files.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_HBMBMY_HubMRI final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_HBMBMY_HubACH final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
