#pragma once
// UOB's Borang 8A file: a batch header in front of the employees' records.

#include "SOCSO8A.h"

namespace SOCSO8A {

class TExport_UOVBMY_Text final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
};

} // namespace SOCSO8A
