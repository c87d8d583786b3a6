#pragma once
// AmBank's AmAccess Biz multi-payment workbook with its ZAKAT sheet filled.

#include "Zakat.Excel.h"

namespace Zakat {

class TExport_ARBKMY_AmAccessBiz_Excel final : public TExport_Zakat_Excel {
public:
    using TExport_Zakat_Excel::TExport_Zakat_Excel;
    TExportFile Execute() override;
};

} // namespace Zakat
