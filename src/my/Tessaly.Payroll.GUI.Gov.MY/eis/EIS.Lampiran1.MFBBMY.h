#pragma once
// Alliance Bank's Lampiran 1 file: a header "EIS12A", one record per
// employee and a trailer with the count and the total.

#include "EIS.Lampiran1.h"

namespace EIS_Lampiran1 {

class TExport_MFBBMY_Text final : public TExport_Lampiran1 {
public:
    using TExport_Lampiran1::TExport_Lampiran1;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
