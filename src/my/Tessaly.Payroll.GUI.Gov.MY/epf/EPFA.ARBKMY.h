#pragma once
// AmBank's Borang A files: e-AmPayDay Net Payroll (the EPF's Form A
// interchange layout), AutoPay (two records per member naming the member's
// bank) and the EPF sheet of the AmAccess Biz workbook.

#include "EPFA.Excel.h"

namespace EPFA {

class TExport_ARBKMY_NetPayroll final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

class TExport_ARBKMY_AutoPayPayroll final : public TExport_A {
public:
    using TExport_A::TExport_A;
    // A member without bank or account, or with a bank AutoPay does not know,
    // stops the run with EUserError: the bank takes no file without them.
    TExportFile Execute() override;
};

class TExport_ARBKMY_AmAccessBiz_Excel final : public TExport_A_Excel {
public:
    using TExport_A_Excel::TExport_A_Excel;
    TExportFile Execute() override;
};

} // namespace EPFA
