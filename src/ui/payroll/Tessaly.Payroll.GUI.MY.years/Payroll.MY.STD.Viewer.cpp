/*
 * Draws PCB worksheets as forms and registers one shared viewer in two places, the pay sheet's and
 * the calculators'. Print makes its form through NewSTDForm, which finds the year package and has
 * the page built before wrapping it. Install and Uninstall share a counter and the installed
 * pointer, so each Install needs its own Uninstall.
 */
#include "Payroll.MY.STD.Viewer.h"

#include "Form.Host.h"
#include "PaySheet.MVP.AddOn.h"
#include "Payroll.MY.STD.Worksheet.h"

namespace {
// Local to a function so that it exists on first use, even from a package installing while it
// loads.
std::shared_ptr<TSTDWorksheetViewer>& STDViewerInstalled()
{
    static std::shared_ptr<TSTDWorksheetViewer> viewer;
    return viewer;
}
int& STDViewerInstalls()
{
    static int count = 0;
    return count;
}
} // namespace

// A year before 2009 is raised first: 2007 is looked up as 2009.
int TSTDWorksheetViewer::PackageYear(int worksheetYear) { return TPaySheetFactory::PackageYear(std::max(worksheetYear, 2009), 2009); }

QWidget* TSTDWorksheetViewer::NewSTDForm(const QString& title, TSTD2009 method, const IXMLStdTypePtr& info, int language)
{
    const TSTDWorksheetModule& module = TSTDWorksheetModule::OfYearPackage(PackageYear(info->Get_Stdyear()));
    const std::optional<QString> page = TSTDWorksheet::Page(module, title, method, info, language);
    return page ? new TfmSTDWorksheet(*page) : nullptr;
}

void TSTDWorksheetViewer::Print(const QString& title, int method, const IXMLStdTypePtr& worksheet, int language)
{
    if (QWidget* form = NewSTDForm(title, TSTD2009(method), worksheet, language))
        TAppDocuments::Show(QString(), form);
}

void TSTDWorksheetViewer::Install()
{
    // Every year package installs on load; the first keeps it, each unload
    // counts down and the last removes what is still the one installed.
    if (STDViewerInstalls()++ > 0)
        return;
    auto viewer = std::make_shared<TSTDWorksheetViewer>();
    STDViewerInstalled() = viewer;
    if (!TPCBWorksheetForms::Current())
        TPCBWorksheetForms::SetCurrent(viewer);
    if (!TPayrollCalculatorPrint::Current())
        TPayrollCalculatorPrint::SetCurrent(viewer);
}

void TSTDWorksheetViewer::Uninstall()
{
    // After three installs, two calls only count down and the third removes; a surplus call at 0
    // does nothing.
    if (STDViewerInstalls() == 0 || --STDViewerInstalls() > 0)
        return;
    const auto viewer = STDViewerInstalled();
    if (TPCBWorksheetForms::Current() == std::static_pointer_cast<IPCBWorksheetForms>(viewer))
        TPCBWorksheetForms::SetCurrent(nullptr);
    if (TPayrollCalculatorPrint::Current() == std::static_pointer_cast<IPayrollCalculatorPrint>(viewer))
        TPayrollCalculatorPrint::SetCurrent(nullptr);
    STDViewerInstalled().reset();
}
