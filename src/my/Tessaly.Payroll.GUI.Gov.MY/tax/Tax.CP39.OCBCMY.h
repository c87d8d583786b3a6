#pragma once
// OCBC Bank's CP39 file: records of 480 characters, a header "01" with the
// debited account, one detail "02" per employee and a trailer "99".

#include "Tax.CP39.h"

namespace CP39 {

class TExport_OCBCMY_Text final : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;
};

} // namespace CP39
