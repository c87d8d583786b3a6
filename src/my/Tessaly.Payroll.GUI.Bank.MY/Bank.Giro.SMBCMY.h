#pragma once
// SMBC's payroll upload: one comma-separated envelope line for the debit,
// then one instruction line per credit; no trailer.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_SMBCMY_Payroll final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
