// The leave applications' objects in a company: one employee's rows (their
// defaults, days and minutes kept in step without echo, the per-date
// trimming, the working copy of the days) and a batch row. The rows stand on
// an in-memory dataset shaped as the server hands them out, whose broker is
// a throwaway company's session.

#include "Leave.BO.App.Fixture.h"

#include "BO.Subject.h"

namespace {

using namespace LeaveAppTest;

// A new row: the working date, posted on it, the default type of the
// employee's group with its description, a full day in minutes, a key of
// its own and a GUID; posted at once and in the items.
TEST_F(LeaveAppBOTest, ANewRowTakesItsDefaults)
{
    auto app = Open("E8");
    IntfCast<IDataStoreController>(app)->Append();
    EXPECT_EQ(app->GetLeaveDate(), D(2024, 3, 15));
    EXPECT_EQ(app->GetPostDate(), D(2024, 3, 15));
    EXPECT_EQ(app->GetLeaveType(), QStringLiteral("AL"));
    EXPECT_EQ(app->GetDescription(), QStringLiteral("Annual Leave"));
    EXPECT_EQ(T(app->GetLeaveDay()), "1");
    EXPECT_EQ(T(app->GetTimeInMinute()), "480");
    EXPECT_TRUE(TAutoKey::IsProvisional(app->GetDocKey()));
    EXPECT_EQ(app->GetGUID().size(), 38);
    EXPECT_EQ(Rows->UpdateStatus(), TUpdateStatus::Inserted);
    ASSERT_EQ(app->GetItems().count(app->GetGUID()), 1u);
    EXPECT_EQ(app->GetItems()[app->GetGUID()]->GetCode(), QStringLiteral("AL"));
}

// The default type when the employee's group lacks it or holds it inactive:
// some active type of the group; none when the group has no active type.
TEST_F(LeaveAppBOTest, ANewRowTakesAnActiveTypeOfTheEmployeesGroup)
{
    auto db = Company->Db;
    db->Execute(QStringLiteral("INSERT INTO LV_GROUP (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'GMC', 'MC only', 0, 1, 0)"),
        { db->NextValue(QStringLiteral("LV_GROUP")) });
    db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (?, 'GMC', 'MC', 0)"), { db->NextValue(QStringLiteral("LV_GROUP_DTL")) });
    db->Execute(QStringLiteral("INSERT INTO LV_GROUP (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'GNONE', 'None active', 0, 1, 0)"),
        { db->NextValue(QStringLiteral("LV_GROUP")) });
    db->Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsDefault, IsActive, Caption, IsEntitle, IsUnpaid, IsBF, RowVer) "
                               "VALUES (?, 'OLD', 'Retired type', 0, 0, 'OLD', 0, 0, 0, 0)"),
        { db->NextValue(QStringLiteral("LV_TYPE")) });
    db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (?, 'GNONE', 'OLD', 0)"), { db->NextValue(QStringLiteral("LV_GROUP_DTL")) });
    Company->Employee({ .Code = "EMC", .JoinDate = D(2020, 1, 1) });
    Company->Employee({ .Code = "ENONE", .JoinDate = D(2020, 1, 1) });
    db->Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'GMC' WHERE Code = 'EMC'"));
    db->Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'GNONE' WHERE Code = 'ENONE'"));

    const struct {
        const char *Employee, *Type, *Description;
    } cases[] = {
        { "E8", "AL", "Annual Leave" },
        { "EMC", "MC", "Medical Leave" },
        { "ENONE", "", "" },
    };
    for (const auto& c : cases) {
        auto app = Open(QString::fromLatin1(c.Employee));
        IntfCast<IDataStoreController>(app)->Append();
        EXPECT_EQ(app->GetLeaveType(), QString::fromLatin1(c.Type)) << c.Employee;
        EXPECT_EQ(app->GetDescription(), QString::fromLatin1(c.Description)) << c.Employee;
    }
}

