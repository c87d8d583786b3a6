#pragma once
// Maybank's CP39 files: Universal Payment, "|"-delimited, closed by the sum
// of the bank's record hashes; HRPay, fixed width, closed by a hash total
// whose three terms per employee the file's own rule gives.

#include <cstdint>

#include "Tax.CP39.h"

namespace CP39 {

class TExport_MBBEMY_UniversalPayment final : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;
};

class TExport_MBBEMY_HRPay final : public TExport_CP39 {
public:
    using TExport_CP39::TExport_CP39;
    TExportFile Execute() override;

    // The terms of an employee's hash: the amount in sen (cut toward zero);
    // of the 11-digit tax number, its first eight digits plus its ninth and
    // tenth, each read as one number, and its last digit. A part that does
    // not read as a number counts 0.
    static int32_t Hash_Amount(Currency amount);
    static int32_t Hash_TaxNo(const QString& taxNo);
    static int32_t Hash_WifeCode(const QString& taxNo);
};

} // namespace CP39
