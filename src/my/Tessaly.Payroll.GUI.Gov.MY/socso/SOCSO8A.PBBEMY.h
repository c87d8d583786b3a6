#pragma once
// Public Bank's Borang 8A files: the agency's layout from July 2014 as
// "Brg8A.txt", and a workbook.

#include "SOCSO8A.Excel.h"
#include "SOCSO8A.PERKESO.h"

namespace SOCSO8A {

class TExport_PBBEMY_201407 final : public TExport_PERKESO_201407 {
public:
    using TExport_PERKESO_201407::TExport_PERKESO_201407;
    QString GetFileName() const override { return QStringLiteral("Brg8A.txt"); }
};

class TExport_PBBEMY_Excel final : public TExport_8A_Excel {
public:
    using TExport_8A_Excel::TExport_8A_Excel;
    TExportFile Execute() override;
};

} // namespace SOCSO8A
