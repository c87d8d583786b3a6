#pragma once
// Affin Bank's Borang A files: the EPF's own fixed-width layout under its own
// name, and the comma-delimited AffinMax file.

#include "EPFA.KWSP.h"

namespace EPFA {

class TExport_PHBMMY_Text final : public TExport_KWSP {
public:
    using TExport_KWSP::TExport_KWSP;
    QString GetFileName() const override { return QStringLiteral("PHBMMY_EPF.txt"); }
};

class TExport_PHBMMY_AffinMax_EPF_Text final : public TExport_A {
public:
    using TExport_A::TExport_A;
    TExportFile Execute() override;
};

} // namespace EPFA
