// Leave applications saved and read back by date: full days counted as one day, parts
// of a day by the minutes of an 8-hour working day (cut to 8 decimals), the
// rest of a date's day given to an application without a time, and a batch
// of several employees' applications read back as each employee's.

#include "Leave.OPF.TestCase.App.h"
#include "Payroll.TestCase.Frame.h"

namespace {

TTestCompany& kLeaveAppCompany [[maybe_unused]] = AddTestCompany();

TDateTime LeaveAppDate(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

// Minutes typed as the screen's floating number gives them.
TBcd LeaveAppMinutes(double minutes) { return TBcd::Parse(QString::number(minutes, 'f', 8)); }

struct TLeaveAppRead {
    const char* Type;
    TDateTime Date;
    const char *Day, *Minutes; // null minutes: not compared
};

void LeaveAppCheckRows(const IBOPtr& apps, const std::vector<TLeaveAppRead>& expected)
{
    auto rows = LeaveRows(apps);
    ASSERT_EQ(rows->RecordCount(), int(expected.size()));
    auto app = IntfCast<IBO_LV_App_Common>(apps);
    rows->First();
    for (const auto& e : expected) {
        SCOPED_TRACE(e.Date.ToString().toStdString());
        EXPECT_EQ(app->GetLeaveType(), QString::fromLatin1(e.Type));
        EXPECT_EQ(app->GetLeaveDate(), e.Date);
        EXPECT_EQ(app->GetLeaveDay().ToString(true), QString::fromLatin1(e.Day));
        if (e.Minutes) {
            EXPECT_EQ(app->GetTimeInMinute().ToString(true), QString::fromLatin1(e.Minutes));
        }
        rows->Next();
    }
}

class TTestCase_OPF_LV_App_S01 : public TTestCase_OPF_LV_App {
protected:
    int GetYear() const override { return 2008; }
};

TEST_F(TTestCase_OPF_LV_App_S01, Test_Save)
{
    auto apps = GetBOPF();
    EXPECT_EQ(AppCount(), 0);
    Append(apps, LeaveAppDate(2008, 7, 21), "AL");
    Append(apps, LeaveAppDate(2008, 4, 9), "MC");
    Append(apps, LeaveAppDate(2008, 5, 2), "UL");
    apps->Save();
    GetBOPF();
    // Read back by date, whatever order they were entered in.
    LeaveAppCheckRows(FApps, { { "MC", LeaveAppDate(2008, 4, 9), "1", nullptr }, { "UL", LeaveAppDate(2008, 5, 2), "1", nullptr },
                                 { "AL", LeaveAppDate(2008, 7, 21), "1", nullptr } });
}

class TTestCase_OPF_LV_App_Batch : public TTestCase_OPF {
protected:
    static constexpr char kEmployee[] = "8F42ADAA78C74C22A2A1";

    void TearDown() override
    {
        TTestCase_OPF::TearDown();
        auto batch = GetBOPF();
        LeaveRows(batch->Load())->DeleteAll();
        batch->Save();
    }
    // The batch of the current calendar year.
    IBOBindingPtr GetBOPF()
    {
        const int year = TAppClock::Today().Year();
        auto binding = NewMultiBinding(QStringLiteral("LV.LeaveApp.Batch.OPF"));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(year, 1, 1)));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDateTime(year, 12, 31, 23, 59, 59, 999)));
        binding->Load();
        return binding;
    }
};

