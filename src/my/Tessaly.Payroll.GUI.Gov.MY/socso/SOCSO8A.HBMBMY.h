#pragma once
// HSBC's Borang 8A file: the agency's layout from July 2014 under the name
// "P<employer SOCSO number>_<mmyyyy>.txt".

#include "SOCSO8A.PERKESO.h"

namespace SOCSO8A {

class TExport_HBMBMY_201407 final : public TExport_PERKESO_201407 {
public:
    using TExport_PERKESO_201407::TExport_PERKESO_201407;
    QString GetFileName() const override;
};

} // namespace SOCSO8A
