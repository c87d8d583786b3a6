#pragma once
// The PCB tax-category code of an employee: "C1" for a single employee
// without children, otherwise "C", the category, ".K" and, when there are
// children, "A" and their number ("C2.K", "C3.KA2", "C2.KA1.5").

#include "Currency.h"

class TPCBCategory {
public:
    // Married ("M", any case): category 2, or 3 when the spouse works; single
    // ("S", any case) without children: category 1; anyone else: category 3.
    // The gender does not matter.
    static QString GetTaxCategory(const QString& gender, const QString& maritalStatus, Currency children, bool wifeWorking);
    // The digit after the first "C"; 1 when there is no "C". A character that
    // is not a digit is EConvertError.
    static int TaxCategoryOf(const QString& code);
    // The number after the first "KA"; 0 when there is none. A malformed
    // number is EConvertError.
    static Currency ChildrenOf(const QString& code);
};
