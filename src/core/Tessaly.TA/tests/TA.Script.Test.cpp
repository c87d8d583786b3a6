// The attendance script hooks against a company database: each rule is stored
// in SY_DIY as the setup screens store it and run through its hook with the
// inputs of the worked examples.

#include <gtest/gtest.h>

#include "DB.Connection.h"
#include "Script.Fixture.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <chrono>

#include "Script.CpuClock.h"
#include "DIY.Scripts.h"
#include "DataSnap.Session.h"
#include "Payroll.DB.h"
#include "Script.Error.h"
#include "Script.Provider.h"
#include "Script.Resource.h"
#include "TA.Script.h"

namespace {

// "shipped/..." names a template the program ships (read as the resource
// package hands it out); other paths are the shared script fixtures.
QString Fixture(const QString& path)
{
    const QString shipped = QStringLiteral("shipped/");
    // The prefix only chooses the source and is cut off before the lookup:
    // "shipped/TA.LeaveRule.Traveller.pas" asks the resources for "TA.LeaveRule.Traveller.pas".
    if (path.startsWith(shipped))
        return TScriptResource::Text(path.mid(shipped.size()));
    return ReadScriptFixture(path);
}

// Scale comes before size, so a string column has to pass a 0 first, as in Def("Remark",
// TFieldType::String, 0, 100). Only decimals get a precision, always 18.
TFieldDef Def(const char* name, TFieldType type, int scale = 0, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Scale = scale;
    d.Size = size;
    return d;
}

// One company database for the suite; every test stores scripts of its own
// under new GUIDs.
class AttendanceScriptHooks : public ::testing::Test {
protected:
    // gtest calls this once before the first test of the suite, so the database is created a
    // single time. Tests therefore share its contents and must not count on an empty script table.
    static void SetUpTestSuite()
    {
        Dir = new QTemporaryDir;
        Db = TPayrollDB::Create(Dir->filePath(QStringLiteral("company.fdb")));
    }
    static void TearDownTestSuite()
    {
        // The database is closed and released before the directory goes, because deleting the
        // QTemporaryDir removes the folder with the database file in it.
        Db->Close();
        Db.reset();
        delete Dir;
    }

    // Stores a script as the setup screens do, through the store of user
    // scripts: filed under the script category. Answers its GUID.
    static QString Store(const QString& description, const QString& text, const char* category,
        int diyType = TScriptProvider::DIYType_Script)
    {
        return TDIYScripts::Create(StoreBroker(), QString::fromLatin1(category), description, text, QString(), diyType);
    }
    static IDataSnapBrokerPtr StoreBroker()
    {
        // Every call makes a new broker and session over the shared connection, so nothing but the
        // stored scripts carries over from one Store to the next.
        return TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    }
    static QString StoreFixture(const char* path, const char* category)
    {
        // The path doubles as the script's description. Tests that check the name in a record or
        // an error message call Store with a description of their own instead.
        return Store(QString::fromLatin1(path), Fixture(QString::fromLatin1(path)), category);
    }

