#pragma once
// MBSB Bank's Borang 8A workbook, on a sheet named "SOCSO".

#include "SOCSO8A.Excel.h"

namespace SOCSO8A {

class TExport_AFBQMY_Excel final : public TExport_8A_Excel {
public:
    using TExport_8A_Excel::TExport_8A_Excel;
    TExportFile Execute() override;
};

} // namespace SOCSO8A
