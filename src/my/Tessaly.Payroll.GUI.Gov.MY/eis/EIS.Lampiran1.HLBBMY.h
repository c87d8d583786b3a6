#pragma once
// Hong Leong Bank's Lampiran 1 workbooks: Connect BIZ and Connect First.

#include "EIS.Lampiran1.Excel.h"

namespace EIS_Lampiran1 {

class TExport_HLBBMY_ConnectBIZ final : public TExport_Lampiran1_Excel {
public:
    using TExport_Lampiran1_Excel::TExport_Lampiran1_Excel;
    TExportFile Execute() override;
};

class TExport_HLBBMY_ConnectFirst final : public TExport_Lampiran1_Excel {
public:
    using TExport_Lampiran1_Excel::TExport_Lampiran1_Excel;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
