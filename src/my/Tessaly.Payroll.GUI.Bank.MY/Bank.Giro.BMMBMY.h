#pragma once
// Bank Muamalat's AutoPay salary-credit file, fixed width.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_BMMBMY_AutoPay final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
