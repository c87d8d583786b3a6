#pragma once
// MUFG's GIRO file with e-mail notification, fixed width.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_BOTKMY_GiroEmailNotification final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
