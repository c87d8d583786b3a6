#pragma once
// The employer's PTPTN deduction file, "<employer number>_MMYYYY_L.csv".
//
// The data form writes whatever this writer returns (a month without
// deductions still gives the title line), so a file that cannot be written
// correctly (a negative amount) is refused by raising EUserError, whose text
// names the employee and the field.

#include "PTPTN.h"

namespace PTPTN {

// The family's only writer: the data form runs it directly, so there is no
// catalog.
class TExport_PTPTN final : public TContribExport<TPTPTN> {
public:
    using TContribExport::TContribExport;
    // The file's name and bytes (the status and counts as the other writers give them).
    TExportFile Execute() override;
};

} // namespace PTPTN
