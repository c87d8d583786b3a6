// The attendance business objects with the rules that need no company:
// defaults of new records, display texts, normalised values, and the
// location object's snapshots, its refusal to delete a past location and its
// notifications.

#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include "App.Clock.h"
#include "BO.Catalog.h"
#include "Host.Names.h"
#include "TA.BO.Impl.h"
#include "TA.BO.Location.h"
#include "TA.Calendar.Mem.h"

namespace {

TFieldDef TABOField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

IMemDataSetPtr TABORows(TFieldDefs defs)
{
    auto rows = TMemDataSet::New(QStringLiteral("Main"));
    rows->AddFields(defs);
    rows->SetLogChanges(true);
    return rows;
}

TEST(TABORegTest, EachKeyMakesItsOwnKindOfObject)
{
    const std::pair<const char*, std::function<bool(const IBOPtr&)>> kinds[] = {
        { "TA.WorkSession.BO", [](const IBOPtr& bo) { return Supports<IBO_TA_Session>(bo) != nullptr; } },
        { "TA.WorkCalendar.BO", [](const IBOPtr& bo) { return Supports<IBO_TA_Calendar>(bo) != nullptr; } },
        { "TA.WorkLocation.BO", [](const IBOPtr& bo) { return Supports<IBO_TA_Location>(bo) && Supports<ISubject>(bo); } },
        { "TA.WorkLogPair.BO", [](const IBOPtr& bo) { return Supports<IBO_TA_Log_Pair>(bo) != nullptr; } },
        { "TA.WorkSummary.BO", [](const IBOPtr& bo) { return Supports<IBO_TA_Summary>(bo) != nullptr; } },
        { "TA.WorkOT.BO", [](const IBOPtr& bo) { return Supports<IBO_TA_OT>(bo) && !Supports<IBO_TA_OT_Detail>(bo); } },
        { "TA.WorkOT.Detail.BO", [](const IBOPtr& bo) { return Supports<IBO_TA_OT_Detail>(bo) != nullptr; } },
    };
    auto store = TDataStore::New(TMemDataSet::New("Main"));
    for (const auto& [key, is] : kinds) {
        auto bo = TBOFactory::New(QString::fromLatin1(key), store);
        ASSERT_TRUE(bo) << key;
        EXPECT_TRUE(is(bo)) << key;
    }
    EXPECT_EQ(TABONames().size(), std::size(kinds));
}

// --- Work session -------------------------------------------------------------

TEST(TASessionBOTest, ANewSessionHasItsDefaultsAndTexts)
{
    auto s = std::make_shared<TBO_TA_Session>(TDataStore::New(TABORows(TASessionFieldDefs())));
    s->Append();
    EXPECT_EQ(s->GetAutoKey(), 0);
    EXPECT_EQ(s->GetWorkStart(), TDateTime::FromMs(9 * 3600 * 1000));
    EXPECT_EQ(s->GetWorkDuration(), 0);
    EXPECT_TRUE(s->GetIsActive());
    EXPECT_FALSE(s->GetIsDefault());
    EXPECT_TRUE(s->GetLogClock());
    EXPECT_FALSE(s->GetLogGPS());
    EXPECT_FALSE(s->GetLogPhoto());
    EXPECT_EQ(s->GetLateInBuffer(), 0);
    EXPECT_EQ(s->GetEarlyOutBuffer(), 0);
    // No colour until one is chosen; a buffer of 0 is 0, a cleared one
    // unlimited.
    EXPECT_EQ(s->GetDisplayText(QStringLiteral("Color")), "No color selected");
    s->SetColor(255);
    EXPECT_EQ(s->GetDisplayText(QStringLiteral("Color")), "");
    EXPECT_EQ(s->GetEditingText(QStringLiteral("Color")), "");
    EXPECT_EQ(s->GetDisplayText(QStringLiteral("LateInBuffer")), "0");
    s->SetFieldValue(QStringLiteral("LateInBuffer"), TVariant());
    EXPECT_EQ(s->GetDisplayText(QStringLiteral("LateInBuffer")), "Unlimited");
    EXPECT_EQ(s->GetDisplayText(QStringLiteral("EarlyOutBuffer")), "0");
    EXPECT_EQ(TRuleValue_ScriptName::KindOf(*s, QStringLiteral("LeaveRules")), "TA_LEAVE_RULE");
}

// --- Calendar day ---------------------------------------------------------------

std::shared_ptr<TBO_TA_Calendar> NewCalendar(const char* employeeBase64)
{
    TFieldDefs defs = TACalendarFieldDefs();
    defs.push_back(TABOField("DayOfTheWeek", TFieldType::String, 20));
    defs.push_back(TABOField("UpdateStatus", TFieldType::Integer));
    auto rows = TABORows(defs);
    if (employeeBase64)
        rows->Params().Set(QStringLiteral("Employee"), TVariant(QString::fromLatin1(employeeBase64)));
    return std::make_shared<TBO_TA_Calendar>(TDataStore::New(rows));
}

TEST(TACalendarBOTest, ANewDayIsAWorkDayOfTheListsEmployee)
{
    auto c = NewCalendar("RTAwMQ=="); // E001
    c->Append();
    EXPECT_EQ(c->GetEmployee(), "E001");
    EXPECT_EQ(c->GetDayType(), 3);
    EXPECT_EQ(c->GetLateInBuffer(), -1);
    EXPECT_EQ(c->GetEarlyOutBuffer(), -1);
    EXPECT_TRUE(TAutoKey::IsProvisional(c->GetAutoKey()));
    // Still being added: the defaults did not post it.
    EXPECT_TRUE(c->IsInserting());

    auto none = NewCalendar(nullptr);
    none->Append();
    EXPECT_EQ(none->GetEmployee(), "");
}

TEST(TACalendarBOTest, ValuesAreNormalisedAndShown)
{
    auto c = NewCalendar("RTAwMQ==");
    c->Append();
    const TDateTime sunday = TDateTime::EncodeDate(2025, 3, 2);
    c->SetCalDate(sunday);
    EXPECT_EQ(c->GetString(QStringLiteral("DayOfTheWeek")), QLocale().dayName(7, QLocale::LongFormat));
    c->SetFieldValue(QStringLiteral("CalDate"), TVariant());
    EXPECT_EQ(c->GetString(QStringLiteral("DayOfTheWeek")), QLocale().dayName(7, QLocale::LongFormat));
    for (const char* f : { "Session", "Description" }) {
        c->SetString(QString::fromLatin1(f), QStringLiteral("X"));
        c->SetString(QString::fromLatin1(f), QString());
        EXPECT_TRUE(c->IsNull(QString::fromLatin1(f))) << f;
    }
    const std::pair<int, const char*> texts[] = { { 1, "Rest Day" }, { 2, "Public Holiday" }, { 3, "Work Day" }, { 4, "Rest Day (Special Rate 1)" },
        { 5, "Rest Day (Special Rate 2)" }, { 6, "Rest Day (Special Rate 3)" }, { 7, "" }, { 0, "" } };
    for (const auto& [dayType, text] : texts) {
        c->SetDayType(dayType);
        EXPECT_EQ(c->GetDisplayText(QStringLiteral("DayType")), QString::fromLatin1(text)) << dayType;
    }
}

// --- Overtime rows --------------------------------------------------------------

TEST(TAOTDetailBOTest, ADayTypeSetsThePeriodAndClearsTheSessionOfOtherDays)
{
    auto rows = TABORows({ TABOField("AutoKey", TFieldType::BigInt), TABOField("Code", TFieldType::String, 20), TABOField("DayType", TFieldType::Integer),
        TABOField("OTPeriod", TFieldType::Integer), TABOField("Session", TFieldType::String, 20), TABOField("MinOT", TFieldType::Integer),
        TABOField("OTRule", TFieldType::String, 38) });
    auto d = std::make_shared<TBO_TA_OT_Detail>(TDataStore::New(rows));
    d->Append();
    EXPECT_EQ(d->GetDayType(), 3);
    EXPECT_EQ(d->GetOTPeriod(), 3);
    EXPECT_EQ(d->GetMinOT(), 0);
    EXPECT_TRUE(TAutoKey::IsProvisional(d->GetAutoKey()));
    d->SetSession(QStringLiteral("S08"));
    d->SetDayType(1);
    EXPECT_EQ(d->GetOTPeriod(), 1);
    EXPECT_TRUE(d->IsNull(QStringLiteral("Session")));
    d->SetDayType(3);
    EXPECT_EQ(d->GetOTPeriod(), 3);
    EXPECT_TRUE(d->IsNull(QStringLiteral("Session")));
    d->SetSession(QString());
    EXPECT_TRUE(d->IsNull(QStringLiteral("Session")));
    EXPECT_EQ(TRuleValue_ScriptName::KindOf(*d, QStringLiteral("OTRule")), "TA_OT_RULE");
}

// --- Traveller locations ------------------------------------------------------

// Counts the calls of Calculate.
class TCountingLocation : public TBO_TA_Location {
public:
    using TBO_TA_Location::TBO_TA_Location;
    void Calculate() override { ++Calculated; }
    int Calculated = 0;
};

class TCountingObserver : public TInterfacedObject, public virtual IObserver {
public:
    void Update(const ISubjectPtr&) override { ++Told; }
    int Told = 0;
};

class TALocationBOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FRows = TABORows({ TABOField("AutoKey", TFieldType::BigInt), TABOField("CalDate", TFieldType::Date), TABOField("Employee", TFieldType::String, 30),
            TABOField("Description", TFieldType::String, 160), TABOField("Radius", TFieldType::Integer), TABOField("GeoCoordinate", TFieldType::String, 60),
            TABOField("GUID", TFieldType::String, 38), TABOField("DayOfTheWeek", TFieldType::String, 20), TABOField("UpdateStatus", TFieldType::Integer) });
        FRows->Params().Set(QStringLiteral("Employee"), TVariant(QStringLiteral("RTAwMQ==")));
        const std::tuple<const char*, TDateTime, int> places[] = { { "{A}", Today.AddDays(-1), 100 }, { "{B}", Today, 200 }, { "{C}", Today.AddDays(3), 300 } };
        for (const auto& [guid, date, radius] : places) {
            FRows->Append();
            FRows->SetValue(QStringLiteral("AutoKey"), TVariant(int64_t(radius)));
            FRows->SetValue(QStringLiteral("GUID"), TVariant(QString::fromLatin1(guid)));
            FRows->SetValue(QStringLiteral("CalDate"), TVariant(date));
            FRows->SetValue(QStringLiteral("Employee"), TVariant(QStringLiteral("E001")));
            FRows->SetValue(QStringLiteral("Radius"), TVariant(radius));
            FRows->SetValue(QStringLiteral("GeoCoordinate"), TVariant(QStringLiteral("3.139003,101.686855")));
            FRows->Post();
        }
        FRows->MergeChangeLog();
        FRows->First();
        Location = std::make_shared<TCountingLocation>(TDataStore::New(FRows));
        Location->AfterOpen();
        Location->Attach(Observer);
    }
    void Goto(const char* guid) { ASSERT_TRUE(FRows->Locate(QStringLiteral("GUID"), { TVariant(QString::fromLatin1(guid)) })); }

    const TDateTime Today = TDateTime::EncodeDate(2025, 6, 18);
    TAppClockOverride FClock { Today };
    IMemDataSetPtr FRows;
    std::shared_ptr<TCountingLocation> Location;
    std::shared_ptr<TCountingObserver> Observer = std::make_shared<TCountingObserver>();
};

