#pragma once
// Public Bank's salary-credit files: the PBeBank ECP text file (".BIF",
// returned with its user-acceptance test-script workbook), the PB enterprise
// ECP payment text file, and three payment workbooks.

#include "Bank.Giro.Excel.h"

namespace Bank_Giro {

class TExport_PBeBank_ECP_BIF final : public TExport_Giro_Excel {
public:
    using TExport_Giro_Excel::TExport_Giro_Excel;
    // The BIF file, then the test script. Each walks every credit with its
    // own bank table: a credit may be written to one and refused by the other.
    std::vector<TExportFile> Execute() override;

private:
    TExportFile Execute_BIF() const;
    TExportFile Execute_UAT_XLS() const;
};

class TExport_PBenterprise_ECP_Payment_TXT final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

// The base of the payment workbooks: the beneficiary bank's BIC.
class TExport_PBBEMY_XLS : public TExport_Giro_Excel {
public:
    explicit TExport_PBBEMY_XLS(const TGiroFormat& aGiroFormat);

protected:
    // The frame the payment workbooks share: the payment date in row 1, the
    // titles in row 2 and the fields' descriptions in row 3, a row per credit
    // from row 4 (filled by fillRow, 0-based row), and a total row summing
    // the amount column.
    using TFillRow = std::function<void(TWorksheet& sheet, int row, const TGiroFormat_Detail& d, const QString& bic)>;
    TExportFile WritePayments(const QString& fileName, const std::vector<const char*>& titles,
        const std::vector<const char*>& descriptions, int amountColumn, const QString& amountFormat,
        const TFillRow& fillRow) const;

    const TBankTable FBank;
};

class TExport_PBeBank_ECP_Payment_Excel_1 final : public TExport_PBBEMY_XLS {
public:
    using TExport_PBBEMY_XLS::TExport_PBBEMY_XLS;
    std::vector<TExportFile> Execute() override;
};

class TExport_PBeBank_ECP_Payment_Excel_2 final : public TExport_PBBEMY_XLS {
public:
    using TExport_PBBEMY_XLS::TExport_PBBEMY_XLS;
    std::vector<TExportFile> Execute() override;
};

class TExport_PBenterprise_ECP_Payroll_Excel final : public TExport_PBBEMY_XLS {
public:
    using TExport_PBBEMY_XLS::TExport_PBBEMY_XLS;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
