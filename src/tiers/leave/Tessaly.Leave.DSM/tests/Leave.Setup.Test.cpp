// The leave setups through their business objects, bindings, client and
// server modules: leave types with the checks and follow-ups of a change,
// leave groups with their lines, holiday calendars with their days.

#include "Leave.DataTier.Test.h"

#include <functional>

#include "App.Clock.h"
#include "Leave.BO.Intf.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Leave.h"

namespace {

template <class F>
QString LeaveRefusal(F step)
{
    try {
        step();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(accepted)");
}

// The codes the multi-record binding gives for the parameters, in order.
QString LeaveTypeCodes(LeaveTierTest& t, const TDBParams& params, TPersistenceClass cls = TPersistenceClass::Multi)
{
    auto b = t.Binding("LV.LeaveType.OPF", cls);
    b->Params() = params;
    auto bo = b->Load();
    QStringList codes;
    auto rows = IntfCast<IDataStoreController>(bo);
    if (cls == TPersistenceClass::Default)
        return bo->IsFilled() ? IntfCast<IBO_LV_Type>(bo)->GetCode() : QString();
    for (rows->First(); !rows->Eof(); rows->Next())
        codes << IntfCast<IBO_LV_Type>(bo)->GetCode();
    return codes.join(u',');
}

class LeaveTypeTest : public LeaveTierTest {};

// A new type takes its defaults and a caption from its code, survives a
// save with its flags as small integers, and the ways of opening the types
// find what the leave screens ask for.
TEST_F(LeaveTypeTest, ANewTypeSavesWithItsDefaultsAndIsFoundEveryWay)
{
    auto binding = Binding("LV.LeaveType.OPF");
    auto type = IntfCast<IBO_LV_Type>(binding->Append());
    EXPECT_EQ(type->GetAutoKey(), 0);
    EXPECT_TRUE(type->GetIsActive());
    for (const char* flag : { "IsDefault", "IsEntitle", "IsUnpaid", "IsBF" }) {
        EXPECT_FALSE(type->IsNull(flag)) << flag;
        EXPECT_FALSE(type->GetFieldValue(flag).AsBoolean()) << flag;
    }
    type->SetCode("ANNUAL2");
    EXPECT_EQ(type->GetCaption(), "ANN");
    type->SetCode("BNNUAL2");
    EXPECT_EQ(type->GetCaption(), "ANN"); // a caption with text stays
    type->SetIsUnpaid(true);
    EXPECT_EQ(type->GetDisplayText("Color"), LoadResString(rc_NoColorSelected));
    type->SetColor(255);
    EXPECT_EQ(type->GetDisplayText("Color"), QString());
    binding->Save();
    EXPECT_GT(type->GetAutoKey(), 0);
    EXPECT_EQ(Rows("SELECT Caption, IsActive, IsDefault, IsEntitle, IsUnpaid, IsBF, Color, RowVer FROM LV_TYPE WHERE Code = 'BNNUAL2'"),
        "ANN,1,0,0,1,0,255,1");

    auto read = IntfCast<IBO_LV_Type>(Open("LV.LeaveType.OPF", "BNNUAL2"));
    ASSERT_TRUE(read->IsFilled());
    EXPECT_TRUE(read->GetIsUnpaid());
    EXPECT_EQ(read->GetColor(), 255);

    // The seeded types are AL (default), UL, MC and T/O, in the order made.
    EXPECT_EQ(LeaveTypeCodes(*this, {}), "AL,UL,MC,T/O,BNNUAL2");
    EXPECT_EQ(LeaveTypeCodes(*this, Params({ { "IsUnpaid", TVariant(1) }, { "IsActive", TVariant(1) } })), "UL,BNNUAL2");
    EXPECT_EQ(LeaveTypeCodes(*this, {}, TPersistenceClass::Default), "AL");
    EXPECT_EQ(TBO_Leave_Default::NewType(IntfCast<IBO>(read)), "AL");
    EXPECT_FALSE(Open("LV.LeaveType.OPF", "NOSUCH")->IsFilled());
}

// Turning a type's entitlement off is refused while entitlement rows name
// it; turning it on, or off without rows, is accepted.
TEST_F(LeaveTypeTest, EntitlementOffIsRefusedOnlyWhileEntitlementRowsNameTheType)
{
    Employee("E1");
    Db->Execute("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (1, 2024, 'E1', 'AL', 0, 14, 1)");
    auto al = IntfCast<IBO_LV_Type>(Open("LV.LeaveType.OPF", "AL"));
    al->SetIsEntitle(false);
    EXPECT_EQ(LeaveRefusal([&] { Held.back()->Save(); }),
        FormatResString(rc_LeaveTypeWasUsedInLeaveEntitlement_ChangeFromIsEntitleToIsNotEntitleIsNotAllowed, { "AL" }));
    EXPECT_EQ(Rows("SELECT IsEntitle FROM LV_TYPE WHERE Code = 'AL'"), "1");

    auto mc = IntfCast<IBO_LV_Type>(Open("LV.LeaveType.OPF", "MC"));
    mc->SetIsEntitle(false);
    Held.back()->Save();
    EXPECT_EQ(Rows("SELECT IsEntitle FROM LV_TYPE WHERE Code = 'MC'"), "0");
    mc->SetIsEntitle(true);
    Held.back()->Save();
    EXPECT_EQ(Rows("SELECT IsEntitle FROM LV_TYPE WHERE Code = 'MC'"), "1");
}

// Switching between paid and unpaid is refused for a type in use: by a
// live application or by a pending unpaid-leave item; a deleted application
// (marked with another type) holds nothing back.
TEST_F(LeaveTypeTest, PaidAndUnpaidDoNotSwitchOnATypeInUse)
{
    Employee("E1");
    const QString deleted = QString(QChar(0x5220));
    Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute, RowVer) VALUES (1, ?, '2024-03-01', "
                "'2024-03-01', ?, 0, 0, 1)",
        { deleted, deleted });
    const struct {
        const char* Type;
        const char* InUse; // statement that puts the type in use, or none
        bool Unpaid;
    } cases[] = {
        { "T/O", nullptr, true },
        { "MC", "INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, RowVer) VALUES (2, 'E1', '2024-03-04', "
                "'2024-03-04', 'MC', 1, 1)",
            true },
        { "UL", "INSERT INTO PT_UL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, RowVer) "
                "VALUES (3, '2024-03-05', '2024-03-05', '2024-03-31', 'E1', '----', '----', '----', 'UL', 1)",
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        if (c.InUse)
            Db->Execute(QString::fromLatin1(c.InUse));
        auto type = IntfCast<IBO_LV_Type>(Open("LV.LeaveType.OPF", QString::fromLatin1(c.Type)));
        type->SetIsUnpaid(c.Unpaid);
        const QString outcome = LeaveRefusal([&] { Held.back()->Save(); });
        EXPECT_EQ(outcome, c.InUse ? FormatResString(rc_LeaveTypeAlreadyInUse_PleaseCreateANewLeaveType, { c.Type }) : QStringLiteral("(accepted)"));
        EXPECT_EQ(Rows("SELECT IsUnpaid FROM LV_TYPE WHERE Code = ?", { QString::fromLatin1(c.Type) }), (c.InUse ? !c.Unpaid : c.Unpaid) ? "1" : "0");
    }
}

// A renamed type is followed into its references; an unpaid type also into
// the processed unpaid-leave items, with a new row version for each run
// holding them; every group listing the type gets a new row version.
TEST_F(LeaveTypeTest, ARenamedTypeIsFollowedIntoPayrollAndGroups)
{
    Employee("E1");
    Db->Execute("INSERT INTO LV_GROUP (AutoKey, Code, IsDefault, IsActive, RowVer) VALUES (900, 'G2', 0, 1, 4)");
    Db->Execute("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (901, 'G2', 'MC', 1)");
    for (int run : { 7, 8, 9 })
        Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, RowVer) VALUES (?, '2024-03-31', 2024, 3, 1)", { run });
    const struct {
        int Run;
        const char* Type;
        const char* Code;
    } items[] = { { 7, "UL", "UL" }, { 8, "UL", "UL" }, { 8, "PL", "MC" }, { 9, "DE", "UL" } };
    int key = 0;
    for (const auto& i : items) {
        ++key;
        Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, RowVer) "
                    "VALUES (?, ?, ?, ?, ?, 'E1', '----', '----', '----', 1)",
            { key, i.Run, key, QString::fromLatin1(i.Type), QString::fromLatin1(i.Code) });
    }
    Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, RowVer) VALUES (2, 'E1', '2024-03-04', '2024-03-04', 'UL', 1, 1)");

    auto ul = IntfCast<IBO_LV_Type>(Open("LV.LeaveType.OPF", "UL"));
    ul->SetCode("UL2");
    Held.back()->Save();
    EXPECT_EQ(Rows("SELECT PRKey, PIType, PICode FROM PT_TRANS ORDER BY AutoKey"), "7,UL,UL2;8,UL,UL2;8,PL,MC;9,DE,UL");
    EXPECT_EQ(Rows("SELECT PRKey, RowVer FROM PT_PROCESS ORDER BY PRKey"), "7,2;8,2;9,1");
    EXPECT_EQ(Rows("SELECT Code, RowVer FROM LV_GROUP ORDER BY Code"), "----,1;G2,4");
    EXPECT_EQ(Rows("SELECT LeaveType FROM LV_APP"), "UL2");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_GROUP_DTL WHERE LeaveType = 'UL2' AND Code = '----'"), "1");

    // A paid type: payroll is left alone, its groups are sent again.
    auto mc = IntfCast<IBO_LV_Type>(Open("LV.LeaveType.OPF", "MC"));
    mc->SetCode("MC2");
    Held.back()->Save();
    EXPECT_EQ(Rows("SELECT PIType, PICode FROM PT_TRANS WHERE PIType = 'PL'"), "PL,MC");
    EXPECT_EQ(Rows("SELECT PRKey, RowVer FROM PT_PROCESS ORDER BY PRKey"), "7,2;8,2;9,1");
    EXPECT_EQ(Rows("SELECT Code, RowVer FROM LV_GROUP ORDER BY Code"), "----,2;G2,5");

    // A description alone changes no reference and no group.
    mc->SetDescription("Sick");
    Held.back()->Save();
    EXPECT_EQ(Rows("SELECT Code, RowVer FROM LV_GROUP ORDER BY Code"), "----,2;G2,5");
}

