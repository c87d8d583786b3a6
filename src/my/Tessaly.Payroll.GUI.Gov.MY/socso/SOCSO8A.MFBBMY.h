#pragma once
// Alliance Bank's Borang 8A files: SOCSO 12A, with each employee's joining or
// leaving in the month, and SOCSO 8A.

#include "SOCSO8A.h"

namespace SOCSO8A {

class TExport_MFBBMY_12A final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
};

class TExport_MFBBMY_8A final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
};

} // namespace SOCSO8A
