#pragma once
// MBSB Bank's bulk-payment upload workbook.

#include "Bank.Giro.Excel.h"

namespace Bank_Giro {

class TExport_AFBQMY_BulkPayment final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
