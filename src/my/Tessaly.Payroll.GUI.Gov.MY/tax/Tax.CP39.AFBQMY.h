#pragma once
// MBSB Bank's CP39 upload: one sheet, "LHDN", its column titles in row 12
// and one row per employee below them.

#include "Tax.CP39.Excel.h"

namespace CP39 {

class TExport_AFBQMY_Excel final : public TExport_CP39_Excel {
public:
    using TExport_CP39_Excel::TExport_CP39_Excel;
    TExportFile Execute() override;
};

} // namespace CP39
