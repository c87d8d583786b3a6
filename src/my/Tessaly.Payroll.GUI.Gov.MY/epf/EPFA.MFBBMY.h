#pragma once
// Alliance Bank's Borang A file: record types "0" to "3" of the bank's own
// widths.

#include "EPFA.h"

namespace EPFA {

class TExport_MFBBMY_Text final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

} // namespace EPFA
