// The application and balance datasets of the leave screens over a company
// made like the program makes one: the seeded default group lists AL and MC
// (entitled) and UL and T/O (not).

#include <gtest/gtest.h>

#include "Leave.DA.App.h"
#include "Leave.DA.h"
#include "Payroll.Seed.h"

namespace {

class LeaveDataSetTest : public ::testing::Test {
protected:
    void SetUp() override { Db = Seed.Db; }
    void Employee(const QString& code, const QString& group = QStringLiteral("----"))
    {
        TPayrollSeed::TEmployee e;
        e.Code = code;
        Seed.Employee(e);
        Db->Execute("UPDATE HR_EMP SET LeaveGroup = ? WHERE Code = ?", { group, code });
    }
    void App(const QString& employee, const char* date, const char* post, const QString& type, const char* day)
    {
        Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute, RowVer) VALUES (?, ?, ?, ?, ?, ?, 0, 1)",
            { ++FKey, employee, Day(date), Day(post), type,
                TBcd::Parse(QString::fromLatin1(day)) });
    }
    void Entitle(const QString& employee, int year, const QString& type, const char* days, const char* bf)
    {
        Db->Execute("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (?, ?, ?, ?, ?, ?, 1)",
            { ++FKey, year, employee, type, TBcd::Parse(QString::fromLatin1(bf)), TBcd::Parse(QString::fromLatin1(days)) });
    }
    static TVariant Day(const char* iso) { return TVariant(TDateTime::FromDate(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate))); }
    IMemDataSetPtr Fill(const IDataItem_DataSetPtr& item, std::initializer_list<std::pair<const char*, TVariant>> values)
    {
        TDBParams params;
        for (const auto& [name, value] : values)
            params.Set(QString::fromLatin1(name), value);
        return TDataAccess::Fill(Db, item, params);
    }
    static QString Text(const IMemDataSetPtr& ds, const QStringList& fields)
    {
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList row;
            for (const auto& f : fields) {
                const auto v = ds->FieldByName(f)->AsVariant();
                row << (v.IsNull() ? QString() : ds->FieldByName(f)->DataType() == TFieldType::Date ? v.AsDateTime().ToDate().toString(Qt::ISODate)
                                                 : ds->FieldByName(f)->DataType() == TFieldType::Decimal ? v.AsBcd().ToString(true)
                                                                                                        : v.AsString());
            }
            out << row.join(u',');
        }
        return out.join(u';');
    }
    static TVariant Date(int y, int m, int d) { return TVariant(TDateTime::EncodeDate(y, m, d)); }

    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    int64_t FKey = 100;
};

// One employee's applications of a range, the deleted ones left out, with
// the entitlement summary of the year the range starts in.
TEST_F(LeaveDataSetTest, OneEmployeesApplicationsComeWithTheYearsEntitlement)
{
    Employee("E1");
    Employee("E2");
    Entitle("E1", 2024, "AL", "14", "2");
    Entitle("E1", 2023, "MC", "10", "0");
    App("E1", "2023-12-29", "2023-12-31", "AL", "1");
    App("E1", "2024-03-04", "2024-03-31", "AL", "1");
    App("E1", "2024-03-05", "2024-03-31", "MC", "0.5");
    App("E1", "2024-03-06", "2024-03-31", QString(QChar(0x5220)), "0"); // deleted
    App("E2", "2024-03-04", "2024-03-31", "AL", "1");
    App("E1", "2024-04-01", "2024-04-30", "AL", "1");

    auto ds = Fill(std::make_shared<TDI_LeaveApp_DataSet>(), { { "Code", TVariant(QStringLiteral("E1")) }, { "DateFrom", Date(2024, 1, 1) },
                                                              { "DateTo", TVariant(TDateTime::EncodeDateTime(2024, 3, 31, 17, 0, 0)) } });
    EXPECT_EQ(Text(ds, { "LeaveDate", "LeaveType", "LeaveDay" }), "2024-03-04,AL,1;2024-03-05,MC,0.5");
    EXPECT_EQ(ds->Params().Find("Entitle")->AsString(), "AL=14;MC=0");
    EXPECT_EQ(ds->Params().Find("BF")->AsString(), "AL=2;MC=0");
    QStringList fields;
    for (const auto& f : ds->FieldDefs()) {
        fields << f.Name;
        EXPECT_FALSE(f.Required) << f.Name.toStdString();
    }
    EXPECT_EQ(fields.join(u','), "DocKey,LeaveDate,PostDate,LeaveType,Description,LeaveDay,TimeInMinute,SourceKey,Attachments,RowVer,LeaveDayAsTime");
    EXPECT_EQ(ds->FieldByName("LeaveDayAsTime")->DataType(), TFieldType::Time);

    // A range across the year's end takes the summary of its first year.
    ds = Fill(std::make_shared<TDI_LeaveApp_DataSet>(),
        { { "Code", TVariant(QStringLiteral("E1")) }, { "DateFrom", Date(2023, 12, 1) }, { "DateTo", Date(2024, 1, 31) } });
    EXPECT_EQ(Text(ds, { "LeaveDate" }), "2023-12-29");
    EXPECT_EQ(ds->Params().Find("Entitle")->AsString(), "AL=0;MC=10");
}

