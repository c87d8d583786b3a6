// The leave module's menu commands, exported by GUID: the leave pages and
// forms open as documents of the running program, the setups as their
// browse-and-entry sets, the reports in their report windows.

#include "App.Command.h"
#include "App.Session.h"
#include "DataSnap.AccessRight.h"
#include "Element.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Leave.Entitlement.DB.h"
#include "Leave.Setup.h"
#include "Package.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ResStr.Menu.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"
#include "UI.ResStr.h"

namespace {
IAppDocumentsPtr LeaveDocuments(const TCommandCall& call)
{
    const auto documents = Supports<IAppDocuments>(call.App);
    if (!documents)
        throw EUserError(QStringLiteral("The leave screens open only in the program's window"));
    return documents;
}

// A screen a command opens is served by an installed package of the build,
// else the command tells that it is not in this build.
void LeaveRequireScreen(const QString& formId)
{
    if (!formId.isEmpty() && !TFormFactoryCatalog::IsServed(formId))
        throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { formId }));
}

void OpenLeaveDocument(const TCommandCall& call, const char* formId)
{
    const auto documents = LeaveDocuments(call);
    LeaveRequireScreen(QLatin1String(formId));
    documents->OpenDocument(QLatin1String(formId));
}

// A setup's browse list as the document of its command; where the program
// shows no documents it is a window of its own.
void OpenLeaveFormSet(const TCommandCall& call, const TClassicFormSetSetup& setup)
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    LeaveRequireScreen(setup.EntryFormID);
    auto* set = new TClassicFormSet(setup, broker);
    try {
        set->OpenBrowse();
    } catch (...) {
        delete set;
        throw;
    }
    if (const auto documents = Supports<IAppDocuments>(call.App))
        if (documents->AddDocument(call.Guid, set))
            return;
    set->setAttribute(Qt::WA_DeleteOnClose);
    set->show();
}

// A report command's flag is the first value its caller passed, read as a
// Boolean; a caller that passes nothing (a menu item, a tile) means false.
bool LeaveReportFlag(const TCommandCall& call)
{
    return !call.Args.empty() && call.Args.front().AsBoolean();
}

void OpenLeaveReport(const TCommandCall& call, const IReportSetupPtr& setup)
{
    LeaveRequireScreen(setup->ParamFormID());
    LeaveRequireScreen(setup->DataFormID());
    TReportWindow::NewReportWindow(call.Guid, setup, nullptr, call.App, LeaveReportFlag(call));
}
} // namespace

// "Leave Application..." (the Open Leave page).
TESSALY_EXPORT_C void Command_E1B9579E4D614C93A1E18DDBA02FD225(TCommandCall& call)
{
    OpenLeaveDocument(call, "Leave.Open.Form");
}

// A new leave application, in its modal dialog.
TESSALY_EXPORT_C void Command_0C3487D33F474DDF927994A4B52BED6E(TCommandCall& call)
{
    (void)call;
    LeaveRequireScreen(QStringLiteral("Leave.Application.New.Form"));
    TDialogs::Current()->ShowForm(QStringLiteral("Leave.Application.New.Form"), nullptr);
}

// "Leave Entitlement Processor...".
TESSALY_EXPORT_C void Command_05F5CF2630B6426288A83AE252F40287(TCommandCall& call)
{
    OpenLeaveDocument(call, "Form.Leave.Entitlement.Processor");
}

// "Maintain Leave Type...".
TESSALY_EXPORT_C void Command_0365F63EE99A47D88001688E3982A35D(TCommandCall& call)
{
    OpenLeaveFormSet(call, TSetup_LV::NewLeaveType());
}

// "Maintain Leave Group...".
TESSALY_EXPORT_C void Command_FA47099470CA4073B040CF5957FFF140(TCommandCall& call)
{
    OpenLeaveFormSet(call, TSetup_LV::NewLeaveGroup());
}

// "Maintain Public Holiday...".
TESSALY_EXPORT_C void Command_7C7FE60D23684D689C4A3F118E7587AC(TCommandCall& call)
{
    OpenLeaveFormSet(call, TSetup_LV::NewPHCalendar());
}

// "Print Leave Application Report...".
TESSALY_EXPORT_C void Command_7953C7ED8B274D71922BDD768A41003E(TCommandCall& call)
{
    OpenLeaveReport(call, TSetup_LV::NewReport_LeaveApplication());
}

// "Print Attendance Report...".
TESSALY_EXPORT_C void Command_B28ED9399D184F4D80FA9F60BDCC8166(TCommandCall& call)
{
    OpenLeaveReport(call, TSetup_LV::NewReport_Leave_Attendance());
}

// "Print Leave Balance Report...".
TESSALY_EXPORT_C void Command_CFE0B1445AAB42FABA4D4041DF755C96(TCommandCall& call)
{
    OpenLeaveReport(call, TSetup_LV::NewReport_Leave_Balance());
}

// "Print Yearly Leave Report...".
TESSALY_EXPORT_C void Command_2E1797088D404C37ADC666089E332731(TCommandCall& call)
{
    OpenLeaveReport(call, TSetup_LV::NewReport_Leave_Yearly());
}

// "Leave Dashboard": refused to a user the right "Not Allowed to View Leave
// Dashboard" is set for, unless another user grants it there and then; the
// dashboard itself is opened by its form ID, so a build without it tells
// the user so.
TESSALY_EXPORT_C void Command_EA2AF052099F412FA2FF4DA1887E7A73(TCommandCall& call)
{
    const TDataSnapSessionPtr session = TAppSession::Current();
    if (!session)
        throw EUserError(QStringLiteral("No company is open"));
    TRightRequest request;
    request.ID = QString::fromUtf16(ar_NotAllowedViewLeaveDashboard);
    request.Message = FormatResString(rc_YouDoNotHavePermissionToViewDashboard, { LoadResString(rc_LeaveDashboard) });
    request.Prompt = QStringLiteral("Allow \"<<User>>\" to view Leave Dashboard?");
    if (!NotDeniedOrGranted(session, request)) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, request.Message);
        return;
    }
    OpenLeaveDocument(call, "Dashboard.Leave.Form");
}

// Works off the queue of employees whose entitlement is to be recalculated
// (no menu entry: the leave screens run it before they open).
TESSALY_EXPORT_C void Command_5A67A9682D934D32802E2BB3385C19B3(TCommandCall& call)
{
    (void)call;
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    TLVEntitlementProcessor_DB::Recalculate(broker);
}
