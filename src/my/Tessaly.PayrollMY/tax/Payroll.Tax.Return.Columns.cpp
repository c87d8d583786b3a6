/*
 * Holds the column tables of the tax returns and the lookups that go with them. A layout number
 * selects one of a few tables, each built once on first use and handed out by reference, so
 * callers share them. Layouts that differ by few columns come from one builder with a flag, which
 * appends the extra column at the end. Where one table serves years with different wording, the
 * column carries a map by year that ByYear resolves, while Find gets a single column by its field
 * name.
 */
#include "Payroll.Tax.Return.Columns.h"

#include <QtCore/QLatin1String>

namespace {
using TKind = TTaxReturnColumn::TKind;

constexpr TKind kMoney = TKind::Money, kCount = TKind::Count;

// The rows are filled by position: field, caption, kind, deduction, visible, box, heading. The
// nullptr before a heading is therefore the box, which these columns do not have. A row with only
// a field and a caption, such as C9, is a visible money column that is not a deduction.
TTaxReturnColumns PraisiFrom2017(bool donation)
{
    TTaxReturnColumns columns { { "C4", "Category Of Employee", kCount, false, true, nullptr, "Category" },
        { "C6", "Number Of Children Qualified For Tax Relief", kCount, false, true, nullptr, "Children" },
        { "C7", "Total Qualifying Child Relief", kMoney, true, true, nullptr, "Child Relief" },
        { "C8", "Total Gross Remuneration", kMoney, false, true, nullptr, "Gross Remuneration" },
        { "C8_1", "Total Gross Remuneration - Without Cents", kMoney, false, false }, { "C9", "Benefit In Kind" },
        { "C10", "Value Of Living Accommodation", kMoney, false, true, nullptr, "Living Accommodation" },
        { "C11", "Employee Share Option Scheme Benefit", kMoney, false, true, nullptr, "ESOS Benefit" }, { "C12", "Tax Exempt" },
        { "C13", "Total Claim For Relief By Employee Via Form TP1", kMoney, true, true, nullptr, "TP1 Relief" },
        { "C14", "Total Claim On Payment Of Zakat By Employee Via Form TP1", kMoney, true, true, nullptr, "TP1 Zakat" },
        { "C15", "EPF Contribution", kMoney, true, true, nullptr, "EPF" },
        { "C16", "Zakat Paid Via Salary Deduction", kMoney, true, true, nullptr, "Zakat (Salary)" }, { "C17", "PCB", kMoney, true },
        { "C18", "CP38", kMoney, true }, { "C19", "Medical Insurance", kMoney, true },
        { "C20", "SOCSO Contribution", kMoney, true, true, nullptr, "SOCSO" } };
    if (donation) {
        // The layout of 2021 serves the later years, whose C20 adds the
        // employee's EIS to his SOCSO.
        TTaxReturnColumn& c20 = columns.back();
        // This relies on C20 being the last column of the list above. Both texts must be set
        // before the push_back below, which may move the vector's elements and leave the reference
        // c20 dangling. With this map ByYear gives "SOCSO Contribution" for 2021 and "SOCSO and
        // EIS Contribution" for 2023.
        c20.CaptionByYear = "2021=SOCSO Contribution;*=SOCSO and EIS Contribution";
        c20.HeadingByYear = "2021=SOCSO;*=SOCSO+EIS";
        columns.push_back({ "C21", "Donation" });
    }
    return columns;
}

// CP8D from 2016: the boxes E (the PCB category), G and H (the children
// qualifying for relief and their relief), I to S, and from 2022 U.
TTaxReturnColumns CP8DFrom2016(bool socso)
{
    TTaxReturnColumns columns { { "C_E", "Category", kCount, false, true, "E" }, { "C_G", "Children", kCount, false, true, "G", nullptr, "0.#" },
        { "C_H", "Child relief", kMoney, true, true, "H" }, { "C_I", "Gross pay", kMoney, false, true, "I" }, { "C_I_1", "I - Without Cents", kMoney, false, false },
        { "C_J", "Benefits", kMoney, false, true, "J" }, { "C_K", "Housing", kMoney, false, true, "K" }, { "C_L", "ESOS", kMoney, false, true, "L" },
        { "C_M", "Exempt", kMoney, false, true, "M" }, { "C_N", "Reliefs", kMoney, true, true, "N" }, { "C_O", "Zakat TP1", kMoney, true, true, "O" },
        { "C_P", "EPF", kMoney, true, true, "P" }, { "C_Q", "Zakat", kMoney, true, true, "Q" }, { "C_R", "PCB", kMoney, true, true, "R" },
        { "C_S", "CP38", kMoney, true, true, "S" } };
    if (socso)
        columns.push_back({ "C_U", "SOCSO+EIS", kMoney, true, true, "U" });
    return columns;
}
} // namespace

