// The leave application modules over a seeded company: what goes to the
// client with the data, every refusal in the order the rules run, what is
// written to LV_APP for an insert, an edit and a delete, and two clients
// applying leave for one employee at once.

#include "Leave.App.DataTier.Test.h"

#include <atomic>
#include <thread>

#include "App.ResStr.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.ResStr.h"
#include "Leave.ExceedDays.h"
#include "Payroll.ResStr.Leave.h"

namespace {

QString Base64(const char* text)
{
    return QString::fromLatin1(QByteArray(text).toBase64());
}

TVariant Property(const std::vector<TDSPProperty>& properties, const char* name)
{
    for (const TDSPProperty& p : properties)
        if (p.Name == QLatin1String(name))
            return p.Value;
    return TVariant(QStringLiteral("(none)"));
}

class LeaveAppRules : public LeaveAppTier {
protected:
    LeaveAppRules()
    {
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("E03");
        e.JoinDate = LvDay(2024, 2, 1);
        e.ResignDate = LvDay(2024, 10, 30);
        S.Employee(e);
        // A type outside the default group.
        S.Db->Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsActive, IsEntitle, IsUnpaid, IsBF, RowVer) "
                                     "VALUES (?, 'XX', 'XX', 1, 0, 0, 0, 0)"),
            { S.Db->NextValue(QStringLiteral("LV_TYPE")) });
    }
    // A new application of one day on the date, with the fields given
    // replacing the defaults.
    static TLeaveAppValues NewApp(TDateTime date, const char* type, const TLeaveAppValues& changes = {})
    {
        TLeaveAppValues v { { "DocKey", TVariant(int64_t(0)) }, { "LeaveDate", TVariant(date) }, { "PostDate", TVariant(date) },
            { "LeaveType", TVariant(QString::fromLatin1(type)) }, { "LeaveDay", Days("1") }, { "TimeInMinute", Days("480") },
            { "Description", TVariant(QStringLiteral("leave")) } };
        for (const auto& [field, value] : changes) {
            auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return qstrcmp(p.first, field) == 0; });
            if (it != v.end())
                it->second = value;
            else
                v.emplace_back(field, value);
        }
        return v;
    }
    QString Insert(const QString& code, int year, const TLeaveAppValues& values)
    {
        std::vector<TDSPProperty> properties;
        const IMemDataSetPtr ds = Open(Single, code, year, properties);
        return Apply(Single, *Change(ds, TUpdateKind::Insert, {}, values, properties));
    }
    TDSM_LeaveApp Single;
    TDSM_LeaveApp_Batch Batch;
};

// The screen's employee, entitlement texts and year go to the client with
// the data and come back with every change.
TEST_F(LeaveAppRules, TheScreensEmployeeAndYearTravelWithTheData)
{
    S.Db->Execute("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (1, 2024, 'E01', 'AL', 2, 14, 0)");
    std::vector<TDSPProperty> properties;
    Open(Single, QStringLiteral("E01"), 2024, properties);
    EXPECT_EQ(Property(properties, "Code").AsString(), Base64("E01"));
    EXPECT_EQ(QByteArray::fromBase64(Property(properties, "Entitle").AsString().toLatin1()), QByteArray("AL=14;MC=0"));
    EXPECT_EQ(QByteArray::fromBase64(Property(properties, "BF").AsString().toLatin1()), QByteArray("AL=2;MC=0"));
    EXPECT_EQ(Property(properties, "Year").AsInteger(), 2024);
    for (const TDSPProperty& p : properties)
        EXPECT_TRUE(p.InDelta) << p.Name.toStdString();
}

