#pragma once
// Hong Leong Bank's Borang 8A workbooks: ConnectBIZ, ConnectFirst and
// ePayment.

#include "SOCSO8A.Excel.h"

namespace SOCSO8A {

class TExport_HLBBMY_ConnectBIZ final : public TExport_8A_Excel {
public:
    using TExport_8A_Excel::TExport_8A_Excel;
    TExportFile Execute() override;
};

class TExport_HLBBMY_ConnectFirst final : public TExport_8A_Excel {
public:
    using TExport_8A_Excel::TExport_8A_Excel;
    TExportFile Execute() override;
};

class TExport_HLBBMY_ePayment final : public TExport_8A_Excel {
public:
    using TExport_8A_Excel::TExport_8A_Excel;
    TExportFile Execute() override;
};

} // namespace SOCSO8A
