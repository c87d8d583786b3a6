#pragma once
// MBSB Bank's Lampiran 1 workbook, on a sheet named "EIS".

#include "EIS.Lampiran1.Excel.h"

namespace EIS_Lampiran1 {

class TExport_AFBQMY_Excel final : public TExport_Lampiran1_Excel {
public:
    using TExport_Lampiran1_Excel::TExport_Lampiran1_Excel;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
