// The scenario base the pay-run suites stand on: codes nobody else has, the
// request each kind of run fills, and the clean-up that removes what the
// scenario's runs left and nothing of anybody else's.
//
// The clean-up is checked on scenarios of a probe, set up and torn down
// inside a check, so what they leave behind can be looked at.

#include <QtCore/QRegularExpression>
#include <QtCore/QMap>
#include <QtCore/QSet>

#include "BO.Catalog.h"
#include "Bcd.h"
#include "DataSnap.OPF.h"
#include "HR.BO.Employee.Intf.h"
#include "Payroll.Pending.Generator.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.TestCase.h"

namespace {

TTestCompany& kBaseCompany [[maybe_unused]] = AddTestCompany();

// A scenario whose steps a check drives.
class TScenarioProbe : public TTestCase_PaySheet {
public:
    using TTestCase_PaySheet::SetUp;
    using TTestCase_PaySheet::TearDown;
    using TTestCase_Payroll::AddScenarioEmployee;
    using TTestCase_Payroll::D;
    using TTestCase_Payroll::PRKeys;
    using TTestCase_Payroll::ProcessFrequency;
    using TTestCase_Payroll::ProcessMonthEnd;
    using TTestCase_Payroll::ProcessPayroll;
    using TTestCase_PaySheet::SumOf;
    const QString& Code() const { return FCode; }
    void TestBody() override {}
};

class TTestCase_ScenarioBase : public TTestCase_PaySheet {
protected:
    static QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList out;
        for (auto r = GetDb()->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    static void GiveWages(const QString& employee, const char* wages)
    {
        auto binding = NewBinding("HR.Employee.OPF");
        IntfCast<IBO_HR_EMP>(OpenByCode(binding, employee))->SetWages(TBcd::Parse(QString::fromLatin1(wages)));
        binding->Save();
    }
    // The employee's pending rows of the kind, as the kind's binding sees
    // them over every date.
    static int PendingOf(const QString& key, const QString& employee)
    {
        auto binding = NewMultiBinding(key);
        binding->Params().Set("DateFrom", TVariant(TDateTime::EncodeDate(1900, 1, 1)));
        binding->Params().Set("DateTo", TVariant(TDateTime::EncodeDate(2100, 1, 1)));
        IBOPtr bo = binding->Load();
        int n = 0;
        for (RowsOf(bo)->First(); !RowsOf(bo)->Eof(); RowsOf(bo)->Next())
            n += bo->GetFieldValue("Employee").AsString().trimmed() == employee;
        return n;
    }
    // A zero row of the kinds a pay run appends for the employee, leave
    // aside (a leave row also makes a leave application, which is not the
    // clean-up's to remove).
    static void PendingOfEveryKind(const QString& employee, TDateTime date)
    {
        TPendingTransGenerator()
            .SetWage(true)
            .SetOvertime(true)
            .SetCommission(true)
            .SetDirectorFee(true)
            .SetBonus(true)
            .SetCompensation(true)
            .SetLoan(true)
            .SetTaxCP38(true)
            .SetAllowance(true)
            .SetAllowanceList({ "----" })
            .SetDeduction(true)
            .SetDeductionList({ "----" })
            .SetEmployees({ employee })
            .SetPostDate(date)
            .Execute(GetBroker());
    }
};

TEST_F(TTestCase_ScenarioBase, UniqueCodes)
{
    const struct {
        int Asked, Length;
    } cases[] = { { 20, 20 }, { 30, 30 }, { 32, 32 }, { 40, 32 }, { 0, 0 } };
    for (const auto& c : cases) {
        const QString code = TUniqueID_Provider::New(c.Asked);
        EXPECT_EQ(code.size(), c.Length) << c.Asked;
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]*$").match(code).hasMatch()) << code.toStdString();
    }
    QSet<QString> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(TUniqueID_Provider::New(20));
    EXPECT_EQ(seen.size(), 500);
    // The scenario's own employee and contribution setting, saved.
    EXPECT_EQ(FCode.size(), 30);
    EXPECT_EQ(FContribution.size(), 20);
    EXPECT_EQ(Rows("SELECT Name, Gender, MaritalStatus, Contrib FROM HR_EMP WHERE Code = ?", { FCode }), FCode + ",M,M," + FContribution);
    EXPECT_EQ(Rows("SELECT Description FROM PR_CONTRIB WHERE Code = ?", { FContribution }), FContribution);
}

// The period, process date and kind each helper gives its run, in a month
// of 29 days.
TEST_F(TTestCase_ScenarioBase, EachKindOfRun)
{
    const TDateTime feb1 = TDateTime::EncodeDate(2024, 2, 1), feb10 = TDateTime::EncodeDate(2024, 2, 10);
    const struct {
        const char* Name;
        std::function<int64_t(TScenarioProbe&)> Run;
        const char* Process; // PayYear, PayMonth, DateFrom, DateTo, ProcDate, CutOffDay, IsMonthEnd, Frequency, FreqSeq
    } cases[] = {
        { "ad hoc", [&](TScenarioProbe& p) { return p.ProcessPayroll(feb1, feb10, { p.Code() }); },
            "2024,2,2024-02-01,2024-02-10,2024-02-10,31,0" },
        { "frequency", [&](TScenarioProbe& p) { return p.ProcessFrequency(2024, 2, "HALF", 1, { p.Code() }); },
            "2024,2,2024-02-01,2024-02-15,2024-02-15,31,0,HALF,1" },
        { "month end", [&](TScenarioProbe& p) { return p.ProcessMonthEnd(feb10, { p.Code() }); }, "2024,2,2024-02-01,2024-02-29,2024-02-10,31,1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TScenarioProbe probe;
        probe.SetUp();
        const int64_t key = c.Run(probe);
        const QString row = Rows("SELECT PayYear, PayMonth, DateFrom, DateTo, ProcDate, CutOffDay, IsMonthEnd, Frequency, FreqSeq FROM PT_PROCESS "
                                 "WHERE PRKey = ?",
            { key });
        EXPECT_TRUE(row.startsWith(QLatin1String(c.Process))) << row.toStdString();
        EXPECT_EQ(probe.PRKeys(), std::vector<int64_t>({ key }));
        probe.TearDown();
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_PROCESS WHERE PRKey = ?", { key }), "0");
    }
}

// An ad hoc run calculates nothing of the 21 kinds unless asked: the
// request the adjustment sees, and a wages item only once switched on.
TEST_F(TTestCase_ScenarioBase, AdHocRunsCalculateOnlyWhatTheyAreAskedTo)
{
    GiveWages(FCode, "3000");
    std::vector<bool> seen;
    Currency utd = 1_cur;
    bool monthEnd = true;
    int cutOff = 0;
    const int64_t quiet = ProcessPayroll(D(), D(), { FCode }, [&](IBO_PayrollProcessor& r) {
        seen = { r.GetFreqCalcFixedWages(), r.GetFreqCalcFixedAllowance(), r.GetFreqCalcFixedDeduction(), r.GetFreqCalcEPF(),
            r.GetFreqCalcSOCSO(), r.GetFreqCalcPCB(), r.GetFreqCalcWages(), r.GetFreqCalcAllowance(), r.GetFreqCalcOT(),
            r.GetFreqCalcCommission(), r.GetFreqCalcClaim(), r.GetFreqCalcDirector(), r.GetFreqCalcBonus(), r.GetFreqCalcPaidLeave(),
            r.GetFreqCalcCompensation(), r.GetFreqCalcAdvancePaid(), r.GetFreqCalcLoan(), r.GetFreqCalcDeduction(), r.GetFreqCalcTaxCP38(),
            r.GetFreqCalcUnpaidLeave(), r.GetFreqCalcAdvanceDeduct(),
            // still on
            r.GetFreqCalcFixedTaxBenefit(), r.GetFreqCalcEIS(), r.GetFreqCalcTaxBenefit(), r.GetFreqCalcTaxDeduction(),
            // still off
            r.GetFreqCalcOTAmount(), r.GetFreqCalcPaidLeaveAmount(), r.GetFreqCalcUnpaidLeaveAmount() };
        utd = r.GetFreqUTDContrib();
        monthEnd = r.GetFreqIsMonthEnd();
        cutOff = r.GetCutOffDay();
    });
    std::vector<bool> expected(21, false);
    expected.insert(expected.end(), { true, true, true, true, false, false, false });
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(utd, Currency());
    EXPECT_FALSE(monthEnd);
    EXPECT_EQ(cutOff, 31);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND PIType = 'WA'", { quiet }), "0");

    const int64_t asked = ProcessPayroll(D(), D(), { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcFixedWages(true);
    });
    EXPECT_EQ(Rows("SELECT PICode, Amount FROM PT_TRANS WHERE PRKey = ? AND PIType = 'WA'", { asked }), "----,3000");
}

// A period the frequency lacks starts no run, and leaves nothing to delete.
TEST_F(TTestCase_ScenarioBase, AFrequencyPeriodThatIsNotThere)
{
    EXPECT_TRUE(Raises<EUserError>([&] { ProcessFrequency(2024, 3, "HALF", 2, { FCode }); }, "The frequency HALF has no period 2"));
    EXPECT_TRUE(PRKeys().empty());
}

// The clean-up: the scenario's runs are gone, last started first, and so
// are its employee's pending items, also those a run had posted; a pending
// compensation stays, and so does everything of an employee of another
// scenario.
TEST_F(TTestCase_ScenarioBase, TheCleanUpTakesOnlyTheScenariosOwn)
{
    TTestCompany::RequireThrowaway(GetDb());
    TScenarioProbe other, probe;
    other.SetUp();
    probe.SetUp();
    GiveWages(probe.Code(), "2500");
    const TDateTime d = D();
    PendingOfEveryKind(probe.Code(), d);
    PendingOfEveryKind(other.Code(), d);
    const auto every = [] {
        QStringList keys;
        // Those whose rows this build has business objects for.
        for (const char* key : PendingTransKeys)
            if (TBOFactory::IsRegistered(NewMultiBinding(QString::fromLatin1(key))->Persistence()->BOKey()))
                keys << QString::fromLatin1(key);
        return keys;
    }();
    ASSERT_EQ(every.size(), 15);
    const QString compensation = "Payroll.Trans.Compensation.Pending.OPF";
    QMap<QString, int> before;
    for (const QString& key : every)
        before[key] = PendingOf(key, probe.Code());
    // Wages, allowance, overtime, commission, director's fee, bonus, loan,
    // deduction, CP38.
    ASSERT_EQ(std::count_if(before.begin(), before.end(), [](int n) { return n > 0; }), 9);
    ASSERT_EQ(PendingOf(compensation, probe.Code()), 1);

    // Three runs of the month; the first posts the pending wages row.
    std::vector<int64_t> keys;
    for (int day = 0; day < 3; ++day)
        keys.push_back(probe.ProcessPayroll(d.AddDays(day), d.AddDays(day), { probe.Code() }, [&](IBO_PayrollProcessor& r) {
            r.SetFreqCalcWages(day == 0);
            r.SetFreqCalcFixedWages(day == 2);
        }));
    EXPECT_EQ(probe.PRKeys(), keys);
    EXPECT_EQ(PendingOf("Payroll.Trans.Wages.Pending.OPF", probe.Code()), 0) << "the run posted it";

    probe.TearDown();
    for (int64_t key : keys)
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_PROCESS WHERE PRKey = ?", { key }), "0") << key;
    for (const QString& key : every) {
        EXPECT_EQ(PendingOf(key, probe.Code()), 0) << key.toStdString();
        EXPECT_EQ(PendingOf(key, other.Code()), before[key]) << key.toStdString();
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_WA WHERE Employee = ?", { probe.Code() }), "0");
    EXPECT_EQ(PendingOf(compensation, probe.Code()), 1);

    // The other scenario, which started no run, removes nothing; one that
    // names its employee removes that employee's rows.
    other.TearDown();
    for (const QString& key : every)
        EXPECT_EQ(PendingOf(key, other.Code()), before[key]) << key.toStdString();
    TScenarioProbe naming;
    naming.SetUp();
    naming.AddScenarioEmployee(other.Code());
    naming.TearDown();
    for (const QString& key : every)
        EXPECT_EQ(PendingOf(key, other.Code()), 0) << key.toStdString();
    EXPECT_EQ(PendingOf(compensation, other.Code()), 1);
}

// Claims reach a run only when it calculates them: an ad hoc run when its
// adjustment switches claims on, a month-end run always.
TEST_F(TTestCase_ScenarioBase, ClaimsLoadWhenTheRunCalculatesThem)
{
    const QString claim = TUniqueID_Provider::New(20);
    {
        auto binding = NewBinding("Payroll.Claim.OPF");
        IBOPtr master = binding->Append();
        master->SetValues("Code", TValueString::New(claim));
        master->SetValues("Description", TValueString::New(claim));
        binding->Save();
    }
    const TDateTime d = D();
    const struct {
        const char* Name;
        std::function<int64_t(TScenarioProbe&)> Run;
        const char* Claims;
    } cases[] = {
        { "ad hoc", [&](TScenarioProbe& p) { return p.ProcessPayroll(d, d, { p.Code() }); }, "" },
        { "ad hoc with claims",
            [&](TScenarioProbe& p) { return p.ProcessPayroll(d, d, { p.Code() }, [](IBO_PayrollProcessor& r) { r.SetFreqCalcClaim(true); }); },
            "120.5" },
        { "month end", [&](TScenarioProbe& p) { return p.ProcessMonthEnd(d, { p.Code() }); }, "120.5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TScenarioProbe probe;
        probe.SetUp();
        auto binding = NewMultiBinding("Payroll.Trans.Claim.Pending.OPF");
        binding->Params().Set("DateFrom", TVariant(d));
        binding->Params().Set("DateTo", TVariant(d));
        auto row = IntfCast<IBO_PayrollItem>(binding->Append());
        row->SetEntryDate(d);
        row->SetTransDate(d);
        row->SetPostDate(d);
        row->SetEmployee(probe.Code());
        row->SetPayrollCode(claim);
        row->SetAmount(Currency::Parse(u"120.50"));
        binding->Save();
        const int64_t key = c.Run(probe);
        EXPECT_EQ(Rows("SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND PIType = 'CL'", { key }), c.Claims);
        probe.TearDown();
        EXPECT_EQ(PendingOf("Payroll.Trans.Claim.Pending.OPF", probe.Code()), 0);
    }
}

// The sum of a pay sheet's detail: the wages of a run, and nothing for a
// detail without rows.
TEST_F(TTestCase_ScenarioBase, SumOfADetail)
{
    GiveWages(FCode, "1234.56");
    const int64_t key = ProcessPayroll(D(), D(), { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcFixedWages(true);
    });
    auto binding = NewBinding("Payroll.PaySheet.2012.OPF");
    binding->Params().Set("PRKey", TVariant(key));
    binding->Params().Set("Code", TVariant(FCode));
    IBOPtr sheet = binding->Load();
    EXPECT_EQ(SumOf("D_Wages", sheet), Currency::Parse(u"1234.56"));
    EXPECT_EQ(SumOf("D_Allowance", sheet), Currency());
}

} // namespace
