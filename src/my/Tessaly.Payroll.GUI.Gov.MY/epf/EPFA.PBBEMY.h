#pragma once
// Public Bank's Borang A files: the EPF's Form A interchange layout with
// records of 181 characters, and a workbook.

#include "EPFA.Excel.h"

namespace EPFA {

class TExport_PBBEMY_Text final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

class TExport_PBBEMY_Excel final : public TExport_A_Excel {
public:
    using TExport_A_Excel::TExport_A_Excel;
    TExportFile Execute() override;
};

} // namespace EPFA
