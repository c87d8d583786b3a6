#pragma once
// AmBank's salary-credit files: AutoPay APASCII (transfers within AmBank
// only), AutoPay Payroll, e-AmPayDay Net Salary (fixed-width), e-AmBiz Bulk
// Payment ("~"-separated, one MD5 digest per record), and the AmAccess Biz
// workbooks: the salary sheet of the bank's multi-payment template, and the
// bulk transfer sheet by interbank GIRO or DuitNow.

#include "Bank.Giro.Excel.h"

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

class TExport_ARBKMY_AmAccessBizPayroll final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

class TExport_ARBKMY_AmAccessBizBulkTransfer final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
