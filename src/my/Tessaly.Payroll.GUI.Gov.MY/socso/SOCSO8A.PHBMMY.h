#pragma once
// Affin Bank's Borang 8A files: the agency's layout from July 2014 under its
// own name, and the comma-delimited AffinMax file.

#include "SOCSO8A.PERKESO.h"

namespace SOCSO8A {

class TExport_PHBMMY_201407 final : public TExport_PERKESO_201407 {
public:
    using TExport_PERKESO_201407::TExport_PERKESO_201407;
    QString GetFileName() const override { return QStringLiteral("PHBMMY_SOCSO.txt"); }
};

class TExport_PHBMMY_AffinMax_SOCSO_Text final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
};

} // namespace SOCSO8A
