#pragma once
// The social security agency's own EIS Lampiran 1 files: the fixed-width text
// file and the workbook laid out like the printed schedule. Bank formats that
// carry the text layout under a name of their own derive from
// TExport_PERKESO_Text and override only GetFileName.

#include "EIS.Lampiran1.Excel.h"

namespace EIS_Lampiran1 {

class TExport_PERKESO_Text : public TExport_Lampiran1 {
public:
    using TExport_Lampiran1::TExport_Lampiran1;
    TExportFile Execute() override;
    // The file's name; empty gives "[Caruman SIP] <employer code> - MMYYYY.txt".
    virtual QString GetFileName() const { return QString(); }
};

class TExport_PERKESO_Excel : public TExport_Lampiran1_Excel {
public:
    using TExport_Lampiran1_Excel::TExport_Lampiran1_Excel;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
