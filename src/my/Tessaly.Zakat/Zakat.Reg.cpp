/*
 * Ties each format ID to its writer class and hands both lists to the factory, through a static
 * unit that holds the register and unregister functions.
 */
#include "Zakat.Reg.h"

#include "Package.h"
#include "Zakat.ARBKMY.h"
#include "Zakat.CIBBMY.h"
#include "Zakat.LZS.h"
#include "Zakat.MBBEMY.h"
#include "Zakat.MFBBMY.h"

namespace Zakat {

namespace {

// Paired by position with the class list in RegisterZakatWriters, so both must change together.
const std::vector<QString> kZakatIDs = {
    QStringLiteral("LZS"),
    QStringLiteral("CIBBMY"),
    QStringLiteral("MBBEMY"),
    QStringLiteral("ARBKMY"),
    QStringLiteral("MFBBMY"),
};

// Defined after the IDs: statics of one file are built in order and destroyed in reverse, so the
// IDs outlive this unit.
const TRegistrationUnit kZakatUnit(RegisterZakatWriters, UnregisterZakatWriters);

} // namespace

void RegisterZakatWriters()
{
    TExport_ZIF_Factory::Register(kZakatIDs, {
        ExportZIFClassOf<TExport_LZS>(),
        ExportZIFClassOf<TExport_CIBBMY_ePayroll>(),
        ExportZIFClassOf<TExport_MBBEMY_UniversalPayment>(),
        ExportZIFClassOf<TExport_ARBKMY_AmAccessBiz_Excel>(),
        ExportZIFClassOf<TExport_MFBBMY_BizSmart_Excel>(),
    });
}

void UnregisterZakatWriters()
{
    TExport_ZIF_Factory::UnRegister(kZakatIDs);
}

} // namespace Zakat