// Days and minutes follow each other through the employee's working hours,
// and the derived field never converts back.
TEST_F(LeaveAppBOTest, DaysAndMinutesFollowEachOtherWithoutEcho)
{
    const struct {
        const char *Employee, *Field, *Value, *Day, *Minutes;
    } cases[] = {
        { "E8", "LeaveDay", "0.5", "0.5", "240" },
        { "E8", "TimeInMinute", "120", "0.25", "120" },
        { "E8", "TimeInMinute", "359", "0.74791666", "359" }, // cut, not rounded
        { "E75", "LeaveDay", "0.25", "0.25", "112.5" },
        { "E75", "TimeInMinute", "100", "0.22222222", "100" }, // 0.2222...: the minutes stay 100
        { "E8", "LeaveDayAsTime", "01:30", "0.1875", "90" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Employee) + " " + c.Field + " " + c.Value);
        auto app = Open(QString::fromLatin1(c.Employee));
        IntfCast<IDataStoreController>(app)->Append();
        const QString field = QString::fromLatin1(c.Field);
        if (field == QLatin1String("LeaveDayAsTime"))
            app->SetFieldValue(field, TVariant(TDateTime::EncodeDateTime(1899, 12, 30, 1, 30, 0, 0)));
        else
            app->SetFieldValue(field, TVariant(B(c.Value)));
        EXPECT_EQ(T(app->GetLeaveDay()), c.Day);
        EXPECT_EQ(T(app->GetTimeInMinute()), c.Minutes);
        EXPECT_TRUE(app->GetCalcLeaveDay());
        EXPECT_TRUE(app->GetCalcTimeMinute());
    }
    // With a switch off its direction does not convert.
    auto app = Open("E8");
    IntfCast<IDataStoreController>(app)->Append();
    app->SetCalcLeaveDay(false);
    app->SetLeaveDay(B("0.5"));
    EXPECT_EQ(T(app->GetTimeInMinute()), "480");
    app->SetCalcLeaveDay(true);
    app->SetCalcTimeMinute(false);
    app->SetTimeInMinute(B("60"));
    EXPECT_EQ(T(app->GetLeaveDay()), "0.5");
    EXPECT_TRUE(Questions->Texts().isEmpty());
}

// An employee whose group has no working hours: neither conversion divides
// by zero; the other field keeps its value and the user is told why.
TEST_F(LeaveAppBOTest, NoWorkingHoursLeavesTheOtherFieldAndSaysSo)
{
    auto app = Open("E0");
    IntfCast<IDataStoreController>(app)->Append(); // the new row's full day is not converted either
    app->SetTimeInMinute(B("120"));
    EXPECT_EQ(T(app->GetLeaveDay()), "1");
    app->SetLeaveDay(B("0.5"));
    EXPECT_EQ(T(app->GetTimeInMinute()), "120");
    ASSERT_EQ(Questions->Texts().size(), 3);
    EXPECT_EQ(Questions->Texts()[0],
        QStringLiteral("The contribution group of employee \"E0\" has no working hours per day: the leave days and minutes are not converted."));
}

// The posting date follows the leave date, also after it was changed by
// hand; an emptied leave date empties it.
TEST_F(LeaveAppBOTest, ThePostingDateFollowsTheLeaveDate)
{
    auto app = Open("E8");
    IntfCast<IDataStoreController>(app)->Append();
    app->SetPostDate(D(2024, 4, 30));
    app->SetLeaveDate(D(2024, 3, 20));
    EXPECT_EQ(app->GetPostDate(), D(2024, 3, 20));
    app->SetFieldValue(QStringLiteral("LeaveDate"), TVariant());
    EXPECT_TRUE(app->IsNull(QStringLiteral("PostDate")));
}

