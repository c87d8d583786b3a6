/*
 * Builds the setups that describe leave documents and reports: plain values that name forms,
 * processors, business objects and rights as text. Two local helpers do the filling, one for grid
 * documents and one for browse-and-entry sets, while the TSetup_LV methods supply the names. No
 * name is checked here, so a mistyped one compiles and reaches the caller unchanged. The report
 * methods skip the helpers and hand their names straight to TReportSetup::New.
 */
#include "Leave.Setup.h"
#include "Payroll.Report.Groups.h"

namespace {
// All six parameters are C strings, so the compiler accepts them in any order. Callers must pass
// caption, form, right, processor, business object and client module, which is not the order of
// the assignments below.
TGridFormSetSetup LeaveGridOf(const char* caption, const char* form, const char* right, const char* processor, const char* bo, const char* dsc)
{
    TGridFormSetSetup s;
    s.Caption = QLatin1String(caption);
    s.FormID = QLatin1String(form);
    s.ClientModule = QLatin1String(dsc);
    s.BusinessObject = QLatin1String(bo);
    s.DataProcessor = QLatin1String(processor);
    s.ReportGroup = QLatin1String(right);
    return s;
}

// A leave setup's browse-and-entry set: "LV.<name>" names its client
// module, forms and parameter providers.
TClassicFormSetSetup LeaveMasterOf(const char* name, const char* caption, const char* table, const char* entryProcessor, const char* browseProcessor,
    const char* group, const char* browseGroup, std::vector<std::pair<QString, QString>> dataSets)
{
    const QString x = QLatin1String(name);
    TClassicFormSetSetup s;
    s.Caption = QLatin1String(caption);
    // The name is built into five IDs: "LeaveType" gives "LV.LeaveType.DSC", "LV.LeaveType.Browse"
    // and so on, so renaming a setup renames them all.
    s.ClientModule = QStringLiteral("LV.%1.DSC").arg(x);
    s.BrowseFormID = QStringLiteral("LV.%1.Browse").arg(x);
    s.BrowseTable = QLatin1String(table);
    s.EntryFormID = QStringLiteral("LV.%1.Entry").arg(x);
    s.DataProcessor = QLatin1String(entryProcessor);
    s.ReportGroup = QLatin1String(group);
    // The browse pair is filled only when the list differs from the entry in processor or group,
    // and then both fields are set, even if just one differs. For the leave type both comparisons
    // are equal and the two fields stay empty; for the calendar "LV.Calendar.Entry.DP" differs
    // from "LV.Calendar.DP", so both are written.
    if (qstrcmp(entryProcessor, browseProcessor) != 0 || qstrcmp(group, browseGroup) != 0) {
        s.BrowseDataProcessor = QLatin1String(browseProcessor);
        s.BrowseReportGroup = QLatin1String(browseGroup);
    }
    s.BrowseParamsProvider = QStringLiteral("LV.%1.Browse.Params.Report").arg(x);
    s.EntryParamsProvider = QStringLiteral("LV.%1.Entry.Params.Report").arg(x);
    s.DataSets = std::move(dataSets);
    // Only the calendar gets a parameter form for its entry; for other names the field stays
    // empty.
    if (x == QLatin1String("Calendar"))
        s.EntryParamsForm = QStringLiteral("LV.Calendar.Entry.Params.Form");
    return s;
}
} // namespace

TGridFormSetSetup TSetup_LV::NewLeaveApplication()
{
    return LeaveGridOf("Leave Application", "Leave.Application.Employee", rg_Leave_Application, "Leave.Application.DP",
        "LV.LeaveApp.UI.BO", "LV.LeaveApp.DSC");
}

TGridFormSetSetup TSetup_LV::NewLeaveAppBatch()
{
    // Shares caption, right and processor with NewLeaveApplication; only the form, business object
    // and client module differ.
    return LeaveGridOf("Leave Application", "Leave.Application.Batch.Form", rg_Leave_Application, "Leave.Application.DP",
        "LV.LeaveApp.Batch.BO", "LV.LeaveApp.Batch.DSC");
}

