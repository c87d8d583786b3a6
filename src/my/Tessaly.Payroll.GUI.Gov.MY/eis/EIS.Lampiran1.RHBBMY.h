#pragma once
// RHB Bank's Lampiran 1 workbook: one row per employee, no titles.

#include "EIS.Lampiran1.Excel.h"

namespace EIS_Lampiran1 {

class TExport_RHBBMY_Excel final : public TExport_Lampiran1_Excel {
public:
    using TExport_Lampiran1_Excel::TExport_Lampiran1_Excel;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
