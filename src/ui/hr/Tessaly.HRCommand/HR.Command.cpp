// The HR commands, exported by GUID: each document's opens its classic form
// set (browse and entry) as a document of the running program; the two
// reports' open their report windows.

#include "App.Command.h"
#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Form.Host.h"
#include "HR.Setup.h"
#include "Package.h"
#include "Report.FormSet.Screens.h"
#include "Report.Window.h"

namespace {
void OpenHRFormSet(TCommandCall& call, const TClassicFormSetSetup& setup)
{
    const auto documents = Supports<IAppDocuments>(call.App);
    if (!documents)
        throw EUserError(QStringLiteral("%1 opens only in the program's window").arg(setup.Caption));
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    auto set = std::make_unique<TClassicFormSet>(setup, broker);
    set->OpenBrowse();
    if (documents->AddDocument(call.Guid, set.get()))
        set.release();
}

bool HRReportCommandFlag(const TCommandCall& call)
{
    return !call.Args.empty() && call.Args.front().AsBoolean();
}
} // namespace

// "Maintain Employee..."
TESSALY_EXPORT_C void Command_A98810CD9158412893560A209D7F2C34(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewEmployee()); }
// "Maintain Branch..."
TESSALY_EXPORT_C void Command_827A4FA985AF4B0A87F2529D641306C2(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewBranch()); }
// "Maintain Department..."
TESSALY_EXPORT_C void Command_0CDCD1BC2B084882977D866396587636(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewDepartment()); }
// "Maintain Group..."
TESSALY_EXPORT_C void Command_4A0149ABBEC64658B026AECC61744A05(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewGroup()); }
// "Maintain Category..."
TESSALY_EXPORT_C void Command_9BC53C4C45584C79AB3509D6A189C1B4(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewCategory()); }
// "Maintain Project..."
TESSALY_EXPORT_C void Command_77DCF1DE89F543249159644DB29252B8(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewProject()); }
// "Maintain Job..."
TESSALY_EXPORT_C void Command_0EEEFFA0BC314D90AE3440D8D545A1E7(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewJob()); }
// "Maintain Task..."
TESSALY_EXPORT_C void Command_969AD945B6464EC298676AA0EDC47529(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewTask()); }
// "Maintain Race..."
TESSALY_EXPORT_C void Command_6DBD461A37D1472582878DA21CD4C35B(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewRace()); }
// "Maintain History Type..."
TESSALY_EXPORT_C void Command_E33D0314DE044622A217CC9DB3065958(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewHistoryType()); }
// "Maintain Loan..."
TESSALY_EXPORT_C void Command_D58F07EC0A4341A29E1D50EA2988C31E(TCommandCall& call) { OpenHRFormSet(call, TSetup_HR::NewLoan()); }
// "Print Loan Repayment History..."
TESSALY_EXPORT_C void Command_BA0CFC263D6F41E0B11C1295518A43C5(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_HR::NewReport_Loan_Repayment_History(), nullptr, call.App, HRReportCommandFlag(call));
}
// "Print History Listing..."
TESSALY_EXPORT_C void Command_1F3A7177B42C4F648479E67726B4096E(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_HR::NewReport_HistoryListing(), nullptr, call.App, HRReportCommandFlag(call));
}
