// The payroll's commands that open a screen of the processing and cloud
// packages as a document of the running program ("New Payroll...",
// "Open Payroll...", "Zire Dizev..."), and those of the item masters, each its browse-and-entry
// set. A screen no package of the build serves is told as not in this build.

#include "App.Command.h"
#include "App.Session.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Package.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"
#include "UI.ResStr.h"

namespace {
IAppDocumentsPtr PayrollDocuments(const TCommandCall& call)
{
    const auto documents = Supports<IAppDocuments>(call.App);
    if (!documents)
        throw EUserError(QStringLiteral("The payroll screens open only in the program's window"));
    return documents;
}

void RequirePayrollScreen(const QString& formId)
{
    if (!TFormFactoryCatalog::IsServed(formId))
        throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { formId }));
}

void OpenPayrollDocument(const TCommandCall& call, const char* formId)
{
    const auto documents = PayrollDocuments(call);
    RequirePayrollScreen(QLatin1String(formId));
    documents->OpenDocument(QLatin1String(formId));
}

void OpenPayrollFormSet(const TCommandCall& call, const TClassicFormSetSetup& setup)
{
    const auto documents = PayrollDocuments(call);
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    RequirePayrollScreen(setup.BrowseFormID);
    RequirePayrollScreen(setup.EntryFormID);
    auto set = std::make_unique<TClassicFormSet>(setup, broker);
    set->OpenBrowse();
    if (documents->AddDocument(call.Guid, set.get()))
        set.release();
}
} // namespace

// "New Payroll...": the launcher of the three pay-run wizards.
TESSALY_EXPORT_C void Command_4072B12DC865469B853934A248E26D26(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Processor"); }
// "Open Payroll...": the runs of the working month and the past years.
TESSALY_EXPORT_C void Command_274822BAE11A461AA00D43E53D68D876(TCommandCall& call) { OpenPayrollDocument(call, "Payroll.Open.Form"); }
// "Zire Dizev...".
TESSALY_EXPORT_C void Command_9B70018EEDC84F498F5B7F0BFD87A5D3(TCommandCall& call) { OpenPayrollDocument(call, "Payroll.Cloud.Form"); }
// "Maintain Wages...".
TESSALY_EXPORT_C void Command_1B2D68A1448940709FB7B709CD7F1DCA(TCommandCall& call) { OpenPayrollFormSet(call, TSetup_PR::NewWages()); }
// "Maintain Frequency...".
TESSALY_EXPORT_C void Command_FC1CD87D2ACE4BC399CDB15E52A0F234(TCommandCall& call) { OpenPayrollFormSet(call, TSetup_PR::NewFrequency()); }
// "Maintain Contribution...".
TESSALY_EXPORT_C void Command_5F46249E50D74863A05642759AE14D17(TCommandCall& call) { OpenPayrollFormSet(call, TSetup_PR::NewContribution()); }
// "Maintain Allowance...".
TESSALY_EXPORT_C void Command_4C45A1CC98FE4A2B92AAAE03EE182ED9(TCommandCall& call) { OpenPayrollFormSet(call, TSetup_PR::NewAllowance()); }
// "Maintain Deduction...".
TESSALY_EXPORT_C void Command_29C21A47E9EF431C8B78883461151B8D(TCommandCall& call) { OpenPayrollFormSet(call, TSetup_PR::NewDeduction()); }
// "Maintain Overtime...".
TESSALY_EXPORT_C void Command_CA30F683151B41E5AD2CF00FCA566417(TCommandCall& call) { OpenPayrollFormSet(call, TSetup_PR::NewOvertime()); }
// "Maintain Claim...".
TESSALY_EXPORT_C void Command_32CED1B3BFC7407DA4CB8592C0AC7F17(TCommandCall& call) { OpenPayrollFormSet(call, TSetup_PR::NewClaim()); }
// "Maintain Commission...".
TESSALY_EXPORT_C void Command_EB389647D63B4E5CABB8D97E6A2576D9(TCommandCall& call) { OpenPayrollFormSet(call, TSetup_PR::NewCommission()); }
// "Maintain Payment Method...".
TESSALY_EXPORT_C void Command_80638CA0E54E402495837BCF383FD6B1(TCommandCall& call) { OpenPayrollFormSet(call, TSetup_PR::NewPaymentMethod()); }
