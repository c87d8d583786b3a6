/*
 * Holds the monthly EIS and joint SOCSO and EIS forms. The parameter forms all hand over the same
 * year and month; the data forms gather their shown rows into a document and pass it to a write
 * form. Lampiran 1 asks for a format first, while the joint return names its write form outright.
 */
#include "EIS.Forms.h"

#include <QtWidgets/QSpinBox>

#include "Contrib.Fill.h"
#include "Payroll.Contrib.MY.Catalog.h"

namespace {
// Shared by the three parameter forms, so a renamed or added parameter reaches all their reports
// at once.
std::vector<std::pair<QString, IValuePtr>> YearAndMonth(const TContribMonthPF& pf)
{
    return {
        { QStringLiteral("Year"), TValueInteger::New(pf.Year()->value()) },
        { QStringLiteral("Month"), TValueInteger::New(pf.Month()->value()) },
    };
}
} // namespace

// ---------------------------------------------------------------- Lampiran 1

TPF_EIS_Lampiran1::TPF_EIS_Lampiran1(QWidget* owner)
    : TContribMonthPF(owner, QStringLiteral("Print EIS Lampiran 1"))
{
}

std::vector<std::pair<QString, IValuePtr>> TPF_EIS_Lampiran1::GetDataParams()
{
    return YearAndMonth(*this);
}

TDF_EIS_Lampiran1::TDF_EIS_Lampiran1(QWidget* owner)
    : TContribDF(owner, QStringLiteral("EIS Lampiran 1"),
          { { "Employee", "Employee", false, false }, { "Employee EIS", "EmployeeEIS", true }, { "Employer EIS", "EmployerEIS", true },
              { "Total EIS", "Total", true } },
          QStringLiteral("Employee"), true)
{
    // The same employer number field is named by the joint return's data form below; the two calls
    // are separate and have to be changed together.
    SetEmployerNumbers({ QStringLiteral("SOC_EmployerNo_201407") });
}

void TDF_EIS_Lampiran1::DP_To_Lampiran1(EIS_Lampiran1::TLampiran1& a) const
{
    EIS_Lampiran1::FillFromDataItems(a, ItemsToSave(), ShownRows());
}

void TDF_EIS_Lampiran1::SaveToFile()
{
    // A new document is filled on each save, so a second save takes the rows as they are shown
    // then, with nothing left over from the first.
    EIS_Lampiran1::TLampiran1 a;
    DP_To_Lampiran1(a);
    const QString form = ChooseFormat(*TExport_Contrib_Catalog::EIS());
    // An empty name means no format was chosen: the filled document is dropped and no write form
    // opens.
    if (!form.isEmpty())
        ShowContribWriteForm(form, a);
}

// ---------------------------------------------------------------- Borang 2

TPF_EIS_Borang2::TPF_EIS_Borang2(QWidget* owner)
    : TContribMonthPF(owner, QStringLiteral("EIS Borang 2 / 2A"))
{
}

std::vector<std::pair<QString, IValuePtr>> TPF_EIS_Borang2::GetDataParams()
{
    return YearAndMonth(*this);
}

// ---------------------------------------------------------------- SOCSO + EIS

TPF_SOCSO_EIS_Contrib::TPF_SOCSO_EIS_Contrib(QWidget* owner)
    : TContribMonthPF(owner, QStringLiteral("Print SOCSO + EIS Contribution"))
{
}

std::vector<std::pair<QString, IValuePtr>> TPF_SOCSO_EIS_Contrib::GetDataParams()
{
    return YearAndMonth(*this);
}

TDF_SOCSO_EIS_Contrib::TDF_SOCSO_EIS_Contrib(QWidget* owner)
    : TContribDF(owner, QStringLiteral("SOCSO + EIS Contribution"),
          { { "Employee", "Employee", false, false }, { "Remuneration SOCSO", "RemunerationSOCSO", true, false },
              { "Remuneration EIS", "RemunerationEIS", true, false }, { "Employee SOCSO", "EmployeeSOCSO", true },
              { "Employer SOCSO", "EmployerSOCSO", true }, { "Employee EIS", "EmployeeEIS", true }, { "Employer EIS", "EmployerEIS", true } },
          QStringLiteral("Employee"), true)
{
    SetEmployerNumbers({ QStringLiteral("SOC_EmployerNo_201407") });
}

void TDF_SOCSO_EIS_Contrib::DP_To_SOCSOEIS(SOCSOEIS::TSOCSOEIS& a) const
{
    // Takes items and rows from the same two calls as Lampiran 1, but fills the joint document,
    // which carries both contributions.
    SOCSOEIS::FillFromDataItems(a, ItemsToSave(), ShownRows());
}

void TDF_SOCSO_EIS_Contrib::SaveToFile()
{
    // There is no format to choose here, hence no empty answer to test for before the write form
    // opens.
    SOCSOEIS::TSOCSOEIS a;
    DP_To_SOCSOEIS(a);
    ShowContribWriteForm(QStringLiteral("SOCSOEIS.PERKESO.WF"), a);
}

// The base is given one fixed format code, in the same pattern as the codes in the banks' tables,
// so this form has no format list of its own.
TWF_SOCSOEIS_PERKESO::TWF_SOCSOEIS_PERKESO(QWidget* owner)
    : TContribAgencyWizardOf(owner, QStringLiteral("SOCSO + EIS Contribution"), QStringLiteral("SOCSOEIS_0_SOCSOEIS_0"))
{
}

TWF_EIS_Lampiran1_PERKESO::TWF_EIS_Lampiran1_PERKESO(QWidget* owner)
    : TContribAgencyWizardOf(owner, QStringLiteral("EIS Lampiran 1"), QStringLiteral("EIS_0_EIS_0"))
{
}
