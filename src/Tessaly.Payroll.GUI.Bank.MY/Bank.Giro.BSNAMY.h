#pragma once
// BSN's payroll file: credits to BSN accounts only, each account checked by
// its check digit.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_BSNAMY_Payroll final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
