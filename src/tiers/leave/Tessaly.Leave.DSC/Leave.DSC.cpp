#include "Leave.DSC.h"
#include "Options.h"

void TDSC_LeaveApp::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    TMetadataToField::Makeup(dataSet, QStringLiteral("LeaveDay"), QStringLiteral("DayDisplayFormat"));
    TMetadataToField::Makeup(dataSet, QStringLiteral("LeaveDayAsTime"), TDisplayFormat::HoursMinutes());
}

void TDSC_LeaveGroup::DoCreateDataSets()
{
    TDataSnapClient::DoCreateDataSets();
    AddDataSet(QStringLiteral("LeaveGroupDetail"));
}

void TDSC_LeaveCalendar::DoCreateDataSets()
{
    TDataSnapClient::DoCreateDataSets();
    AddDataSet(QStringLiteral("CalendarDays"));
}

void TDSC_LeaveCalendar::SetupNestedDataSet()
{
    TDataSnapClient::SetupNestedDataSet();
    // Every calendar read shows its public holidays only; the other kinds
    // of day stay in the rows and are sent back untouched.
    const auto main = GetMainDataSet();
    const TMemFilter holidays = TMemFilter().Equal(QStringLiteral("DayType"), TVariant(2));
    for (main->First(); !main->Eof(); main->Next())
        main->Detail(QStringLiteral("CalendarDays"))->SetFilter(holidays);
    main->First();
}
