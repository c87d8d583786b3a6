#pragma once
// OCBC Bank's Lampiran 1 file: records of 480 characters.

#include "EIS.Lampiran1.h"

namespace EIS_Lampiran1 {

class TExport_OCBCMY_Text final : public TExport_Lampiran1 {
public:
    using TExport_Lampiran1::TExport_Lampiran1;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
