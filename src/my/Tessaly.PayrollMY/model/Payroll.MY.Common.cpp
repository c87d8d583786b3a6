/*
 * Turns the stored numbers of tax-deduction methods and EIS categories into text. Both lookups
 * answer an empty string for a number they do not know, so old or damaged rows can still be
 * displayed.
 */
#include "Payroll.MY.Common.h"

#include "Payroll.ResStr.PayRun.h"

// The position is the ordinal of TSTD2009, from std_None at 0 to std_CSuite at 6, so both must
// change together.
const std::array<const char16_t*, 7> c_STDCalculators {
    u"",
    u"Schedule Table & Formula",
    u"Formula Calculation",
    u"Computerized Calculation",
    u"Returning Expert Program (REP)",
    u"Knowledge Worker (IRDA)",
    u"Position of C-Suite",
};

QString STDCalculatorCaption(TSTD2009 method)
{
    const int i = int(method);
    // The check is made on the int, before the cast to size_t would turn -1 into a huge index.
    if (i < 0 || i >= int(c_STDCalculators.size()))
        return QString();
    return QString::fromUtf16(c_STDCalculators[size_t(i)]);
}

TEISCategories::TEISCategories()
{
    const struct {
        int value;
        const TResStr* text;
        bool canSelect;
    } rows[] = {
        { 1, &rc_EISCategory_ForeignWorkers, true },
        { 2, &rc_EISCategory_PublicSector, true },
        { 3, &rc_EISCategory_DomesticServant, true },
        { 4, &rc_EISCategory_Age60AndAbove, true },
        { 5, &rc_EISCategory_Age18Below, false },
        { 6, &rc_EISCategory_Age57NeverContributeToEIS, true },
        { 7, &rc_EISCategory_EmployerWithNoEmployee, true },
        { 8, &rc_EISCategory_SelfEmployed, true },
        { 9, &rc_EISCategory_SpouseOfEmployer, true },
    };
    // Descriptions are loaded once, at the first use of Instance, and not refreshed afterwards.
    for (const auto& r : rows)
        FItems.push_back(TEISCategory { r.canSelect, LoadResString(*r.text), r.value });
}

TEISCategories& TEISCategories::Instance()
{
    static TEISCategories instance;
    return instance;
}

std::vector<TEISCategory> TEISCategories::GetItems() const
{
    std::vector<TEISCategory> r;
    for (const auto& c : FItems)
        if (c.CanSelect)
            r.push_back(c);
    return r;
}

QString TEISCategories::GetDescription(int value) const
{
    // Searches the unselectable rows too, so a stored 5 still gets its description.
    for (const auto& c : FItems)
        if (c.Value == value)
            return c.Description;
    return QString();
}
