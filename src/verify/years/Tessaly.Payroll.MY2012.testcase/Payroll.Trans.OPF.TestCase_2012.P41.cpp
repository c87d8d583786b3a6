// The employer EPF of January 2012 for an employee whose director fees count
// for EPF: the automatic rate is decided by the wages alone, neither a bonus
// nor a director fee on top of them moves it, while wages above 5,000.00
// typed into the processed sheet move it to 12 % on the whole remuneration.

#include "Payroll.Trans.OPF.TestCase_2012.h"

namespace {

TTestCompany& kP41Company [[maybe_unused]] = AddTestCompany();

// One reading of a sheet; an empty cell is not compared.
struct TP41Expected {
    const char* Wages;
    const char* Bonus;
    const char* Director;
    const char* EmployerEPF;
    const char* Rate;
};

struct TP41Case {
    const char* Routine;
    const char* Wages;
    const char* MaritalStatus;
    const char* PendingBonus;    // empty: none
    const char* PendingDirector; // empty: none
    TP41Expected Expected;
};

const TP41Case kP41Cases[] = {
    { "Test_Bug_1961_Case1", "5000", "M", "", "", { "5000.00", "", "", "650.00", "13%" } },
    { "Test_Bug_1961_Case2", "4000", "M", "1000.00", "", { "4000.00", "1000.00", "", "650.00", "13%" } },
    { "Test_Bug_1961_Case3", "4000", "M", "", "1000.00", { "4000.00", "", "1000.00", "650.00", "13%" } },
    { "Test_Bug_1961_Case4", "4900", "M", "10000.00", "5100.00", { "4900.00", "10000.00", "5100.00", "", "13%" } },
    { "Test_Bug_1961_Case5", "3500", "S", "", "", { "3500.00", "", "", "455.00", "13%" } },
};

class TTestCase_PaySheet_P41 : public TTestCase_PaySheet_2012 {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet_2012::SetUp();
        FContrib = NewContribution2012([](IBO_PR_Contribution& c) { c.SetDT_EPF(true); });
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) { e.SetContrib(FContrib); });
    }
    void TearDown() override
    {
        TTestCase_PaySheet_2012::TearDown();
        DeleteEmployee2012(FCode);
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        OpenByCode(binding, FContrib);
        binding->Delete();
        binding->Save();
    }

    static void CheckResult(const TOpenSheet& s, const TP41Expected& e)
    {
        const struct {
            const char* Name;
            const char* Expected;
            Currency Actual;
        } amounts[] = {
            { "Wages", e.Wages, s.Sheet->GetWages() },
            { "Bonus", e.Bonus, s.Sheet->GetBonus() },
            { "Director", e.Director, s.Sheet->GetDirector() },
            { "EPF_Employer", e.EmployerEPF, s.Sheet->GetEPF_Employer() },
        };
        for (const auto& a : amounts) {
            if (*a.Expected) {
                ASSERT_PRED_FORMAT2(AmountNear, Cur(a.Expected), a.Actual) << a.Name;
            }
        }
        ASSERT_EQ(EmployerEPFRate(s).toStdString(), e.Rate);
    }

    // The routine's row: wages and status, the pending bonus and director
    // fee, the month-end run; the sheet is compared and handed back open.
    TOpenSheet RunRow()
    {
        const char* routine = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const auto row = std::find_if(std::begin(kP41Cases), std::end(kP41Cases),
            [&](const TP41Case& c) { return QLatin1String(c.Routine) == QLatin1String(routine); });
        if (row == std::end(kP41Cases))
            throw EUserError(QStringLiteral("%1 has no row").arg(QLatin1String(routine)));
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetWages(Dec(row->Wages));
            e.SetMaritalStatus(QString::fromLatin1(row->MaritalStatus));
        });
        if (*row->PendingBonus)
            AddPendingRows2012("Bonus", Jan2012(1), Jan2012(31), { { Jan2012(31), Cur(row->PendingBonus) } });
        if (*row->PendingDirector)
            AddPendingRows2012("Director", Jan2012(1), Jan2012(31), { { Jan2012(31), Cur(row->PendingDirector) } });
        FKey = ProcessMonthEnd(Jan2012(31), { FCode });
        const TOpenSheet s = Sheet2012(FKey);
        CheckResult(s, row->Expected);
        return s;
    }

    QString FContrib;
    int64_t FKey = 0; // the month-end run
};

TEST_F(TTestCase_PaySheet_P41, Test_Bug_1961_Case1) { RunRow(); }
TEST_F(TTestCase_PaySheet_P41, Test_Bug_1961_Case2) { RunRow(); }
TEST_F(TTestCase_PaySheet_P41, Test_Bug_1961_Case3) { RunRow(); }
TEST_F(TTestCase_PaySheet_P41, Test_Bug_1961_Case4) { RunRow(); }

TEST_F(TTestCase_PaySheet_P41, Test_Bug_1961_Case5)
{
    const TOpenSheet s = RunRow();
    ASSERT_FALSE(HasFatalFailure());
    s.Edit();
    const auto setAmount = [&](const char* detail, bool append, const char* amount) {
        const IBOPtr rows = s.Detail(detail);
        auto store = IntfCast<IDataStoreController>(rows);
        if (append) {
            store->Append();
        } else {
            store->First();
            store->Edit();
        }
        rows->SetValues(QStringLiteral("Amount"), TValueCurrency::New(Cur(amount)));
        store->Post();
    };
    setAmount("D_Wages", false, "5500.00");
    setAmount("D_Bonus", true, "10000.00");
    setAmount("D_Director", true, "3000.00");
    s.Binding->Save();
    // 12 % of 18,500.00: the wages typed in pass 5,000.00.
    CheckResult(Sheet2012(FKey), { "5500.00", "10000.00", "3000.00", "2220.00", "12%" });
}

} // namespace
