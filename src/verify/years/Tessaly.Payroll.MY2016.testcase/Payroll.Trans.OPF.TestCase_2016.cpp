// Pay runs of 2016 on the program's company, read back through the 2016 pay
// sheet: a month paid in several runs (ad hoc, a frequency period, the month
// end), the disabled-spouse relief by marital status, and the parent reliefs
// taken partly before the first run of the year and partly during it.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2016.h"

namespace {

TTestCompany& kPaySheet2016Company [[maybe_unused]] = AddTestCompany();

using TBase2016 = TScenario2016<TTestCase_PaySheet>;

TDateTime January2016(int day)
{
    return TDateTime::EncodeDate(2016, 1, day);
}

// One run of January 2016 and the figures expected on its pay sheet. An ad
// hoc or frequency run ends on ToDay; the month end covers the month.
enum class TRunKind2016 { AdHoc, Frequency, Final };
struct TRun2016 {
    TRunKind2016 Kind;
    int ToDay;
    std::vector<Currency> Expected;
    TAdjustRequest Adjust = {};
};

// The ad hoc switches that pay a bonus with EPF computed without balancing
// against the month's later runs.
void BonusWithEPFOption2(IBO_PayrollProcessor& p)
{
    p.SetFreqCalcEPF(true);
    p.SetFreqEPFOption(2);
    p.SetFreqCalcBonus(true);
}

class TRunsOfJanuary2016 : public TBase2016 {
protected:
    // Starts the runs in order for the scenario's employee, each checked
    // before the next starts; aFrequency names the frequency of the
    // frequency runs, with its UTD contribution.
    void Runs(const std::vector<TRun2016>& runs, const QString& aFrequency = QString(), Currency aUTDContrib = Currency())
    {
        for (const TRun2016& r : runs) {
            SCOPED_TRACE(r.Kind == TRunKind2016::Final ? std::string("month end") : "run to day " + std::to_string(r.ToDay));
            int64_t key = 0;
            switch (r.Kind) {
            case TRunKind2016::AdHoc:
                key = ProcessPayrollPeriod(2016, 1, January2016(1), January2016(r.ToDay), January2016(r.ToDay), 31, { FCode }, r.Adjust);
                break;
            case TRunKind2016::Frequency:
                key = ProcessFrequencyPeriod(2016, 1, January2016(1), January2016(r.ToDay), January2016(r.ToDay), 31, aFrequency, 1, aUTDContrib,
                    { FCode }, r.Adjust);
                break;
            case TRunKind2016::Final:
                key = ProcessMonthEndPeriod(2016, 1, January2016(1), January2016(31), January2016(31), 31, { FCode });
                break;
            }
            ASSERT_NO_FATAL_FAILURE(CheckResult(key, r.Expected));
        }
    }
    virtual void CheckResult(int64_t key, const std::vector<Currency>& expected) = 0;
    void Pending(const char* kind, const std::vector<TPendingRow2016>& rows) const
    {
        AddPending2016(kind, FCode, January2016(1), January2016(31), rows);
    }
    void UseFrequency(const QString& code) const
    {
        ChangeEmployee2016(FCode, [&](IBO_HR_EMP& e) { e.SetFrequency(code); });
    }
};

// Employee and employer EPF of a month paid in several runs, one of them
// an ad hoc bonus run with employer EPF computed without balancing.
class TTestCase_Feature_3764 : public TRunsOfJanuary2016 {
protected:
    void SetUp() override
    {
        TRunsOfJanuary2016::SetUp();
        ChangeEmployee2016(FCode, [](IBO_HR_EMP& e) { e.SetWages(Dec("3000")); });
    }
    void CheckResult(int64_t key, const std::vector<Currency>& expected) override
    {
        const IBO_PS_2009BasePtr sheet = Sheet2016(key, FCode);
        ASSERT_EQ(expected.at(0), sheet->GetEPF_Employee()) << "employee EPF";
        ASSERT_EQ(expected.at(1), sheet->GetEPF_Employer()) << "employer EPF";
    }
};

// The allowance of the first ad hoc run is paid without EPF (the ad hoc run
// computes none unless switched on), so the month end's EPF is on the wages
// and the bonus: 11 % and 13 % of 4000.00.
TEST_F(TTestCase_Feature_3764, Test_AdHoc_AdHoc_Final)
{
    Pending("Allowance", { { January2016(10), 1000.00_cur } });
    Pending("Bonus", { { January2016(20), 3000.00_cur } });
    Runs({
        { TRunKind2016::AdHoc, 10, { 0.00_cur, 0.00_cur }, [](IBO_PayrollProcessor& p) { p.SetFreqCalcAllowance(true); } },
        { TRunKind2016::AdHoc, 20, { 330.00_cur, 390.00_cur }, BonusWithEPFOption2 },
        { TRunKind2016::Final, 31, { 440.00_cur, 520.00_cur } },
    });
}

// A frequency period without EPF before the ad hoc bonus run: the month end
// shows the figures of the bonus run.
TEST_F(TTestCase_Feature_3764, Test_Freq_AdHoc_Final)
{
    const QString frequency = NewFrequency2016([](IBO_PR_Frequency_Detail& d) {
        d.SetDayFrom(1);
        d.SetDayTo(15);
        d.SetCalcEPF(false);
        d.SetCalcSOCSO(false);
        d.SetCalcPCB(false);
    });
    UseFrequency(frequency);
    Pending("Bonus", { { January2016(20), 3000.00_cur } });
    Runs(
        {
            { TRunKind2016::Frequency, 15, { 0.00_cur, 0.00_cur }, [](IBO_PayrollProcessor& p) { p.SetFreqCalcEPF(false); } },
            { TRunKind2016::AdHoc, 20, { 330.00_cur, 390.00_cur }, BonusWithEPFOption2 },
            { TRunKind2016::Final, 31, { 330.00_cur, 390.00_cur } },
        },
        frequency, 50.00_cur);
}

// The ad hoc run's switches of the allowance and the statutory amounts.
void AllOn(IBO_PayrollProcessor& p)
{
    p.SetFreqCalcAllowance(true);
    p.SetFreqCalcEPF(true);
    p.SetFreqCalcSOCSO(true);
    p.SetFreqCalcPCB(true);
}

// The month's input (an additional allowance of 2,000.00, SOCSO reliefs by
// day, a frequency of days 1 to 10) and each run's total PCB.
struct TTotalPCBCase {
    const char* Name;
    bool AdditionalAllowance;
    std::vector<std::pair<int, Currency>> SOCSOReliefs;
    bool DaysOneToTen;
    std::vector<TRun2016> Runs;
};

// Total PCB of a month paid in several runs, with an allowance counted as
// additional remuneration, SOCSO reliefs and the automatic SOCSO relief of
// the contribution setting.
class TTestCase_Feature_3800 : public TRunsOfJanuary2016 {
public:
    void Run(const TTotalPCBCase& row) { Check(row); }

protected:
    void SetUp() override
    {
        TRunsOfJanuary2016::SetUp();
        ChangeContribution2016(FContribution, [](IBO_PR_Contribution& c) { c.SetCalcAutoTaxDeductionSOCSO(true); });
        ChangeEmployee2016(FCode, [](IBO_HR_EMP& e) { e.SetWages(Dec("4500")); });
    }
    void CheckResult(int64_t key, const std::vector<Currency>& expected) override
    {
        ASSERT_EQ(expected.at(0), Sheet2016(key, FCode)->GetTotalPCB());
    }

