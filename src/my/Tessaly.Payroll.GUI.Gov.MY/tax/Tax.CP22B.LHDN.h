#pragma once
// The tax authority's CP22B file: one "|"-delimited line of 112 fields per
// employee, nothing else. The data form writes it without a dialog, so
// there is no catalog.

#include "Tax.CP22B.h"

namespace CP22B {

class TExport_LHDN final : public TContribExport<TCP22B> {
public:
    using TContribExport::TContribExport;
    TExportFile Execute() override;
};

} // namespace CP22B
