#pragma once
// Affin Bank's Lampiran 1 files: the agency's text layout under the bank's
// name "PHBBMY_EIS_<mmyyyy>.txt", and the comma-delimited AffinMax file.

#include "EIS.Lampiran1.PERKESO.h"

namespace EIS_Lampiran1 {

class TExport_PHBBMY_Text final : public TExport_PERKESO_Text {
public:
    using TExport_PERKESO_Text::TExport_PERKESO_Text;
    QString GetFileName() const override;
};

class TExport_PHBBMY_AffinMax_Text final : public TExport_PERKESO_Text {
public:
    using TExport_PERKESO_Text::TExport_PERKESO_Text;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
