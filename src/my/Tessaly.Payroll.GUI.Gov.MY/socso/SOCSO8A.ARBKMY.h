#pragma once
// AmBank's Borang 8A files: e-AmPayDay Net Payroll, AutoPay (two records per
// employee naming the employee's bank) and the SOCSO sheet of the AmAccess
// Biz workbook.

#include "SOCSO8A.Excel.h"

namespace SOCSO8A {

class TExport_ARBKMY_NetPayroll final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
};

class TExport_ARBKMY_AutoPay final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    // An employee without bank or account, or with a bank AutoPay does not
    // know, stops the run with EUserError: the bank takes no file without them.
    TExportFile Execute() override;
};

class TExport_ARBKMY_AmAccessBiz_Excel final : public TExport_8A_Excel {
public:
    using TExport_8A_Excel::TExport_8A_Excel;
    TExportFile Execute() override;
};

} // namespace SOCSO8A
