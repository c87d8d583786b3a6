#pragma once
// HSBC's CP39 file: the tax authority's layout, named by the employer number
// and the year.

#include "Tax.CP39.LHDN.h"

namespace CP39 {

class TExport_HBMBMY_Text final : public TExport_LHDN {
public:
    using TExport_LHDN::TExport_LHDN;

protected:
    QString GetFileName() const override;
};

} // namespace CP39
