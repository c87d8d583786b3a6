#pragma once
// CIMB Bank's Borang A file: the EPF's Form A interchange layout.

#include "EPFA.h"

namespace EPFA {

class TExport_CIBBMY_Text final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

} // namespace EPFA
