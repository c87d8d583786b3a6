// The leave setups as data: each document's and report's client module,
// business objects, forms, processors and rights as the leave screens and
// commands hand them to the framework.

#include <gtest/gtest.h>

#include "Leave.Setup.h"

namespace {

// Flattens the name and business object pairs into one comparable text, keeping their order: two
// pairs become "Main=LV.LeaveGroup.BO,LeaveGroupDetail=LV.LeaveGroup.Detail.BO". No pairs give an
// empty text.
QString DataSetsText(const std::vector<std::pair<QString, QString>>& sets)
{
    QStringList out;
    for (const auto& [name, bo] : sets)
        out << name + QLatin1Char('=') + bo;
    return out.join(u',');
}

// Checks each grid setup as one line of text, so a value that landed in the wrong field shows up
// as a shifted piece.
TEST(LeaveSetup, GridDocuments)
{
    const struct {
        const char* Name;
        // The setups are made while the table is initialised, before the loop starts, so a failure
        // inside a factory method carries no case name.
        TGridFormSetSetup Setup;
        const char* Expected;
    } cases[] = {
        { "application", TSetup_LV::NewLeaveApplication(),
            "Leave Application|Leave.Application.Employee|LV.LeaveApp.DSC|LV.LeaveApp.UI.BO|Leave.Application.DP|{79B00549-38E2-4F00-9FCF-614B9A25709F}" },
        { "batch", TSetup_LV::NewLeaveAppBatch(),
            "Leave Application|Leave.Application.Batch.Form|LV.LeaveApp.Batch.DSC|LV.LeaveApp.Batch.BO|Leave.Application.DP|"
            "{79B00549-38E2-4F00-9FCF-614B9A25709F}" },
        { "entitlement", TSetup_LV::NewLeaveEntitle(),
            "Leave Entitlement|Leave.Entitle.Form|LV.LeaveEntitle.DSC|LV.LeaveEntitle.BO|Leave.Entitlement.DP|{9B0E035E-1F74-4A44-B2C1-454FEF48F0AC}" },
    };
    for (const auto& c : cases) {
        // Adds the case name to a failure message, since the expectation below is the same line
        // for each row.
        SCOPED_TRACE(c.Name);
        const auto& s = c.Setup;
        // The fields are joined in the order caption, form, client module, business object,
        // processor, right; the expected texts must follow it. EXPECT_EQ does not stop the test,
        // so later cases still run after a mismatch.
        EXPECT_EQ(QStringList({ s.Caption, s.FormID, s.ClientModule, s.BusinessObject, s.DataProcessor, s.ReportGroup }).join(u'|'),
            QLatin1String(c.Expected));
    }
}

// The master-data sets; the calendar's list prints through a processor and
// right of its own, and its entry is read for the year its form shows.
TEST(LeaveSetup, MasterDataSets)
{
    const struct {
        const char* Name;
        TClassicFormSetSetup Setup;
        // Empty fields still leave their bars. In the type and group rows "|||" means that the
        // browse processor and browse right are both empty, and the bar at the end stands before
        // an empty entry parameter form. The calendar row fills all three.
        const char* Expected;
    } cases[] = {
        { "type", TSetup_LV::NewLeaveType(),
            "Leave Type|LV.LeaveType.DSC|LV.LeaveType.Browse|LV_TYPE|LV.LeaveType.Entry|LV.LeaveType.DP|{6B29085F-3800-44B3-AB09-6351D792A326}|"
            "LV.LeaveType.Browse.Params.Report|LV.LeaveType.Entry.Params.Report|||Main=LV.LeaveType.BO|" },
        { "group", TSetup_LV::NewLeaveGroup(),
            "Leave Group|LV.LeaveGroup.DSC|LV.LeaveGroup.Browse|LV_GROUP|LV.LeaveGroup.Entry|LV.LeaveGroup.DP|{29713DB2-3BFB-4A13-B580-56B33E6AB9A8}|"
            "LV.LeaveGroup.Browse.Params.Report|LV.LeaveGroup.Entry.Params.Report|||Main=LV.LeaveGroup.BO,LeaveGroupDetail=LV.LeaveGroup.Detail.BO|" },
        { "calendar", TSetup_LV::NewPHCalendar(),
            "Public Holiday Calendar|LV.Calendar.DSC|LV.Calendar.Browse|LV_CALENDAR|LV.Calendar.Entry|LV.Calendar.Entry.DP|"
            "{C08FC8AF-4C46-4235-917F-1755A75873F1}|LV.Calendar.Browse.Params.Report|LV.Calendar.Entry.Params.Report|LV.Calendar.DP|"
            "{B1117B1F-F849-4C33-9B60-D4CB123C3144}|Main=LV.Calendar.UI.BO,CalendarDays=LV.Calendar.Days.BO|LV.Calendar.Entry.Params.Form" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto& s = c.Setup;
        // Thirteen pieces, with the browse processor and right placed after the parameter
        // providers. A new field needs a piece here and in each expected text.
        EXPECT_EQ(QStringList({ s.Caption, s.ClientModule, s.BrowseFormID, s.BrowseTable, s.EntryFormID, s.DataProcessor, s.ReportGroup,
                                  s.BrowseParamsProvider, s.EntryParamsProvider, s.BrowseDataProcessor, s.BrowseReportGroup, DataSetsText(s.DataSets),
                                  s.EntryParamsForm })
                      .join(u'|'),
            QLatin1String(c.Expected));
    }
}

// Compares each report through TReportSetup::Text, whose result is expected as the PF, DF and DP
// names and then the right, separated by bars.
TEST(LeaveSetup, Reports)
{
    const struct {
        const char* Name;
        // Held as a pointer, unlike the document setups above, which are values; the check below
        // therefore dereferences it.
        IReportSetupPtr Setup;
        const char* Expected;
    } cases[] = {
        { "application", TSetup_LV::NewReport_LeaveApplication(),
            "Leave.Application.PF|Leave.Application.DF|Leave.Application.DP|{79B00549-38E2-4F00-9FCF-614B9A25709F}" },
        { "attendance", TSetup_LV::NewReport_Leave_Attendance(),
            "Leave.Attendance.PF|Leave.Attendance.DF|Leave.Attendance.DP|{309BE992-AFE2-4E3A-A943-0D78F39F38E7}" },
        { "balance", TSetup_LV::NewReport_Leave_Balance(), "Leave.Balance.PF|Leave.Balance.DF|Leave.Balance.DP|{F0501853-F2B6-47FF-A3B0-7A7D94AF5FB7}" },
        { "yearly", TSetup_LV::NewReport_Leave_Yearly(), "Leave.Yearly.PF|Leave.Yearly.DF|Leave.Yearly.DP|{2E146E2E-4250-4224-BC02-9C991F07DB0E}" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TReportSetup::Text(*c.Setup), QLatin1String(c.Expected));
    }
    // Every call makes a setup of its own.
    EXPECT_NE(TSetup_LV::NewReport_Leave_Yearly(), TSetup_LV::NewReport_Leave_Yearly());
}

} // namespace