// An employee whose group offers no active entitled type gets empty
// summaries and an empty balance.
TEST_F(LeaveDataSetTest, AGroupWithoutEntitledTypesGivesEmptySummaries)
{
    Db->Execute("INSERT INTO LV_GROUP (AutoKey, Code, IsDefault, IsActive, RowVer) VALUES (900, 'G2', 0, 1, 1)");
    Db->Execute("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (901, 'G2', 'UL', 1)");
    Db->Execute("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (902, 'G2', 'MC', 1)");
    Db->Execute("UPDATE LV_TYPE SET IsActive = 0 WHERE Code = 'MC'");
    Employee("E3", "G2");
    Entitle("E3", 2024, "MC", "14", "0");
    auto ds = Fill(std::make_shared<TDI_LeaveApp_DataSet>(),
        { { "Code", TVariant(QStringLiteral("E3")) }, { "DateFrom", Date(2024, 1, 1) }, { "DateTo", Date(2024, 12, 31) } });
    EXPECT_EQ(ds->Params().Find("Entitle")->AsString(), QString());
    EXPECT_EQ(ds->Params().Find("BF")->AsString(), QString());
    auto balance = Fill(std::make_shared<TDI_LeaveBalance_DataSet>(), { { "Code", TVariant(QStringLiteral("E3")) }, { "EntitleYear", TVariant(2024) } });
    EXPECT_EQ(balance->RecordCount(), 0);
}

// Every employee's applications of a range, by date then employee; an
// application of a code no longer on file is left out.
TEST_F(LeaveDataSetTest, TheBatchListsEveryEmployeeOnFileByDate)
{
    Employee("E1");
    Employee("E2");
    App("E2", "2024-03-04", "2024-03-31", "AL", "1");
    App("E1", "2024-03-05", "2024-03-31", "MC", "1");
    App("E1", "2024-03-04", "2024-03-31", "AL", "0.5");
    App("GONE", "2024-03-04", "2024-03-31", "AL", "1");
    App("E1", "2024-03-07", "2024-03-31", QString(QChar(0x5220)), "0");
    App("E1", "2024-04-01", "2024-04-30", "AL", "1");
    auto ds = Fill(std::make_shared<TDI_LeaveApp_Batch_DataSet>(), { { "DateFrom", Date(2024, 3, 1) }, { "DateTo", Date(2024, 3, 31) } });
    EXPECT_EQ(Text(ds, { "LeaveDate", "Code", "LeaveType", "LeaveDay" }), "2024-03-04,E1,AL,0.5;2024-03-04,E2,AL,1;2024-03-05,E1,MC,1");
    // The table's own required flags stay.
    for (const auto& f : ds->FieldDefs())
        if (f.Name == "DocKey" || f.Name == "Code") {
            EXPECT_TRUE(f.Required) << f.Name.toStdString();
        }
}

// The balance counts leave by its post date: leave of 30 December posted on
// 2 January is taken in the new year, and reported as taken from another
// year as well; leave of a type outside the group gives no row.
TEST_F(LeaveDataSetTest, TheBalanceCountsLeaveByItsPostDate)
{
    Employee("E1");
    Entitle("E1", 2024, "AL", "14", "2.5");
    App("E1", "2023-12-30", "2024-01-02", "AL", "1");
    App("E1", "2024-03-04", "2024-03-31", "AL", "0.5");
    App("E1", "2024-12-30", "2025-01-02", "AL", "1");  // next year's
    App("E1", "2024-03-05", "2024-03-31", "MC", "2");
    App("E1", "2024-03-06", "2024-03-31", "T/O", "1"); // not entitled
    App("E1", "2024-03-07", "2024-03-31", QString(QChar(0x5220)), "0");
    auto ds = Fill(std::make_shared<TDI_LeaveBalance_DataSet>(), { { "Code", TVariant(QStringLiteral("E1")) }, { "EntitleYear", TVariant(2024) } });
    EXPECT_EQ(Text(ds, { "LeaveType", "Entitle", "BF", "Taken", "TakenFromNotSameYear", "Balance" }), "AL,14,2.5,1.5,1,15;MC,0,0,2,0,-2");
}

// A year of entitlements stands as one row, whatever the number of its
// employees' rows; a year without any is no row. An employee holds one row
// of a type and year at most.
TEST_F(LeaveDataSetTest, AYearOfEntitlementsIsOneRowAndEachEmployeeTypeAndYearIsOnce)
{
    Employee("E1");
    Employee("E2");
    Entitle("E1", 2014, "AL", "14", "0");
    Entitle("E1", 2014, "MC", "14", "0");
    Entitle("E2", 2014, "AL", "8", "0");
    Entitle("E2", 2015, "AL", "8", "0");
    const auto item = Supports<IDataQuery>(TDI_Delete_LeaveEntitle().New());
    ASSERT_TRUE(item);
    const auto year = [&](int y) {
        TDBParams params;
        params.Set("Year", TVariant(y));
        QStringList out;
        for (auto rows = TDataAccess::Open(Db, item, params); !rows->Eof(); rows->Next())
            out << rows->Field(0)->AsString();
        return out.join(u',');
    };
    EXPECT_EQ(year(2014), "2014");
    EXPECT_EQ(year(2016), QString());
    EXPECT_ANY_THROW(Entitle("E2", 2014, "AL", "9", "0"));
    EXPECT_EQ(Seed.Count("SELECT COUNT(*) FROM LV_ENTITLE WHERE EntitleYear = 2014"), 3);
}

} // namespace
