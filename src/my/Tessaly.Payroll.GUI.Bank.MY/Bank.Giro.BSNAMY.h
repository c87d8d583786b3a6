#pragma once
// BSN's payroll file: credits to BSN accounts only, each account checked by
// its check digit.

#include <QtCore/QString>

#include "Bank.Giro.h"

namespace Bank_Giro {

// Whether the digits pass BSN's check: sixteen of them, the last equal to 17
// less the remainder by 17 of the first fifteen weighted 16 down to 2, a
// remainder up to 7 first raised by 10.
bool IsBSNAccount(const QString& account);

class TExport_BSNAMY_Payroll final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
