// Travellers' places per date: the window of dates written (today on, a
// later year whole, a past year never), several places per date in order,
// places only on a schedule's days, and clearing the collected dates.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "TA.BO.Impl.h"
#include "TA.BO.Location.h"
#include "TA.Location.Processor.h"

namespace {

TFieldDef LpField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

TDateTime LpDay(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

class LocationProcessorTest : public ::testing::Test {
protected:
    LocationProcessorTest()
    {
        Rows = TMemDataSet::New(QStringLiteral("Main"));
        Rows->AddFields({ LpField("AutoKey", TFieldType::BigInt), LpField("CalDate", TFieldType::Date), LpField("Employee", TFieldType::String, 30),
            LpField("Description", TFieldType::String, 160), LpField("Radius", TFieldType::Integer), LpField("GeoCoordinate", TFieldType::String, 60),
            LpField("GUID", TFieldType::String, 38), LpField("DayOfTheWeek", TFieldType::String, 20), LpField("UpdateStatus", TFieldType::Integer) });
        Rows->Params().Set(QStringLiteral("Employee"), TVariant(QStringLiteral("RTAwMQ==")));
        Rows->SetLogChanges(true);
        Location = std::make_shared<TBO_TA_Location>(TDataStore::New(Rows));
        Location->AfterOpen();
    }
    // "day description radius coordinate" of each row, in row order.
    QStringList Places()
    {
        QStringList out;
        for (Rows->First(); !Rows->Eof(); Rows->Next())
            out << QStringLiteral("%1/%2 %3 %4 %5")
                       .arg(Rows->FieldByName(QStringLiteral("CalDate"))->AsDateTime().ToDate().day())
                       .arg(Rows->FieldByName(QStringLiteral("CalDate"))->AsDateTime().ToDate().month())
                       .arg(Rows->FieldByName(QStringLiteral("Description"))->AsString())
                       .arg(Rows->FieldByName(QStringLiteral("Radius"))->AsInteger())
                       .arg(Rows->FieldByName(QStringLiteral("GeoCoordinate"))->AsString());
        return out;
    }

    TAppClockOverride Clock { LpDay(2024, 3, 15) };
    IMemDataSetPtr Rows;
    std::shared_ptr<TBO_TA_Location> Location;
};

TEST_F(LocationProcessorTest, OnlyTheYearFromTodayOnIsWritten)
{
    EXPECT_EQ(TLocation_Processor(2024).GetDate(), LpDay(2024, 3, 15));
    EXPECT_EQ(TLocation_Processor(2025).GetDate(), LpDay(2025, 1, 1));
    EXPECT_EQ(TLocation_Processor(2023).GetDate(), LpDay(2024, 3, 15));

    const struct {
        int Year;
        QStringList Expected;
    } cases[] = {
        { 2024, { "15/3 Site A 50 3.1,101.6", "15/3 Site B 80 3.2,101.7", "16/3 Site C 60 3.3,101.8" } },
        { 2025, { "2/1 Next year 70 3.4,101.9" } },
        { 2023, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        Rows->EmptyDataSet();
        TLocation_Processor p(c.Year);
        p.AddItem(LpDay(2023, 12, 30), QStringLiteral("3.0,101.5"), QStringLiteral("Last year"), 40);
        p.AddItem(LpDay(2024, 3, 14), QStringLiteral("3.0,101.5"), QStringLiteral("Yesterday"), 40);
        p.AddItem(LpDay(2024, 3, 15), QStringLiteral("3.1,101.6"), QStringLiteral("Site A"), 50);
        p.AddItem(LpDay(2024, 3, 15), QStringLiteral("3.2,101.7"), QStringLiteral("Site B"), 80);
        p.AddItem(LpDay(2024, 3, 16), QStringLiteral("3.3,101.8"), QStringLiteral("Site C"), 60);
        p.AddItem(LpDay(2025, 1, 2), QStringLiteral("3.4,101.9"), QStringLiteral("Next year"), 70);
        p.SetBO(Location);
        p.Process();
        EXPECT_EQ(Places(), c.Expected);
    }
}

TEST_F(LocationProcessorTest, ASchedulesDaysOnly)
{
    TWorkSchedule_Date ws;
    ws.SetDates({ LpDay(2024, 5, 3) });
    TLocation_Processor p(2024);
    for (int d : { 2, 3, 4 })
        p.AddItem(LpDay(2024, 5, d), ws, QStringLiteral("3.1,101.6"), QStringLiteral("Site"), 50);
    ASSERT_EQ(p.Items().size(), 1u);
    EXPECT_EQ(p.Items().begin()->first, LpDay(2024, 5, 3));
}

TEST_F(LocationProcessorTest, ClearRemovesEveryRowOfTheCollectedDates)
{
    TLocation_Processor fill(2024);
    for (int d : { 3, 4, 5, 3, 6, 5 })
        fill.AddItem(LpDay(2024, 5, d), QStringLiteral("3.1,101.6"), QStringLiteral("Day %1").arg(d), d);
    fill.SetBO(Location);
    fill.Process();
    ASSERT_EQ(Rows->RecordCount(), 6);

    TLocation_Processor clear(2024);
    clear.AddItem(LpDay(2024, 5, 3), QString(), QString(), 0);
    clear.AddItem(LpDay(2024, 5, 5), QString(), QString(), 0);
    clear.SetBO(Location);
    clear.Clear();
    EXPECT_EQ(Places(), QStringList({ "4/5 Day 4 4 3.1,101.6", "6/5 Day 6 6 3.1,101.6" }));
}

} // namespace
