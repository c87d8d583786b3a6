#pragma once
// Bank Islam's salary-credit file, fixed width, one record per credit.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_BIMBMY_SalaryCredit final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
