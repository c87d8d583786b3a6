#pragma once
// Hong Leong Bank's Borang A workbooks: ConnectBIZ, ConnectFirst and
// ePayment.

#include "EPFA.Excel.h"

namespace EPFA {

class TExport_HLBBMY_ConnectBIZ final : public TExport_A_Excel {
public:
    using TExport_A_Excel::TExport_A_Excel;
    TExportFile Execute() override;
};

class TExport_HLBBMY_ConnectFirst final : public TExport_A_Excel {
public:
    using TExport_A_Excel::TExport_A_Excel;
    TExportFile Execute() override;
};

class TExport_HLBBMY_ePayment final : public TExport_A_Excel {
public:
    using TExport_A_Excel::TExport_A_Excel;
    TExportFile Execute() override;
};

} // namespace EPFA
