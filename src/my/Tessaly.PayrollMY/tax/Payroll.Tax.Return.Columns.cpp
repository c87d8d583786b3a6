#include "Payroll.Tax.Return.Columns.h"

#include <QtCore/QLatin1String>

namespace {
using TKind = TTaxReturnColumn::TKind;

TTaxReturnColumns PraisiFrom2017(bool donation)
{
    TTaxReturnColumns columns { { "C4", "Category Of Employee", TKind::Count }, { "C6", "Number Of Children Qualified For Tax Relief", TKind::Count },
        { "C7", "Total Qualifying Child Relief", TKind::Money, true }, { "C8", "Total Gross Remuneration" },
        { "C8_1", "Total Gross Remuneration - Without Cents", TKind::Money, false, false }, { "C9", "Benefit In Kind" },
        { "C10", "Value Of Living Accommodation" }, { "C11", "Employee Share Option Scheme Benefit" }, { "C12", "Tax Exempt" },
        { "C13", "Total Claim For Relief By Employee Via Form TP1", TKind::Money, true },
        { "C14", "Total Claim On Payment Of Zakat By Employee Via Form TP1", TKind::Money, true }, { "C15", "EPF Contribution", TKind::Money, true },
        { "C16", "Zakat Paid Via Salary Deduction", TKind::Money, true }, { "C17", "PCB", TKind::Money, true }, { "C18", "CP38", TKind::Money, true },
        { "C19", "Medical Insurance", TKind::Money, true }, { "C20", "SOCSO Contribution", TKind::Money, true } };
    if (donation)
        columns.push_back({ "C21", "Donation" });
    return columns;
}
} // namespace

const TTaxReturnColumns& TTaxReturnLayouts::Praisi(int layout)
{
    static const TTaxReturnColumns layout2016 { { "C4", "Total Gross Remuneration" },
        { "C4_1", "Total Gross Remuneration - Without Cents", TKind::Money, false, false }, { "C5", "Tax Exempt" }, { "C6", "PCB", TKind::Money, true },
        { "C7", "CP38", TKind::Money, true }, { "C8", "Deduction for Zakat", TKind::Money, true }, { "C9", "EPF Contribution", TKind::Money, true },
        { "C10", "Medical Insurance", TKind::Money, true }, { "C11", "SOCSO Contribution", TKind::Money, true } };
    static const TTaxReturnColumns layout2017 = PraisiFrom2017(false);
    static const TTaxReturnColumns layout2021 = PraisiFrom2017(true);
    return layout >= 2021 ? layout2021 : layout >= 2017 ? layout2017 : layout2016;
}

const std::vector<TTaxReturnBand>& TTaxReturnLayouts::LampiranBMonths()
{
    // Deductions and unpaid leave lower the remuneration of their band.
    static const std::vector<TTaxReturnBand> bands {
        { "Normal Remuneration",
            { { "N_Wages", "Wages" }, { "N_Allowance", "Allowance" }, { "N_Overtime", "Overtime" }, { "N_Commission", "Commission" },
                { "N_PaidLeave", "Paid Leave" }, { "N_Director", "Director Fee" }, { "N_Bonus", "Bonus" }, { "N_Deduction", "Deduction", TKind::Money, true },
                { "N_UnpaidLeave", "Unpaid Leave", TKind::Money, true }, { "TaxBenefit_BIK", "BIK" }, { "TaxBenefit_VOLA", "VOLA" },
                { "TaxBenefit_ESOS", "ESOS" }, { "N_TaxExemptAllowance", "Tax Exempt Allowance" } } },
        { "Additional Remuneration",
            { { "A_Wages", "Wages" }, { "A_Allowance", "Allowance" }, { "A_Overtime", "Overtime" }, { "A_Commission", "Commission" },
                { "A_PaidLeave", "Paid Leave" }, { "A_Director", "Director Fee" }, { "A_Bonus", "Bonus" }, { "A_Compensation", "Employment Loss Compensation" },
                { "A_Deduction", "Deduction", TKind::Money, true }, { "A_UnpaidLeave", "Unpaid Leave", TKind::Money, true },
                { "A_TaxExemptAllowance", "Tax Exempt Allowance" }, { "A_TaxExemptCompensation", "Tax Exempt Employment Loss Compensation" } } },
        { nullptr,
            { { "GrossRemuneration", "Gross Remuneration" }, { "N_EPF", "Normal EPF", TKind::Money, true },
                { "A_EPF", "Additional EPF", TKind::Money, true },
                { "SOCSO", "SOCSO", TKind::Money, true }, { "EIS", "EIS", TKind::Money, true }, { "TP1", "TP1", TKind::Money, true },
                { "Zakat", "Zakat", TKind::Money, true }, { "PCB", "PCB", TKind::Money, true }, { "CP38", "CP38", TKind::Money, true } } },
    };
    return bands;
}

const std::vector<std::pair<int, const char*>>& TTaxReturnLayouts::STDCalculators()
{
    static const std::vector<std::pair<int, const char*>> calculators { { 1, "Schedule Table & Formula" }, { 3, "Computerized Calculation" },
        { 4, "Returning Expert Program (REP)" }, { 5, "Knowledge Worker (IRDA)" }, { 6, "Position of C-Suite" } };
    return calculators;
}

const TTaxReturnColumn* TTaxReturnLayouts::Find(const TTaxReturnColumns& columns, const char* field)
{
    for (const TTaxReturnColumn& c : columns)
        if (QLatin1String(c.Field).compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}
