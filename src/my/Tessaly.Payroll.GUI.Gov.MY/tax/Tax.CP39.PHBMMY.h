#pragma once
// Affin Bank's CP39 files: "Affin CIB", the tax authority's layout under the
// bank's name, and AffinMax, a comma-delimited statutory-body payment with
// the authority as the payee.

#include "Tax.CP39.LHDN.h"

namespace CP39 {

class TExport_PHBMMY_Text final : public TExport_LHDN {
public:
    using TExport_LHDN::TExport_LHDN;

protected:
    QString GetFileName() const override;
};

class TExport_PHBMMY_AffinMax_Text final : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;
};

} // namespace CP39
