/*
 * Describes the attendance screens and reports as setup values that the menu commands and tests
 * hand to a form set or a report window. Two helpers fill the setups, one for single-grid screens
 * and one for browse-and-entry masters, and the reports go straight to TReportSetup. Forms,
 * processors and business objects are named by string keys, so a misspelt key still compiles and
 * shows only when the screen is used.
 */
#include "TA.Setup.h"

namespace {
// All arguments are plain strings of one type, so the compiler cannot catch two that are swapped;
// keep the order caption, form, client module, business object, processor, right.
TGridFormSetSetup TAGridOf(const char* caption, const char* form, const char* dsc, const char* bo, const char* processor, const char* right)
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

// An attendance master's browse-and-entry set: "TA.<name>" names its
// client module, forms, processor and parameter providers.
TClassicFormSetSetup TAMasterOf(const char* name, const char* caption, const char* table, const char* right,
    std::vector<std::pair<QString, QString>> dataSets)
{
    // With the name "WorkSession" the patterns below give "TA.WorkSession.DSC",
    // "TA.WorkSession.Entry" and so on. Changing the name therefore moves every key at once, and
    // each must be registered under the new one.
    const QString x = QLatin1String(name);
    TClassicFormSetSetup s;
    s.Caption = QLatin1String(caption);
    s.ClientModule = QStringLiteral("TA.%1.DSC").arg(x);
    s.BrowseFormID = QStringLiteral("TA.%1.Browse").arg(x);
    s.BrowseTable = QLatin1String(table);
    s.EntryFormID = QStringLiteral("TA.%1.Entry").arg(x);
    s.DataProcessor = QStringLiteral("TA.%1.DP").arg(x);
    s.ReportGroup = QLatin1String(right);
    s.BrowseParamsProvider = QStringLiteral("TA.%1.Browse.Params.Report").arg(x);
    s.EntryParamsProvider = QStringLiteral("TA.%1.Entry.Params.Report").arg(x);
    // Each pair is a data set's name and the key of the business object that serves it.
    s.DataSets = std::move(dataSets);
    return s;
}
} // namespace

TGridFormSetSetup TSetup_TA::NewWorkCalendar()
{
    return TAGridOf("Work Calendar", "TA.Calendar", "TA.WorkCalendar.DSC", "TA.WorkCalendar.BO", "TA.WorkCalendar.DP",
        "{53ADFAA7-05D8-4D46-A405-4BA46607FE9D}");
}

TGridFormSetSetup TSetup_TA::NewWorkLocation()
{
    // The business object is the screen's own ".UI.BO" class, registered with the attendance
    // screens' package, unlike the calendar's plain ".BO" key.
    return TAGridOf("Work Location", "TA.Location", "TA.WorkLocation.DSC", "TA.WorkLocation.UI.BO", "TA.WorkLocation.DP",
        "{524C7777-EA39-4BF1-993D-C24AE1C33188}");
}

TClassicFormSetSetup TSetup_TA::NewWorkSession()
{
    return TAMasterOf("WorkSession", "Work Session", "TA_SESSION", "{7F03162E-CA31-4856-B9FC-5FF673CBB750}",
        { { QStringLiteral("Main"), QStringLiteral("TA.WorkSession.UI.BO") } });
}

TClassicFormSetSetup TSetup_TA::NewWorkOT()
{
    // Work OT has two data sets, so its detail lines have a business object of their own beside
    // the main record's.
    return TAMasterOf("WorkOT", "Work OT", "TA_OT", "{CF161D6C-975F-4259-9988-EDB96E781B9B}",
        { { QStringLiteral("Main"), QStringLiteral("TA.WorkOT.BO") }, { QStringLiteral("WorkOTDetail"), QStringLiteral("TA.WorkOT.Detail.BO") } });
}

IReportSetupPtr TSetup_TA::NewReport_WorkSchedule_Summary()
{
    // The keys go in as parameter form, data form and processor, then the right's GUID; the report
    // command checks that both forms are served before it opens the window.
    return TReportSetup::New(QStringLiteral("TA.WorkSchedule.Summary.PF"), QStringLiteral("TA.WorkSchedule.Summary.DF"),
        QStringLiteral("TA.WorkSchedule.Summary.DP"), QStringLiteral("{4063A716-FD8F-4D51-B713-EF0E059DB176}"));
}

IReportSetupPtr TSetup_TA::NewReport_TASummary()
{
    return TReportSetup::New(QStringLiteral("TA.Summary.PF"), QStringLiteral("TA.Summary.DF"), QStringLiteral("TA.Summary.DP"),
        QStringLiteral("{E1D2A4B1-82B7-4662-847B-3A64B11370F9}"));
}

IReportSetupPtr TSetup_TA::NewReport_TATransaction()
{
    return TReportSetup::New(QStringLiteral("TA.Transaction.PF"), QStringLiteral("TA.Transaction.DF"), QStringLiteral("TA.Transaction.DP"),
        QStringLiteral("{8E7EC838-EB68-445D-BC84-FA576AAA82B3}"));
}