    static QTemporaryDir* Dir;
    static IDBConnectionPtr Db;
};
QTemporaryDir* AttendanceScriptHooks::Dir = nullptr;
IDBConnectionPtr AttendanceScriptHooks::Db;

// Attendance transaction rows with the columns' types.
IMemDataSetPtr AttendanceRows(const char* name)
{
    // One column layout serves overtime, leave and result rows alike; only the dataset's name
    // differs. A column added here reaches all the datasets the hooks are given.
    auto ds = TMemDataSet::New(QString::fromLatin1(name));
    ds->AddFields({Def("TransDate", TFieldType::Date), Def("StartTime", TFieldType::DateTime),
        Def("EndTime", TFieldType::DateTime), Def("Duration", TFieldType::Integer), Def("Allowable", TFieldType::Integer),
        Def("AdjAllowable", TFieldType::Integer), Def("BreakTime", TFieldType::Integer), Def("IsOT", TFieldType::Integer),
        Def("TransType", TFieldType::Integer), Def("Remark", TFieldType::String, 0, 100),
        Def("PIType", TFieldType::FixedChar, 0, 2), Def("PICode", TFieldType::String, 0, 20)});
    return ds;
}

TDateTime At(const TDateTime& day, int hour, int minute)
{
    // The time is added to the day in milliseconds: 18:15 is 1095 minutes, or 65,700,000 ms after
    // midnight. The LL suffix makes the product 64 bits wide.
    return TDateTime::FromMs(day.Ms() + (hour * 60 + minute) * 60000LL);
}

void AddRow(const IMemDataSetPtr& ds, const TDateTime& day, int type, int fromH, int fromM, int toH, int toM, int minutes,
    int breakTime = 0, const char* remark = "")
{
    // Duration, Allowable and AdjAllowable all start from the same minutes, so a rule's adjustment
    // shows up as a change in AdjAllowable. The minutes are not worked out from the two times; the
    // caller must keep them in step. PICode is left unset, so a code found later was put there by
    // the rule.
    ds->Append();
    ds->SetValue("TransDate", day);
    ds->SetValue("StartTime", At(day, fromH, fromM));
    ds->SetValue("EndTime", At(day, toH, toM));
    ds->SetValue("Duration", minutes);
    ds->SetValue("Allowable", minutes);
    ds->SetValue("AdjAllowable", minutes);
    ds->SetValue("BreakTime", breakTime);
    ds->SetValue("TransType", type);
    ds->SetValue("Remark", remark);
}

// One expected row, with its times given as hour and minute of the test's day. Allowable is
// checked against both the Allowable and AdjAllowable columns, and an empty Code means overtime
// left without a code.
struct TPiece {
    int FromH, FromM, ToH, ToM;
    const char* Code;
    int Duration, Allowable, Break;
};

void ExpectPieces(const IMemDataSetPtr& ds, const TDateTime& day, const std::vector<TPiece>& pieces)
{
    // A wrong row count stops the helper before it reads rows that are not there. ASSERT leaves
    // only this function, so the calling test goes on.
    ASSERT_EQ(ds->RecordCount(), int(pieces.size()));
    // The script may leave the cursor anywhere, so reading starts over from the first row. Rows
    // are compared in the order they are stored, which makes that order part of the expectation.
    ds->First();
    for (const TPiece& p : pieces) {
        EXPECT_EQ(ds->FieldByName("StartTime")->AsDateTime(), At(day, p.FromH, p.FromM));
        EXPECT_EQ(ds->FieldByName("EndTime")->AsDateTime(), At(day, p.ToH, p.ToM));
        EXPECT_EQ(ds->FieldByName("PICode")->AsString(), QString::fromLatin1(p.Code));
        EXPECT_EQ(ds->FieldByName("Duration")->AsInteger(), p.Duration);
        EXPECT_EQ(ds->FieldByName("Allowable")->AsInteger(), p.Allowable);
        EXPECT_EQ(ds->FieldByName("AdjAllowable")->AsInteger(), p.Allowable);
        EXPECT_EQ(ds->FieldByName("BreakTime")->AsInteger(), p.Break);
        ds->Next();
    }
}

// The JSON record names the script, dates the run and carries the text.
void ExpectRecord(const QString& json, const QString& name, const QString& text, const QDateTime& before)
{
    EXPECT_FALSE(json.contains(u'\n'));
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    // QJsonObject returns its keys sorted, so this checks that exactly these three are present,
    // not the order in which they are written.
    EXPECT_EQ(o.keys(), QStringList({"name", "script", "timestamp"}));
    EXPECT_EQ(o.value(QStringLiteral("name")).toString(), name);
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(o.value(QStringLiteral("script")).toString().toLatin1())), text);
    const QDateTime at = QDateTime::fromString(o.value(QStringLiteral("timestamp")).toString(), Qt::ISODateWithMs);
    EXPECT_TRUE(at.isValid()) << json.toStdString();
    // The stamp must fall between the moment before the run and now. The millisecond of slack on
    // each side allows for times cut to whole milliseconds.
    EXPECT_GE(at, before.addMSecs(-1));
    EXPECT_LE(at, QDateTime::currentDateTime().addMSecs(1));
}

