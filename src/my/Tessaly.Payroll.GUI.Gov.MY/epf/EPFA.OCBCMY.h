#pragma once
// OCBC Bank's Borang A file: the EPF's Form A record types in records of 480
// characters.

#include "EPFA.h"

namespace EPFA {

class TExport_OCBCMY_Text final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

} // namespace EPFA
