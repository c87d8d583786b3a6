#pragma once
// HSBC's Lampiran 1 file: the agency's text layout under the bank's name
// "E_<mmyyyy>.txt".

#include "EIS.Lampiran1.PERKESO.h"

namespace EIS_Lampiran1 {

class TExport_HBMBMY_Text final : public TExport_PERKESO_Text {
public:
    using TExport_PERKESO_Text::TExport_PERKESO_Text;
    QString GetFileName() const override;
};

} // namespace EIS_Lampiran1