    void Check(const TTotalPCBCase& c)
    {
        if (c.AdditionalAllowance)
            AdditionalAllowance();
        const QString frequency = c.DaysOneToTen ? DaysOneToTen() : QString();
        if (!c.SOCSOReliefs.empty())
            SOCSOReliefs(c.SOCSOReliefs);
        if (c.DaysOneToTen)
            Runs(c.Runs, frequency, 30.00_cur);
        else
            Runs(c.Runs);
    }
    void AdditionalAllowance() const
    {
        Pending("Allowance", { { January2016(10), 2000.00_cur, [](const IBOPtr& row) { IntfCast<IBO_Allowance>(row)->SetPA(true); } } });
    }
    void SOCSOReliefs(const std::vector<std::pair<int, Currency>>& rows) const
    {
        std::vector<TPendingRow2016> out;
        for (const auto& [day, amount] : rows)
            out.push_back(Coded2016(January2016(day), "TD.8000", amount));
        Pending("TaxDeduction", out);
    }
    QString DaysOneToTen() const
    {
        const QString code = NewFrequency2016([](IBO_PR_Frequency_Detail& d) {
            d.SetDayFrom(1);
            d.SetDayTo(10);
            d.SetUTDContrib(30.00_cur);
        });
        UseFrequency(code);
        return code;
    }
};

using enum TRunKind2016;
const TTotalPCBCase k3800Cases[] = {
    { "Test_AdHoc_Final_Case1", true, {}, false, { { AdHoc, 10, { 194.11_cur }, AllOn }, { Final, 31, { 75.39_cur } } } },
    { "Test_AdHoc_Final_Case2", true, { { 10, 10.00_cur }, { 20, 20.00_cur } }, false,
        { { AdHoc, 10, { 194.07_cur }, AllOn }, { Final, 31, { 75.18_cur } } } },
    { "Test_Final_Case1", false, {}, false, { { Final, 31, { 75.40_cur } } } },
    { "Test_Final_Case2", false, { { 10, 30.00_cur } }, false, { { Final, 31, { 75.15_cur } } } },
    // The frequency run ends on the 15th although its period says days 1 to 10.
    { "Test_Freq_Final_Case1", false, {}, true, { { Frequency, 15, { 22.63_cur } }, { Final, 31, { 52.77_cur } } } },
    { "Test_Freq_Final_Case2", false, { { 10, 10.00_cur }, { 20, 20.00_cur } }, true,
        { { Frequency, 10, { 22.61_cur } }, { Final, 31, { 52.54_cur } } } },
};

const bool k3800CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_Feature_3800>("TTestCase_Feature_3800", k3800Cases);

// The disabled-spouse relief counts for a married employee only: single,
// divorced and widowed employees with the flag pay as without it.
class TTestCase_Bug_4069 : public TBase2016 {};

TEST_F(TTestCase_Bug_4069, Test_MaritalStatus)
{
    struct TCase {
        const char* Routine;
        const char* Status;
        const char* Wages;
        Currency TotalPCB;
    };
    const TCase cases[] = {
        { "Test_Single", "S", "4500", 108.85_cur },
        { "Test_Divorced", "D", "4500", 108.85_cur },
        { "Test_Married", "M", "5000", 95.85_cur },
        { "Test_Widow", "W", "4500", 108.85_cur },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Routine);
        // A new employee per status: the runs of one month would build on
        // each other for one employee.
        const QString employee = NewEmployee([&](IBO_HR_EMP& e) {
            e.SetContrib(FContribution);
            e.SetMaritalStatus(QString::fromLatin1(c.Status));
            e.SetSpouseDisabled(true);
            e.SetWages(Dec(c.Wages));
        });
        const int64_t key = ProcessMonthEndPeriod(2016, 1, January2016(1), January2016(31), January2016(31), 31, { employee });
        EXPECT_EQ(c.TotalPCB, Sheet2016(key, employee)->GetTotalPCB());
    }
}