TEST_F(TTestCase_OPF_LV_App_Batch, Test_Save)
{
    auto employee = NewBinding(QStringLiteral("HR.Employee.OPF"));
    employee->Params().Set(QStringLiteral("Code"), TVariant(QString::fromLatin1(kEmployee)));
    if (!employee->Load()->IsFilled()) {
        auto e = IntfCast<IBO_HR_EMP>(employee->Append());
        e->SetCode(kEmployee);
        employee->Save();
    }
    auto batch = GetBOPF();
    const struct {
        TDateTime Date;
        const char *Type, *Day;
    } rows[] = {
        { LeaveAppDate(2008, 7, 14), "AL", nullptr },
        { LeaveAppDate(2008, 7, 15), "AL", "0.5" },
        { LeaveAppDate(2008, 7, 15), "MC", "0.5" },
    };
    for (const auto& r : rows) {
        auto row = IntfCast<IBO_LV_App_Batch>(batch->Append());
        row->SetCode(kEmployee);
        row->SetLeaveDate(r.Date);
        row->SetLeaveType(QString::fromLatin1(r.Type));
        if (r.Day)
            row->SetLeaveDay(TBcd::Parse(QString::fromLatin1(r.Day)));
    }
    batch->Save();

    auto apps = NewMultiBinding(QStringLiteral("LV.LeaveApp.OPF"));
    apps->Params().Set(QStringLiteral("Code"), TVariant(QString::fromLatin1(kEmployee)));
    apps->Params().Set(QStringLiteral("DateFrom"), TVariant(LeaveAppDate(2008, 1, 1)));
    apps->Params().Set(QStringLiteral("DateTo"), TVariant(LeaveAppDate(2008, 12, 31)));
    const IBOPtr read = apps->Load();
    LeaveAppCheckRows(read, { { "AL", LeaveAppDate(2008, 7, 14), "1", nullptr }, { "AL", LeaveAppDate(2008, 7, 15), "0.5", nullptr },
                              { "MC", LeaveAppDate(2008, 7, 15), "0.5", nullptr } });
    // The batch of this year does not reach 2008: its rows go here.
    LeaveRows(read)->DeleteAll();
    apps->Save();
}

// Applications of parts of days, entered in a year with none, and the rows
// read back by date.
struct TLeavePart {
    TDateTime Date;
    const char* Type;
    double Minutes; // < 0: no time
};

struct TLeavePartsCase {
    const char* Name;
    std::vector<TLeavePart> Parts;
    std::vector<TLeaveAppRead> Expected;
};

class TTestCase_OPF_LV_App_S02 : public TTestCase_OPF_LV_App {
protected:
    int GetYear() const override { return 2008; }

    void Run(const TLeavePartsCase& c)
    {
        auto apps = GetBOPF();
        EXPECT_EQ(AppCount(), 0);
        for (const auto& p : c.Parts) {
            auto app = Append(apps, p.Date, QString::fromLatin1(p.Type));
            if (p.Minutes >= 0)
                app->SetTimeInMinute(LeaveAppMinutes(p.Minutes));
        }
        apps->Save();
        GetBOPF();
        LeaveAppCheckRows(FApps, c.Expected);
    }
};

const TLeavePartsCase kS02Cases[] = {
    { "Test_RQ_00212_01",
        { { LeaveAppDate(2008, 3, 3), "AL", 359 }, { LeaveAppDate(2008, 5, 6), "MC", 455 }, { LeaveAppDate(2008, 7, 9), "UL", 43 } },
        { { "AL", LeaveAppDate(2008, 3, 3), "0.74791666", "359" }, { "MC", LeaveAppDate(2008, 5, 6), "0.94791666", "455" },
            { "UL", LeaveAppDate(2008, 7, 9), "0.08958333", "43" } } },
    { "Test_RQ_00212_02",
        { { LeaveAppDate(2008, 7, 2), "UL", 0.01666666 }, { LeaveAppDate(2008, 7, 5), "UL", 0.03333333 }, { LeaveAppDate(2008, 7, 8), "UL", 0.05 } },
        { { "UL", LeaveAppDate(2008, 7, 2), "0.00003472", "0.01666666" }, { "UL", LeaveAppDate(2008, 7, 5), "0.00006944", "0.03333333" },
            { "UL", LeaveAppDate(2008, 7, 8), "0.00010416", "0.05" } } },
    // The rest of the day goes to the application without a time.
    { "Test_RQ_00212_03", { { LeaveAppDate(2008, 8, 6), "AL", 211 }, { LeaveAppDate(2008, 8, 6), "MC", -1 } },
        { { "AL", LeaveAppDate(2008, 8, 6), "0.43958333", "211" }, { "MC", LeaveAppDate(2008, 8, 6), "0.56041667", "269" } } },
    { "Test_RQ_00212_04", { { LeaveAppDate(2008, 7, 8), "MC", 320 }, { LeaveAppDate(2008, 7, 8), "UL", -1 } },
        { { "MC", LeaveAppDate(2008, 7, 8), "0.66666666", "320" }, { "UL", LeaveAppDate(2008, 7, 8), "0.33333334", "160" } } },
};

const bool kOPFLVAppS02Cases [[maybe_unused]] = RegisterCases<TTestCase_OPF_LV_App_S02>("TTestCase_OPF_LV_App_S02", kS02Cases);

} // namespace