TEST_F(TALocationBOTest, OpeningTakesTwoSeparateSnapshotsOfEachRecord)
{
    ASSERT_EQ(Location->GetItems().size(), 3u);
    ASSERT_EQ(Location->GetOldItems().size(), 3u);
    for (const auto& [guid, item] : Location->GetItems()) {
        const auto& old = Location->GetOldItems().at(guid);
        EXPECT_NE(item.get(), old.get()) << guid.toStdString();
        EXPECT_EQ(item->GetRadius(), old->GetRadius());
        EXPECT_EQ(item->GetCalDate(), old->GetCalDate());
        EXPECT_EQ(item->GetCoordinate(), "3.139003,101.686855");
        EXPECT_EQ(item->GetEmployee(), "E001");
    }
    // A fresh object's collections are there, and empty.
    TBO_TA_Location fresh(TDataStore::New(FRows));
    EXPECT_TRUE(fresh.GetItems().empty());
    EXPECT_TRUE(fresh.GetOldItems().empty());
}

TEST_F(TALocationBOTest, ANewLocationIsTodaysAndKeptAtOnce)
{
    Location->Append();
    EXPECT_EQ(Location->GetCalDate(), Today);
    EXPECT_EQ(Location->GetRadius(), 60);
    EXPECT_EQ(Location->GetEmployee(), "E001");
    EXPECT_EQ(Location->GetGUID().size(), 38);
    EXPECT_TRUE(TAutoKey::IsProvisional(Location->GetAutoKey()));
    // Posted and open for editing again.
    EXPECT_FALSE(Location->IsInserting());
    EXPECT_EQ(FRows->RecordCount(), 4);
    EXPECT_GE(Observer->Told, 1);
}

