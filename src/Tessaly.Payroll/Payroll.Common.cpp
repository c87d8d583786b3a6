#include "Payroll.Common.h"

#include "Options.h"
#include "Package.h"
#include "Payroll.Bank.h"
#include "Payroll.ResStr.h"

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
    for (const auto& c : FItems)
        if (c.Value == value)
            return c.Description;
    return QString();
}

QString TValueFormat_Option::GetDisplayFormat() const
{
    return TAppOptions::Current()->GetDisplayFormat(FOptionKey);
}

namespace {

void FillBanks()
{
    TBankCatalog::Add("PHBMMY", "Affin Bank", "Affin Bank Berhad")
        .Add("AIBBMY", "Affin Islamic", "Affin Islamic Bank Berhad")
        .Add("RJHIMY", "Al Rajhi Bank", "Al Rajhi Banking & Investment Corporation (Malaysia) Berhad")
        .Add("MFBBMY", "Alliance Bank", "Alliance Bank Malaysia Berhad")
        .Add("ALSRMY", "Alliance Islamic Bank", "Alliance Islamic Bank Berhad")
        .Add("ARBKMY", "AmBank", "AmBank (M) Berhad")
        .Add("AISLMY", "AmBank Islamic", "AmIslamic Bank Berhad")
        .Add("BIMBMY", "Bank Islam", "Bank Islam Malaysia Berhad")
        .Add("BKRMMY", "Bank Rakyat", "Bank Kerjasama Rakyat Malaysia Berhad")
        .Add("BMMBMY", "Bank Muamalat", "Bank Muamalat Malaysia Berhad")
        .Add("BKCHMY", "Bank of China", "Bank of China (Malaysia) Berhad")
        .Add("BOTKMY", "MUFG", "MUFG Bank (Malaysia) Berhad")
        .Add("AGOBMY", "Agrobank", "Bank Pertanian Malaysia Berhad")
        .Add("BSNAMY", "BSN", "Bank Simpanan Nasional Berhad")
        .Add("PCBCMY", "China Construction Bank", "China Construction Bank (Malaysia) Berhad")
        .Add("CIBBMY", "CIMB Bank", "CIMB Bank Berhad")
        .Add("CTBBMY", "CIMB Islamic", "CIMB Islamic Bank Berhad")
        .Add("CITIMY", "Citibank", "Citibank Berhad")
        .Add("DEUTMY", "Deutsche Bank", "Deutsche Bank (Malaysia) Berhad")
        .Add("EOBBMY", "EON Bank", "EON Bank Berhad", true)
        .Add("HLBBMY", "Hong Leong Bank", "Hong Leong Bank Berhad")
        .Add("HLIBMY", "Hong Leong Islamic Bank", "Hong Leong Islamic Bank Berhad")
        .Add("HBMBMY", "HSBC", "HSBC Bank Malaysia Berhad")
        .Add("HMABMY", "HSBC Amanah", "HSBC Amanah Malaysia Berhad")
        .Add("ICBKMY", "ICBC", "Industrial and Commercial Bank of China (Malaysia) Berhad")
        .Add("CHASMY", "JPMorgan", "J.P. Morgan Chase Bank Berhad")
        .Add("KFHOMY", "Kuwait Finance House", "Kuwait Finance House (Malaysia) Berhad")
        .Add("MBBEMY", "Maybank", "Malayan Banking Berhad")
        .Add("MBISMY", "Maybank Islamic", "Maybank Islamic Berhad")
        .Add("AFBQMY", "MBSB Bank", "MBSB Bank Berhad")
        .Add("MSSHMY", "Merchantrade", "Merchantrade Asia Sendirian Berhad")
        .Add("MHCBMY", "Mizuho", "Mizuho Bank (Malaysia) Berhad")
        .Add("OCBCMY", "OCBC Bank", "OCBC Bank (Malaysia) Berhad")
        .Add("OABBMY", "OCBC Al-Amin", "OCBC Al-Amin Bank Berhad")
        .Add("PBBEMY", "Public Bank", "Public Bank Berhad")
        .Add("PIBEMY", "Public Islamic Bank", "Public Islamic Bank Berhad")
        .Add("RHBBMY", "RHB", "RHB Bank Berhad")
        .Add("RHBAMY", "RHB Islamic", "RHB Islamic Bank Berhad")
        .Add("SCBLMY", "Standard Chartered", "Standard Chartered Bank Malaysia Berhad")
        .Add("SCSRMY", "Standard Chartered Saadiq", "Standard Chartered Saadiq Berhad")
        .Add("SMBCMY", "SMBC", "Sumitomo Mitsui Banking Corporation Malaysia Berhad")
        .Add("UOVBMY", "UOB", "United Overseas Bank (Malaysia) Berhad");
}

template <class T>
void RegisterFormat()
{
    TFormatFactory::Register(QString::fromLatin1(T::Name), std::make_shared<T>());
}

const TRegistrationUnit kUnit(
    [] {
        FillBanks();
        RegisterFormat<TValueFormat_LeaveDay>();
        RegisterFormat<TValueFormat_PayrollValue>();
        RegisterFormat<TValueFormat_PayrollWorkUnit>();
        RegisterFormat<TValueFormat_PayrollRate>();
    },
    [] {
        for (const char* n : { TValueFormat_LeaveDay::Name, TValueFormat_PayrollValue::Name, TValueFormat_PayrollWorkUnit::Name,
                 TValueFormat_PayrollRate::Name })
            TFormatFactory::UnRegister(QString::fromLatin1(n));
    });

} // namespace