// Each faulty application gets the message of the first rule that refuses
// it, in the single-employee order: dates, year, type in group, zero day,
// claimed day, employee dates. Nothing of a refused one is written.
TEST_F(LeaveAppRules, SingleEmployeeRefusalsComeInRuleOrder)
{
    const TDateTime day = LvDay(2024, 5, 6);
    const QString dates = LoadResString(rc_LeaveDateAndPostDateCannotBeEmpty);
    const QString zero = LoadResString(rc_LeaveDayZeroIsNotAllowed);
    const QString notInGroup = FormatResString(rc_LeaveTypeNotFoundInEmployeeLeaveGroup, { "XX", "E01" });
    const struct {
        const char* Name;
        const char* Employee;
        int Year;
        TLeaveAppValues Values;
        QString Expected;
    } cases[] = {
        { "no leave date", "E01", 2024, NewApp(day, "AL", { { "LeaveDate", TVariant() } }), dates },
        { "no post date, wrong year too", "E01", 2023, NewApp(day, "AL", { { "PostDate", TVariant() } }), dates },
        { "another year", "E01", 2025, NewApp(LvDay(2024, 12, 31), "AL"), "31/12/2024 is not allowed in 2025 Leave, please record it in 2024 Leave" },
        { "wrong year before wrong type", "E01", 2025, NewApp(day, "XX"), "06/05/2024 is not allowed in 2025 Leave, please record it in 2024 Leave" },
        { "type outside the group", "E01", 2024, NewApp(day, "XX"), notInGroup },
        { "wrong type before zero day", "E01", 2024, NewApp(day, "XX", { { "LeaveDay", Days("0") } }), notInGroup },
        { "zero day", "E01", 2024, NewApp(day, "AL", { { "LeaveDay", Days("0") } }), zero },
        { "zero day before claimed unpaid day", "E01", 2024, NewApp(day, "UL", { { "LeaveDay", Days("0") } }), zero },
        { "claimed unpaid day", "E01", 2024, NewApp(day, "UL", { { "LeaveDay", Days("-1") } }),
            FormatResString(rc_CannotClaimLeaveDayWithUnpaidLeaveType, { "06/05/2024" }) },
        { "before joining", "E03", 2024, NewApp(LvDay(2024, 1, 31), "AL"),
            FormatResString(rc_YouAreNotAllowedToApplyLeaveOnDateAsEmployeeJoinedOnDate, { "31/01/2024", "E03", "01/02/2024" }) },
        { "claimed unpaid day before joining", "E03", 2024, NewApp(LvDay(2024, 1, 31), "UL", { { "LeaveDay", Days("-1") } }),
            FormatResString(rc_CannotClaimLeaveDayWithUnpaidLeaveType, { "31/01/2024" }) },
        { "after resigning", "E03", 2024, NewApp(LvDay(2024, 10, 31), "AL"),
            FormatResString(rc_YouAreNotAllowedToApplyLeaveOnDateAsEmployeeAlreadyResignedOnDate, { "31/10/2024", "E03", "30/10/2024" }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Insert(QString::fromLatin1(c.Employee), c.Year, c.Values), c.Expected);
    }
    EXPECT_EQ(Rows(), QString());
}

// The employee of the single-employee module comes from the client: a code
// that is no employee, or a text that is not Base64, writes nothing.
TEST_F(LeaveAppRules, AnEmployeeCodeSentBackMustBeAnEmployee)
{
    std::vector<TDSPProperty> properties;
    const IMemDataSetPtr ds = Open(Single, QStringLiteral("E01"), 2024, properties);
    const std::pair<QString, const char*> cases[] = {
        { Base64("NOPE"), "NOPE" },
        { QStringLiteral("*not base64*"), "" },
        { QString(), "" },
    };
    for (const auto& [sent, code] : cases) {
        SCOPED_TRACE(sent.toStdString());
        auto d = Change(ds, TUpdateKind::Insert, {}, NewApp(LvDay(2024, 5, 6), "AL"), properties);
        d->OptionalParams().Set(QStringLiteral("Code"), sent);
        EXPECT_EQ(Apply(Single, *d), FormatResString(rc_InvalidCode, { "Code", code }));
    }
    EXPECT_EQ(Rows(), QString());
}

// What passes: leave on the join and resign dates; a negative (claimed)
// day of an unpaid type where other leave of the date leaves the total at
// 0 or more, or of a paid type; no days at all.
TEST_F(LeaveAppRules, AcceptedApplicationsAreWrittenAsSent)
{
    Stored(QStringLiteral("E01"), LvDay(2024, 4, 1), QStringLiteral("AL"), "1");
    const struct {
        const char* Employee;
        TLeaveAppValues Values;
    } cases[] = {
        { "E03", NewApp(LvDay(2024, 2, 1), "MC") },
        { "E03", NewApp(LvDay(2024, 10, 30), "AL", { { "TimeInMinute", Days("240") }, { "LeaveDay", Days("0.5") } }) },
        { "E01", NewApp(LvDay(2024, 4, 1), "UL", { { "LeaveDay", Days("-1") } }) },
        { "E01", NewApp(LvDay(2024, 4, 2), "T/O", { { "LeaveDay", Days("-1") } }) },
        { "E02", NewApp(LvDay(2024, 4, 3), "MC", { { "LeaveDay", TVariant() }, { "TimeInMinute", TVariant() } }) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Insert(QString::fromLatin1(c.Employee), 2024, c.Values), "(accepted)");
    EXPECT_EQ(Rows(), "E01 2024-04-01 AL 1 480;E03 2024-02-01 MC 1 480;E03 2024-10-30 AL 0.5 240;E01 2024-04-01 UL -1 480;"
                      "E01 2024-04-02 T/O -1 480;E02 2024-04-03 MC 0 0");
    EXPECT_EQ(S.Value("SELECT COUNT(*) FROM LV_APP WHERE LeaveDay IS NULL AND TimeInMinute IS NULL AND Code = 'E02'").AsInteger(), 1);
    EXPECT_EQ(S.Value("SELECT COUNT(*) FROM LV_APP WHERE Description = 'leave' AND Cloud_AutoKey IS NULL AND Attachments IS NULL").AsInteger(), 5);
}

// An edit rewrites the row (the cloud key cleared), keeps its SourceKey
// and attachments; a delete leaves the row marked with no days, which the
// view of live applications no longer shows.
TEST_F(LeaveAppRules, AnEditKeepsSourceAndAttachmentsAndADeleteMarksTheRow)
{
    const int64_t key = Stored(QStringLiteral("E01"), LvDay(2024, 4, 1), QStringLiteral("AL"), "1");
    std::vector<TDSPProperty> properties;
    const IMemDataSetPtr ds = Open(Single, QStringLiteral("E01"), 2024, properties);
    const TLeaveAppValues old { { "DocKey", TVariant(key) }, { "LeaveDate", TVariant(LvDay(2024, 4, 1)) }, { "PostDate", TVariant(LvDay(2024, 4, 1)) },
        { "LeaveType", TVariant(QStringLiteral("AL")) }, { "LeaveDay", Days("1") }, { "TimeInMinute", Days("480") },
        { "SourceKey", TVariant(int64_t(77)) } };
    auto edit = Change(ds, TUpdateKind::Update, old,
        { { "LeaveType", TVariant(QStringLiteral("MC")) }, { "LeaveDay", Days("0.5") }, { "TimeInMinute", Days("240") },
            { "SourceKey", TVariant(int64_t(1)) }, { "Attachments", TVariant(QByteArray("other\r\n")) } },
        properties);
    EXPECT_EQ(Apply(Single, *edit), "(accepted)");
    EXPECT_EQ(Rows(), "E01 2024-04-01 MC 0.5 240");
    EXPECT_EQ(S.Value("SELECT SourceKey FROM LV_APP").AsInt64(), 77);
    EXPECT_EQ(S.Value("SELECT Attachments FROM LV_APP").AsBytes(), QByteArray("ref-1\r\n"));
    EXPECT_TRUE(S.Value("SELECT Cloud_AutoKey FROM LV_APP").IsNull());

    // The edit is checked as a new application would be (on the row as
    // the edit left it, read again).
    const IMemDataSetPtr now = Open(Single, QStringLiteral("E01"), 2024, properties);
    TLeaveAppValues edited = old;
    for (auto& [field, value] : edited)
        if (QLatin1String(field) == QLatin1String("LeaveType"))
            value = TVariant(QStringLiteral("MC"));
        else if (QLatin1String(field) == QLatin1String("LeaveDay"))
            value = Days("0.5");
        else if (QLatin1String(field) == QLatin1String("TimeInMinute"))
            value = Days("240");
    auto bad = Change(now, TUpdateKind::Update, edited, { { "LeaveDate", TVariant(LvDay(2025, 1, 2)) } }, properties);
    EXPECT_EQ(Apply(Single, *bad), "02/01/2025 is not allowed in 2024 Leave, please record it in 2025 Leave");

    S.Db->Execute("UPDATE LV_APP SET Cloud_AutoKey = 9");
    EXPECT_EQ(Apply(Single, *Change(now, TUpdateKind::Delete, edited, {}, properties)), "(accepted)");
    const QString mark = QString(QChar(0x5220));
    EXPECT_EQ(Rows(), QStringLiteral("%1 2024-04-01 %1 0 0").arg(mark));
    EXPECT_TRUE(S.Value("SELECT Cloud_AutoKey FROM LV_APP").IsNull());
    EXPECT_EQ(S.Value("SELECT COUNT(*) FROM V_LV_APP").AsInteger(), 0);
    EXPECT_EQ(Open(Single, QStringLiteral("E01"), 2024, properties)->RecordCount(), 0);
}

// Two users with one employee's applications open: the second save of a
// day the first changed since the second read it is refused in words,
// whether it changes the same field or another, and nothing of the first is
// lost; read again, it goes.
TEST_F(LeaveAppRules, ASaveOverAnApplicationChangedSinceItWasReadIsRefused)
{
    for (const char* second : { "Description", "LeaveDay" }) {
        SCOPED_TRACE(second);
        S.Db->Execute("DELETE FROM LV_APP");
        const int64_t key = Stored(QStringLiteral("E01"), LvDay(2024, 4, 1), QStringLiteral("AL"), "1");
        std::vector<TDSPProperty> properties;
        const IMemDataSetPtr a = Open(Single, QStringLiteral("E01"), 2024, properties);
        const IMemDataSetPtr b = Open(Single, QStringLiteral("E01"), 2024, properties);
        const TLeaveAppValues read { { "DocKey", TVariant(key) }, { "LeaveDate", TVariant(LvDay(2024, 4, 1)) }, { "PostDate", TVariant(LvDay(2024, 4, 1)) },
            { "LeaveType", TVariant(QStringLiteral("AL")) }, { "LeaveDay", Days("1") }, { "TimeInMinute", Days("480") }, { "Description", TVariant(QStringLiteral("leave")) } };
        EXPECT_EQ(Apply(Single, *Change(b, TUpdateKind::Update, read, { { "LeaveDay", Days("0.5") }, { "TimeInMinute", Days("240") } }, properties)),
            "(accepted)");
        const TLeaveAppValues change = QLatin1String(second) == QLatin1String("LeaveDay")
            ? TLeaveAppValues { { "LeaveDay", Days("1") }, { "TimeInMinute", Days("480") } }
            : TLeaveAppValues { { "Description", TVariant(QStringLiteral("a note")) } };
        EXPECT_EQ(Apply(Single, *Change(a, TUpdateKind::Update, read, change, properties)),
            LoadResString(rc_TheRecordHasBeenChangedByOtherUser));
        EXPECT_EQ(Rows(), "E01 2024-04-01 AL 0.5 240");
        // Read again, the change is of the row as it stands.
        const IMemDataSetPtr again = Open(Single, QStringLiteral("E01"), 2024, properties);
        TLeaveAppValues now = read;
        for (auto& [field, value] : now)
            if (QLatin1String(field) == QLatin1String("LeaveDay"))
                value = Days("0.5");
            else if (QLatin1String(field) == QLatin1String("TimeInMinute"))
                value = Days("240");
        EXPECT_EQ(Apply(Single, *Change(again, TUpdateKind::Update, now, { { "Description", TVariant(QStringLiteral("a note")) } }, properties)), "(accepted)");
        EXPECT_EQ(S.Value("SELECT RowVer FROM LV_APP").AsInteger(), 3);
    }
}

// A key sent back under another employee's screen never reaches that
// employee's application.
TEST_F(LeaveAppRules, AKeyOfAnotherEmployeesApplicationIsRefused)
{
    const int64_t key = Stored(QStringLiteral("E02"), LvDay(2024, 4, 1), QStringLiteral("AL"), "1");
    std::vector<TDSPProperty> properties;
    const IMemDataSetPtr ds = Open(Single, QStringLiteral("E01"), 2024, properties);
    const TLeaveAppValues old { { "DocKey", TVariant(key) }, { "LeaveDate", TVariant(LvDay(2024, 4, 1)) }, { "PostDate", TVariant(LvDay(2024, 4, 1)) },
        { "LeaveType", TVariant(QStringLiteral("AL")) }, { "LeaveDay", Days("1") } };
    const QString changed = LoadResString(rc_TheRecordHasBeenChangedByOtherUser);
    EXPECT_EQ(Apply(Single, *Change(ds, TUpdateKind::Update, old, { { "LeaveDay", Days("0.5") } }, properties)), changed);
    EXPECT_EQ(Apply(Single, *Change(ds, TUpdateKind::Delete, old, {}, properties)), changed);
    EXPECT_EQ(Rows(), "E02 2024-04-01 AL 1 480");
}

// The batch grid carries the employee in each row: a code that is no
// employee is refused before any leave check; then dates, zero day, type in
// group, claimed day, employee dates. No year check: the grid spans years.
TEST_F(LeaveAppRules, BatchRefusalsComeInTheirOrder)
{
    const IMemDataSetPtr ds = Batch.GetRecords(*Broker, TDBParams().Set("DateFrom", LvDay(2024, 1, 1)).Set("DateTo", LvDay(2025, 12, 31)));
    const TDateTime day = LvDay(2024, 5, 6);
    const auto row = [&](const char* code, TLeaveAppValues values) {
        values.emplace_back("Code", TVariant(QString::fromLatin1(code)));
        return values;
    };
    const struct {
        const char* Name;
        TLeaveAppValues Values;
        QString Expected;
    } cases[] = {
        { "no employee, no dates", row("NOPE", NewApp(day, "AL", { { "LeaveDate", TVariant() } })), FormatResString(rc_InvalidCode, { "Code", "NOPE" }) },
        { "zero day before wrong type", row("E01", NewApp(day, "XX", { { "LeaveDay", Days("0") } })), LoadResString(rc_LeaveDayZeroIsNotAllowed) },
        { "wrong type", row("E01", NewApp(day, "XX")), FormatResString(rc_LeaveTypeNotFoundInEmployeeLeaveGroup, { "XX", "E01" }) },
        { "after resigning", row("E03", NewApp(LvDay(2025, 1, 2), "AL")),
            FormatResString(rc_YouAreNotAllowedToApplyLeaveOnDateAsEmployeeAlreadyResignedOnDate, { "02/01/2025", "E03", "30/10/2024" }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Apply(Batch, *Change(ds, TUpdateKind::Insert, {}, c.Values, {})), c.Expected);
    }
    EXPECT_EQ(Rows(), QString());

    // Rows of several employees and years in one apply.
    auto d = Change(ds, TUpdateKind::Insert, {}, row("E01", NewApp(LvDay(2024, 12, 31), "AL")), {});
    d->Append(TUpdateKind::Insert);
    for (const auto& [field, value] : row("E02", NewApp(LvDay(2025, 1, 2), "MC", { { "LeaveDay", Days("0.5") } })))
        d->SetNewValue(QString::fromLatin1(field), value);
    EXPECT_EQ(Apply(Batch, *d), "(accepted)");
    EXPECT_EQ(Rows(), "E01 2024-12-31 AL 1 480;E02 2025-01-02 MC 0.5 480");
}

// The type is checked against the employee's group as it stands at each
// apply, and for every type of his in one apply: a type outside his group
// after one inside it is refused, and a type his group no longer holds is
// refused at the next apply.
TEST_F(LeaveAppRules, ABatchChecksEachTypeAgainstTheGroupOfTheApply)
{
    const IMemDataSetPtr ds = Batch.GetRecords(*Broker, TDBParams().Set("DateFrom", LvDay(2024, 1, 1)).Set("DateTo", LvDay(2024, 12, 31)));
    const auto rows = [&](std::vector<std::pair<TDateTime, const char*>> apps) {
        TDSPDeltaPtr d;
        for (const auto& [date, type] : apps) {
            TLeaveAppValues values = NewApp(date, type);
            values.emplace_back("Code", TVariant(QStringLiteral("E01")));
            if (!d) {
                d = Change(ds, TUpdateKind::Insert, {}, values, {});
                continue;
            }
            d->Append(TUpdateKind::Insert);
            for (const auto& [field, value] : values)
                d->SetNewValue(QString::fromLatin1(field), value);
        }
        return Apply(Batch, *d);
    };
    const QString notInGroup = FormatResString(rc_LeaveTypeNotFoundInEmployeeLeaveGroup, { "XX", "E01" });
    EXPECT_EQ(rows({ { LvDay(2024, 3, 4), "AL" }, { LvDay(2024, 3, 5), "AL" }, { LvDay(2024, 3, 6), "XX" } }), notInGroup);
    EXPECT_EQ(Rows(), QString());
    EXPECT_EQ(rows({ { LvDay(2024, 3, 4), "AL" } }), "(accepted)");
    const QString group = S.Db->Open("SELECT LeaveGroup FROM HR_EMP WHERE Code = 'E01'")->Field(0)->AsString();
    S.Db->Execute("UPDATE LV_GROUP_DTL SET LeaveType = 'XX' WHERE Code = ? AND LeaveType = 'AL'", { group });
    EXPECT_EQ(rows({ { LvDay(2024, 3, 5), "AL" } }), FormatResString(rc_LeaveTypeNotFoundInEmployeeLeaveGroup, { "AL", "E01" }));
    S.Db->Execute("UPDATE LV_GROUP_DTL SET LeaveType = 'AL' WHERE Code = ? AND LeaveType = 'XX'", { group });
    EXPECT_EQ(Rows(), "E01 2024-03-04 AL 1 480");
}

// The batch grid's rows name their employees, so its confirmation names the
// employee with the date: only that employee's excess on that date is
// stored; another employee's, or the date alone, is refused.
TEST_F(LeaveAppRules, ABatchStoresMoreThanADayOnlyForTheEmployeeAndDateConfirmed)
{
    const TDateTime day = LvDay(2024, 7, 1);
    Stored(QStringLiteral("E01"), day, QStringLiteral("AL"), "1");
    Stored(QStringLiteral("E02"), day, QStringLiteral("AL"), "0.5");
    const QString refused = LoadResString(rc_EmployeeAlreadyTakenNumDayLeaveOnDate);
    const IMemDataSetPtr ds = Batch.GetRecords(*Broker, TDBParams().Set("DateFrom", LvDay(2024, 1, 1)).Set("DateTo", LvDay(2024, 12, 31)));
    const QString e01 = TLeaveExceedDays::Entry(day.ToDate(), QStringLiteral("E01"));
    const struct {
        const char* Code;
        const char* Days;
        QString Confirmed; // null: no parameter
        QString Outcome;
    } cases[] = {
        { "E01", "1", QString(), refused },
        { "E01", "1", TLeaveExceedDays::Entry(day.ToDate()), refused },
        { "E01", "1", TLeaveExceedDays::Entry(day.ToDate(), QStringLiteral("E02")), refused },
        { "E02", "0.5", QString(), "(accepted)" }, // up to a day asks nothing
        { "E01", "1", TLeaveExceedDays::Entry(day.ToDate(), QStringLiteral("E02")) + u';' + e01, "(accepted)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.Code), QLatin1String(c.Days), c.Confirmed).toStdString());
        TLeaveAppValues values = NewApp(day, "MC", { { "LeaveDay", Days(c.Days) } });
        values.emplace_back("Code", TVariant(QString::fromLatin1(c.Code)));
        auto d = Change(ds, TUpdateKind::Insert, {}, values, {});
        if (!c.Confirmed.isNull())
            d->OptionalParams().Set(QStringLiteral("ExceedDayConfirmed"), TVariant(c.Confirmed));
        EXPECT_EQ(Apply(Batch, *d), c.Outcome);
    }
    EXPECT_EQ(Rows(), "E01 2024-07-01 AL 1 480;E02 2024-07-01 AL 0.5 480;E02 2024-07-01 MC 0.5 480;E01 2024-07-01 MC 1 480");
}

// Within one batch save each employee's date adds up the save's own rows of
// that date (as they stand, written or not) and the stored rows the save
// leaves alone: rows of other employees and dates, stored rows the save moves
// or deletes, and rows the save has already written are not counted again.
TEST_F(LeaveAppRules, ABatchCountsEachDateWithTheSavesOwnRows)
{
    const TDateTime d1 = LvDay(2024, 7, 1), d2 = LvDay(2024, 7, 2);
    const QString refused = LoadResString(rc_EmployeeAlreadyTakenNumDayLeaveOnDate);
    struct TRow {
        TUpdateKind Kind;
        const char* Code;
        TDateTime Date; // the new date (an update moves the stored row there)
        const char* Days;
        int Stored; // an update or delete: the stored row it changes
    };
    struct TStoredRow {
        const char* Code;
        TDateTime Date;
        const char* Days;
    };
    const struct {
        const char* Name;
        std::vector<TStoredRow> Stored;
        std::vector<TRow> Rows;
        QString Outcome;
        const char* After; // LV_APP when accepted
    } cases[] = {
        { "two halves", {}, { { TUpdateKind::Insert, "E01", d1, "0.5", -1 }, { TUpdateKind::Insert, "E01", d1, "0.5", -1 } }, "(accepted)",
            "E01 2024-07-01 MC 0.5 480;E01 2024-07-01 MC 0.5 480" },
        { "two halves over a stored half", { { "E01", d1, "0.5" } },
            { { TUpdateKind::Insert, "E01", d1, "0.5", -1 }, { TUpdateKind::Insert, "E01", d1, "0.5", -1 } }, refused, nullptr },
        { "a day each for other employees and dates", { { "E01", d1, "1" } },
            { { TUpdateKind::Insert, "E02", d1, "1", -1 }, { TUpdateKind::Insert, "E01", d2, "1", -1 }, { TUpdateKind::Insert, "E02", d2, "1", -1 } },
            "(accepted)", "E01 2024-07-01 AL 1 480;E02 2024-07-01 MC 1 480;E01 2024-07-02 MC 1 480;E02 2024-07-02 MC 1 480" },
        { "a day on a date the save moves the stored day away from", { { "E01", d1, "1" } },
            { { TUpdateKind::Insert, "E01", d1, "1", -1 }, { TUpdateKind::Update, "E01", d2, "1", 0 } }, "(accepted)",
            "E01 2024-07-02 AL 1 480;E01 2024-07-01 MC 1 480" },
        { "the stored day moved away after a day on its date", { { "E01", d1, "1" } },
            { { TUpdateKind::Update, "E01", d2, "1", 0 }, { TUpdateKind::Insert, "E01", d1, "1", -1 } }, "(accepted)",
            "E01 2024-07-02 AL 1 480;E01 2024-07-01 MC 1 480" },
        { "a stored day moved onto a date the save fills", { { "E01", d2, "1" } },
            { { TUpdateKind::Update, "E01", d1, "1", 0 }, { TUpdateKind::Insert, "E01", d1, "1", -1 } }, refused, nullptr },
        { "a day where the save deletes the stored one, after", { { "E01", d1, "1" } },
            { { TUpdateKind::Insert, "E01", d1, "1", -1 }, { TUpdateKind::Delete, "E01", d1, "1", 0 } }, "(accepted)",
            "\xe5\x88\xa0 2024-07-01 \xe5\x88\xa0 0 0;E01 2024-07-01 MC 1 480" },
        { "a day where the save deletes the stored one, before", { { "E01", d1, "1" } },
            { { TUpdateKind::Delete, "E01", d1, "1", 0 }, { TUpdateKind::Insert, "E01", d1, "1", -1 } }, "(accepted)",
            "\xe5\x88\xa0 2024-07-01 \xe5\x88\xa0 0 0;E01 2024-07-01 MC 1 480" },
    };
    const IMemDataSetPtr ds = Batch.GetRecords(*Broker, TDBParams().Set("DateFrom", LvDay(2024, 1, 1)).Set("DateTo", LvDay(2024, 12, 31)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        S.Db->Execute(QStringLiteral("DELETE FROM LV_APP"));
        std::vector<int64_t> keys;
        for (const TStoredRow& st : c.Stored)
            keys.push_back(Stored(QString::fromLatin1(st.Code), st.Date, QStringLiteral("AL"), st.Days));
        auto d = TDSPDelta::New(QString(), ds->FieldDefs());
        for (const TRow& r : c.Rows) {
            d->Append(r.Kind);
            if (r.Stored >= 0) {
                const TStoredRow& st = c.Stored[size_t(r.Stored)];
                const TLeaveAppValues old { { "DocKey", TVariant(keys[size_t(r.Stored)]) }, { "Code", TVariant(QString::fromLatin1(st.Code)) },
                    { "LeaveDate", TVariant(st.Date) }, { "PostDate", TVariant(st.Date) }, { "LeaveType", TVariant(QStringLiteral("AL")) },
                    { "LeaveDay", Days(st.Days) }, { "TimeInMinute", Days("480") }, { "RowVer", TVariant(1) } };
                for (const auto& [field, value] : old)
                    d->SetOldValue(QString::fromLatin1(field), value);
                if (r.Kind == TUpdateKind::Update)
                    d->SetNewValue(QStringLiteral("LeaveDate"), TVariant(r.Date));
                continue;
            }
            TLeaveAppValues values = NewApp(r.Date, "MC", { { "LeaveDay", Days(r.Days) } });
            values.emplace_back("Code", TVariant(QString::fromLatin1(r.Code)));
            for (const auto& [field, value] : values)
                d->SetNewValue(QString::fromLatin1(field), value);
        }
        EXPECT_EQ(Apply(Batch, *d), c.Outcome);
        if (c.After) {
            EXPECT_EQ(Rows(), QString::fromUtf8(c.After));
        }
    }
}

// The modules serve only a user who holds the leave application right.
TEST_F(LeaveAppRules, WritesNeedTheLeaveApplicationRight)
{
    const auto clerk = TDataSnapBroker::New(S.Db, std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), false));
    std::vector<TDSPProperty> properties;
    const IMemDataSetPtr ds = Open(Single, QStringLiteral("E01"), 2024, properties);
    auto d = Change(ds, TUpdateKind::Insert, {}, NewApp(LvDay(2024, 5, 6), "AL"), properties);
    EXPECT_EQ(Outcome(Single, *clerk, *d), FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf("{E1B9579E-4D61-4C93-A1E1-8DDBA02FD225}") }));
    EXPECT_EQ(Rows(), QString());
}

// Holds an apply open after its rules ran for the application described
// "first", until released.
class THold : public TDSPRule_Write {
public:
    THold(std::atomic<bool>& written, std::atomic<bool>& release) : TDSPRule(QString()), TDSPRule_Write(QString()), FWritten(written), FRelease(release) {}
    void DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&) override
    {
        if (delta.Value("Description").AsString() != "first")
            return;
        FWritten = true;
        while (!FRelease)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

private:
    std::atomic<bool>& FWritten;
    std::atomic<bool>& FRelease;
};

class THeldLeaveApp : public TDSM_LeaveApp {
public:
    explicit THeldLeaveApp(TDSPRulePtr hold) : FHold(std::move(hold)) {}
    void DoCreateServices(IDSPRules& rules) override
    {
        TDSM_LeaveApp::DoCreateServices(rules);
        rules.Add(FHold);
    }

private:
    TDSPRulePtr FHold;
};

class LeaveAppRace : public LeaveAppRules {
protected:
    // Applies the two changes at once, each on its own connection: the
    // first is held open after writing; the second must wait for the
    // employee's row. The outcomes, first and second.
    std::pair<QString, QString> Race(TDSPDelta& first, TDSPDelta& second)
    {
        std::atomic<bool> written = false, release = false;
        THeldLeaveApp firstModule(std::make_shared<THold>(written, release));
        TDSM_LeaveApp secondModule;
        const IDBConnectionPtr c1 = S.Connect(), c2 = S.Connect();
        QString outcome1, outcome2;
        std::atomic<bool> secondDone = false;
        std::thread t1([&] { outcome1 = Outcome(firstModule, *NewBroker(c1), first); });
        while (!written && outcome1.isEmpty())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::thread t2([&] {
            outcome2 = Outcome(secondModule, *NewBroker(c2), second);
            secondDone = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_FALSE(secondDone) << "the second apply did not wait for the employee";
        release = true;
        t1.join();
        t2.join();
        return { outcome1, outcome2 };
    }
    TDSPDeltaPtr Claim(const IMemDataSetPtr& ds, const std::vector<TDSPProperty>& properties, TDateTime date, const char* type, const char* days,
        const char* description)
    {
        return Change(ds, TUpdateKind::Insert, {},
            NewApp(date, type, { { "LeaveDay", Days(days) }, { "Description", TVariant(QString::fromLatin1(description)) } }), properties);
    }
};

// Two clients apply leave for one employee and date at once, each on its own
// connection. The second waits for the employee's row and is checked only
// once the first has committed, against its row: the two claims, each valid
// alone, are never both stored.
TEST_F(LeaveAppRace, TwoClientsApplyingForOneEmployeeAtOnceStoreOne)
{
    // A day of time off on the date: one unpaid claimed day against it
    // leaves 0, a second would leave -1. Each application alone passes.
    Stored(QStringLiteral("E01"), LvDay(2024, 6, 3), QStringLiteral("T/O"), "1");
    std::vector<TDSPProperty> properties;
    const IMemDataSetPtr ds = Open(Single, QStringLiteral("E01"), 2024, properties);
    auto first = Claim(ds, properties, LvDay(2024, 6, 3), "UL", "-1", "first");
    auto second = Claim(ds, properties, LvDay(2024, 6, 3), "UL", "-1", "second");
    const auto [outcome1, outcome2] = Race(*first, *second);
    EXPECT_EQ(outcome1, "(accepted)");
    // Refused by the claimed-day check, which now sees the first claim (or,
    // where the server refuses a wait on a changed row, by the lock).
    EXPECT_TRUE(outcome2 == FormatResString(rc_CannotClaimLeaveDayWithUnpaidLeaveType, { "03/06/2024" }) || outcome2.contains("Another user"))
        << outcome2.toStdString();
    EXPECT_EQ(Rows(), "E01 2024-06-03 T/O 1 480;E01 2024-06-03 UL -1 480");
}

// Two users each apply a whole day for the employee on the same date from
// sheets read before either saved: neither client saw more than a day, so
// neither confirmed an excess, and the second is refused.
TEST_F(LeaveAppRace, TwoUsersApplyingADayOnOneDateStoreOneDay)
{
    std::vector<TDSPProperty> properties;
    const IMemDataSetPtr ds = Open(Single, QStringLiteral("E01"), 2024, properties);
    auto first = Claim(ds, properties, LvDay(2024, 6, 4), "AL", "1", "first");
    auto second = Claim(ds, properties, LvDay(2024, 6, 4), "MC", "1", "second");
    const auto [outcome1, outcome2] = Race(*first, *second);
    EXPECT_EQ(outcome1, "(accepted)");
    EXPECT_TRUE(outcome2 == LoadResString(rc_EmployeeAlreadyTakenNumDayLeaveOnDate) || outcome2.contains("Another user")) << outcome2.toStdString();
    EXPECT_EQ(Rows(), "E01 2024-06-04 AL 1 480");
    EXPECT_EQ(S.Value("SELECT SUM(LeaveDay) FROM V_LV_APP WHERE Code = 'E01' AND LeaveDate = '2024-06-04'").AsBcd(), TBcd(1));
}

// More than a day on a date is stored only for a date the user confirmed in
// this save; a save that does not raise the date's total passes.
TEST_F(LeaveAppRules, MoreThanADayOnADateNeedsThatDateConfirmed)
{
    const TDateTime day = LvDay(2024, 7, 1);
    Stored(QStringLiteral("E01"), day, QStringLiteral("AL"), "1");
    const QString refused = LoadResString(rc_EmployeeAlreadyTakenNumDayLeaveOnDate);
    std::vector<TDSPProperty> properties;
    const IMemDataSetPtr ds = Open(Single, QStringLiteral("E01"), 2024, properties);
    const struct {
        const char* Days;
        const char* Confirmed; // nullptr: no parameter
        QString Outcome;
    } cases[] = {
        { "1", nullptr, refused },
        { "1", "2024-07-02;2024-06-30", refused },
        { "0.5", "", refused },
        { "1", "2024-06-30;2024-07-01", "(accepted)" },
    };
    for (const auto& c : cases) {
        auto d = Change(ds, TUpdateKind::Insert, {}, NewApp(day, "MC", { { "LeaveDay", Days(c.Days) } }), properties);
        if (c.Confirmed)
            d->OptionalParams().Set(QStringLiteral("ExceedDayConfirmed"), TVariant(QString::fromLatin1(c.Confirmed)));
        EXPECT_EQ(Apply(Single, *d), c.Outcome) << c.Days << " " << (c.Confirmed ? c.Confirmed : "-");
    }
    EXPECT_EQ(Rows(), "E01 2024-07-01 AL 1 480;E01 2024-07-01 MC 1 480");

    // Half days up to one pass unasked; an edit of a date already over a day
    // that keeps or lowers its total passes too.
    Stored(QStringLiteral("E02"), day, QStringLiteral("AL"), "0.5");
    EXPECT_EQ(Insert(QStringLiteral("E02"), 2024, NewApp(day, "MC", { { "LeaveDay", Days("0.5") } })), "(accepted)");
    const int64_t key = S.Value("SELECT DocKey FROM LV_APP WHERE Code = 'E01' AND LeaveType = 'MC'").AsInt64();
    // Each edit is of the row as it stands (its version read afresh).
    const auto old = [&](const char* days) {
        return TLeaveAppValues { { "DocKey", TVariant(key) }, { "LeaveDate", TVariant(day) }, { "PostDate", TVariant(day) },
            { "LeaveType", TVariant(QStringLiteral("MC")) }, { "LeaveDay", Days(days) }, { "TimeInMinute", Days("480") },
            { "RowVer", S.Value(QStringLiteral("SELECT RowVer FROM LV_APP WHERE DocKey = %1").arg(key)) } };
    };
    EXPECT_EQ(Apply(Single, *Change(ds, TUpdateKind::Update, old("1"), { { "Description", TVariant(QStringLiteral("kept")) } }, properties)),
        "(accepted)");
    EXPECT_EQ(Apply(Single, *Change(ds, TUpdateKind::Update, old("1"), { { "LeaveDay", Days("0.5") } }, properties)), "(accepted)");
    EXPECT_EQ(Apply(Single, *Change(ds, TUpdateKind::Update, old("0.5"), { { "LeaveDay", Days("1.5") } }, properties)), refused);
}

} // namespace