TEST_F(TALocationBOTest, OnlyLocationsFromTodayOnCanBeDeleted)
{
    Goto("{A}");
    try {
        Location->Delete();
        FAIL() << "a past location was deleted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot delete location for past dates.");
    }
    EXPECT_EQ(FRows->RecordCount(), 3);
    EXPECT_EQ(Location->GetItems().count("{A}"), 1u);

    Goto("{B}");
    const int told = Observer->Told;
    Location->Delete();
    EXPECT_EQ(FRows->RecordCount(), 2);
    EXPECT_EQ(Location->GetItems().count("{B}"), 0u);
    EXPECT_EQ(Location->GetOldItems().count("{B}"), 1u);
    EXPECT_GT(Observer->Told, told);
}

TEST_F(TALocationBOTest, ChangesGoIntoTheSnapshotAndOnlyPlaceChangesCalculate)
{
    Goto("{C}");
    const ITALocation* snapshot = Location->GetItems().at("{C}").get();
    Location->SetDescription(QStringLiteral("Client site"));
    EXPECT_EQ(snapshot->GetDescription(), "Client site");
    EXPECT_EQ(Location->Calculated, 0);
    EXPECT_EQ(Observer->Told, 1);

    Location->SetRadius(250);
    EXPECT_EQ(snapshot->GetRadius(), 250);
    EXPECT_EQ(Location->Calculated, 1);
    Location->SetFieldValue(QStringLiteral("GeoCoordinate"), TVariant(QStringLiteral("1.5,103.7")));
    EXPECT_EQ(snapshot->GetCoordinate(), "1.5,103.7");
    EXPECT_EQ(Location->Calculated, 2);
    // Inside an update bracket nothing is calculated.
    Location->BeginUpdate();
    Location->SetCalDate(Today.AddDays(5));
    Location->EndUpdate();
    EXPECT_EQ(snapshot->GetCalDate(), Today.AddDays(5));
    EXPECT_EQ(Location->Calculated, 2);
    // The saved state did not move.
    EXPECT_EQ(Location->GetOldItems().at("{C}")->GetRadius(), 300);
}

