#pragma once
// Citibank's CitiDirect file: a line of fields, each followed by "|", per
// credit.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_CITIMY_CitiDirect final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
