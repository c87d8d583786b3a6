#pragma once
// MBSB Bank's Borang A workbook, on a sheet named "KWSP".

#include "EPFA.Excel.h"

namespace EPFA {

class TExport_AFBQMY_Excel final : public TExport_A_Excel {
public:
    using TExport_A_Excel::TExport_A_Excel;
    TExportFile Execute() override;
};

} // namespace EPFA
