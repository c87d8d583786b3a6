#pragma once
// The social security agency's own Borang 8A text files "BRG8A.txt": the
// layout of contribution months before July 2014 and the layout from July
// 2014. Bank formats that carry one of them under a name of their own derive
// from these and override only GetFileName.

#include "SOCSO8A.h"

namespace SOCSO8A {

class TExport_PERKESO : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
    // The file's name; empty gives "BRG8A.txt".
    virtual QString GetFileName() const { return QString(); }
};

class TExport_PERKESO_201407 : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
    // The file's name; empty gives "BRG8A.txt".
    virtual QString GetFileName() const { return QString(); }
};

} // namespace SOCSO8A