// A type changed by another user since it was read is refused, never
// overwritten.
TEST_F(LeaveTypeTest, AStaleTypeIsRefused)
{
    auto al = IntfCast<IBO_LV_Type>(Open("LV.LeaveType.OPF", "AL"));
    Db->Execute("UPDATE LV_TYPE SET Description = 'Other', RowVer = RowVer + 1 WHERE Code = 'AL'");
    al->SetDescription("Mine");
    EXPECT_NE(LeaveRefusal([&] { Held.back()->Save(); }), QStringLiteral("(accepted)"));
    EXPECT_EQ(Rows("SELECT Description FROM LV_TYPE WHERE Code = 'AL'"), "Other");
}

class LeaveGroupTest : public LeaveTierTest {};

// A new group's first line takes the default type and an entitled type's
// line the shipped entitlement processor; the lines carry the group's code
// and survive a save; a line naming an unknown type is refused; deleting the
// group takes its lines.
TEST_F(LeaveGroupTest, AGroupSavesWithItsLinesAndTheirScripts)
{
    auto binding = Binding("LV.LeaveGroup.OPF");
    auto group = IntfCast<IBO_LV_Group>(binding->Append());
    EXPECT_LT(group->GetAutoKey(), 0);
    EXPECT_TRUE(group->GetIsActive());
    EXPECT_FALSE(group->GetIsDefault());
    group->SetCode("G1");
    auto line = IntfCast<IBO_LV_Group_Detail>(group->Find("LeaveGroupDetail"));
    ASSERT_TRUE(line);
    auto lines = IntfCast<IDataStoreController>(line);
    lines->Append();
    EXPECT_EQ(line->GetCode(), "G1");
    EXPECT_EQ(line->GetLeaveType(), "AL");
    EXPECT_EQ(line->GetCalcEntitle(), "{5E938321-2F20-4E85-8216-2629DCACFC75}");
    line->SetCalcBF("{B03AD403-74DE-4358-9875-21887DB58FA8}"); // shipped: every new company keeps it
    lines->Append();
    EXPECT_EQ(line->GetLeaveType(), QString()); // only the first line
    line->SetLeaveType("T/O");
    EXPECT_TRUE(line->IsNull("CalcEntitle"));
    line->SetLeaveType("MC");
    EXPECT_EQ(line->GetCalcEntitle(), "{5E938321-2F20-4E85-8216-2629DCACFC75}");
    line->SetLeaveType("UL");
    EXPECT_TRUE(line->IsNull("CalcEntitle"));
    group->SetCode("G9"); // the lines follow the group's code
    binding->Save();
    EXPECT_GT(group->GetAutoKey(), 0);
    EXPECT_EQ(Rows("SELECT Code, LeaveType, CalcEntitle, CalcBF, RowVer FROM LV_GROUP_DTL WHERE Code = 'G9' ORDER BY LeaveType"),
        "G9,AL,{5E938321-2F20-4E85-8216-2629DCACFC75},{B03AD403-74DE-4358-9875-21887DB58FA8},1;G9,UL,,,1");

    auto read = Open("LV.LeaveGroup.OPF", "G9");
    auto readLine = IntfCast<IBO_LV_Group_Detail>(read->Find("LeaveGroupDetail"));
    EXPECT_EQ(IntfCast<IDataStoreController>(readLine)->RecordCount(), 2);
    EXPECT_EQ(readLine->GetCode(), "G9");

    auto bad = IntfCast<IDataStoreController>(readLine);
    bad->Append();
    readLine->SetLeaveType("NOSUCH");
    EXPECT_NE(LeaveRefusal([&] { Held.back()->Save(); }), QStringLiteral("(accepted)"));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_GROUP_DTL WHERE Code = 'G9'"), "2");

    auto gone = Binding("LV.LeaveGroup.OPF", TPersistenceClass::Single);
    gone->Params().Set("Code", TVariant(QStringLiteral("G9")));
    gone->Load();
    gone->Delete();
    gone->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_GROUP WHERE Code = 'G9'"), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_GROUP_DTL WHERE Code = 'G9'"), "0");
}

