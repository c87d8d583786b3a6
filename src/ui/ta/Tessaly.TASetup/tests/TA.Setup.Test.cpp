// The attendance setups as data: each document's and report's client
// module, business objects, forms, processors and rights as the attendance
// screens, commands and lookups hand them to the framework.

#include <gtest/gtest.h>

#include "TA.Setup.h"

namespace {

// Keeps the order in which the setup lists its data sets, so a swap shows as a difference. The OT
// set's two pairs become "Main=TA.WorkOT.BO,WorkOTDetail=TA.WorkOT.Detail.BO"; no pairs give an
// empty text.
QString TADataSetsText(const std::vector<std::pair<QString, QString>>& sets)
{
    QStringList out;
    for (const auto& [name, bo] : sets)
        out << name + QLatin1Char('=') + bo;
    return out.join(u',');
}

TEST(TASetup, Grids)
{
    // The setups are made while this table is filled, before the loop starts, so the loop only
    // compares what the two calls returned.
    const struct {
        const char* Name;
        TGridFormSetSetup Setup;
        const char* Expected;
    } cases[] = {
        { "calendar", TSetup_TA::NewWorkCalendar(),
            "Work Calendar|TA.Calendar|TA.WorkCalendar.DSC|TA.WorkCalendar.BO|TA.WorkCalendar.DP|{53ADFAA7-05D8-4D46-A405-4BA46607FE9D}" },
        { "location", TSetup_TA::NewWorkLocation(),
            "Work Location|TA.Location|TA.WorkLocation.DSC|TA.WorkLocation.UI.BO|TA.WorkLocation.DP|{524C7777-EA39-4BF1-993D-C24AE1C33188}" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto& s = c.Setup;
        // The fields are joined in the order the expected texts are written in. An empty field
        // still leaves its bar, so a missing value cannot pass as a shorter list.
        EXPECT_EQ(QStringList({ s.Caption, s.FormID, s.ClientModule, s.BusinessObject, s.DataProcessor, s.ReportGroup }).join(u'|'),
            QLatin1String(c.Expected));
    }
}

TEST(TASetup, MasterSets)
{
    const struct {
        const char* Name;
        TClassicFormSetSetup Setup;
        const char* Expected;
    } cases[] = {
        { "session", TSetup_TA::NewWorkSession(),
            "Work Session|TA.WorkSession.DSC|TA.WorkSession.Browse|TA_SESSION|TA.WorkSession.Entry|TA.WorkSession.DP|"
            "{7F03162E-CA31-4856-B9FC-5FF673CBB750}|TA.WorkSession.Browse.Params.Report|TA.WorkSession.Entry.Params.Report|"
            "Main=TA.WorkSession.UI.BO" },
        { "ot", TSetup_TA::NewWorkOT(),
            "Work OT|TA.WorkOT.DSC|TA.WorkOT.Browse|TA_OT|TA.WorkOT.Entry|TA.WorkOT.DP|{CF161D6C-975F-4259-9988-EDB96E781B9B}|"
            "TA.WorkOT.Browse.Params.Report|TA.WorkOT.Entry.Params.Report|Main=TA.WorkOT.BO,WorkOTDetail=TA.WorkOT.Detail.BO" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto& s = c.Setup;
        // Ten parts, the data sets last because they are a list of their own, with commas inside
        // the part. A field added to this list needs its place in both expected texts.
        EXPECT_EQ(QStringList({ s.Caption, s.ClientModule, s.BrowseFormID, s.BrowseTable, s.EntryFormID, s.DataProcessor, s.ReportGroup,
                                  s.BrowseParamsProvider, s.EntryParamsProvider, TADataSetsText(s.DataSets) })
                      .join(u'|'),
            QLatin1String(c.Expected));
        // Both pages print through the set's own processor and right.
        EXPECT_TRUE(s.BrowseDataProcessor.isEmpty() && s.BrowseReportGroup.isEmpty());
    }
}

TEST(TASetup, Reports)
{
    const struct {
        const char* Name;
        IReportSetupPtr Setup;
        const char* Expected;
    } cases[] = {
        { "schedule summary", TSetup_TA::NewReport_WorkSchedule_Summary(),
            "TA.WorkSchedule.Summary.PF|TA.WorkSchedule.Summary.DF|TA.WorkSchedule.Summary.DP|{4063A716-FD8F-4D51-B713-EF0E059DB176}" },
        { "summary", TSetup_TA::NewReport_TASummary(), "TA.Summary.PF|TA.Summary.DF|TA.Summary.DP|{E1D2A4B1-82B7-4662-847B-3A64B11370F9}" },
        { "transaction", TSetup_TA::NewReport_TATransaction(),
            "TA.Transaction.PF|TA.Transaction.DF|TA.Transaction.DP|{8E7EC838-EB68-445D-BC84-FA576AAA82B3}" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Four parts are expected of each report, the right last.
        EXPECT_EQ(TReportSetup::Text(*c.Setup), QLatin1String(c.Expected));
    }
    // Compares the pointers, not the contents, which are equal. Both setups are alive during the
    // comparison, so the second cannot reuse the first's address: a shared setup returned twice
    // would fail here.
    EXPECT_NE(TSetup_TA::NewReport_TASummary(), TSetup_TA::NewReport_TASummary());
}

} // namespace
