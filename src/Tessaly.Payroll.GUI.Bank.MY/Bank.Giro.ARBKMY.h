#pragma once
// AmBank's salary-credit files: AutoPay APASCII (transfers within AmBank
// only), AutoPay Payroll, e-AmPayDay Net Salary (fixed-width) and e-AmBiz
// Bulk Payment ("~"-separated, one MD5 digest per record).

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_ARBKMY_AutoPayAPASCII final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_ARBKMY_AutoPayPayroll final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_ARBKMY_NetSalary final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_ARBKMY_BulkPayment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
