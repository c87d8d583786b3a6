#pragma once
// The tax authority's CP22A file: one "|"-delimited line of 121 fields per
// employee, nothing else. The data form writes it without a dialog, so
// there is no catalog.

#include "Tax.CP22A.h"

namespace CP22A {

class TExport_LHDN final : public TContribExport<TCP22A> {
public:
    using TContribExport::TContribExport;
    TExportFile Execute() override;
};

} // namespace CP22A
