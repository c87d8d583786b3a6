// What each family's agency needs of a detail that it may lack (the
// ExportLacks of the families' headers), in one place so that the families
// ask the same of the same values.

#include "Contrib.Common.h"
#include "EIS.Lampiran1.h"
#include "EPFA.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"
#include "SOCSO8A.h"
#include "SOCSOEIS.h"
#include "Tax.CP39.h"

using ContribCommon::IdentityLacks;

namespace EPFA {
QStringList ExportLacks(const TA_Detail& d)
{
    QStringList lacks;
    if (ExportText::Digits(d.EPFNo).isEmpty())
        lacks << LoadResString(rc_Export_LacksEPFNo);
    return lacks + IdentityLacks(d.NewIC, d.OldIC, d.Passport);
}
} // namespace EPFA

namespace SOCSO8A {
QStringList ExportLacks(const T8A_Detail& d)
{
    return IdentityLacks(d.NewIC, d.OldIC, d.Passport);
}
} // namespace SOCSO8A

namespace EIS_Lampiran1 {
QStringList ExportLacks(const TLampiran1_Detail& d)
{
    return IdentityLacks(d.NewIC, d.OldIC, d.Passport);
}
} // namespace EIS_Lampiran1

namespace SOCSOEIS {
QStringList ExportLacks(const TSOCSOEIS_Detail& d)
{
    return IdentityLacks(d.NewIC, QString(), d.Passport);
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
} // namespace CP39