// A case of the parents' reliefs: the opening balance, which reliefs are
// paid during the year, and the total PCB of each month end.
struct TParentCareCase {
    const char* Name;
    std::vector<std::pair<const char*, Currency>> Opening;
    bool ParentMedical, FatherAndMother;
    Currency TotalPCB[12];
};

// The parents' medical-care relief and the father and mother reliefs,
// taken partly as opening balances of 2016 and partly during the year: each
// lowers the PCB from the month it is paid in.
class TTestCase_TaxRelief_ParentCare : public TBase2016 {
public:
    void Run(const TParentCareCase& row) { RunYear(row); }

protected:
    void SetUp() override
    {
        TBase2016::SetUp();
        ChangeEmployee2016(FCode, [](IBO_HR_EMP& e) {
            e.SetWages(Dec("10000"));
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetSpouseWorking(true);
        });
    }

    static std::vector<TPendingRow2016> ParentMedical()
    {
        std::vector<TPendingRow2016> rows { Coded2016(Day(2016, 1, 10), "TD.1000", 500.00_cur) };
        for (int month : { 3, 6, 9, 12 })
            rows.push_back(Coded2016(Day(2016, month, 10), "TD.1000", 1000.00_cur));
        return rows;
    }
    static std::vector<TPendingRow2016> FatherAndMother()
    {
        std::vector<TPendingRow2016> rows;
        for (const char* code : { "TD.1001", "TD.1002" })
            for (int month : { 1, 4 })
                rows.push_back(Coded2016(Day(2016, month, 10), code, 350.00_cur));
        return rows;
    }

