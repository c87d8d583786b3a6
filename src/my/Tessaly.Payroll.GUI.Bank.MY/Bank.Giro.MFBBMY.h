#pragma once
// Alliance Bank's Business Payroll Module text and BizSmart Bulk Payment workbook.

#include "Bank.Giro.Excel.h"

namespace Bank_Giro {

// The payment advice a credit of BizSmart gets from the header's indicator
// ("B" both, "S" SMS, "E" e-mail, "N" none): what the employee has no
// address for is dropped.
QString BizSmartIndicator(const QString& indicator, bool hasMobile, bool hasEmail);

class TExport_MFBBMY_BusinessPayrollModule final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_MFBBMY_BizSmartBulkPayment final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
