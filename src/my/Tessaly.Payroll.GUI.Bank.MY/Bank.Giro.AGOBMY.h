#pragma once
// Agrobank's bulk-payment upload workbook: a batch header with the count and
// the total above the credits.

#include "Bank.Giro.Excel.h"

namespace Bank_Giro {

class TExport_AGOBMY_BulkPayment final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
