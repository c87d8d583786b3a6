#pragma once
// RHB Bank's Borang A files: the Reflex workbook and text file, and the
// BulkPay comma-separated file with its multiplication hash.

#include "EPFA.Excel.h"

namespace EPFA {

class TExport_RHBBMY_Reflex_Excel final : public TExport_A_Excel {
public:
    using TExport_A_Excel::TExport_A_Excel;
    TExportFile Execute() override;
};

class TExport_RHBBMY_Reflex_Text final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

class TExport_RHBBMY_BulkPay final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

} // namespace EPFA
