#pragma once
// Maybank's Borang 8A files: the fixed-width HRPay file and the
// pipe-delimited Universal Payment file, both closed by Maybank's hash total.

#include "SOCSO8A.h"

namespace SOCSO8A {

class TExport_MBBEMY_HRPay final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
};

class TExport_MBBEMY_UniversalPayment final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
};

} // namespace SOCSO8A
