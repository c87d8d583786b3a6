#pragma once
// UOB's Borang A file: the EPF's Form A with a summary record in front.

#include "EPFA.h"

namespace EPFA {

class TExport_UOVBMY_Text final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

} // namespace EPFA
