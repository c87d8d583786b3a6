#include "Payroll.MY.STD2009.h"

#include "Package.h"
#include "Payroll.MY.STD.Viewer.h"

TfmSTDWorksheet* TSTD2009_Util::NewSTDForm(const QString& title, TSTD2009 method, const IXMLStdTypePtr& stdInfo, int language)
{
    const std::optional<QString> page = TSTDWorksheet::Page(Module(), title, method, stdInfo, language);
    return page ? new TfmSTDWorksheet(*page) : nullptr;
}

const TSTDWorksheetModule& TSTD2009_Util::Module()
{
    static const TSTDWorksheetModule module(ThisModule());
    return module;
}

namespace {
// While a year package is loaded its worksheets serve the pay sheets' and the
// calculators' prints.
const TRegistrationUnit kSTD2009ViewerUnit([] { TSTDWorksheetViewer::Install(); }, [] { TSTDWorksheetViewer::Uninstall(); });
} // namespace
