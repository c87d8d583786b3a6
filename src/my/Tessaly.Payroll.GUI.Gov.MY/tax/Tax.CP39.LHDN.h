#pragma once
// The tax authority's CP39 file: a fixed-width header "H" with the month's
// totals and one detail "D" per employee, every record ended by CR LF. Five
// banks take this file as it is under a name of their own: they derive from
// this writer and override GetFileName alone.

#include "Tax.CP39.h"

namespace CP39 {

class TExport_LHDN : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;

protected:
    // The file's name; empty for the authority's own, "<employer number><MM>_<YYYY>.txt".
    virtual QString GetFileName() const;
};

} // namespace CP39
