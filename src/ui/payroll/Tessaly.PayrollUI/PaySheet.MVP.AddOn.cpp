/*
 * Opens the screen of a pay year by finding the year whose package serves it and calling a
 * function which that package exports. Both factories work alike: the export fills result, and
 * when there is no package, no such export or nothing filled in, the user gets one message and the
 * caller a null pointer.
 */
#include "PaySheet.MVP.AddOn.h"

#include "Dialog.Service.h"
#include "Package.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.Processor.AddOn.h"

namespace {

TStatuteYearPlugins PaySheetPlugins(int firstYear)
{
    return TStatuteYearPlugins(QString::fromUtf16(TPaySheetFactory::PackagePattern), firstYear, TPayrollProcessorFactory::LastYear);
}

void PaySheetNone(int year)
{
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, QStringLiteral("No pay-sheet screen is installed for the pay year %1.").arg(year));
}

} // namespace

int TPaySheetFactory::PackageYear(int payYear, int firstYear) { return PaySheetPlugins(firstYear).FindYear(payYear); }

IMVPPresenterPtr TPaySheetFactory::New(int year, int64_t payrollKey, const QString& code)
{
    IMVPPresenterPtr result;
    const int found = PackageYear(year);
    if (found)
        if (auto entry = TPackage(PaySheetPlugins(FirstYear).PackageName(found)).Export<TNewPaySheetExport>("NewPaySheet"))
            entry(code, payrollKey, result);
    if (!result)
        PaySheetNone(year);
    return result;
}

IMVPPresenterPtr TPayrollTrans_Opening_Factory::New(int payYear, const QString& code)
{
    IMVPPresenterPtr result;
    const int found = TPaySheetFactory::PackageYear(payYear, FirstYear);
    if (found)
        if (auto entry = TPackage(PaySheetPlugins(FirstYear).PackageName(found)).Export<TNewOpeningExport>("NewOpening"))
            entry(payYear, found, code, result);
    if (!result)
        PaySheetNone(payYear);
    return result;
}