// One employee's applications of a date stay within a day: a full day added
// to a date that holds less than a day becomes the rest of it; nothing else
// is trimmed.
TEST_F(LeaveAppBOTest, AFullDayIsTrimmedToTheRestOfItsDate)
{
    const struct {
        const char* Name;
        const char* First; // the day of the row already on 2024-03-20 (minutes for "m")
        bool Minutes;
        const char* NewDay; // the new row's day (null: the default full day)
        bool OtherDate;     // the new row is on another date
        const char *Day, *TimeInMinute;
    } cases[] = {
        { "half a day held", "0.5", false, nullptr, false, "0.5", "240" },
        { "minutes held", "211", true, nullptr, false, "0.56041667", "269" },
        { "a full day held", "1", false, nullptr, false, "1", "480" },
        { "three quarters over half", "0.5", false, "0.75", false, "0.75", "360" },
        { "another date", "0.5", false, nullptr, true, "1", "480" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto app = Open("E8");
        IntfCast<IDataStoreController>(app)->Append();
        app->SetLeaveDate(D(2024, 3, 20));
        app->SetLeaveType("MC");
        if (c.Minutes)
            app->SetTimeInMinute(B(c.First));
        else
            app->SetLeaveDay(B(c.First));
        Add(app, c.OtherDate ? D(2024, 3, 21) : D(2024, 3, 20), "AL", c.NewDay);
        EXPECT_EQ(T(app->GetLeaveDay()), c.Day);
        EXPECT_EQ(T(app->GetTimeInMinute()), c.TimeInMinute);
        EXPECT_EQ(T(app->GetItems()[app->GetGUID()]->GetDay()), c.Day);
    }
}

// Counts what it is told.
class TCountingObserver : public TInterfacedObject, public virtual IObserver {
public:
    void Update(const ISubjectPtr&) override { ++Told; }
    int Told = 0;
};

// The items follow the rows: a cancelled new row's item goes, a cancelled
// edit gives the item its date, type and days back, a deleted row's item
// goes; the observers hear of each change; the items go back to the rows as
// opened or saved.
TEST_F(LeaveAppBOTest, TheItemsFollowTheRows)
{
    auto app = Open("E8");
    auto rows = IntfCast<IDataStoreController>(app);
    const auto observer = std::make_shared<TCountingObserver>();
    IntfCast<ISubject>(app)->Attach(observer);
    Add(app, D(2024, 3, 18), "AL");
    const QString first = app->GetGUID();
    EXPECT_GT(observer->Told, 0);
    Rows->MergeChangeLog();
    app->ResetOldItems();
    ASSERT_EQ(app->GetOldItems().size(), 1u);

    app->SetAutoPost(false);
    rows->Append();
    const QString unposted = app->GetGUID();
    EXPECT_EQ(app->GetItems().size(), 2u);
    rows->Cancel();
    EXPECT_EQ(app->GetItems().count(unposted), 0u);
    app->SetAutoPost(true);

    rows->First();
    app->SetLeaveType("MC");
    app->SetLeaveDay(B("0.5"));
    EXPECT_EQ(app->GetItems()[first]->GetCode(), QStringLiteral("MC"));
    rows->Cancel();
    EXPECT_EQ(app->GetItems()[first]->GetCode(), QStringLiteral("AL"));
    EXPECT_EQ(T(app->GetItems()[first]->GetDay()), "1");

    app->SetLeaveDate(D(2024, 3, 19));
    rows->Post();
    app->ResetItems(); // the user cancels the document
    EXPECT_EQ(app->GetItems()[first]->GetDate(), D(2024, 3, 18));
    app->Revert();
    EXPECT_EQ(app->GetItems()[first]->GetDate(), D(2024, 3, 19));
    const int before = observer->Told;
    rows->Delete();
    EXPECT_TRUE(app->GetItems().empty());
    EXPECT_GT(observer->Told, before);
}

// A batch row names its employee: a new row takes the defaults without the
// leave-group check, and another employee converts the days again by his
// working hours.
TEST_F(LeaveAppBOTest, ABatchRowConvertsByItsEmployee)
{
    auto rows = AppRows(true);
    auto store = TDataStore::New(rows);
    store->SetBroker(Admin);
    auto row = IntfCast<IBO_LV_App_Batch>(TBOFactory::New("LV.LeaveApp.Batch.BO", store));
    IntfCast<IDataStoreController>(row)->Append();
    EXPECT_EQ(row->GetLeaveDate(), D(2024, 3, 15));
    EXPECT_EQ(row->GetLeaveType(), QStringLiteral("AL"));
    EXPECT_EQ(T(row->GetLeaveDay()), "1");
    EXPECT_TRUE(row->IsNull(QStringLiteral("TimeInMinute"))); // no employee yet
    row->SetCode("E8");
    EXPECT_EQ(T(row->GetTimeInMinute()), "480");
    row->SetLeaveDay(B("0.5"));
    EXPECT_EQ(T(row->GetTimeInMinute()), "240");
    row->SetCode("E75");
    EXPECT_EQ(T(row->GetLeaveDay()), "0.5");
    EXPECT_EQ(T(row->GetTimeInMinute()), "225");
    row->SetTimeInMinute(B("450"));
    EXPECT_EQ(T(row->GetLeaveDay()), "1");
}

} // namespace
