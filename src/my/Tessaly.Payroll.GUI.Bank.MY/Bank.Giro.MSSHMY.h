#pragma once
// Merchantrade's salary top-up file: one comma-separated line per credit to
// a Merchantrade account, closed by the SHA-256 digest of the amounts
// weighted by the last four digits of each account.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_MSSHMY_TopUp final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
