#pragma once
// Alliance Bank's CP39 file: the tax authority's layout under the bank's name.

#include "Tax.CP39.LHDN.h"

namespace CP39 {

class TExport_MFBBMY_Text final : public TExport_LHDN {
public:
    using TExport_LHDN::TExport_LHDN;

protected:
    QString GetFileName() const override;
};

} // namespace CP39
