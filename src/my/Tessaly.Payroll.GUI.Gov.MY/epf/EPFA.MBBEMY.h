#pragma once
// Maybank's Borang A files: the pipe-delimited Universal Payment file and the
// fixed-width HRPay file, both closed by Maybank's hash total.

#include "EPFA.h"

namespace EPFA {

class TExport_MBBEMY_UniversalPayment final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

class TExport_MBBEMY_HRPay final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

} // namespace EPFA