// A line naming a script the company does not keep is refused when the
// group is saved, in words naming the group, the leave type and what the
// script computes; nothing of the group is written. A script the company
// keeps under that GUID is taken.
TEST_F(LeaveGroupTest, ALineNamingAScriptTheCompanyLacksIsRefusedNamingTheLeaveType)
{
    const QString missing = QStringLiteral("{5FDD68F5-5737-49EB-9273-EEDE209ADAC3}");
    const struct {
        const char* Field;
        const char* Type;
        const TResStr& Purpose;
    } cases[] = {
        { "GetEntitlePolicy", "AL", rc_LeaveScriptPurposePolicy },
        { "CalcEntitle", "MC", rc_LeaveScriptPurposeEntitlement },
        { "CalcBF", "AL", rc_LeaveScriptPurposeCarryForward },
        { "CalcAmount", "UL", rc_LeaveScriptPurposeAmount },
    };
    // A new group "G2" of one line naming the script in the field; the save's refusal.
    const auto save = [&](const char* type, const char* field) {
        auto binding = Binding("LV.LeaveGroup.OPF");
        auto group = IntfCast<IBO_LV_Group>(binding->Append());
        group->SetCode("G2");
        group->SetDescription("Second");
        auto line = IntfCast<IBO_LV_Group_Detail>(group->Find("LeaveGroupDetail"));
        IntfCast<IDataStoreController>(line)->Append();
        line->SetLeaveType(QLatin1String(type));
        line->SetFieldValue(QLatin1String(field), TVariant(missing));
        return LeaveRefusal([&] { binding->Save(); });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        EXPECT_EQ(save(c.Type, c.Field), FormatResString(rc_LeaveGroupLineNamesAMissingScript, { "G2", c.Type, LoadResString(c.Purpose) }));
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_GROUP WHERE Code = 'G2'"), "0");
    }

    // Kept under that GUID, the same line saves.
    Db->Execute("INSERT INTO SY_DIY (AutoKey, GUID, Description, DIYType, DataVer, Data, RowVer) VALUES (?, ?, 'Own', 4, 1, ?, 1)",
        { Db->NextValue("SY_DIY"), missing, QByteArray("begin Amount := LeaveBalance; end.") });
    EXPECT_EQ(save("AL", "CalcBF"), QStringLiteral("(accepted)"));
    EXPECT_EQ(Rows("SELECT CalcBF FROM LV_GROUP_DTL WHERE Code = 'G2'"), missing);
}