TEST_F(AttendanceScriptHooks, OvertimeRuleScriptsSplitTheDaysOvertime)
{
    const QString text = Fixture(QStringLiteral("generated/OTRule.ClockTime.AdHoc.pas"));
    const QString guid = Store(QStringLiteral("OT after 18:00"), text, "TA_OT_RULE");
    const TDateTime day = TDateTime::EncodeDate(2022, 10, 13);

    auto rules = TMemDataSet::New(QStringLiteral("OTDS"));
    rules->AddFields({Def("OT1", TFieldType::String, 0, 20), Def("OT2", TFieldType::String, 0, 20), Def("OT3", TFieldType::String, 0, 20)});
    rules->Append();
    rules->SetValue("OT1", "C01");
    rules->SetValue("OT2", "C02");
    rules->SetValue("OT3", "C03");
    auto overtime = AttendanceRows("OTTransDS");
    AddRow(overtime, day, 1, 18, 0, 22, 0, 240, 0, "OT Remark 1");
    auto processed = AttendanceRows("TransDS");

    QString json;
    const QDateTime before = QDateTime::currentDateTime();
    const IMemDataSetPtr result = TTA_GetOTCode::GetOTCodeByScript(Db, guid, rules, overtime, processed, json);
    // The hook answers the very dataset it was given for the results, so the caller may read
    // either one.
    EXPECT_EQ(result, processed);
    // The 240 minutes split at the starts 19:00 and 21:00. C01 gets 60 and C02 gets 120, which
    // uses up the rule's maximum of 180, so the last hour is kept as a row without a code rather
    // than given to C03.
    ExpectPieces(processed, day, {{18, 0, 19, 0, "C01", 60, 60, 0}, {19, 0, 21, 0, "C02", 120, 120, 0}, {21, 0, 22, 0, "", 60, 60, 0}});
    processed->First();
    EXPECT_EQ(processed->FieldByName("Remark")->AsString(), QStringLiteral("OT Remark 1"));
    ExpectRecord(json, QStringLiteral("OT after 18:00"), text, before);
    EXPECT_EQ(overtime->RecordCount(), 1);

    // A rule that fails reports the engine's text, and json stays as it was.
    QString untouched = QStringLiteral("before");
    // replace changes a string in place, so it works on a copy and text stays whole. The pattern
    // needs two blanks before the name, which aims it at the indented calls; with those commented
    // out the rule has no starts and fails when it reads the first one.
    const QString broken = Store(QStringLiteral("Broken rule"),
        QString(text).replace(QStringLiteral("  AddOTStart("), QStringLiteral("  // AddOTStart(")), "TA_OT_RULE");
    try {
        TTA_GetOTCode::GetOTCodeByScript(Db, broken, rules, overtime, AttendanceRows("TransDS"), untouched);
        FAIL();
    } catch (const EScriptError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Broken rule, line "))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Index 0 out of range (the array is empty)"))) << e.Message().toStdString();
    }
    EXPECT_EQ(untouched, QStringLiteral("before"));
}

TEST_F(AttendanceScriptHooks, TheFixedHoursOvertimeTemplate)
{
    const QString guid = StoreFixture("shipped/TA.OTRule.OTRateByFixedHrs.pas", "TA_OT_RULE");
    const TDateTime day = TDateTime::EncodeDate(2023, 9, 12);
    // The codes dataset has its columns but no row, so this also shows that the template runs
    // without any codes set up.
    auto rules = TMemDataSet::New(QStringLiteral("OTDS"));
    rules->AddFields({Def("OT1", TFieldType::String, 0, 20), Def("OT2", TFieldType::String, 0, 20), Def("OT3", TFieldType::String, 0, 20)});
    auto overtime = AttendanceRows("OTTransDS");
    AddRow(overtime, day, 1, 18, 0, 21, 30, 210, 0, "OT Remark 1");
    auto processed = AttendanceRows("TransDS");
    QString json;
    TTA_GetOTCode::GetOTCodeByScript(Db, guid, rules, overtime, processed, json);
    EXPECT_GT(processed->RecordCount(), 0);
    int minutes = 0;
    for (processed->First(); !processed->Eof(); processed->Next())
        minutes += processed->FieldByName("Duration")->AsInteger();
    // Only the sum is checked: however the template cuts the time, the pieces must add up to the
    // 210 minutes from 18:00 to 21:30, with nothing lost or counted twice.
    EXPECT_EQ(minutes, 210);
}

