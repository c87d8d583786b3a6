#pragma once
// RHB Bank's CP39 files: "Text", the tax authority's layout and name, and
// Bulk Pay, a comma-delimited file closed by a hash total.

#include "Tax.CP39.LHDN.h"

namespace CP39 {

class TExport_RHBBMY_Text final : public TExport_LHDN {
public:
    using TExport_LHDN::TExport_LHDN;

protected:
    QString GetFileName() const override;
};

class TExport_RHBBMY_BulkPay final : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;
};

} // namespace CP39