// A group an employee names cannot go, nor can a type a group lists.
TEST_F(LeaveGroupTest, ACodeStillNamedIsNotDeleted)
{
    Employee("E1"); // in the default group "----"
    auto group = Binding("LV.LeaveGroup.OPF", TPersistenceClass::Single);
    group->Params().Set("Code", TVariant(QStringLiteral("----")));
    group->Load();
    group->Delete();
    EXPECT_NE(LeaveRefusal([&] { group->Save(); }), QStringLiteral("(accepted)"));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_GROUP_DTL WHERE Code = '----'"), "4");
}

class LeaveCalendarTest : public LeaveTierTest {};

// A calendar read for a year gives that year's days only, each with its
// weekday; the client shows the public holidays alone; a date entered twice
// stops the save with the date.
TEST_F(LeaveCalendarTest, DaysAreReadByYearAndADateIsTakenOnce)
{
    const auto insert = [&](const char* day, int dayType) {
        Db->Execute("INSERT INTO LV_CALENDAR_DAYS (AutoKey, Code, DayType, CalDay, RowVer) VALUES (?, '----', ?, ?, 1)",
            { Db->NextValue("LV_CALENDAR_DAYS"), dayType, TDateTime::FromDate(QDate::fromString(QString::fromLatin1(day), Qt::ISODate)) });
    };
    for (const char* day : { "2023-12-31", "2024-01-01", "2024-05-01", "2024-12-31", "2025-01-01" })
        insert(day, 2);
    insert("2024-06-02", 1); // a rest day: read, but not shown

    const auto days = [&](const TDBParams& params) {
        auto b = Binding("LV.Calendar.OPF", TPersistenceClass::Single);
        b->Params() = params;
        Held.push_back(b);
        auto cal = b->Load();
        auto day = cal->Find("CalendarDays");
        QStringList out;
        auto rows = IntfCast<IDataStoreController>(day);
        for (rows->First(); !rows->Eof(); rows->Next())
            out << day->GetFieldValue("CalDay").AsDateTime().ToDate().toString(Qt::ISODate) + " " + day->GetFieldValue("DayOfTheWeek").AsString();
        return out.join(u',');
    };
    EXPECT_EQ(days(Params({ { "Code", TVariant(QStringLiteral("----")) }, { "Year", TVariant(2024) } })),
        "2024-01-01 Monday,2024-05-01 Wednesday,2024-12-31 Tuesday");
    const auto& handed = Held.back()->Persistence()->Client()->Properties();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].Name, "Year");
    EXPECT_EQ(handed[0].Value.AsInteger(), 2024);
    EXPECT_FALSE(handed[0].InDelta);
    EXPECT_EQ(days(Params({ { "Code", TVariant(QStringLiteral("----")) } })).count(u','), 4);
    EXPECT_TRUE(Held.back()->Persistence()->Client()->Properties().empty());
    EXPECT_EQ(Held.back()->Persistence()->Client()->GetMainDataSet()->Detail("CalendarDays")->RecordCount(), 5);

    auto cal = IntfCast<IBO_LV_Calendar>(Held.back()->Load());
    auto day = IntfCast<IBO_LV_Calendar_Days>(cal->Find("CalendarDays"));
    auto rows = IntfCast<IDataStoreController>(day);
    rows->Append();
    EXPECT_EQ(day->GetCode(), "----");
    EXPECT_LT(day->GetAutoKey(), 0);
    day->SetDayType(2);
    day->SetCalDay(TDateTime::EncodeDate(2024, 8, 31));
    EXPECT_EQ(day->GetFieldValue("DayOfTheWeek").AsString(), "Saturday");
    rows->Append();
    day->SetDayType(2);
    day->SetCalDay(TDateTime::EncodeDate(2024, 5, 1));
    EXPECT_EQ(LeaveRefusal([&] { Held.back()->Save(); }), FormatResString(rc_DuplicateDateNotAllowed, { "01/05/2024" }));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_CALENDAR_DAYS"), "6");
    day->SetCalDay(TDateTime::EncodeDate(2024, 5, 2));
    Held.back()->Save();
    EXPECT_EQ(Rows("SELECT CalDay FROM LV_CALENDAR_DAYS WHERE CalDay > '2024-06-02' AND CalDay < '2024-12-31' OR CalDay = '2024-05-02' ORDER BY CalDay"),
        "2024-05-02;2024-08-31");
}

