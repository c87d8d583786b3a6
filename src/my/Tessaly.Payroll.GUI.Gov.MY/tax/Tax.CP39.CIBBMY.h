#pragma once
// CIMB Bank's CP39 file: the tax authority's records, the employee code as
// stored, and a header that carries the employer's contact.

#include "Tax.CP39.h"

namespace CP39 {

class TExport_CIBBMY_ePayroll final : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;
};

} // namespace CP39
