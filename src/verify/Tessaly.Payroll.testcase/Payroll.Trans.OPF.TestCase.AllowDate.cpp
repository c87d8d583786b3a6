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
    static void Add(const std::vector<TRange>& ranges, bool aOverride = false)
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

// Three ranges: the first half of 2008, the first half of 2009 and August
// to December 2009.
class TTestCase_AllowDate_P01 : public TTestCase_AllowDate {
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

const bool kAllowDateP01Cases [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P01>("TTestCase_AllowDate_P01", kP01Cases);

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

// A pay sheet processed while the table was empty, edited after a range is
// added.
class TTestCase_AllowDate_P02 : public TTestCase_AllowDate {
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

const bool kAllowDateP02Cases [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P02>("TTestCase_AllowDate_P02", kP02Cases);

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

// A month-end run of the day, then the ranges, then the run deleted: gone,
// or refused and still there.
struct TCaseRange {
    TCaseDay From, To;
};

struct TRunDeleteCase {
    const char* Name;
    TCaseDay Processed;
    std::vector<TCaseRange> Ranges;
    bool Accepted;
};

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
    void Run(const TRunDeleteCase& c)
    {
        const QString employee = NewEmployee();
        const int64_t key = ProcessMonthEnd(AllowDay(c.Processed), { employee });
        std::vector<TAllowDateRanges::TRange> ranges;
        for (const TCaseRange& r : c.Ranges)
            ranges.push_back({ AllowDay(r.From), AllowDay(r.To) });
        TAllowDateRanges::Add(ranges);
        if (c.Accepted) {
            DeleteRun(key);
            EXPECT_FALSE(Exists(key));
            // Deleted here, the tear-down has no run of the scenario left to delete.
            ForgetPRKey(key);
        } else {
            EXPECT_TRUE(Raises<Exception>([&] { DeleteRun(key); }));
            EXPECT_TRUE(Exists(key));
        }
    }
};

const TRunDeleteCase kP03Cases[] = {
    { "TestCase1", { 2008, 8, 31 }, { { { 2008, 6, 1 }, { 2008, 12, 31 } } }, true },
    // December 2008 lies outside both ranges, between and after them.
    { "TestCase2", { 2008, 12, 31 }, { { { 2008, 1, 1 }, { 2008, 7, 31 } }, { { 2008, 10, 1 }, { 2008, 11, 30 } } }, false },
    { "TestCase3", { 2009, 3, 31 }, { { { 2008, 2, 1 }, { 2009, 2, 28 } } }, false },
};

const bool kAllowDateP03Cases [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P03>("TTestCase_AllowDate_P03", kP03Cases);

// The override sent with a range's own save lets the range be saved; the
// tear-down removes the ranges before it deletes the run.
TEST_F(TTestCase_AllowDate_P03, TestCase4)
{
    const QString employee = NewEmployee();
    ProcessMonthEnd(AllowDay(2009, 3, 31), { employee });
    EXPECT_NO_THROW(TAllowDateRanges::Add({ { AllowDay(2008, 2, 1), AllowDay(2009, 2, 28) } }, true));
}

// The month-end run of a month with a pending row, then the range, then
// every processed item of the kind removed, with the override or without:
// all gone, or refused with every item kept.
struct TItemsRemovalCase {
    const char* Name;
    int Year, Month;
    TCaseDay From, To;
    bool Override, Accepted;
};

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

    void Run(const TItemsRemovalCase& c)
    {
        const int64_t key = RunWithPending(c.Year, c.Month);
        TAllowDateRanges::Add({ { AllowDay(c.From), AllowDay(c.To) } });
        if (c.Accepted) {
            RemoveItems(key, c.Override);
            EXPECT_EQ(ItemCount(key), 0);
        } else {
            const int before = ItemCount(key);
            EXPECT_TRUE(Raises<Exception>([&] { RemoveItems(key, c.Override); }));
            EXPECT_EQ(ItemCount(key), before);
        }
    }
};

// Every kind's cases.
const TItemsRemovalCase kP04Cases[] = {
    { "Test_Case1", 2008, 1, { 2008, 1, 1 }, { 2008, 6, 30 }, false, true },
    { "Test_Case2", 2008, 12, { 2009, 1, 1 }, { 2009, 6, 30 }, false, false },
    { "Test_Case3", 2008, 12, { 2009, 1, 1 }, { 2009, 6, 30 }, true, true },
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
const bool kP04WA [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_WA>("TTestCase_AllowDate_P04_WA", kP04Cases);

class TTestCase_AllowDate_P04_AL : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_AL> {
public:
    static constexpr const char* Kind = "Allowance";
};
const bool kP04AL [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_AL>("TTestCase_AllowDate_P04_AL", kP04Cases);

class TTestCase_AllowDate_P04_OT : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_OT> {
public:
    static constexpr const char* Kind = "Overtime";
};
const bool kP04OT [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_OT>("TTestCase_AllowDate_P04_OT", kP04Cases);

class TTestCase_AllowDate_P04_Comm : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Comm> {
public:
    static constexpr const char* Kind = "Commission";
};
const bool kP04Comm [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_Comm>("TTestCase_AllowDate_P04_Comm", kP04Cases);

class TTestCase_AllowDate_P04_Claim : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Claim> {
public:
    static constexpr const char* Kind = "Claim";
};
const bool kP04Claim [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_Claim>("TTestCase_AllowDate_P04_Claim", kP04Cases);

class TTestCase_AllowDate_P04_Paid_Leave : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Paid_Leave> {
public:
    static constexpr const char* Kind = "PaidLeave";
};
const bool kP04PaidLeave [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_Paid_Leave>("TTestCase_AllowDate_P04_Paid_Leave", kP04Cases);

class TTestCase_AllowDate_P04_Unpaid_Leave : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Unpaid_Leave> {
public:
    static constexpr const char* Kind = "UnpaidLeave";
};
const bool kP04UnpaidLeave [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_Unpaid_Leave>("TTestCase_AllowDate_P04_Unpaid_Leave", kP04Cases);

class TTestCase_AllowDate_P04_Director : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Director> {
public:
    static constexpr const char* Kind = "Director";
};
const bool kP04Director [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_Director>("TTestCase_AllowDate_P04_Director", kP04Cases);

class TTestCase_AllowDate_P04_Bonus : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Bonus> {
public:
    static constexpr const char* Kind = "Bonus";
};
const bool kP04Bonus [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_Bonus>("TTestCase_AllowDate_P04_Bonus", kP04Cases);

class TTestCase_AllowDate_P04_Loan : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Loan> {
public:
    static constexpr const char* Kind = "Loan";
};
const bool kP04Loan [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_Loan>("TTestCase_AllowDate_P04_Loan", kP04Cases);

class TTestCase_AllowDate_P04_Deduction : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_Deduction> {
public:
    static constexpr const char* Kind = "Deduction";
};
const bool kP04Deduction [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_Deduction>("TTestCase_AllowDate_P04_Deduction", kP04Cases);

class TTestCase_AllowDate_P04_CP38 : public TTestCase_AllowDate_P04Of<TTestCase_AllowDate_P04_CP38> {
public:
    static constexpr const char* Kind = "CP38";
};
const bool kP04CP38 [[maybe_unused]] = RegisterCases<TTestCase_AllowDate_P04_CP38>("TTestCase_AllowDate_P04_CP38", kP04Cases);

} // namespace
