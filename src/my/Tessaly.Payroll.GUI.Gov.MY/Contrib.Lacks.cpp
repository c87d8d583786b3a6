// What each family's agency needs of a detail that it may lack (the
// ExportLacks of the families' headers) and of the employer (their
// ExportRefusal), in one place so that the families ask the same of the same
// values.

#include "Contrib.Common.h"
#include "EIS.Lampiran1.h"
#include "EPFA.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"
#include "SOCSO8A.h"
#include "SOCSOEIS.h"
#include "Tax.CP22A.h"
#include "Tax.CP22B.h"
#include "Tax.CP39.h"
#include "Tax.CP8D.h"
#include "Tax.Lampiran2.h"
#include "Tax.eData.Praisi.h"

using ContribCommon::IdentityLacks;

namespace {
// The refusal of an employer's number left blank on the profile's page.
QString ContribEmployerNoRefusal(const QString& number, const char* field, const char* page)
{
    return ExportText::IsPresent(number) ? QString() : FormatResString(rc_Export_EmployerNoBlank, { QString::fromLatin1(field), QString::fromLatin1(page) });
}

// The tax office's returns name the employer by his income-tax number.
QString TaxEmployerNoRefusal(const QString& employerTaxNo)
{
    return ContribEmployerNoRefusal(employerTaxNo, "Employer No.", "TAX");
}
} // namespace

namespace EPFA {
QStringList ExportLacks(const TA_Detail& d)
{
    QStringList lacks;
    if (ExportText::Digits(d.EPFNo).isEmpty())
        lacks << LoadResString(rc_Export_LacksEPFNo);
    return lacks + IdentityLacks(d.NewIC, d.OldIC, d.Passport);
}

QString ExportRefusal(const TA_Header& h)
{
    return ContribEmployerNoRefusal(h.EPFNo, "Employer No.", "EPF");
}
} // namespace EPFA

namespace SOCSO8A {
QStringList ExportLacks(const T8A_Detail& d)
{
    return IdentityLacks(d.NewIC, d.OldIC, d.Passport);
}

// The number of the contribution month's form: the new one from July 2014.
QString ExportRefusal(const T8A_Header& h)
{
    return ExportText::IsNewSOCSONoPeriod(h.Year, h.Month) ? ContribEmployerNoRefusal(h.SOCSONo_New, "SOCSO Employer No. (New)", "SOCSO")
                                                           : ContribEmployerNoRefusal(h.SOCSONo_Old, "SOCSO Employer No. (Old)", "SOCSO");
}
} // namespace SOCSO8A

namespace EIS_Lampiran1 {
QStringList ExportLacks(const TLampiran1_Detail& d)
{
    return IdentityLacks(d.NewIC, d.OldIC, d.Passport);
}

QString ExportRefusal(const TLampiran1_Header& h)
{
    return ContribEmployerNoRefusal(h.Code, "SOCSO Employer No. (New)", "SOCSO");
}
} // namespace EIS_Lampiran1

namespace SOCSOEIS {
QStringList ExportLacks(const TSOCSOEIS_Detail& d)
{
    return IdentityLacks(d.NewIC, QString(), d.Passport);
}

QString ExportRefusal(const TSOCSOEIS_Header& h)
{
    return ContribEmployerNoRefusal(h.SOCSONo, "SOCSO Employer No. (New)", "SOCSO");
}
} // namespace SOCSOEIS

namespace CP39 {
QStringList ExportLacks(const TCP39_Detail& d)
{
    QStringList lacks;
    if (!ExportText::IsPresent(d.TaxNo))
        lacks << LoadResString(rc_Export_LacksTaxNo);
    return lacks + IdentityLacks(d.NewIC, d.OldIC, d.Passport);
}

QString ExportRefusal(const TCP39_Header& h)
{
    return TaxEmployerNoRefusal(h.TaxNo);
}
} // namespace CP39

namespace CP8D {
QString ExportRefusal(const TCP8D_Header& h)
{
    return TaxEmployerNoRefusal(h.Employer_TaxNo);
}
} // namespace CP8D

namespace Praisi {
QString ExportRefusal(const TPraisi_Header& h)
{
    return TaxEmployerNoRefusal(h.Employer_TaxNo);
}
} // namespace Praisi

namespace CP22A {
QString ExportRefusal(const TCP22A_Header& h)
{
    return TaxEmployerNoRefusal(h.TaxNo);
}
} // namespace CP22A

namespace CP22B {
QString ExportRefusal(const TCP22B_Header& h)
{
    return TaxEmployerNoRefusal(h.TaxNo);
}
} // namespace CP22B

namespace Lampiran2 {
QString ExportRefusal(const TLampiran2_Header& h)
{
    return TaxEmployerNoRefusal(h.TaxNo);
}
} // namespace Lampiran2
