#pragma once
// The social security agency's joint SOCSO and EIS text file
// "SOCSOEIS_PERKESO.txt".

#include "SOCSOEIS.h"

namespace SOCSOEIS {

class TExport_PERKESO_Text : public TExport_SOCSOEIS {
public:
    using TExport_SOCSOEIS::TExport_SOCSOEIS;
    TExportFile Execute() override;
};

} // namespace SOCSOEIS
