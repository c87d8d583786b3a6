#pragma once
// AmBank's Lampiran 1 files: e-AmPayDay Net Payroll, AutoPay (two records
// per employee naming the employee's bank) and the EIS sheet of the AmAccess
// Biz workbook.

#include "EIS.Lampiran1.Excel.h"

namespace EIS_Lampiran1 {

class TExport_ARBKMY_NetPayroll final : public TExport_Lampiran1 {
public:
    using TExport_Lampiran1::TExport_Lampiran1;
    TExportFile Execute() override;
};

class TExport_ARBKMY_AutoPay final : public TExport_Lampiran1 {
public:
    using TExport_Lampiran1::TExport_Lampiran1;
    // An employee without bank or account, or with a bank AutoPay does not
    // know, is left out of the file with a failure line.
    TExportFile Execute() override;
};

class TExport_ARBKMY_AmAccessBiz_Excel final : public TExport_Lampiran1_Excel {
public:
    using TExport_Lampiran1_Excel::TExport_Lampiran1_Excel;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
