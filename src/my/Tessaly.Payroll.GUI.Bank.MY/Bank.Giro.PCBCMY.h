#pragma once
// China Construction Bank's interbank (IBG) salary-credit workbook.

#include "Bank.Giro.Excel.h"

namespace Bank_Giro {

class TExport_PCBCMY_IBG final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
