// The attendance module's menu commands, exported by GUID: the calendar
// screen opens as a document of the running program in one of its two
// kinds, the session and OT setups as their browse-and-entry sets, the
// reports in their report windows.

#include "App.Command.h"
#include "App.Session.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Package.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"
#include "TA.Setup.h"
#include "UI.ResStr.h"

namespace {
IAppDocumentsPtr TADocuments(const TCommandCall& call)
{
    const auto documents = Supports<IAppDocuments>(call.App);
    if (!documents)
        throw EUserError(QStringLiteral("The attendance screens open only in the program's window"));
    return documents;
}

// A screen a command opens is served by a package of the build, else the
// command tells that it is not in this build.
void TARequireScreen(const QString& formId)
{
    if (!formId.isEmpty() && !TFormFactoryCatalog::IsServed(formId))
        throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { formId }));
}

// The calendar screen of a kind: 'C' schedules, 'L' traveller locations.
// Each command's screen is a document of its own under the command's GUID:
// both kinds are the one form.
void OpenTACalendar(const TCommandCall& call, const char* caption, char kind)
{
    const auto documents = TADocuments(call);
    const QString formId = QStringLiteral("TA.Calendar.Employee");
    TARequireScreen(formId);
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(formId, nullptr));
    if (!form)
        throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { formId }));
    form->setWindowTitle(QLatin1String(caption));
    QMetaObject::invokeMethod(form.get(), "SetType", Q_ARG(QChar, QChar::fromLatin1(kind)));
    if (documents->AddDocument(call.Guid, form.get()))
        form.release();
}

void OpenTAFormSet(const TCommandCall& call, const TClassicFormSetSetup& setup)
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    TARequireScreen(setup.EntryFormID);
    auto set = std::make_unique<TClassicFormSet>(setup, broker);
    set->OpenBrowse();
    if (const auto documents = Supports<IAppDocuments>(call.App))
        if (documents->AddDocument(call.Guid, set.get())) {
            set.release();
            return;
        }
    set->setAttribute(Qt::WA_DeleteOnClose);
    set.release()->show();
}

// A report command's flag is the first value its caller passed, read as a
// Boolean; a caller that passes nothing (a menu item) means false.
void OpenTAReport(const TCommandCall& call, const IReportSetupPtr& setup)
{
    TARequireScreen(setup->ParamFormID());
    TARequireScreen(setup->DataFormID());
    TReportWindow::NewReportWindow(call.Guid, setup, nullptr, call.App, !call.Args.empty() && call.Args.front().AsBoolean());
}
} // namespace

// "Maintain Calendar...".
TESSALY_EXPORT_C void Command_7B5384E73C5A47B69E6969530F74BF1A(TCommandCall& call)
{
    OpenTACalendar(call, "Maintain Calendar", 'C');
}

// "Maintain Traveller Location...".
TESSALY_EXPORT_C void Command_696817A48246482BBD283498353E397B(TCommandCall& call)
{
    OpenTACalendar(call, "Maintain Traveller Location", 'L');
}

// "Maintain Work Session...".
TESSALY_EXPORT_C void Command_D04A9C3703F84DAB853FFB0261F5532E(TCommandCall& call)
{
    OpenTAFormSet(call, TSetup_TA::NewWorkSession());
}

// "Maintain Work OT...".
TESSALY_EXPORT_C void Command_2730735324284CB0BACB5C1115486C10(TCommandCall& call)
{
    OpenTAFormSet(call, TSetup_TA::NewWorkOT());
}

// "Print Work Schedule Summary...".
TESSALY_EXPORT_C void Command_E4CD01544D244F4AA90B77C02D2D1934(TCommandCall& call)
{
    OpenTAReport(call, TSetup_TA::NewReport_WorkSchedule_Summary());
}

// "Print Time Attendance Summary...".
TESSALY_EXPORT_C void Command_F40681D9F22F4DA8A854735F6A2793C5(TCommandCall& call)
{
    OpenTAReport(call, TSetup_TA::NewReport_TASummary());
}

// "Print Time Attendance Unassigned Listing...".
TESSALY_EXPORT_C void Command_743384470734480ABE40EC689EE48B37(TCommandCall& call)
{
    OpenTAReport(call, TSetup_TA::NewReport_TATransaction());
}