TEST_F(AttendanceScriptHooks, LeaveRuleScriptsAdjustTheDay)
{
    const TDateTime day = TDateTime::EncodeDate(2023, 5, 17);
    const QString traveller = StoreFixture("shipped/TA.LeaveRule.Traveller.pas", "TA_LEAVE_RULE");
    // The same stored rule runs twice and only the location changes. For 4 every row is adjusted
    // to 0, while for 2 the minutes stay at 15, 15 and 45. The leave rows are built anew each time
    // because the rule changes them in place.
    for (const auto& [location, expected] : {std::pair{4, std::vector<int>{0, 0, 0}}, std::pair{2, std::vector<int>{15, 15, 45}}}) {
        auto leave = AttendanceRows("LeaveDS");
        AddRow(leave, day, 2, 8, 30, 8, 45, 15);
        AddRow(leave, day, 3, 18, 0, 18, 15, 15);
        AddRow(leave, day, 6, 13, 0, 13, 45, 45);
        QString json;
        const IMemDataSetPtr result = TTA_LeaveRule::Process(Db, traveller, leave, AttendanceRows("TransDS"),
            AttendanceRows("OTDS"), 15, 15, 4, location, At(day, 8, 30), At(day, 18, 15), 525, json);
        EXPECT_EQ(result, leave);
        std::vector<int> adjusted;
        for (leave->First(); !leave->Eof(); leave->Next())
            adjusted.push_back(leave->FieldByName("AdjAllowable")->AsInteger());
        EXPECT_EQ(adjusted, expected) << location;
    }

    // Flexible hours: late in made good by staying late turns into overtime
    // rows (OTDS) for the codes of the rule; the datasets must not be
    // swapped.
    const QString text = Fixture(QStringLiteral("shipped/TA.LeaveRule.FlexiWorkingHour.pas"));
    const QString flexi = Store(QStringLiteral("Flexi Working Hour"), text, "TA_LEAVE_RULE");
    auto leave = AttendanceRows("LeaveDS");
    AddRow(leave, day, 2, 7, 0, 8, 0, 60);
    auto trans = AttendanceRows("TransDS");
    auto ot = AttendanceRows("OTDS");
    AddRow(ot, day, 1, 19, 0, 20, 0, 60);
    QString json;
    const QDateTime before = QDateTime::currentDateTime();
    TTA_LeaveRule::Process(Db, flexi, leave, trans, ot, 60, 0, 4, 2, At(day, 7, 0), At(day, 19, 0), 720, json);
    // Both checks are needed to notice swapped datasets: TransDS must stay empty while OTDS grows
    // from the one row added above to four. The row without a code comes first, followed by the
    // three coded ones.
    EXPECT_EQ(trans->RecordCount(), 0);
    ASSERT_EQ(ot->RecordCount(), 4);
    QStringList codes;
    for (ot->First(); !ot->Eof(); ot->Next())
        codes << ot->FieldByName("PICode")->AsString();
    EXPECT_EQ(codes, QStringList({"", "DR05", "DR10", "DR20"}));
    ExpectRecord(json, QStringLiteral("Flexi Working Hour"), text, before);

    // A whole day absent becomes a flexi-hours row (TransDS).
    auto absent = AttendanceRows("LeaveDS");
    AddRow(absent, day, 4, 7, 0, 19, 0, 720);
    auto flexiRows = AttendanceRows("TransDS");
    // The same stored rule takes another path here: the leave row covers all 720 minutes from
    // 07:00 to 19:00. It answers with a single row of type 7 with 480 adjusted minutes, this time
    // in TransDS and not in OTDS.
    TTA_LeaveRule::Process(Db, flexi, absent, flexiRows, AttendanceRows("OTDS"), 0, 0, 1, 1, At(day, 7, 0), At(day, 19, 0), 720, json);
    ASSERT_EQ(flexiRows->RecordCount(), 1);
    flexiRows->First();
    EXPECT_EQ(flexiRows->FieldByName("TransType")->AsInteger(), 7);
    EXPECT_EQ(flexiRows->FieldByName("AdjAllowable")->AsInteger(), 480);
}

