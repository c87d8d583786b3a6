#pragma once
// The employer's PTPTN deduction file, "<employer number>_MMYYYY_L.csv".
//
// The data form writes whatever this writer returns (a month without
// deductions still gives the title line), so a file that cannot be written
// correctly (a negative amount) is refused by raising EUserError, whose text
// names the employee and the field.

#include "Export.File.h"
#include "PTPTN.h"

namespace PTPTN {

class TExport_PTPTN {
public:
    explicit TExport_PTPTN(const TPTPTN& aPTPTN);
    // The file's name and bytes (the status and counts as the other writers give them).
    TExportFile Execute();

private:
    const TPTPTN& FPTPTN;
};

} // namespace PTPTN
