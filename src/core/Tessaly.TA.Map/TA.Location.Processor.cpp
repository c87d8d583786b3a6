#include "TA.Location.Processor.h"

#include <algorithm>

#include "App.Clock.h"
#include "DataSnap.OPF.h"

TDateTime TLocation_Processor::GetDate() const
{
    const TDateTime today = TAppClock::Today();
    if (today.ToDate().year() < FYear)
        return TDateTime::EncodeDate(FYear, 1, 1);
    return today;
}

void TLocation_Processor::AddItem(TDateTime aDate, const QString& aCoordinate, const QString& aDescription, int aRadius)
{
    FItems[aDate.DateOnly()].push_back({ aDescription, aCoordinate, aRadius });
}

void TLocation_Processor::AddItem(TDateTime aDate, const TWorkSchedule& aWS, const QString& aCoordinate, const QString& aDescription, int aRadius)
{
    TCalendarDate day(aDate, QString(), QString(), 3);
    if (TWorkSchedule2CalendarDateFactory::New(aWS)->Process(day))
        AddItem(aDate, aCoordinate, aDescription, aRadius);
}

void TLocation_Processor::AddItem(const IDataSnapBrokerPtr& broker, TDateTime aDateFrom, TDateTime aDateTo, const QString& aEmployee)
{
    const QString key = QStringLiteral("TA.WorkLocation.OPF");
    const IBOPFPtr pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, broker, key);
    if (!pf)
        throw Exception(QStringLiteral("No binding %1").arg(key));
    TDBParams params;
    params.Set(QStringLiteral("Employee"), TVariant(aEmployee)).Set(QStringLiteral("DateFrom"), TVariant(aDateFrom)).Set(QStringLiteral("DateTo"), TVariant(aDateTo));
    pf->Open(params);
    const IMemDataSetPtr rows = pf->Records();
    for (rows->First(); !rows->Eof(); rows->Next())
        AddItem(rows->FieldByName(QStringLiteral("CalDate"))->AsDateTime(), rows->FieldByName(QStringLiteral("GeoCoordinate"))->AsString(),
            rows->FieldByName(QStringLiteral("Description"))->AsString(), rows->FieldByName(QStringLiteral("Radius"))->AsInteger());
}

void TLocation_Processor::Clear()
{
    const IMemDataSetPtr rows = FBO->DataStore()->Rows();
    std::vector<int> doomed;
    for (rows->First(); !rows->Eof(); rows->Next())
        if (FItems.count(FBO->GetCalDate().DateOnly()))
            doomed.push_back(rows->RecNo());
    // From the highest row down, so the numbers still to go stay valid.
    std::sort(doomed.begin(), doomed.end());
    const auto cursor = IntfCast<IDataStoreController>(FBO);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        rows->SetRecNo(*it);
        cursor->Delete();
    }
}

void TLocation_Processor::Process()
{
    const TDateTime from = GetDate().DateOnly();
    const auto cursor = IntfCast<IDataStoreController>(FBO);
    for (const auto& [date, places] : FItems) {
        if (date.ToDate().year() != FYear || date < from)
            continue;
        for (const TLocation& place : places) {
            cursor->Append();
            FBO->BeginUpdate();
            FBO->SetCalDate(date);
            FBO->SetDescription(place.Description);
            FBO->SetRadius(place.Radius);
            FBO->SetFieldValue(QStringLiteral("GeoCoordinate"), TVariant(place.Coordinate));
            FBO->EndUpdate();
            cursor->Post();
        }
    }
}
