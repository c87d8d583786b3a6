// The contribution-form choices: for each collecting body's return, which
// write form produces the file of the agency itself and of each bank that
// accepts it. The display names are shown to the user in this order.

#include "Package.h"
#include "Payroll.Contrib.MY.Catalog.h"

namespace {
using TChoices = std::vector<std::pair<QString, QString>>;

const TChoices& EPFChoices()
{
    static const TChoices c {
        { "KWSP", "EPF.BorangA.WF" },
        { "Affin Bank", "EPF.BorangA.PHBMMY.WF" },
        { "Alliance Bank", "EPF.BorangA.MFBBMY.WF" },
        { "AmBank", "EPF.BorangA.ARBKMY.WF" },
        { "CIMB Bank", "EPF.BorangA.CIBBMY.WF" },
        { "Hong Leong Bank", "EPF.BorangA.HLBBMY.WF" },
        { "HSBC", "EPF.BorangA.HBMBMY.WF" },
        { "Maybank", "EPF.BorangA.MBBEMY.WF" },
        { "MBSB Bank", "EPF.BorangA.AFBQMY.WF" },
        { "OCBC Bank", "EPF.BorangA.OCBCMY.WF" },
        { "Public Bank", "EPF.BorangA.PBBEMY.WF" },
        { "RHB Bank", "EPF.BorangA.RHBBMY.WF" },
        { "UOB", "EPF.BorangA.UOVBMY.WF" },
    };
    return c;
}

// The SOCSO list names MBSB without "Bank" and lists Public Bank and RHB
// Bank before OCBC Bank.
const TChoices& SOCSOChoices()
{
    static const TChoices c {
        { "SOCSO", "SOCSO.Borang8A.WF" },
        { "Affin Bank", "SOCSO.Borang8A.PHBMMY.WF" },
        { "Alliance Bank", "SOCSO.Borang8A.MFBBMY.WF" },
        { "AmBank", "SOCSO.Borang8A.ARBKMY.WF" },
        { "CIMB Bank", "SOCSO.Borang8A.CIBBMY.WF" },
        { "Hong Leong Bank", "SOCSO.Borang8A.HLBBMY.WF" },
        { "HSBC", "SOCSO.Borang8A.HBMBMY.WF" },
        { "Maybank", "SOCSO.Borang8A.MBBEMY.WF" },
        { "MBSB", "SOCSO.Borang8A.AFBQMY.WF" },
        { "Public Bank", "SOCSO.Borang8A.PBBEMY.WF" },
        { "RHB Bank", "SOCSO.Borang8A.RHBBMY.WF" },
        { "OCBC Bank", "SOCSO.Borang8A.OCBCMY.WF" },
        { "UOB", "SOCSO.Borang8A.UOVBMY.WF" },
    };
    return c;
}

// No UOB file for CP39.
const TChoices& CP39Choices()
{
    static const TChoices c {
        { "LHDN", "Tax.BorangCP39.WF" },
        { "Affin Bank", "Tax.BorangCP39.PHBMMY.WF" },
        { "Alliance Bank", "Tax.BorangCP39.MFBBMY.WF" },
        { "AmBank", "Tax.BorangCP39.ARBKMY.WF" },
        { "CIMB Bank", "Tax.BorangCP39.CIBBMY.WF" },
        { "Hong Leong Bank", "Tax.BorangCP39.HLBBMY.WF" },
        { "HSBC", "Tax.BorangCP39.HBMBMY.WF" },
        { "Maybank", "Tax.BorangCP39.MBBEMY.WF" },
        { "MBSB Bank", "Tax.BorangCP39.AFBQMY.WF" },
        { "OCBC Bank", "Tax.BorangCP39.OCBCMY.WF" },
        { "Public Bank", "Tax.BorangCP39.PBBEMY.WF" },
        { "RHB Bank", "Tax.BorangCP39.RHBBMY.WF" },
    };
    return c;
}

// Affin Bank's EIS file carries the bank code PHBBMY, the other agencies'
// PHBMMY.
const TChoices& EISChoices()
{
    static const TChoices c {
        { "SOCSO", "EIS.Lampiran1.PERKESO.WF" },
        { "Affin Bank", "EIS.Lampiran1.PHBBMY.WF" },
        { "Alliance Bank", "EIS.Lampiran1.MFBBMY.WF" },
        { "AmBank", "EIS.Lampiran1.ARBKMY.WF" },
        { "CIMB Bank", "EIS.Lampiran1.CIBBMY.WF" },
        { "Hong Leong Bank", "EIS.Lampiran1.HLBBMY.WF" },
        { "HSBC", "EIS.Lampiran1.HBMBMY.WF" },
        { "Maybank", "EIS.Lampiran1.MBBEMY.WF" },
        { "MBSB Bank", "EIS.Lampiran1.AFBQMY.WF" },
        { "OCBC Bank", "EIS.Lampiran1.OCBCMY.WF" },
        { "Public Bank", "EIS.Lampiran1.PBBEMY.WF" },
        { "RHB Bank", "EIS.Lampiran1.RHBBMY.WF" },
        { "UOB", "EIS.Lampiran1.UOVBMY.WF" },
    };
    return c;
}

struct TContribList {
    IExport_Contrib_CatalogPtr (*Catalog)();
    const TChoices& (*Choices)();
};

const std::vector<TContribList>& ContribLists()
{
    static const std::vector<TContribList> lists {
        { &TExport_Contrib_Catalog::EPF, &EPFChoices },
        { &TExport_Contrib_Catalog::SOCSO, &SOCSOChoices },
        { &TExport_Contrib_Catalog::CP39, &CP39Choices },
        { &TExport_Contrib_Catalog::EIS, &EISChoices },
    };
    return lists;
}

std::vector<QString> ChoiceNames(const TChoices& choices)
{
    std::vector<QString> r;
    for (const auto& c : choices)
        r.push_back(c.first);
    return r;
}

const TRegistrationUnit kContribChoicesUnit(
    [] {
        for (const auto& list : ContribLists()) {
            std::vector<QString> forms;
            for (const auto& c : list.Choices())
                forms.push_back(c.second);
            list.Catalog()->Register(ChoiceNames(list.Choices()), forms);
        }
    },
    [] {
        for (const auto& list : ContribLists())
            list.Catalog()->UnRegister(ChoiceNames(list.Choices()));
    });
} // namespace
