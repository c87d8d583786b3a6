#pragma once
// Hong Leong Bank's CP39 files: the ePayment file, fixed length or
// comma-delimited, and the workbooks of its Connect BIZ and Connect First
// services.

#include "Tax.CP39.Excel.h"
#include "Tax.CP39.h"

namespace CP39 {

class TExport_HLBBMY_Text final : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;
};

class TExport_HLBBMY_CommaDelimited final : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;
};

class TExport_HLBBMY_ConnectBIZ final : public TExport_CP39_Excel {
public:
    using TExport_CP39_Excel::TExport_CP39_Excel;
    TExportFile Execute() override;
};

class TExport_HLBBMY_ConnectFirst final : public TExport_CP39_Excel {
public:
    using TExport_CP39_Excel::TExport_CP39_Excel;
    TExportFile Execute() override;
};

} // namespace CP39
