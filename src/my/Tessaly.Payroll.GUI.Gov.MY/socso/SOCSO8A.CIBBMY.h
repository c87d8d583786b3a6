#pragma once
// CIMB Bank's Borang 8A files: the agency's two layouts under the bank's name
// "CIBBMY_SOCSO<yyyymm>.txt".

#include "SOCSO8A.PERKESO.h"

namespace SOCSO8A {

class TExport_CIBBMY_201407 final : public TExport_PERKESO_201407 {
public:
    using TExport_PERKESO_201407::TExport_PERKESO_201407;
    QString GetFileName() const override;
};

class TExport_CIBBMY_Text final : public TExport_PERKESO {
public:
    using TExport_PERKESO::TExport_PERKESO;
    QString GetFileName() const override;
};

} // namespace SOCSO8A
