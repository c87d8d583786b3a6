// The company's acceptable transaction dates: while the table holds a range,
// a pay run may only be started for a month inside one, and a processed pay
// sheet may only be edited, a processed payroll deleted and processed items
// removed when the payroll's dates lie inside one. The optional parameter
// "OverrideAllowDate" sent with the data lets that one write pass. With no
// range every date is acceptable.
//
// The ranges are the company's, not an employee's: every scenario here
// removes them all when it ends, which only the throwaway company allows.

#include "Bcd.h"
#include "HR.BO.Employee.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.TestCase.h"
#include "Values.h"

namespace {

TTestCompany& kAllowDateCompany [[maybe_unused]] = AddTestCompany();

TDateTime AllowDay(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

TDateTime AllowDay(const TCaseDay& d)
{
    return AllowDay(d.Year, d.Month, d.Day);
}

TDateTime AllowMonthEnd(int y, int m)
{
    return TDateTime::EncodeDate(y, m, QDate(y, m, 1).daysInMonth());
}

// The write of the binding is to pass whatever the ranges say.
void OverrideAllowDate(const IBOBindingPtr& binding)
{
    binding->Persistence()->Client()->SetOptionalParam(QStringLiteral("OverrideAllowDate"), TVariant(true));
}

// Reaches the ranges through the framework's binding.
class TAllowDateRanges {
public:
    struct TRange {
        TDateTime From, To; // a null end: no upper limit
    };
    // The ranges saved in one write; aOverride sends the override with it.
    static void Add(std::initializer_list<TRange> ranges, bool aOverride = false)
    {
        auto binding = TBOBinding::New(TPersistenceClass::Multi, TTestCompany::Current().Broker(), QStringLiteral("System.AllowDate.OPF"));
        for (const TRange& r : ranges) {
            auto row = IntfCast<IBO_System_AllowDate>(binding->Append());
            row->SetDateFrom(r.From);
            if (!r.To.IsNull())
                row->SetDateTo(r.To);
        }
        if (aOverride)
            OverrideAllowDate(binding);
        binding->Save();
    }
    static void RemoveAll()
    {
        TTestCompany::RequireThrowaway(TTestCompany::Current().Db());
        auto binding = TBOBinding::New(TPersistenceClass::Multi, TTestCompany::Current().Broker(), QStringLiteral("System.AllowDate.OPF"));
        IBOPtr rows = binding->Load();
        if (IntfCast<IDataStoreController>(rows)->RecordCount() == 0)
            return;
        IntfCast<IDataStoreController>(rows)->DeleteAll();
        binding->Save();
    }
};

// The scenarios' base: an employee of a new code with nothing else set,
// and no range left behind.
class TTestCase_AllowDate : public TTestCase_Payroll {
protected:
    void TearDown() override
    {
        TAllowDateRanges::RemoveAll();
        TTestCase_Payroll::TearDown();
    }
    QString NewEmployee()
    {
        const QString code = TUniqueID_Provider::New(20);
        auto binding = NewBinding("HR.Employee.OPF");
        auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
        employee->SetCode(code);
        employee->SetName(code);
        binding->Save();
        AddScenarioEmployee(code);
        return code;
    }
    // A month-end request filled by hand as the pay-run screen fills it, for
    // the whole month; aOverride sends the override with it.
    int64_t MonthEndByHand(int year, int month, const QString& employee, bool aOverride)
    {
        auto binding = NewBinding("Payroll.Processor.OPF");
        auto request = IntfCast<IBO_PayrollProcessor>(binding->Append());
        request->SetFreqCalcDateFrom(AllowDay(year, month, 1));
        request->SetFreqCalcDateTo(AllowMonthEnd(year, month));
        request->SetFreqProcessDate(request->GetFreqCalcDateTo());
        request->SetFreqCode(QString());
        request->SetFreqUTDContrib(100_cur);
        request->SetFreqDayFrom(request->GetFreqCalcDateFrom().Day());
        request->SetFreqDayTo(request->GetFreqCalcDateTo().Day());
        request->SetFreqSeq(0);
        request->SetFreqIsMonthEnd(true);
        request->SetPayrollMonth(month);
        request->SetPayrollYear(year);
        request->SetEmployeeList({ employee });
        request->SetAutoCalc(true);
        request->SetDescription1(QString::asprintf("Month End (%.2d.%d)", month, year));
        if (aOverride)
            OverrideAllowDate(binding);
        binding->Save();
        AddPRKey(request->GetPRKey(), { employee });
        return request->GetPRKey();
    }
};

// Month-end runs of the days, one after the other; each must be accepted,
// or each refused.
struct TMonthEndCase {
    const char* Name;
    std::vector<TCaseDay> Days;
    bool Accepted;
};

void PrintTo(const TMonthEndCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Three ranges: the first half of 2008, the first half of 2009 and August
// to December 2009.
class TTestCase_AllowDate_P01 : public TTestCase_AllowDate, public ::testing::WithParamInterface<TMonthEndCase> {
protected:
    void SetUp() override
    {
        TTestCase_AllowDate::SetUp();
        TAllowDateRanges::Add({ { AllowDay(2008, 1, 1), AllowDay(2008, 6, 30) }, { AllowDay(2009, 1, 1), AllowDay(2009, 6, 30) },
            { AllowDay(2009, 8, 1), AllowDay(2009, 12, 31) } });
    }
    void Run(const TMonthEndCase& c)
    {
        const QString employee = NewEmployee();
        for (const TCaseDay& d : c.Days) {
            const TDateTime day = AllowDay(d);
            SCOPED_TRACE(day.ToString().toStdString());
            if (c.Accepted)
                EXPECT_NO_THROW(ProcessMonthEnd(day, { employee }));
            else
                EXPECT_TRUE(Raises<Exception>([&] { ProcessMonthEnd(day, { employee }); }));
        }
    }
};

const TMonthEndCase kP01Cases[] = {
    { "TestCase1", { { 2007, 12, 31 } }, false },
    { "TestCase2", { { 2008, 1, 1 }, { 2008, 2, 1 }, { 2008, 3, 1 }, { 2008, 4, 1 }, { 2008, 5, 1 }, { 2008, 6, 1 } }, true },
    { "TestCase3", { { 2008, 7, 31 } }, false },
    { "TestCase4", { { 2008, 10, 31 } }, false },
    { "TestCase5", { { 2008, 12, 31 } }, false },
    { "TestCase6", { { 2009, 1, 31 }, { 2009, 2, 28 }, { 2009, 3, 31 }, { 2009, 4, 30 }, { 2009, 5, 31 }, { 2009, 6, 30 } }, true },
    // Between two ranges.
    { "TestCase7", { { 2009, 7, 31 } }, false },
    { "TestCase8", { { 2009, 8, 31 }, { 2009, 9, 30 }, { 2009, 10, 31 }, { 2009, 11, 30 }, { 2009, 12, 31 } }, true },
    { "TestCase9", { { 2010, 1, 31 } }, false },
};

TEST_P(TTestCase_AllowDate_P01, ) { Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, TTestCase_AllowDate_P01, ::testing::ValuesIn(kP01Cases), TCaseName());

// The month of TestCase9, with the override: accepted; without it the same
// request is refused.
TEST_F(TTestCase_AllowDate_P01, TestCase10)
{
    const QString employee = NewEmployee();
    EXPECT_TRUE(Raises<Exception>([&] { MonthEndByHand(2010, 1, employee, false); }));
    EXPECT_GT(MonthEndByHand(2010, 1, employee, true), 0);
}

// A month-end run of the day, then the range, then an edit of its pay
// sheet: passed, or refused.
struct TSheetEditCase {
    const char* Name;
    TCaseDay Processed, From, To;
    bool Accepted;
};

void PrintTo(const TSheetEditCase& c, std::ostream* os)
{
    *os << c.Name;
}

// A pay sheet processed while the table was empty, edited after a range is
// added.
class TTestCase_AllowDate_P02 : public TTestCase_AllowDate, public ::testing::WithParamInterface<TSheetEditCase> {
protected:
    void EditSheet(int64_t key, const QString& employee, bool aOverride)
    {
        auto binding = NewBinding("Payroll.PaySheet.2009.OPF");
        binding->Params().Set("PRKey", TVariant(key));
        binding->Params().Set("Code", TVariant(employee));
        IBOPtr wages = binding->Load()->Find("D_Wages");
        RowsOf(wages)->Append();
        wages->SetFieldValue("Amount", TVariant(50000_cur));
        if (aOverride)
            OverrideAllowDate(binding);
        binding->Save();
    }
    void Run(const TSheetEditCase& c)
    {
        const QString employee = NewEmployee();
        const int64_t key = ProcessMonthEnd(AllowDay(c.Processed), { employee });
        TAllowDateRanges::Add({ { AllowDay(c.From), AllowDay(c.To) } });
        if (c.Accepted)
            EXPECT_NO_THROW(EditSheet(key, employee, false));
        else
            EXPECT_TRUE(Raises<Exception>([&] { EditSheet(key, employee, false); }));
    }
};

const TSheetEditCase kP02Cases[] = {
    { "TestCase1", { 2009, 3, 31 }, { 2009, 1, 1 }, { 2009, 12, 31 }, true },
    { "TestCase2", { 2009, 6, 30 }, { 2010, 1, 1 }, { 2010, 12, 31 }, false },
    { "TestCase3", { 2009, 9, 30 }, { 2009, 1, 1 }, { 2009, 6, 30 }, false },
};

TEST_P(TTestCase_AllowDate_P02, ) { Run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, TTestCase_AllowDate_P02, ::testing::ValuesIn(kP02Cases), TCaseName());

// The edit of TestCase3's month passes with the override; the amount is
// the sheet's.
TEST_F(TTestCase_AllowDate_P02, TestCase4)
{
    const QString employee = NewEmployee();
    const int64_t key = MonthEndByHand(2009, 9, employee, false);
    TAllowDateRanges::Add({ { AllowDay(2009, 1, 1), AllowDay(2009, 6, 30) } });
    EXPECT_TRUE(Raises<Exception>([&] { EditSheet(key, employee, false); }));
    EditSheet(key, employee, true);

    auto binding = NewBinding("Payroll.PaySheet.2009.OPF");
    binding->Params().Set("PRKey", TVariant(key));
    binding->Params().Set("Code", TVariant(employee));
    IBOPtr wages = binding->Load()->Find("D_Wages");
    bool found = false;
    for (RowsOf(wages)->First(); !RowsOf(wages)->Eof(); RowsOf(wages)->Next())
        found = found || wages->GetFieldValue("Amount").AsCurrency() == 50000_cur;
    EXPECT_TRUE(found);
}

// A processed payroll deleted after ranges are added.
class TTestCase_AllowDate_P03 : public TTestCase_AllowDate {
protected:
    void DeleteRun(int64_t key)
    {
        auto binding = NewBinding("Payroll.Delete.OPF");
        binding->Params().Set("PRKey", TVariant(key));
        binding->Load();
        binding->Delete();
        binding->Save();
    }
    bool Exists(int64_t key)
    {
        const auto r = GetDb()->Open(QStringLiteral("SELECT COUNT(*) FROM PT_PROCESS WHERE PRKey = ?"), { TVariant(key) });
        return r->Field(0)->AsVariant().AsInt64() > 0;
    }
};

TEST_F(TTestCase_AllowDate_P03, TestCase1)
{
    const QString employee = NewEmployee();
    const int64_t key = ProcessMonthEnd(AllowDay(2008, 8, 31), { employee });
    TAllowDateRanges::Add({ { AllowDay(2008, 6, 1), AllowDay(2008, 12, 31) } });
    DeleteRun(key);
    EXPECT_FALSE(Exists(key));
    // Deleted here, the tear-down has no run of the scenario left to delete.
    ForgetPRKey(key);
}

// December 2008 lies outside both ranges, between and after them.
TEST_F(TTestCase_AllowDate_P03, TestCase2)
{
    const QString employee = NewEmployee();
    const int64_t key = ProcessMonthEnd(AllowDay(2008, 12, 31), { employee });
    TAllowDateRanges::Add({ { AllowDay(2008, 1, 1), AllowDay(2008, 7, 31) }, { AllowDay(2008, 10, 1), AllowDay(2008, 11, 30) } });
    EXPECT_TRUE(Raises<Exception>([&] { DeleteRun(key); }));
    EXPECT_TRUE(Exists(key));
}

TEST_F(TTestCase_AllowDate_P03, TestCase3)
{
    const QString employee = NewEmployee();
    const int64_t key = ProcessMonthEnd(AllowDay(2009, 3, 31), { employee });
    TAllowDateRanges::Add({ { AllowDay(2008, 2, 1), AllowDay(2009, 2, 28) } });
    EXPECT_TRUE(Raises<Exception>([&] { DeleteRun(key); }));
    EXPECT_TRUE(Exists(key));
}

// The override sent with a range's own save lets the range be saved; the
// tear-down removes the ranges before it deletes the run.
TEST_F(TTestCase_AllowDate_P03, TestCase4)
{
    const QString employee = NewEmployee();
    ProcessMonthEnd(AllowDay(2009, 3, 31), { employee });
    EXPECT_NO_THROW(TAllowDateRanges::Add({ { AllowDay(2008, 2, 1), AllowDay(2009, 2, 28) } }, true));
}

// The processed items of one kind, made from a pending row of 333.33 by a
// month-end run, removed after a range is added.
class TTestCase_AllowDate_P04 : public TTestCase_AllowDate {
protected:
    virtual QString GetPendingOPF() const = 0;
    virtual QString GetProcessedOPF() const = 0;

    // The run of the month with its one pending row; its key.
    int64_t RunWithPending(int year, int month)
    {
        const QString employee = NewEmployee();
        auto pending = NewMultiBinding(GetPendingOPF());
        pending->Params().Set("DateFrom", TVariant(AllowDay(year, month, 1)));
        pending->Params().Set("DateTo", TVariant(AllowMonthEnd(year, month)));
        auto row = IntfCast<IBO_PayrollItem>(pending->Append());
        row->SetPostDate(AllowMonthEnd(year, month));
        row->SetEmployee(employee);
        row->SetAmount(333.33_cur);
        pending->Save();
        return ProcessMonthEnd(AllowMonthEnd(year, month), { employee });
    }
    IBOBindingPtr OpenItems(int64_t key)
    {
        auto binding = NewMultiBinding(GetProcessedOPF());
        binding->Params().Set("PRKey", TVariant(key));
        binding->Load();
        return binding;
    }
    // Every processed item of the kind in the run removed in one save.
    void RemoveItems(int64_t key, bool aOverride)
    {
        auto binding = OpenItems(key);
        IBOPtr rows = binding->Load();
        // The pending row came through the run: the check is not vacuous.
        ASSERT_GE(RowsOf(rows)->RecordCount(), 1) << GetProcessedOPF().toStdString();
        RowsOf(rows)->DeleteAll();
        if (aOverride)
            OverrideAllowDate(binding);
        binding->Save();
    }
    int ItemCount(int64_t key) { return RowsOf(OpenItems(key)->Load())->RecordCount(); }

    void Test_Case1()
    {
        const int64_t key = RunWithPending(2008, 1);
        TAllowDateRanges::Add({ { AllowDay(2008, 1, 1), AllowDay(2008, 6, 30) } });
        RemoveItems(key, false);
        EXPECT_EQ(ItemCount(key), 0);
    }
    void Test_Case2()
    {
        const int64_t key = RunWithPending(2008, 12);
        TAllowDateRanges::Add({ { AllowDay(2009, 1, 1), AllowDay(2009, 6, 30) } });
        const int before = ItemCount(key);
        EXPECT_TRUE(Raises<Exception>([&] { RemoveItems(key, false); }));
        EXPECT_EQ(ItemCount(key), before);
    }
    void Test_Case3()
    {
        const int64_t key = RunWithPending(2008, 12);
        TAllowDateRanges::Add({ { AllowDay(2009, 1, 1), AllowDay(2009, 6, 30) } });
        RemoveItems(key, true);
        EXPECT_EQ(ItemCount(key), 0);
    }
};

// The bindings of a kind: "Payroll.Trans.<Kind>.Pending.OPF" and
// "Payroll.Trans.<Kind>.OPF".
template <class TSuite>
class TTestCase_AllowDate_P04Of : public TTestCase_AllowDate_P04 {
protected:
    QString GetPendingOPF() const override { return QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(TSuite::Kind)); }
    QString GetProcessedOPF() const override { return QStringLiteral("Payroll.Trans.%1.OPF").arg(QLatin1String(TSuite::Kind)); }
};

// One suite a kind, named by its pending and processed bindings.
class TTestCase_AllowDate_P04_WA : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_WA> {
public:
    static constexpr const char* Kind = "Wages";
};
TEST_F(TTestCase_AllowDate_P04_WA, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_WA, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_WA, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_AL : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_AL> {
public:
    static constexpr const char* Kind = "Allowance";
};
TEST_F(TTestCase_AllowDate_P04_AL, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_AL, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_AL, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_OT : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_OT> {
public:
    static constexpr const char* Kind = "Overtime";
};
TEST_F(TTestCase_AllowDate_P04_OT, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_OT, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_OT, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_Comm : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Comm> {
public:
    static constexpr const char* Kind = "Commission";
};
TEST_F(TTestCase_AllowDate_P04_Comm, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_Comm, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_Comm, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_Claim : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Claim> {
public:
    static constexpr const char* Kind = "Claim";
};
TEST_F(TTestCase_AllowDate_P04_Claim, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_Claim, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_Claim, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_Paid_Leave : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Paid_Leave> {
public:
    static constexpr const char* Kind = "PaidLeave";
};
TEST_F(TTestCase_AllowDate_P04_Paid_Leave, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_Paid_Leave, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_Paid_Leave, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_Unpaid_Leave : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Unpaid_Leave> {
public:
    static constexpr const char* Kind = "UnpaidLeave";
};
TEST_F(TTestCase_AllowDate_P04_Unpaid_Leave, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_Unpaid_Leave, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_Unpaid_Leave, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_Director : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Director> {
public:
    static constexpr const char* Kind = "Director";
};
TEST_F(TTestCase_AllowDate_P04_Director, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_Director, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_Director, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_Bonus : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Bonus> {
public:
    static constexpr const char* Kind = "Bonus";
};
TEST_F(TTestCase_AllowDate_P04_Bonus, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_Bonus, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_Bonus, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_Loan : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Loan> {
public:
    static constexpr const char* Kind = "Loan";
};
TEST_F(TTestCase_AllowDate_P04_Loan, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_Loan, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_Loan, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_Deduction : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Deduction> {
public:
    static constexpr const char* Kind = "Deduction";
};
TEST_F(TTestCase_AllowDate_P04_Deduction, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_Deduction, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_Deduction, Test_Case3) { Test_Case3(); }

class TTestCase_AllowDate_P04_CP38 : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_CP38> {
public:
    static constexpr const char* Kind = "CP38";
};
TEST_F(TTestCase_AllowDate_P04_CP38, Test_Case1) { Test_Case1(); }
TEST_F(TTestCase_AllowDate_P04_CP38, Test_Case2) { Test_Case2(); }
TEST_F(TTestCase_AllowDate_P04_CP38, Test_Case3) { Test_Case3(); }

} // namespace
