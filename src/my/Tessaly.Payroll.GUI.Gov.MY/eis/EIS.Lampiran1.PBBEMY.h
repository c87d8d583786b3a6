#pragma once
// Public Bank's Lampiran 1 files: the agency's text layout under the bank's
// name "PBBEMY_EIS_<mmyyyy>.txt", and a workbook.

#include "EIS.Lampiran1.Excel.h"
#include "EIS.Lampiran1.PERKESO.h"

namespace EIS_Lampiran1 {

class TExport_PBBEMY_Text final : public TExport_PERKESO_Text {
public:
    using TExport_PERKESO_Text::TExport_PERKESO_Text;
    QString GetFileName() const override;
};

class TExport_PBBEMY_Excel final : public TExport_Lampiran1_Excel {
public:
    using TExport_Lampiran1_Excel::TExport_Lampiran1_Excel;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
