#pragma once
// RHB Bank's salary-credit files: Consolidated Bulk Payment (ePayment) and
// AutoCredit, fixed width, and Bulk Pay, comma-separated.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_RHBBMY_ConsolidatedBulkPayment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_RHBBMY_AutoCredit final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

class TExport_RHBBMY_BulkPay final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;

    // The hash term of one credit: the last six digits of its whole ringgit
    // times the number of the last six characters of its account's digits.
    static int64_t CalculateHashA(const QString& account, Currency amount);
};

// RHB's hash total over the sum of the credits' terms.
int64_t RHBHashTotal(int64_t sumOfTerms);

} // namespace Bank_Giro
