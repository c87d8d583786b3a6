#pragma once
// OCBC Bank's Borang 8A file: records of 480 characters.

#include "SOCSO8A.h"

namespace SOCSO8A {

class TExport_OCBCMY_Text final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
};

} // namespace SOCSO8A
