// The payroll's commands that open a screen of the processing and cloud
// packages as a document of the running program ("New Payroll...",
// "Open Payroll...", "Cloud Sync (Zire Dizev)..."), and those of the item masters, each its browse-and-entry
// set. A screen no package of the build serves is told as not in this build.

#include "App.Command.h"
#include "App.Session.h"
#include "Form.Factory.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Package.h"
#include "Payroll.Calculators.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Setup.FormSets.h"
#include "DataSnap.AccessRight.h"
#include "Report.Access.h"
#include "Report.FormSet.Screens.h"
#include "Report.Template.h"
#include "Report.Window.h"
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

void OpenPayrollDocument(const TCommandCall& call, const QString& formId)
{
    const auto documents = PayrollDocuments(call);
    RequirePayrollScreen(formId);
    documents->OpenDocument(formId);
}

void OpenPayrollDocument(const TCommandCall& call, const char* formId)
{
    OpenPayrollDocument(call, QLatin1String(formId));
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
// "Cloud Sync (Zire Dizev)...".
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

// The calculator picker's year: "Form.Payroll.Calculator".
TESSALY_EXPORT_C void Command_0B397AB9E7DD4BC9BCAD135506D43C64(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator"); }

// The calculator picker's year: "Form.Payroll.Calculator.2009".
TESSALY_EXPORT_C void Command_3045A63301EE4364B1D946A5EC73E7D1(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2009"); }

// The calculator picker's year: "Form.Payroll.Calculator.2010".
TESSALY_EXPORT_C void Command_5B752B0291044615B76532F4112366E0(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2010"); }

// The calculator picker's year: "Form.Payroll.Calculator.2011".
TESSALY_EXPORT_C void Command_E7CA4A5EA8B74923B5C5A9DF96760A96(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2011"); }

// The calculator picker's year: "Form.Payroll.Calculator.2012".
TESSALY_EXPORT_C void Command_56C464232C424CAAAD91077FC2D505E5(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2012"); }

// The calculator picker's year: "Form.Payroll.Calculator.2013".
TESSALY_EXPORT_C void Command_7B0F22B03F9243FB883C86A12360A940(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2013"); }

// The calculator picker's year: "Form.Payroll.Calculator.2014".
TESSALY_EXPORT_C void Command_47513B1A37694D1B94A624C58E550A47(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2014"); }

// The calculator picker's year: "Form.Payroll.Calculator.2015".
TESSALY_EXPORT_C void Command_7F7AA8AEAAA7407688BD08AA48E60613(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2015"); }

// The calculator picker's year: "Form.Payroll.Calculator.2016".
TESSALY_EXPORT_C void Command_A4F83396F7FF459DB39007077F609FD8(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2016"); }

// The calculator picker's year: "Form.Payroll.Calculator.2017".
TESSALY_EXPORT_C void Command_F961929191F64B3B804033AD0E78F005(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2017"); }

// The calculator picker's year: "Form.Payroll.Calculator.2018".
TESSALY_EXPORT_C void Command_0923802A2695459FBA979760E1A1AE92(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2018"); }

// The calculator picker's year: "Form.Payroll.Calculator.2019".
TESSALY_EXPORT_C void Command_1C84CEF8AE734425809D9B03A6CFFAFF(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2019"); }

// The calculator picker's year: "Form.Payroll.Calculator.2020".
TESSALY_EXPORT_C void Command_207AD7B0A7C542CAB05326B0C9B25F6F(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2020"); }

// The calculator picker's year: "Form.Payroll.Calculator.2021".
TESSALY_EXPORT_C void Command_FABE186D49204BAE9AAA1D6A257E3A80(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2021"); }

// The calculator picker's year: "Form.Payroll.Calculator.2022".
TESSALY_EXPORT_C void Command_659D398A9B454308869692E2DB96BAC0(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2022"); }

// "Payroll Calculator 2023".
TESSALY_EXPORT_C void Command_EC742B8AC58F4375A43AE41D525B4BFF(TCommandCall& call) { OpenPayrollDocument(call, "Form.Payroll.Calculator.2023"); }

// "Payroll Calculator" of the newest statute year (TPayrollCalculators):
// the View menu's item and the home screen's tile. Where the working date
// is of a later year, the calculator says it works with the newest rules,
// as a pay run of that year does.
TESSALY_EXPORT_C void Command_88D28273FB7B4684812EDD48CF744432(TCommandCall& call)
{
    const TPayrollCalculator newest = TPayrollCalculators::Newest();
    if (!newest.Year)
        throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { TPayrollCalculators::FormOf(TPayrollProcessorFactory::LastYear) }));
    OpenPayrollDocument(call, newest.FormID);
    const TDateTime day = TAppSession::WorkingDate();
    if (!day.IsNull() && day.Year() > newest.Year)
        if (const auto dialogs = TDialogs::Current())
            dialogs->ShowMessage(TQuestionKind::Warning, FormatResString(rc_CalculatorOnNewestRules, { day.Year(), newest.Year }));
}

// "Indemnity Calculator".
TESSALY_EXPORT_C void Command_9F7E4FB51DAA48508484EDFA8F65E8FD(TCommandCall& call) { OpenPayrollDocument(call, "Form.Indemnity.Calculator"); }

// "Payroll Calculator...".
TESSALY_EXPORT_C void Command_C05CB7EAA4D04AEB8BE3B26A6DBE4033(TCommandCall& call) { OpenPayrollDocument(call, "Payroll.Calculator.Other.Form"); }

// "Open Pending Payroll...".
TESSALY_EXPORT_C void Command_696E7576FA684DE785B3B4F732610C2D(TCommandCall& call) { OpenPayrollDocument(call, "Payroll.Pending.Form"); }

// The pending screens' "Show All Pending Payroll".
TESSALY_EXPORT_C void Command_94B539625C5846EA82D6C6FBBFD16214(TCommandCall& call) { OpenPayrollDocument(call, "Payroll.Pending.All.Form"); }

// The pending screens' day opened.
TESSALY_EXPORT_C void Command_7EB74D0F1947474D97BDFB683107CCD3(TCommandCall& call) { OpenPayrollDocument(call, "Payroll.Pending.DayNavigator.Form"); }

// "Generate Payment Voucher / Journal Entry...".
TESSALY_EXPORT_C void Command_829719A9C25440D9B59902C61835A324(TCommandCall& call) { OpenPayrollDocument(call, "Payroll.Accounting.Form"); }

// "Smart Card Reader...": the identity-card reader is not part of this build.
TESSALY_EXPORT_C void Command_B54A2545CD874B63A40D7F88A4EC0249(TCommandCall&)
{
    throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { QStringLiteral("Smart Card Reader") }));
}
// "Print EIS Borang 1 / 1A...": the form filled from the company's profile,
// in a print preview straight from its data processor (no parameter
// window), as a document of the program.
TESSALY_EXPORT_C void Command_A21FB8AD2FAC4A52A68994213CBF2CA3(TCommandCall& call)
{
    const auto documents = PayrollDocuments(call);
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    const QString key = QStringLiteral("EIS.Borang1.DP");
    const IDataProcessorPtr dp = TPrintWithParams { key, key, nullptr }.Execute(DataProcessorBrokerOf(*broker), TAccessRight(broker->GetSession()));
    auto preview = std::make_unique<TReportPreview>();
    preview->setObjectName(QStringLiteral("EIS.Borang1"));
    preview->setWindowTitle(QStringLiteral("EIS Borang 1 / 1A"));
    preview->SetReport(TReportTemplates::Get(key), dp);
    if (documents->AddDocument(call.Guid, preview.get()))
        preview.release();
}
