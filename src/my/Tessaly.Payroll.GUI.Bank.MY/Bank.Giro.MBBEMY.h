#pragma once
// Maybank's salary-credit files: AutoCredit System (fixed-width, 380
// characters a line), HRPay and Ancillary Pay (one fixed-width layout, under
// two names), RC Universal Payment ("|"-separated) and Bulk Payment
// (comma-separated). HRPay, Ancillary Pay and Universal Payment close with a
// hash total of Maybank's per-record terms.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_MBBEMY_AutoCredit final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_MBBEMY_HRPay : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
    // "MBB_SALARY_<value date yyyymmdd>.txt".
    virtual QString GetFileName() const;
};

// The HRPay file, byte for byte, under the name of Maybank's ancillary pay.
class TExport_MBBEMY_AncillaryPay final : public TExport_MBBEMY_HRPay {
public:
    using TExport_MBBEMY_HRPay::TExport_MBBEMY_HRPay;
    // "MBB_PAYMENT_<value date yyyymmdd>.txt".
    QString GetFileName() const override;
};

class TExport_MBBEMY_UniversalPayment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_MBBEMY_BulkPayment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

// The customer reference of Universal Payment record k: the pattern the user
// typed ("%.5d" gives "00001") formatted with k as its one integer argument.
// Only the system's own formatter reads the pattern, and a width or precision
// above 64 or one taken from the argument ("*") is refused: a pattern that
// asks for another argument, for text ("%s") or for a field that large
// raises EConvertError, so the run gives no file.
QString CustomerReference(const QString& pattern, int k);

} // namespace Bank_Giro
