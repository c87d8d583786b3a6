#pragma once
// UOB's salary-credit files: the interbank GIRO files, plain and with
// payment advice, whose first record carries the sum of check values of
// the batch header and the credits, and the instant transfer file.

#include <QtCore/QString>
#include <cstdint>

#include "Bank.Giro.h"

namespace Bank_Giro {

// The GIRO files' base: the banks' four-digit codes and the check values.
class TExport_UOVBMY_IBG : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;

    // The code of a bank, or false (and an empty code).
    static bool GetBankCode(const QString& bank, QString& code);
    // The check value of the batch header: its bank code (4), the code after
    // it (3) and the company's account (11), read in groups of digits.
    static int64_t CheckSummary_RecType1(const QString& bank, const QString& r, const QString& account);
    // The check value of a credit: bank code (4), the code after it (3),
    // account (17), transaction code (2), amount in sen (11).
    static int64_t CheckSummary_RecType2(const QString& bank, const QString& r, const QString& account,
        const QString& transaction, const QString& amount);
};

class TExport_UOVBMY_IBG_Without_PaymentAdvice final : public TExport_UOVBMY_IBG {
public:
    using TExport_UOVBMY_IBG::TExport_UOVBMY_IBG;
    std::vector<TExportFile> Execute() override;
};

// One run writes the transfers within UOB (header FIAFT) or the interbank
// credits (not FIAFT); the dialog runs it once for each.
class TExport_UOVBMY_IBG_With_PaymentAdvice final : public TExport_UOVBMY_IBG {
public:
    using TExport_UOVBMY_IBG::TExport_UOVBMY_IBG;
    std::vector<TExportFile> Execute() override;
};

class TExport_UOVBMY_InstantTransfer final : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;
    std::vector<TExportFile> Execute() override;
};

} // namespace Bank_Giro
