#pragma once
// AmBank's CP39 files: e-AmPayDay Net Payroll (the tax authority's records,
// nationality and employee code as stored), AutoPay Payroll (a pair of
// records per employee it can pay, the others left out with their reason)
// and the IRB sheet of the AmAccess Biz workbook.

#include "Tax.CP39.Excel.h"
#include "Tax.CP39.h"

namespace CP39 {

class TExport_ARBKMY_NetPayroll final : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;
};

class TExport_ARBKMY_AutoPayPayroll final : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;
};

class TExport_ARBKMY_AmAccessBiz_Excel final : public TExport_CP39_Excel {
public:
    using TExport_CP39_Excel::TExport_CP39_Excel;
    TExportFile Execute() override;
};

} // namespace CP39
