#include "Tax.BorangEA.2005.DP.h"

const TTaxFormBoxRules& TDP_Tax_BorangEA_2005::BoxRules() const
{
    static const TTaxFormBoxRules rules {
        Renamed(EABox::B_1_a, "B_1"),
        Renamed(EABox::B_1_a_PIType_DE, "B_1"),
        { "B_1_2_3", { "CO" }, {}, kTaxFormTaxBits },
        Renamed(EABox::B_1_c_2, "B_1_3_2"),
        Renamed(EABox::B_6, "B_5"),
        EABox::D_1,
        EABox::D_2,
        { "E_2", { "EW", "EA", "EB", "ED" } },
    };
    return rules;
}

const TTaxEAEntryYearRules& TDP_Tax_BorangEA_2005::EntryYearRules() const
{
    // The year of the entry decides, not an arrear mark: a payment of another
    // year counts nowhere, and neither does its PCB.
    static const TTaxEAEntryYearRules rules {
        { { "B_1_2_3", { "BO" }, {}, kTaxFormTaxBits }, "PT_BO" },
        { { "B_1_2_3", { "DT" }, {}, kTaxFormTaxBits }, "PT_DT" },
        { { "D_1", { "PB" } }, "PT_BO" },
        { { "D_1", { "PD" } }, "PT_DT" },
    };
    return rules;
}

const QStringList& TDP_Tax_BorangEA_2005::Boxes() const
{
    // No rule writes D_3: it shows 0 unless a stored entry gives it.
    static const QStringList boxes { "B_1", "B_1_2_3", "B_1_3_2", "B_5", "D_1", "D_2", "D_3", "E_2" };
    return boxes;
}
