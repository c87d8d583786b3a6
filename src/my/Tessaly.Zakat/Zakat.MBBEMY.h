#pragma once
// Maybank's Universal Payment zakat file, "|"-delimited, with a trailer
// of totals and a hash total.

#include "Zakat.Factory.h"

namespace Zakat {

class TExport_MBBEMY_UniversalPayment final : public TExport_ZIF {
public:
    using TExport_ZIF::TExport_ZIF;
    TExportFile Execute() override;
};

} // namespace Zakat
