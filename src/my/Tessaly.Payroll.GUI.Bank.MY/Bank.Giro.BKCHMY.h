#pragma once
// Bank of China's IGTB payroll file, fixed width.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_BKCHMY_IGTBPayroll final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