TGridFormSetSetup TSetup_LV::NewLeaveEntitle()
{
    return LeaveGridOf("Leave Entitlement", "Leave.Entitle.Form", "{9B0E035E-1F74-4A44-B2C1-454FEF48F0AC}", "Leave.Entitlement.DP", "LV.LeaveEntitle.BO",
        "LV.LeaveEntitle.DSC");
}

TClassicFormSetSetup TSetup_LV::NewLeaveType()
{
    return LeaveMasterOf("LeaveType", "Leave Type", "LV_TYPE", "LV.LeaveType.DP", "LV.LeaveType.DP", "{6B29085F-3800-44B3-AB09-6351D792A326}",
        "{6B29085F-3800-44B3-AB09-6351D792A326}",
        { { QStringLiteral("Main"), QStringLiteral("LV.LeaveType.BO") } });
}

TClassicFormSetSetup TSetup_LV::NewLeaveGroup()
{
    return LeaveMasterOf("LeaveGroup", "Leave Group", "LV_GROUP", "LV.LeaveGroup.DP", "LV.LeaveGroup.DP", "{29713DB2-3BFB-4A13-B580-56B33E6AB9A8}",
        "{29713DB2-3BFB-4A13-B580-56B33E6AB9A8}",
        { { QStringLiteral("Main"), QStringLiteral("LV.LeaveGroup.BO") }, { QStringLiteral("LeaveGroupDetail"), QStringLiteral("LV.LeaveGroup.Detail.BO") } });
}

TClassicFormSetSetup TSetup_LV::NewPHCalendar()
{
    // Entry names come before browse names in both pairs, so swapping them would give the list the
    // entry's processor or right.
    return LeaveMasterOf("Calendar", "Public Holiday Calendar", "LV_CALENDAR", "LV.Calendar.Entry.DP", "LV.Calendar.DP",
        "{C08FC8AF-4C46-4235-917F-1755A75873F1}", "{B1117B1F-F849-4C33-9B60-D4CB123C3144}",
        { { QStringLiteral("Main"), QStringLiteral("LV.Calendar.UI.BO") }, { QStringLiteral("CalendarDays"), QStringLiteral("LV.Calendar.Days.BO") } });
}

IReportSetupPtr TSetup_LV::NewReport_LeaveApplication()
{
    // Uses the same right constant and processor as the two leave application grids, so a change
    // to either has to be made in all three places.
    return TReportSetup::New(QStringLiteral("Leave.Application.PF"), QStringLiteral("Leave.Application.DF"), QStringLiteral("Leave.Application.DP"),
        QLatin1String(rg_Leave_Application));
}

IReportSetupPtr TSetup_LV::NewReport_Leave_Attendance()
{
    return TReportSetup::New(QStringLiteral("Leave.Attendance.PF"), QStringLiteral("Leave.Attendance.DF"), QStringLiteral("Leave.Attendance.DP"),
        QStringLiteral("{309BE992-AFE2-4E3A-A943-0D78F39F38E7}"));
}

IReportSetupPtr TSetup_LV::NewReport_Leave_Balance()
{
    return TReportSetup::New(QStringLiteral("Leave.Balance.PF"), QStringLiteral("Leave.Balance.DF"), QStringLiteral("Leave.Balance.DP"),
        QStringLiteral("{F0501853-F2B6-47FF-A3B0-7A7D94AF5FB7}"));
}

IReportSetupPtr TSetup_LV::NewReport_Leave_Yearly()
{
    return TReportSetup::New(QStringLiteral("Leave.Yearly.PF"), QStringLiteral("Leave.Yearly.DF"), QStringLiteral("Leave.Yearly.DP"),
        QStringLiteral("{2E146E2E-4250-4224-BC02-9C991F07DB0E}"));
}
