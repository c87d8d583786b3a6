#pragma once
// Standard Chartered's salary-credit files: the iPayment upload, comma-
// separated, and the Bulk Payroll workbook.

#include "Bank.Giro.Excel.h"

namespace Bank_Giro {

class TExport_SCBLMY_iPayment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_SCBLMY_BulkPayroll final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
