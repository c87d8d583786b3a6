// The attendance table listings and the registration of every attendance
// report key, made through the program's names and the real plug-in.

#include "TA.DP.Fixture.h"

#include <set>
#include <typeinfo>

#include "Host.Names.h"

namespace {

// The package serves every key the program names for it, each with a
// processor of its own kind; a key outside the table is not.
TEST(TADataProcessorRegistration, EveryKeyIsServedByThePlugin)
{
    ASSERT_EQ(TADataProcessorNames().size(), 9u);
    std::set<std::string> kinds;
    for (const QString& key : TADataProcessorNames()) {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        ASSERT_TRUE(dp) << key.toStdString();
        auto& object = *dp;
        kinds.insert(typeid(object).name());
    }
    EXPECT_EQ(kinds.size(), 9u);
    EXPECT_FALSE(TDataProcessorFactoryCatalog::New("TA.Summary.dp"));
    EXPECT_FALSE(TDataProcessorFactoryCatalog::New("TA.WorkOT.Detail.DP"));
}

class AttendanceListings : public TAReportTest {
protected:
    static void SetUpTestSuite()
    {
        TAReportTest::SetUpTestSuite();
        Hr().Employee({ .Code = "L1" });
        auto& ta = Ta();
        ta.Session("L-DAY", 9, 0, 540, { { 180, 60 } });
        ta.Session("L-NIGHT", 21, 0, 600);
        ta.Weeks("L1", D(2024, 3, 4), D(2024, 3, 6), "L-DAY");
        ta.Pair("L1", D(2024, 3, 4), "09:00", "12:00");
        ta.Pair("L1", D(2024, 3, 4), "13:00", "18:00");
        ta.Pair("L1", D(2024, 3, 5), "09:10", "18:00");
        EXPECT_EQ(ta.Process(D(2024, 3, 4), D(2024, 3, 6)), 0);
        Seed().Db->Execute(QStringLiteral("INSERT INTO TA_LOCATION (AutoKey, CalDate, Employee, Description, Radius) VALUES (?, ?, 'L1', 'Site', 200)"),
            { Seed().Db->NextValue(QStringLiteral("TA_LOCATION")), D(2024, 3, 5) });
        const auto ot = [](const char* code) {
            Seed().Db->Execute(QStringLiteral("INSERT INTO TA_OT (AutoKey, Code, Description, IsDefault, IsActive) VALUES (?, ?, ?, 0, 1)"),
                { Seed().Db->NextValue(QStringLiteral("TA_OT")), QString::fromLatin1(code), QStringLiteral("Overtime ") + QLatin1String(code) });
        };
        const auto rule = [](const char* code, int dayType, int period) {
            Seed().Db->Execute(QStringLiteral("INSERT INTO TA_OT_DTL (AutoKey, Code, DayType, OTPeriod, MinOT, OT1) VALUES (?, ?, ?, ?, 30, 'OT15')"),
                { Seed().Db->NextValue(QStringLiteral("TA_OT_DTL")), QString::fromLatin1(code), dayType, period });
        };
        ot("OT-A");
        rule("OT-A", 3, 3);
        rule("OT-A", 1, 1);
        ot("OT-EMPTY");
        ot("OT-B");
        rule("OT-B", 2, 1);
    }
};

// Each listing shows its whole table, every column.
TEST_F(AttendanceListings, EachListingShowsItsWholeTable)
{
    const struct {
        const char* Key;
        const char* Table;
    } cases[] = { { "TA.WorkSession.DP", "TA_SESSION" }, { "TA.WorkCalendar.DP", "TA_CALENDAR" }, { "TA.WorkLocation.DP", "TA_LOCATION" },
        { "TA.WorkLogPair.DP", "TA_LOG_PAIR" }, { "TA.WorkSummary.DP", "TA_SUMMARY" }, { "TA.WorkOT.DP", "TA_OT" } };
    for (const auto& c : cases) {
        const QString table = QLatin1String(c.Table);
        const int64_t rows = Seed().Db->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table))->Field(0)->AsInt64();
        ASSERT_GT(rows, 0) << c.Table;
        const IMemDataSetPtr main = Run(QLatin1String(c.Key))->GetDataItems().Get("Main");
        EXPECT_EQ(main->RecordCount(), rows) << c.Key;
        for (const TFieldDef& d : Seed().Db->GetFieldDefs(table))
            EXPECT_TRUE(main->FindField(d.Name)) << c.Key << " " << d.Name.toStdString();
    }
    // The days listed are the processor's: on time, late, and absent on the
    // day without any clock.
    const IMemDataSetPtr summary = Run("TA.WorkSummary.DP", { { "SortBy", TValueString::New("TransDate") } })->GetDataItems().Get("Main");
    EXPECT_EQ(Column(summary, "ClockStatus"), "3|4|1");
}

// The rules of an overtime code follow it as "Detail"; a code without rules
// shows none.
TEST_F(AttendanceListings, OvertimeCodesWithTheirRules)
{
    const auto dp = Run("TA.WorkOT.DP", { { "SortBy", TValueString::New("Code") } });
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    const IMemDataSetPtr detail = dp->GetDataItems().Get("Detail");
    const struct {
        const char* Code;
        const char* DayTypes;
    } cases[] = { { "OT-A", "1|3" }, { "OT-B", "2" }, { "OT-EMPTY", "" } };
    for (const auto& c : cases) {
        ASSERT_TRUE(main->Locate("Code", { TVariant(c.Code) })) << c.Code;
        EXPECT_EQ(Column(detail, "DayType", true), QString::fromLatin1(c.DayTypes)) << c.Code;
    }
    for (const char* field : { "DayType", "MinOT", "OT1", "OT2", "OT3", "OTPeriod", "OTRule", "Session" })
        EXPECT_TRUE(detail->FindField(QLatin1String(field))) << field;
}

} // namespace