TEST_F(TALocationBOTest, ResetItemsRestoresCopiesOfTheSavedState)
{
    Goto("{C}");
    Location->SetRadius(999);
    Location->Post();
    Location->ResetItems();
    ASSERT_EQ(Location->GetItems().size(), 3u);
    EXPECT_EQ(Location->GetItems().at("{C}")->GetRadius(), 300);
    Location->GetItems().at("{C}")->SetRadius(1);
    EXPECT_EQ(Location->GetOldItems().at("{C}")->GetRadius(), 300);
    // Revert takes the records as they stand; a save makes them the old state.
    Location->Revert();
    EXPECT_EQ(Location->GetItems().at("{C}")->GetRadius(), 999);
    Location->ResetOldItems();
    EXPECT_EQ(Location->GetOldItems().at("{C}")->GetRadius(), 999);
}

TEST(TALocationSnapshotTest, NewSetsExactlyTheValuesGiven)
{
    const auto empty = TTALocation::New(TDateTime(), QString(), QString(), QString(), 0);
    EXPECT_TRUE(empty->GetCalDate().IsNull());
    EXPECT_EQ(empty->GetCoordinate(), "");
    EXPECT_EQ(empty->GetEmployee(), "");
    EXPECT_EQ(empty->GetDescription(), "");
    EXPECT_EQ(empty->GetRadius(), 0);
    const auto some = TTALocation::New(TDateTime::EncodeDate(2025, 1, 2), "1,2", "E9", "Port", 75);
    EXPECT_EQ(some->GetCalDate(), TDateTime::EncodeDate(2025, 1, 2));
    EXPECT_EQ(some->GetCoordinate(), "1,2");
    EXPECT_EQ(some->GetEmployee(), "E9");
    EXPECT_EQ(some->GetDescription(), "Port");
    EXPECT_EQ(some->GetRadius(), 75);
}

} // namespace
