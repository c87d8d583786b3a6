#pragma once
// Hong Leong Bank's salary-credit upload workbooks: ePayment, Connect BIZ and
// Connect First (interbank GIRO or DuitNow).

#include "Bank.Giro.Excel.h"

namespace Bank_Giro {

class TExport_HLBBMY_ePayment final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

class TExport_HLBBMY_ConnectBIZ final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

class TExport_HLBBMY_ConnectFirst final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