const TTaxReturnColumns& TTaxReturnLayouts::Praisi(int layout)
{
    static const TTaxReturnColumns layout2016 { { "C4", "Total Gross Remuneration", kMoney, false, true, nullptr, "Gross Remuneration" },
        { "C4_1", "Total Gross Remuneration - Without Cents", kMoney, false, false }, { "C5", "Tax Exempt" }, { "C6", "PCB", kMoney, true },
        { "C7", "CP38", kMoney, true }, { "C8", "Deduction for Zakat", kMoney, true, true, nullptr, "Zakat" },
        { "C9", "EPF Contribution", kMoney, true, true, nullptr, "EPF" }, { "C10", "Medical Insurance", kMoney, true },
        { "C11", "SOCSO Contribution", kMoney, true, true, nullptr, "SOCSO" } };
    static const TTaxReturnColumns layout2017 = PraisiFrom2017(false);
    static const TTaxReturnColumns layout2021 = PraisiFrom2017(true);
    // The newest layout is tested first. 2019 fails 2021 and passes 2017, so it takes the 2017
    // columns; a number below 2017, even one before 2016, falls through to the 2016 ones.
    return layout >= 2021 ? layout2021 : layout >= 2017 ? layout2017 : layout2016;
}

const TTaxReturnColumns& TTaxReturnLayouts::CP8D(int layout)
{
    // The Box texts equal the field names in this layout, whereas the later ones use bare letters
    // such as "K" for C_K.
    static const TTaxReturnColumns layout2015 { { "C1", "Gross pay", kMoney, false, true, "C1" }, { "C2", "PCB pay", kMoney, false, true, "C2" },
        { "C3", "PCB", kMoney, true, true, "C3" }, { "C4", "EPF", kMoney, true, true, "C4" } };
    static const TTaxReturnColumns layout2016 = CP8DFrom2016(false);
    static const TTaxReturnColumns layout2022 = CP8DFrom2016(true);
    // 2021 still takes the 2016 columns, without C_U; a number below 2016 gets the four columns of
    // 2015.
    return layout >= 2022 ? layout2022 : layout >= 2016 ? layout2016 : layout2015;
}

// Captions repeat between the bands ("Wages" is both N_Wages and A_Wages), so a column is
// identified by its field, not its caption. The last band has a null caption, which must be
// checked before it is used as text.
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
    // The first value is the calculator's number and not its position: 3 stands at index 1. Look
    // an entry up by comparing the number, since 2 is not in the list.
    static const std::vector<std::pair<int, const char*>> calculators { { 1, "Schedule Table & Formula" }, { 3, "Computerized Calculation" },
        { 4, "Returning Expert Program (REP)" }, { 5, "Knowledge Worker (IRDA)" }, { 6, "Position of C-Suite" } };
    return calculators;
}

// An exact year wins wherever it stands, because "*" is only remembered until all pairs have been
// read. With "*=A;2021=B", 2021 gives B and 2022 gives A. A null map counts as an empty one and
// gives an empty string.
QString TTaxReturnLayouts::ByYear(const char* map, int year)
{
    QString any;
    for (const QString& pair : QString::fromUtf8(map ? map : "").split(u';', Qt::SkipEmptyParts)) {
        // Keys are compared as they stand, so a space beside the year would prevent a match.
        const QString key = pair.section(u'=', 0, 0);
        // Takes everything after the first "=", so the text may itself contain "="; a ";" would
        // end it.
        const QString text = pair.section(u'=', 1);
        if (key == QString::number(year))
            return text;
        if (key == QLatin1String("*"))
            any = text;
    }
    return any;
}

// The first match wins, and the result points into the vector passed in. It stays valid with the
// static tables above, but would dangle if the caller passed a temporary list.
const TTaxReturnColumn* TTaxReturnLayouts::Find(const TTaxReturnColumns& columns, const char* field)
{
    for (const TTaxReturnColumn& c : columns)
        if (QLatin1String(c.Field).compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}
