#pragma once
// Al Rajhi Bank's payment upload: fixed-width header, one detail record per
// credit (within the bank as a fund transfer, to the other banks by GIRO)
// and a trailer with the count, the total and a hash total.

#include "Bank.Giro.h"

namespace Bank_Giro {

class TExport_RJHIMY_Payment final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;

    // The two hash terms of the k-th record written: the sen modulo 2000 plus
    // k, and twice the sum of the account's last six digits plus k (a value
    // shorter than six repeats its first character; a non-digit counts 0).
    static int64_t HashTerms(int64_t sen, const QString& account, int k);
};

} // namespace Bank_Giro
