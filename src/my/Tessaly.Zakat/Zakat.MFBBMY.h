#pragma once
// Alliance Bank's BizSmart applicant list: a heading row and a row per
// employee.

#include "Zakat.Excel.h"

namespace Zakat {

class TExport_MFBBMY_BizSmart_Excel final : public TExport_Zakat_Excel {
public:
    using TExport_Zakat_Excel::TExport_Zakat_Excel;
    TExportFile Execute() override;
};

} // namespace Zakat