// A new calendar is active, not the default, numbered by the server.
TEST_F(LeaveCalendarTest, ANewCalendarTakesItsDefaults)
{
    auto binding = Binding("LV.Calendar.OPF");
    auto cal = IntfCast<IBO_LV_Calendar>(binding->Append());
    EXPECT_EQ(cal->GetAutoKey(), 0);
    EXPECT_TRUE(cal->GetIsActive());
    EXPECT_FALSE(cal->GetIsDefault());
    cal->SetCode("SEL");
    binding->Save();
    EXPECT_EQ(Rows("SELECT IsActive, IsDefault FROM LV_CALENDAR WHERE Code = 'SEL'"), "1,0");
}

// The holidays of a calendar written into the attendance calendars of its
// active employees, through the calendar's binding. Today is 15 March 2024.
class LeaveCalendarAttendanceTest : public LeaveCalendarTest {
protected:
    LeaveCalendarAttendanceTest()
        : Clock(TDateTime::EncodeDate(2024, 3, 15))
    {
    }
    void SetUp() override
    {
        LeaveCalendarTest::SetUp();
        auto binding = Binding("LV.Calendar.OPF");
        IntfCast<IBO_LV_Calendar>(binding->Append())->SetCode("KL");
        binding->Save();
        for (const char* code : { "K1", "K2", "K3", "K4", "K5", "O1" })
            Employee(QString::fromLatin1(code));
        Db->Execute("UPDATE HR_EMP SET Calendar = 'KL' WHERE Code STARTING WITH 'K'");
        Db->Execute("UPDATE HR_EMP SET IsActive = 0 WHERE Code = 'K5'");
        // K2 works on 31 August, K3 worked on 1 March, K4 was scheduled
        // nothing on 4 March; K5 (inactive) and O1 (another calendar) work
        // on 31 August too.
        Attendance("K2", "2024-08-31", "S1");
        Attendance("K3", "2024-03-01", "S1");
        Attendance("K4", "2024-03-04", nullptr);
        Attendance("K5", "2024-08-31", "S1");
        Attendance("O1", "2024-08-31", "S1");
    }
    void Attendance(const char* employee, const char* date, const char* session)
    {
        const TDateTime day = TDateTime::FromDate(QDate::fromString(QString::fromLatin1(date), Qt::ISODate));
        Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, CalDate, WorkStart, WorkEnd, Employee, DayType, Session, WorkDuration, Description, LateInBuffer, "
                    "EarlyOutBuffer, SessionIn1, LogClock, LogPhoto, LogGPS, RowVer) VALUES (?, ?, ?, ?, ?, 3, ?, 480, 'work', 5, 5, ?, 1, 1, 1, 0)",
            { Db->NextValue("TA_CALENDAR"), day, day, day, QString::fromLatin1(employee), session ? TVariant(QString::fromLatin1(session)) : TVariant(),
                day });
    }
    // The calendar KL and its days, as the screen opens them.
    IBO_LV_Calendar_DaysPtr Days()
    {
        Calendar = Binding("LV.Calendar.OPF", TPersistenceClass::Single);
        Calendar->Params() = Params({ { "Code", TVariant(QStringLiteral("KL")) } });
        return IntfCast<IBO_LV_Calendar_Days>(Calendar->Load()->Find("CalendarDays"));
    }
    static bool Seek(const IBO_LV_Calendar_DaysPtr& days, int month, int day)
    {
        auto rows = IntfCast<IDataStoreController>(days);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (days->GetCalDay() == TDateTime::EncodeDate(2024, month, day))
                return true;
        return false;
    }
    // "employee date daytype session description buffer clock photo" of
    // every attendance row, by employee and date.
    QString Attendance()
    {
        return Rows("SELECT Employee, CalDate, DayType, COALESCE(Session, '-'), COALESCE(Description, '-'), LateInBuffer, LogClock, LogPhoto "
                    "FROM TA_CALENDAR ORDER BY Employee, CalDate")
            .replace(u',', u' ');
    }
    TAppClockOverride Clock;
    IBOBindingPtr Calendar;
};

