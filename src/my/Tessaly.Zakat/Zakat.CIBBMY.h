#pragma once
// CIMB Bank's ePayroll zakat file, fixed width: a header with the total
// and a record per employee.

#include "Zakat.Factory.h"

namespace Zakat {

class TExport_CIBBMY_ePayroll final : public TExport_ZIF {
public:
    using TExport_ZIF::TExport_ZIF;
    TExportFile Execute() override;
};

} // namespace Zakat
