#pragma once
// Affin Bank's salary-credit files: the Affin CIB service's Corporate IBG
// workbook and text file and its Bulk Payment text, and the AffinMax
// service's Corporate IBG and AutoPay workbooks and AutoPay text.

#include "Bank.Giro.Excel.h"

namespace Bank_Giro {

class TExport_PHBMMY_Affin_CIB_CorporateIBG_Excel final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    std::vector<TExportFile> Execute() override;
};

// The two AffinMax workbooks: one payment row layout, the Corporate IBG
// sheet adding an advice row under a payment to an e-mail address.
class TExport_PHBMMY_AffinMax_Excel : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;

protected:
    TExportFile WriteSheet(bool corporateIBG) const;
};

class TExport_PHBMMY_AffinMax_CorporateIBG_Excel final : public TExport_PHBMMY_AffinMax_Excel {
public:
    using TExport_PHBMMY_AffinMax_Excel::TExport_PHBMMY_AffinMax_Excel;
    std::vector<TExportFile> Execute() override;
};

class TExport_PHBMMY_Affin_CIB_Corporate_Txt final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_PHBMMY_Affin_CIB_BulkPayment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_PHBMMY_AffinMax_AutoPay_Excel final : public TExport_PHBMMY_AffinMax_Excel {
public:
    using TExport_PHBMMY_AffinMax_Excel::TExport_PHBMMY_AffinMax_Excel;
    std::vector<TExportFile> Execute() override;
};

class TExport_PHBMMY_AffinMax_AutoPay_Txt final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
