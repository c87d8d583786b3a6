// The registration of the leave report keys, and the listings of the leave
// module's master tables: a group's lines and a calendar's days under their
// own row only, and the print of one calendar's year with its picture.

#include "Leave.DP.Fixture.h"

#include <set>
#include <typeinfo>

#include "Host.Names.h"

namespace {

TTestCompany& kLeaveReportCompany [[maybe_unused]] = AddTestCompany();

// The package serves every key the program names for it, each with a
// processor of its own class; near misses are not served.
TEST(LeaveDataProcessorRegistration, EveryKeyIsServedByThePlugin)
{
    ASSERT_EQ(LeaveDataProcessorNames().size(), 11u);
    std::set<std::string> kinds;
    for (const QString& key : LeaveDataProcessorNames()) {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        ASSERT_TRUE(dp) << key.toStdString();
        auto& object = *dp;
        kinds.insert(typeid(object).name());
    }
    EXPECT_EQ(kinds.size(), 11u);
    for (const char* key : { "Leave.balance.DP", "Leave.Balance3.DP", "LV.Leave.DP" })
        EXPECT_FALSE(TDataProcessorFactoryCatalog::New(QLatin1String(key))) << key;
}

class LeaveTableListing : public LeaveReportTest {};

TEST_F(LeaveTableListing, GroupAndCalendarDetailsFollowTheirRow)
{
    auto groups = NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
    auto group = IntfCast<IBO_LV_Group>(groups->Append());
    group->SetCode(QStringLiteral("LG-TWO"));
    group->SetDescription(QStringLiteral("Two lines"));
    for (const char* type : { "MC", "AL" }) {
        auto lines = group->Find(QStringLiteral("LeaveGroupDetail"));
        IntfCast<IDataStoreController>(lines)->Append();
        IntfCast<IBO_LV_Group_Detail>(lines)->SetLeaveType(QLatin1String(type));
    }
    groups->Save();

    const auto dp = Run("LV.LeaveGroup.DP", { { "Code", Codes({ "LG-TWO", "----" }) } });
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    const IMemDataSetPtr detail = dp->GetDataItems().Get("Detail");
    ASSERT_TRUE(main->Locate("Code", { TVariant("LG-TWO") }));
    EXPECT_EQ(Column(detail, "LeaveType"), "AL,MC");
    ASSERT_TRUE(main->Locate("Code", { TVariant("----") }));
    EXPECT_EQ(Column(detail, "LeaveType").split(u',').size(), 4);

    // The types listing is the table's.
    EXPECT_EQ(int64_t(Run("LV.LeaveType.DP")->GetDataItems().Get("Main")->RecordCount()), Count("SELECT COUNT(*) FROM LV_TYPE"));
}

TEST_F(LeaveTableListing, CalendarEntryPrintsOneYearInDateOrder)
{
    auto calendars = NewBinding(QStringLiteral("LV.Calendar.OPF"));
    auto calendar = IntfCast<IBO_LV_Calendar>(calendars->Append());
    calendar->SetCode(QStringLiteral("CAL-KL"));
    calendar->SetDescription(QStringLiteral("Kuala Lumpur"));
    calendar->SetIsActive(true);
    const std::pair<TDateTime, const char*> days[] = { { D(2024, 12, 25), "Christmas" }, { D(2023, 12, 25), "Christmas" },
        { D(2024, 2, 1), "Federal Territory Day" }, { D(2025, 1, 1), "New Year" }, { D(2024, 5, 1), "Labour Day" } };
    for (const auto& [day, name] : days) {
        auto lines = calendar->Find(QStringLiteral("CalendarDays"));
        IntfCast<IDataStoreController>(lines)->Append();
        auto line = IntfCast<IBO_LV_Calendar_Days>(lines);
        line->SetCalDay(day);
        line->SetDayType(2);
        line->SetDescription(QLatin1String(name));
    }
    calendars->Save();

    // Any value object whose value is the picture's bytes.
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\x01", 10);
    struct TBytes : public TInterfacedObject, public virtual IValue {
        QByteArray Bytes;
        TVariant AsVariant() const override { return TVariant(Bytes); }
    };
    auto bytes = std::make_shared<TBytes>();
    bytes->Bytes = picture;
    const auto entry = Run("LV.Calendar.Entry.DP", { { "Code", TValueString::New("CAL-KL") }, { "Year", Int(2024) }, { "Calendar", bytes } });
    const TDataItems& items = entry->GetDataItems();
    EXPECT_EQ(Row(items.Get("Main"), "Code", "CAL-KL", { "Description", "IsActive" }), "Kuala Lumpur,1");
    EXPECT_EQ(items.Get("Main")->FieldByName("Calendar")->AsBytes(), picture);
    EXPECT_EQ(Column(items.Get("Detail"), "Description"), "Federal Territory Day,Labour Day,Christmas");
    EXPECT_FALSE(items.Get("Parameter")->FindField("Calendar"));
    EXPECT_EQ(Column(items.Get("Parameter"), "Year"), "2024");

    // A code naming no calendar: one row with the picture, no days.
    const auto none = Run("LV.Calendar.Entry.DP", { { "Code", TValueString::New("NOWHERE") }, { "Year", Int(2024) }, { "Calendar", bytes } });
    EXPECT_EQ(none->GetDataItems().Get("Main")->RecordCount(), 1);
    EXPECT_EQ(Column(none->GetDataItems().Get("Main"), "Code"), "");
    none->GetDataItems().Get("Main")->First();
    EXPECT_EQ(none->GetDataItems().Get("Main")->FieldByName("Calendar")->AsBytes(), picture);
    EXPECT_EQ(none->GetDataItems().Get("Detail")->RecordCount(), 0);
}

} // namespace
