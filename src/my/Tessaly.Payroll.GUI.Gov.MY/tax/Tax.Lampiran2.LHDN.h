#pragma once
// The tax authority's Lampiran 2 files: the employee master file, the
// payroll file (every pay and audit row month by month) and the chart of
// pay-item codes, each three header lines, a title line and "|"-delimited
// records. The data form writes them without a dialog, so there is no
// catalog.

#include <vector>

#include "Export.File.h"
#include "Tax.Lampiran2.h"

namespace Lampiran2 {

class TExport_LHDN final {
public:
    explicit TExport_LHDN(const TLampiran2& aLampiran2);

    // The master file (entry 0), the payroll file (1) and the chart (2): bare
    // names and bytes.
    std::vector<TExportFile> Execute() const;
    // What the data form saves: Execute, refused (nothing written) while
    // the header lacks the employer's number (ExportRefusal).
    std::vector<TExportFile> Write() const;

private:
    const TLampiran2& FLampiran2;
};

// A month value or total of a payroll row as its kind (PISeq) writes it.
QString PayrollValue(int piSeq, const TVariant& value);

} // namespace Lampiran2
