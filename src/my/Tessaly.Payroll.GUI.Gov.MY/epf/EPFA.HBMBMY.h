#pragma once
// HSBC's Borang A file: the EPF's own fixed-width layout under the name
// "K<employer EPF number>.txt".

#include "EPFA.KWSP.h"

namespace EPFA {

class TExport_HBMBMY_Text final : public TExport_KWSP {
public:
    using TExport_KWSP::TExport_KWSP;
    QString GetFileName() const override;
};

} // namespace EPFA
