#pragma once
// RHB Bank's Borang 8A files: the Reflex workbook and two Reflex text files
// (a layout of the bank's own and the agency's layout from July 2014), and
// the BulkPay comma-separated file with its multiplication hash.

#include "SOCSO8A.Excel.h"
#include "SOCSO8A.PERKESO.h"

namespace SOCSO8A {

class TExport_RHBBMY_Reflex_Excel final : public TExport_8A_Excel {
public:
    using TExport_8A_Excel::TExport_8A_Excel;
    TExportFile Execute() override;
};

class TExport_RHBBMY_Reflex_Text1 final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
};

class TExport_RHBBMY_Reflex_Text2 final : public TExport_PERKESO_201407 {
public:
    using TExport_PERKESO_201407::TExport_PERKESO_201407;
    QString GetFileName() const override;
};

class TExport_RHBBMY_BulkPay final : public TExport_8A {
public:
    using TExport_8A::TExport_8A;
    TExportFile Execute() override;
};

} // namespace SOCSO8A
