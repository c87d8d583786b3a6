// Attendance rewards over a seeded company: scripts read from the company's
// store and run per employee over his days only, their rows as pending items,
// and the items posted as pending allowances through the payroll's binding,
// all or none.

#include <gtest/gtest.h>

#include "DataSnap.Session.h"
#include "Payroll.Seed.h"
#include "Script.Resource.h"
#include "TA.Reward.h"

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A day of May 2024, a month that has the 31 days the run's range uses.
TDateTime RwDay(int d)
{
    return TDateTime::EncodeDate(2024, 5, d);
}

TFieldDef RwField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

// Holds a seeded company and three in-memory datasets in the shape Process expects. The datasets
// start empty and unlinked: tests fill them with Day and Person, and Run links them just for the
// call.
class RewardTest : public ::testing::Test {
protected:
    RewardTest()
    {
        // Opened on the database of the seed, so what is posted through the broker can be checked
        // with S.Db afterwards.
        Broker = TDataSnapBroker::New(S.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
        S.Allowance(QStringLiteral("MEAL"), 1, 0);
        TPayrollSeed::TEmployee e;
        // These employees are in the database, where posting needs them. Run takes its employees
        // from the Employees dataset, which Person fills separately.
        for (const char* code : { "E01", "E02", "E03" }) {
            e.Code = QString::fromLatin1(code);
            S.Employee(e);
        }
        Meal = S.Script(QStringLiteral("Meal"), TScriptResource::Text(QStringLiteral("Attendance.Reward.OT2H.Meal.pas")), "TA_REWARD");

        Summary = TMemDataSet::New(QStringLiteral("Main"));
        // TRewardCopies looks these fields up by name, so a field it starts to copy must be added
        // here too.
        Summary->AddFields({ RwField("Employee", TFieldType::String, 20), RwField("TransDate", TFieldType::Date),
            RwField("TotalWork", TFieldType::Integer), RwField("TotalOT", TFieldType::Integer), RwField("TotalBreakTime", TFieldType::Integer),
            RwField("TotalLateIn", TFieldType::Integer), RwField("TotalEarlyOut", TFieldType::Integer),
            RwField("ActualClockStatus", TFieldType::SmallInt), RwField("DayType", TFieldType::SmallInt) });
        Detail = TMemDataSet::New(QStringLiteral("Detail"));
        // Employee and TransDate are what Run links the details by; neither is among the names in
        // DetailNames.
        TFieldDefs d { RwField("Employee", TFieldType::String, 20), RwField("TransDate", TFieldType::Date) };
        // For i = 1 this gives InTime1 and OutTime1 as date-times and DiffIn1 and DiffOut1 as
        // integers, then the same for 2 to 4.
        for (int i = 1; i <= 4; ++i)
            for (const char* f : { "InTime%1", "OutTime%1", "DiffIn%1", "DiffOut%1" })
                d.push_back(RwField(qPrintable(QString::fromLatin1(f).arg(i)), QByteArray(f).startsWith("Diff") ? TFieldType::Integer : TFieldType::DateTime));
        for (const char* f : { "InOT", "OutOT", "ClaimableOT", "Index" })
            d.push_back(RwField(f, TFieldType::Integer));
        Detail->AddFields(d);
        Employees = TMemDataSet::New(QStringLiteral("Employee"));
        // Code is the link to the summary, and Photo is there so that each run passes a blob
        // field, which RewardFillEmployee has to skip.
        Employees->AddFields({ RwField("Code", TFieldType::String, 20), RwField("Name", TFieldType::String, 60),
            RwField("AttendanceReward", TFieldType::String, 40), RwField("Branch", TFieldType::String, 20),
            RwField("Department", TFieldType::String, 20), RwField("HRGroup", TFieldType::String, 20), RwField("Category", TFieldType::String, 20),
            RwField("Project", TFieldType::String, 20), RwField("Job", TFieldType::String, 20), RwField("Task", TFieldType::String, 20),
            RwField("Photo", TFieldType::Blob) });
    }

    // Days differ only in employee, date and overtime; 480 minutes of work and the zeros are the
    // same throughout.
    void Day(const char* employee, int day, int ot)
    {
        Summary->Append();
        Summary->SetValue(QStringLiteral("Employee"), QString::fromLatin1(employee));
        Summary->SetValue(QStringLiteral("TransDate"), RwDay(day));
        Summary->SetValue(QStringLiteral("TotalWork"), 480);
        Summary->SetValue(QStringLiteral("TotalOT"), ot);
        for (const char* f : { "TotalBreakTime", "TotalLateIn", "TotalEarlyOut", "ActualClockStatus" })
            Summary->SetValue(QLatin1String(f), 0);
        Summary->SetValue(QStringLiteral("DayType"), 1);
        Summary->Post();
    }
    // Adds an employee to the dataset, not to the database. Just the branch is filled among the
    // organisation fields, so it is the one the tests can see carried into an item.
    void Person(const char* code, const QString& script)
    {
        Employees->Append();
        Employees->SetValue(QStringLiteral("Code"), QString::fromLatin1(code));
        Employees->SetValue(QStringLiteral("Name"), QStringLiteral("Name of %1").arg(QLatin1String(code)));
        Employees->SetValue(QStringLiteral("AttendanceReward"), script);
        Employees->SetValue(QStringLiteral("Branch"), QStringLiteral("KL"));
        Employees->Post();
    }
    // A run over the datasets linked as the summary data processor links
    // them; unlinked again afterwards, so the test can change them.
    std::vector<TPendingItemPtr> Run()
    {
        // The details follow employee and date together. Index comes as an extra sort field at the
        // end, so a day's details are read in its order.
        Detail->SetMasterLink(Summary, QStringLiteral("Employee;TransDate"), QStringLiteral("Employee;TransDate;Index"));
        Employees->SetMasterLink(Summary, QStringLiteral("Employee"), QStringLiteral("Code"));
        // A destructor does this because Process may raise. Without it, the test of failing
        // scripts could not go on to find and edit employees freely after a refused run.
        struct TUnlink {
            RewardTest* T;
            ~TUnlink()
            {
                T->Detail->SetMasterLink(nullptr, QString(), QString());
                T->Employees->SetMasterLink(nullptr, QString(), QString());
            }
        } unlink { this };
        // The range is handed to the scripts and does not select days: Process takes whatever rows
        // the summary holds.
        return TAttendanceRewardProcessorDB::Process(S.Db, TAttendanceRewardProcessor(RwDay(1), RwDay(31), QStringLiteral("MEAL")), Summary, Detail,
            Employees);
    }
    // One item reads like "E01 Name of E01 KL 2024-05-02 MEAL OT meal allowance 1 20 0", ending in
    // work unit, rate and amount. PostDate and TimeInMinute are left out and need checks of their
    // own.
    static QString Text(const std::vector<TPendingItemPtr>& items)
    {
        QStringList out;
        for (const auto& i : items)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                       .arg(i->Employee, i->Name, i->Branch, i->TransDate.ToDate().toString(Qt::ISODate), i->PICode, i->Description,
                           i->WorkUnit.ToString(true), i->Rate.ToString(true))
                       .arg(i->Amount.ToString());
        return out.join(u';');
    }
    // "Employee Code TransDate PostDate WorkUnit Rate Amount Description" of PT_AL.
    QString Stored()
    {
        // Sorted by key, so that the joined text can be compared as a whole.
        QStringList out;
        for (auto r = S.Db->Open(QStringLiteral("SELECT Employee, Code, TransDate, PostDate, WorkUnit, Rate, Amount, Description FROM PT_AL "
                                                "ORDER BY TransKey"));
             !r->Eof(); r->Next())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                       .arg(r->Field(0)->AsString(), r->Field(1)->AsString(), r->Field(2)->AsDateTime().ToDate().toString(Qt::ISODate),
                           r->Field(3)->AsDateTime().ToDate().toString(Qt::ISODate), r->Field(4)->AsBcd().ToString(true),
                           r->Field(5)->AsBcd().ToString(true), r->Field(6)->AsCurrency().ToString(), r->Field(7)->AsString());
        return out.join(u';');
    }
    // Gives the message of the Exception raised, or "(none)" if the call went through. Exceptions
    // of other types are not caught and fail the test.
    static QString Refusal(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("(none)");
    }

    // Declared before Broker and so destroyed after it, which keeps the database there for as long
    // as the broker lives.
    TPayrollSeed S;
    IDataSnapBrokerPtr Broker;
    QString Meal;
    IMemDataSetPtr Summary, Detail, Employees;
};

// The meal template gives a day of 120 minutes' overtime an item and one of
// 119 none; each employee's script sees only his own days, employees sharing
// a script are both rewarded, and one without a script gets nothing. Items
// come by employee in order of first appearance.
TEST_F(RewardTest, TheMealTemplateRewardsEachEmployeesOwnDays)
{
    EXPECT_TRUE(Run().empty()); // no summary rows: nothing is run

    Person("E01", Meal);
    Person("E02", QString());
    // The blanks around the GUID check that it is trimmed before the script is looked up.
    Person("E03", QStringLiteral("  %1 ").arg(Meal));
    // The rows of E01 and E03 are interleaved on purpose, to show that days are gathered per
    // employee and that E03, seen first, comes first. E03 earns an item for 200 minutes but not
    // for 60, E01 for 120 but not for 119, and E02 has 300 minutes but no script.
    Day("E03", 1, 200);
    Day("E01", 1, 119);
    Day("E02", 1, 300);
    Day("E01", 2, 120);
    Day("E03", 2, 60);
    const auto items = Run();
    EXPECT_EQ(Text(items), "E03 Name of E03 KL 2024-05-01 MEAL OT meal allowance 1 20 0;"
                           "E01 Name of E01 KL 2024-05-02 MEAL OT meal allowance 1 20 0");
    ASSERT_EQ(items.size(), 2u);
    // Text does not show the posting date, so it is checked here.
    EXPECT_EQ(items[1]->PostDate, RwDay(2));
    EXPECT_EQ(items[1]->TimeInMinute, 0);
    // The view on the last employee must be gone, with all five rows visible again.
    EXPECT_FALSE(Summary->Filtered());
    EXPECT_EQ(Summary->RecordCount(), 5);
}

// A script sees its day's clock details in their order, and the run's range
// and allowance code.
TEST_F(RewardTest, AScriptSeesTheDaysDetailsAndTheRun)
{
    // Writes one output row per clock detail and packs what it saw into the description: employee,
    // detail index, DiffIn1 and the days between the run's dates, here 31 - 1 = 30.
    const QString script = S.Script(QStringLiteral("Details"), QStringLiteral(
        "begin\n"
        "  aSummaryDS.First;\n"
        "  while not aSummaryDS.Eof do begin\n"
        "    aDetailDS.First;\n"
        "    while not aDetailDS.Eof do begin\n"
        "      aTransDS.Append;\n"
        "      aTransDS.FieldByName('TransDate').AsDateTime := aSummaryDS.FieldByName('TransDate').AsDateTime;\n"
        "      aTransDS.FieldByName('PIType').AsString := 'AL';\n"
        "      aTransDS.FieldByName('PICode').AsString := aAL;\n"
        "      aTransDS.FieldByName('Description').AsString := aEmployeeDS.FieldByName('Code').AsString + ' ' + IntToStr(aDetailDS.FieldByName('Index').AsInteger)\n"
        "        + ' ' + IntToStr(aDetailDS.FieldByName('DiffIn1').AsInteger) + ' ' + IntToStr(Trunc(aDateTo - aDateFrom));\n"
        "      aTransDS.FieldByName('TimeInMinute').AsInteger := aSummaryDS.FieldByName('TotalOT').AsInteger;\n"
        "      aTransDS.FieldByName('Amount').AsCurrency := 12.5;\n"
        "      aTransDS.Post;\n"
        "      aDetailDS.Next;\n"
        "    end;\n"
        "    aSummaryDS.Next;\n"
        "  end;\n"
        "end.\n"), "TA_REWARD");
    // Both employees use one script, so the second runs on a scripter that has already executed
    // and must find the refilled copies, not the first employee's rows.
    Person("E01", script);
    Person("E02", script);
    Day("E01", 3, 10);
    Day("E02", 3, 20);
    Day("E01", 4, 30);
    const auto detail = [&](const char* employee, int day, int index, int diffIn) {
        Detail->Append();
        Detail->SetValue(QStringLiteral("Employee"), QString::fromLatin1(employee));
        Detail->SetValue(QStringLiteral("TransDate"), RwDay(day));
        Detail->SetValue(QStringLiteral("Index"), index);
        Detail->SetValue(QStringLiteral("DiffIn1"), diffIn);
        Detail->Post();
    };
    // Index 2 is added before index 1, with a row of E02 in between, so the expected order can
    // come only from the links and not from the order of insertion.
    detail("E01", 3, 2, 7);
    detail("E02", 3, 1, 9);
    detail("E01", 3, 1, 5);
    detail("E01", 4, 1, 3);
    const auto items = Run();
    QStringList seen;
    for (const auto& i : items)
        seen << QStringLiteral("%1 %2 %3 %4 %5").arg(i->TransDate.ToDate().day()).arg(i->Description, i->PICode).arg(i->TimeInMinute).arg(i->Amount.ToString());
    // In "3 E01 1 5 30 MEAL 10 12.5" the 3 is the day, "E01 1 5 30" the description, MEAL the code
    // from aAL, 10 the day's overtime and 12.5 the amount.
    EXPECT_EQ(seen, QStringList({ "3 E01 1 5 30 MEAL 10 12.5", "3 E01 2 7 30 MEAL 10 12.5", "4 E01 1 3 30 MEAL 30 12.5", "3 E02 1 9 30 MEAL 20 12.5" }));
}

// A type other than "AL" (letter case counts), a script that fails and one
// that is not stored stop the run; the summary is shown whole again.
TEST_F(RewardTest, ARunStopsOnAnUnsupportedItemOrAFailingScript)
{
    // The script sets PIType alone, which also shows that the other output columns may stay null.
    const auto typed = [&](const char* type) {
        return S.Script(QStringLiteral("Typed"), QStringLiteral("begin aTransDS.Append; aTransDS.FieldByName('PIType').AsString := '%1'; aTransDS.Post; end.")
            .arg(QLatin1String(type)), "TA_REWARD");
    };
    // A null Refusal stands for any message, as the wording then comes from the script engine or
    // the script store and not from the reward code.
    const struct {
        QString Script;
        const char* Refusal;
    } cases[] = {
        { typed("al"), "Pending item (al) is not supported." },
        { typed("DE"), "Pending item (DE) is not supported." },
        { S.Script(QStringLiteral("Broken"), QStringLiteral("begin x := ; end."), "TA_REWARD"), nullptr },
        { QStringLiteral("{00000000-0000-0000-0000-000000000000}"), nullptr },
    };
    Day("E01", 1, 0);
    Day("E02", 1, 0);
    // E01 comes first with a script that works, so each refusal happens on the second employee,
    // when a first one has already been run.
    Person("E01", Meal);
    Person("E02", QString());
    for (const auto& c : cases) {
        // Finding and editing the row relies on Employees being unlinked again after the previous
        // run.
        Employees->Locate(QStringLiteral("Code"), { TVariant(QStringLiteral("E02")) });
        Employees->Edit();
        Employees->SetValue(QStringLiteral("AttendanceReward"), c.Script);
        Employees->Post();
        const QString refusal = Refusal([&] { Run(); });
        if (c.Refusal)
            EXPECT_EQ(refusal, c.Refusal);
        else
            EXPECT_NE(refusal, "(none)");
        // The refusal left Process by an exception, so this checks that the view is cleared on
        // that path too.
        EXPECT_FALSE(Summary->Filtered());
    }
    Employees->Locate(QStringLiteral("Code"), { TVariant(QStringLiteral("E02")) });
    Employees->Edit();
    Employees->SetValue(QStringLiteral("AttendanceReward"), typed("AL"));
    Employees->Post();
    // The one item is E02's: E01 has no overtime that day and the meal script gives him nothing.
    // It also shows that the earlier refusals do not hinder a later run.
    EXPECT_EQ(Run().size(), 1u);
}

// Posted items become pending allowances with the values given, the rest
// left to the allowance's own defaults; no items write nothing; a refused
// item takes the whole batch back.
TEST_F(RewardTest, PostingIsAllOrNothing)
{
    EXPECT_FALSE(TAttendanceRewardPostDB::Execute(Broker, {}));

    Person("E01", Meal);
    Person("E02", Meal);
    // 150 and 121 minutes both reach the 120 of the meal template, so each employee gets one item.
    Day("E01", 2, 150);
    Day("E02", 3, 121);
    auto items = Run();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(TAttendanceRewardPostDB::Execute(Broker, items));
    // The amount of 20 was not in the item; the allowance worked it out from work unit 1 and rate
    // 20.
    EXPECT_EQ(Stored(), "E01 MEAL 2024-05-02 2024-05-02 1 20 20 OT meal allowance;"
                        "E02 MEAL 2024-05-03 2024-05-03 1 20 20 OT meal allowance");
    EXPECT_FALSE(S.Db->InTransaction());

    // The two good items come again with a bad one at the end, so they have already been appended
    // when the batch is refused.
    auto more = Run();
    more.push_back(TPendingItemFactory::New(QStringLiteral("AL")));
    more.back()->Employee = QStringLiteral("E01");
    more.back()->PICode = QStringLiteral("NOSUCH");
    more.back()->TransDate = more.back()->PostDate = RwDay(4);
    const QString refusal = Refusal([&] { TAttendanceRewardPostDB::Execute(Broker, more); });
    EXPECT_TRUE(refusal.contains(u"NOSUCH")) << refusal.toStdString();
    // Still the two rows of the first posting: the good items of the refused batch were rolled
    // back with the bad one.
    EXPECT_EQ(S.Value(QStringLiteral("SELECT COUNT(*) FROM PT_AL")).AsInteger(), 2);
    EXPECT_FALSE(S.Db->InTransaction());
}

} // namespace