// Holidays added: a row for each active employee of the calendar who has
// none, and every other row of the date a holiday without a session, except
// a past day already worked; a day that is no public holiday is not written.
// A holiday moved to another date gives the old date back as a work day; a
// holiday removed turns the rows of its date into work days and adds none.
TEST_F(LeaveCalendarAttendanceTest, HolidaysOfTheCalendarReachItsEmployeesAttendance)
{
    auto days = Days();
    auto rows = IntfCast<IDataStoreController>(days);
    for (const auto& [month, day, type, name] : { std::tuple { 8, 31, 2, "Merdeka" }, std::tuple { 3, 1, 2, "Past" }, std::tuple { 3, 4, 2, "Past2" },
             std::tuple { 9, 1, 1, "Rest" } }) {
        rows->Append();
        days->SetDayType(type);
        days->SetCalDay(TDateTime::EncodeDate(2024, month, day));
        days->SetDescription(QString::fromLatin1(name));
    }
    Calendar->Save();
    const QString untouched = "K5 2024-08-31 3 S1 work 5 1 1;O1 2024-08-31 3 S1 work 5 1 1";
    EXPECT_EQ(Attendance(),
        "K1 2024-03-01 2 - Past -1 1 0;K1 2024-03-04 2 - Past2 -1 1 0;K1 2024-08-31 2 - Merdeka -1 1 0;"
        "K2 2024-03-01 2 - Past -1 1 0;K2 2024-03-04 2 - Past2 -1 1 0;K2 2024-08-31 2 - Merdeka -1 1 0;"
        "K3 2024-03-01 3 S1 work 5 1 1;K3 2024-03-04 2 - Past2 -1 1 0;K3 2024-08-31 2 - Merdeka -1 1 0;"
        "K4 2024-03-01 2 - Past -1 1 0;K4 2024-03-04 2 - Past2 -1 1 0;K4 2024-08-31 2 - Merdeka -1 1 0;"
            + untouched);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TA_CALENDAR WHERE SessionIn1 IS NOT NULL"), "3");

    // Merdeka moves to 16 September.
    days = Days();
    ASSERT_TRUE(Seek(days, 8, 31));
    days->SetCalDay(TDateTime::EncodeDate(2024, 9, 16));
    Calendar->Save();
    EXPECT_EQ(Rows("SELECT Employee, DayType, COALESCE(Description, '-') FROM TA_CALENDAR WHERE CalDate = '2024-08-31' ORDER BY Employee"),
        "K1,3,-;K2,3,-;K3,3,-;K4,3,-;K5,3,work;O1,3,work");
    EXPECT_EQ(Rows("SELECT Employee, DayType, Description FROM TA_CALENDAR WHERE CalDate = '2024-09-16' ORDER BY Employee"),
        "K1,2,Merdeka;K2,2,Merdeka;K3,2,Merdeka;K4,2,Merdeka");

    // The 1 March holiday goes: work days again, the worked past day kept.
    days = Days();
    ASSERT_TRUE(Seek(days, 3, 1));
    IntfCast<IDataStoreController>(days)->Delete();
    Calendar->Save();
    EXPECT_EQ(Attendance().section(u';', 0, 0), "K1 2024-03-01 3 - - -1 1 0");
    EXPECT_EQ(Rows("SELECT Employee, DayType, COALESCE(Session, '-') FROM TA_CALENDAR WHERE CalDate = '2024-03-01' ORDER BY Employee"),
        "K1,3,-;K2,3,-;K3,3,S1;K4,3,-");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TA_CALENDAR WHERE CalDate = '2024-09-01'"), "0");
}

} // namespace
