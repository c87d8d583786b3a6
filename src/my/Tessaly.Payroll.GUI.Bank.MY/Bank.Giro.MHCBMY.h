#pragma once
// Mizuho's salary-credit files: one run writes an in-house transfer file for
// the credits to Mizuho accounts and an interbank GIRO file for the others,
// in that order.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_MHCBMY_Mizuho final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
