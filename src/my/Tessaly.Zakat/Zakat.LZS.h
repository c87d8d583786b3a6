#pragma once
// Lembaga Zakat Selangor's monthly deduction list, comma-separated.

#include "Zakat.Factory.h"

namespace Zakat {

class TExport_LZS final : public TExport_ZIF {
public:
    using TExport_ZIF::TExport_ZIF;
    TExportFile Execute() override;
};

} // namespace Zakat
