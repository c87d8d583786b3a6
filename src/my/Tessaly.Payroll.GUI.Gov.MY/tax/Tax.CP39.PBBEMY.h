#pragma once
// Public Bank's CP39 files: "PB enterprise Text", the tax authority's layout
// under the bank's name, and "PB enterprise Excel", a workbook whose summary
// stands above the employees' rows.

#include "Tax.CP39.Excel.h"
#include "Tax.CP39.LHDN.h"

namespace CP39 {

class TExport_PBBEMY_Text final : public TExport_LHDN {
public:
    using TExport_LHDN::TExport_LHDN;

protected:
    QString GetFileName() const override;
};

class TExport_PBBEMY_Excel final : public TExport_CP39_Excel {
public:
    using TExport_CP39_Excel::TExport_CP39_Excel;
    TExportFile Execute() override;
};

} // namespace CP39
