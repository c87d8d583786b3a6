#pragma once
// UOB's Lampiran 1 file: a batch header in front of the employees' records.

#include "EIS.Lampiran1.h"

namespace EIS_Lampiran1 {

class TExport_UOVBMY_Text final : public TExport_Lampiran1 {
public:
    using TExport_Lampiran1::TExport_Lampiran1;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
