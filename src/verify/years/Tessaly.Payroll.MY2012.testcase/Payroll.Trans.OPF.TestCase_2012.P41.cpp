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

// Amounts typed into the processed sheet (the wages changed, a bonus and a
// director fee added) and the sheet read again after its save.
struct TP41Typed {
    const char* Wages;
    const char* Bonus;
    const char* Director;
    TP41Expected After;
};

// 12 % of 18,500.00: the wages typed in pass 5,000.00.
const TP41Typed kP41WagesTypedPast5000 { "5500.00", "10000.00", "3000.00", { "5500.00", "10000.00", "3000.00", "2220.00", "12%" } };

struct TP41Case {
    const char* Name;
    const char* Wages;
    const char* MaritalStatus;
    const char* PendingBonus;    // empty: none
    const char* PendingDirector; // empty: none
    TP41Expected Expected;
    const TP41Typed* Typed; // none: the sheet is not edited
};

const TP41Case kP41Cases[] = {
    { "Test_Bug_1961_Case1", "5000", "M", "", "", { "5000.00", "", "", "650.00", "13%" }, nullptr },
    { "Test_Bug_1961_Case2", "4000", "M", "1000.00", "", { "4000.00", "1000.00", "", "650.00", "13%" }, nullptr },
    { "Test_Bug_1961_Case3", "4000", "M", "", "1000.00", { "4000.00", "", "1000.00", "650.00", "13%" }, nullptr },
    { "Test_Bug_1961_Case4", "4900", "M", "10000.00", "5100.00", { "4900.00", "10000.00", "5100.00", "", "13%" }, nullptr },
    { "Test_Bug_1961_Case5", "3500", "S", "", "", { "3500.00", "", "", "455.00", "13%" }, &kP41WagesTypedPast5000 },
};

class TTestCase_PaySheet_P41 : public TTestCase_PaySheet_2012 {
public:
    void Run(const TP41Case& row);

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

    QString FContrib;
};

// The row's wages and status, the pending bonus and director fee, the
// month-end run; then the amounts typed into the sheet, if the row has them.
void TTestCase_PaySheet_P41::Run(const TP41Case& row)
{
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec(row.Wages));
        e.SetMaritalStatus(QString::fromLatin1(row.MaritalStatus));
    });
    if (*row.PendingBonus)
        AddPendingRows2012("Bonus", Jan2012(1), Jan2012(31), { { Jan2012(31), Cur(row.PendingBonus) } });
    if (*row.PendingDirector)
        AddPendingRows2012("Director", Jan2012(1), Jan2012(31), { { Jan2012(31), Cur(row.PendingDirector) } });
    const int64_t key = ProcessMonthEnd(Jan2012(31), { FCode });
    const TOpenSheet s = Sheet2012(key);
    CheckResult(s, row.Expected);
    if (!row.Typed)
        return;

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
    setAmount("D_Wages", false, row.Typed->Wages);
    setAmount("D_Bonus", true, row.Typed->Bonus);
    setAmount("D_Director", true, row.Typed->Director);
    s.Binding->Save();
    CheckResult(Sheet2012(key), row.Typed->After);
}

const bool kP41CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P41>("TTestCase_PaySheet_P41", kP41Cases);

} // namespace