    // The opening balance and the pending reliefs, then the month ends of
    // 2016 in order, each compared with its month's total PCB.
    void RunYear(const TParentCareCase& c)
    {
        std::vector<TPendingRow2016> reliefs;
        if (c.ParentMedical)
            reliefs = ParentMedical();
        if (c.FatherAndMother)
            for (const TPendingRow2016& r : FatherAndMother())
                reliefs.push_back(r);
        SetOpening2016(2016, FCode, c.Opening);
        // A range that opens no existing row: the binding only appends.
        const TDateTime never = Day(9999, 12, 31);
        AddPending2016("TaxDeduction", FCode, never, never, reliefs);
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE("2016-" + std::to_string(month));
            const TDateTime last = Day(2016, month, QDate(2016, month, 1).daysInMonth());
            const int64_t key = ProcessMonthEndPeriod(2016, month, Day(2016, month, 1), last, last, 31, { FCode });
            ASSERT_EQ(c.TotalPCB[month - 1], Sheet2016(key, FCode)->GetTotalPCB());
        }
    }
};

const TParentCareCase kParentCareCases[] = {
    { "Test_Case1", { { "TD_1000", 300.00_cur } }, true, false,
        { 1075.70_cur, 1075.70_cur, 1051.70_cur, 1051.65_cur, 1051.65_cur, 1017.40_cur, 1017.40_cur, 1017.40_cur, 957.35_cur, 957.35_cur,
            957.35_cur, 717.35_cur } },
    { "Test_Case2", { { "TD_1001", 500.00_cur }, { "TD_1002", 500.00_cur } }, false, true,
        { 1057.70_cur, 1057.70_cur, 1057.70_cur, 1039.00_cur, 1039.00_cur, 1039.00_cur, 1039.00_cur, 1039.00_cur, 1039.00_cur, 1039.00_cur,
            1038.95_cur, 1038.95_cur } },
    { "Test_Case3", { { "TD_1000", 300.00_cur }, { "TD_1001", 500.00_cur }, { "TD_1002", 500.00_cur } }, true, true,
        { 1057.70_cur, 1057.70_cur, 1055.30_cur, 1039.25_cur, 1039.25_cur, 1025.55_cur, 1025.55_cur, 1025.55_cur, 965.55_cur, 965.55_cur,
            965.55_cur, 725.50_cur } },
};

const bool kParentCareCasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_TaxRelief_ParentCare>("TTestCase_TaxRelief_ParentCare", kParentCareCases);

} // namespace