TEST_F(AttendanceScriptHooks, RunawayAttendanceRulesStopWithinASecond)
{
    // A user's rule that never ends and one that appends rows for ever: each
    // stops at the run's work or memory budget, naming the rule, its line and
    // its column, well within a second.
    const TDateTime day = TDateTime::EncodeDate(2023, 5, 17);
    // The loop never calls Next, so Eof stays False as long as the dataset has a row. The overtime
    // row added below is therefore needed; over an empty dataset the script would end at once.
    const QString endless = Store(QStringLiteral("Endless OT rule"), QStringLiteral(R"(uses DB;
var n: Integer;
begin
  OTTransDS.First;
  while not OTTransDS.Eof do
    n := n + 1;
end.)"), "TA_OT_RULE");
    const QString flood = Store(QStringLiteral("Flooding leave rule"), QStringLiteral(R"(uses DB;
begin
  while True do begin
    TransDS.Append;
    TransDS.FieldByName('Remark').AsString := 'flexi';
    TransDS.Post;
  end;
end.)"), "TA_LEAVE_RULE");
    // The pattern accepts either rule and either limit, and fixes the layout: name, line, column,
    // then the reason. Which limit stopped which rule is checked separately in each catch block.
    const QRegularExpression where(QStringLiteral(R"(^(Endless OT rule|Flooding leave rule), line \d+, column \d+: (Step|Memory) limit exceeded)"));

    auto overtime = AttendanceRows("OTTransDS");
    AddRow(overtime, day, 1, 18, 0, 20, 0, 120);
    QString json = QStringLiteral("before");
    // The clock is read after both scripts are stored, so only the hook's own work counts towards
    // the second. It is read again before the second rule for the same reason.
    auto start = TThreadCpuClock::now();
    try {
        TTA_GetOTCode::GetOTCodeByScript(Db, endless, AttendanceRows("OTDS"), overtime, AttendanceRows("TransDS"), json);
        FAIL() << "the rule ended";
    } catch (const EScriptError& e) {
        EXPECT_TRUE(where.match(e.Message()).hasMatch()) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Step limit exceeded: the script ran more than 1000000 steps")))
            << e.Message().toStdString();
    }
    EXPECT_LT(TThreadCpuClock::now() - start, std::chrono::seconds(1));
    // The record is written only for a run that succeeds, so json must still hold the text it had
    // before the call. The second rule is held to the same.
    EXPECT_EQ(json, QStringLiteral("before"));

    auto leave = AttendanceRows("LeaveDS");
    AddRow(leave, day, 2, 7, 0, 8, 0, 60);
    start = TThreadCpuClock::now();
    try {
        TTA_LeaveRule::Process(Db, flood, leave, AttendanceRows("TransDS"), AttendanceRows("OTDS"), 60, 0, 4, 2,
            At(day, 7, 0), At(day, 19, 0), 720, json);
        FAIL() << "the rule ended";
    } catch (const EScriptError& e) {
        EXPECT_TRUE(where.match(e.Message()).hasMatch()) << e.Message().toStdString();
        // Here the memory limit has to strike before the step limit does, since the rule keeps
        // posting rows with text. Changing either budget, or what a row costs, can change which
        // message appears.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Memory limit exceeded: the script built more than 8 MB")))
            << e.Message().toStdString();
    }
    EXPECT_LT(TThreadCpuClock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(json, QStringLiteral("before"));
}

TEST(ScriptHookRules, TheRecordOfAnAttendanceScript)
{
    // The time carries a fixed offset of eight hours, so the expected text is the same in whatever
    // time zone the test runs. The 250 milliseconds and the offset must both appear in the stamp.
    const QDateTime at(QDate(2023, 5, 17), QTime(8, 30, 15, 250), QTimeZone(8 * 3600));
    EXPECT_EQ(TA_ScriptJSON(QStringLiteral("Traveller"), QStringLiteral("begin end."), at),
        QStringLiteral(R"({"name":"Traveller","script":"YmVnaW4gZW5kLg==","timestamp":"2023-05-17T08:30:15.250+08:00"})"));
    // Text beyond ASCII travels as UTF-8.
    const QJsonObject o = QJsonDocument::fromJson(TA_ScriptJSON(QStringLiteral("Cuti"), QStringLiteral("// Cuti tahunan \u2013 é"), at).toUtf8()).object();
    // The dash and the accented letter take more than one byte each in UTF-8. Comparing the
    // decoded bytes, not a string, shows that the text was encoded as UTF-8 before it was turned
    // into base64.
    EXPECT_EQ(QByteArray::fromBase64(o.value(QStringLiteral("script")).toString().toLatin1()), QStringLiteral("// Cuti tahunan \u2013 é").toUtf8());
}

} // namespace
