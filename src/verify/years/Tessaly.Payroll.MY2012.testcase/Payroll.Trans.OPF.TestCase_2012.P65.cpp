// The items of a processed payroll opened again, added to, changed and
// deleted: every save computes the payroll's EPF, SOCSO and total PCB again,
// and the next month's run builds on what the edits left. The items of a run
// of 2009 and after are lists that can only be read; such a run is edited
// through its pay sheet, whose saved rows the run's entries follow.

#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kP65Company [[maybe_unused]] = AddTestCompany();

// Employee EPF, employer EPF and total PCB; the SOCSO of wages of 4,000.00
// (14.75 and 51.65) stays in every check.
struct TEdited65 {
    const char* EmployeeEPF;
    const char* EmployerEPF;
    const char* TotalPCB;
};
constexpr TEdited65 kBase65 { "440", "520", "35.45" };

struct TRow65 {
    const char* Amount;
    std::function<void(const IBOPtr&)> Fill;
};

struct TKind65 {
    const char* Name;
    const char* Kind; // "Wages" is the sheet's detail "D_Wages"
    std::vector<TRow65> Rows;
    const char* Changed; // the last row's new amount
    int Deleted;         // the rows deleted from the end
    TEdited65 AfterAppend, AfterChange, AfterDelete, February;
};

void EPFOn(const IBOPtr& row) { IntfCast<IBO_PayrollItem_Contrib_MY>(row)->SetEPF(true); }
std::function<void(const IBOPtr&)> CodeOf65(const char* code)
{
    return [code](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(QString::fromLatin1(code)); };
}
void TaxedBenefit(const IBOPtr& row)
{
    IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(QStringLiteral("TB.5000"));
    IntfCast<IBO_Tax_Benefit>(row)->SetPCB(true);
}

const std::vector<TKind65>& Kinds65()
{
    static const std::vector<TKind65> kinds {
        { "Test_Open_Wages", "Wages", { { "100", {} }, { "100", {} } }, "200", 1, { "462", "546", "47.95" }, { "473", "559", "54.15" },
            { "451", "533", "41.70" }, kBase65 },
        { "Test_Open_Allowance", "Allowance",
            { { "100", [](const IBOPtr& row) { IntfCast<IBO_Allowance>(row)->SetTaxCode(QStringLiteral("TA.1500")); } }, { "100", {} } }, "200", 1,
            { "462", "546", "40.95" }, { "473", "559", "47.15" }, { "451", "533", "34.70" }, kBase65 },
        // 13 % up to 5,000.00 of the month, 12 % above (612.00 on 5,100.00).
        { "Test_Open_Overtime", "Overtime", { { "500", EPFOn }, { "500", EPFOn } }, "600", 1, { "550", "650", "197.10" },
            { "561", "612", "209.10" }, { "495", "585", "137.70" }, { "440", "520", "29.00" } },
        { "Test_Open_Commission", "Commission", { { "1000", {} }, { "1000", {} } }, "1100", 1, { "660", "720", "160.05" },
            { "671", "732", "166.30" }, { "550", "650", "97.75" }, kBase65 },
        { "Test_Open_Claim", "Claim", { { "100", {} }, { "100", {} } }, "200", 1, kBase65, kBase65, kBase65, kBase65 },
        { "Test_Open_PaidLeave", "PaidLeave", { { "400", {} }, { "400", {} } }, "500", 1, { "528", "624", "173.10" },
            { "539", "637", "185.10" }, { "484", "572", "60.40" }, kBase65 },
        // Director's fees and bonuses on wages of 4,000.00 stay at 13 %
        // whatever their size.
        { "Test_Open_Director", "Director", { { "5000", EPFOn }, { "5000", EPFOn } }, "6000", 1, { "1540", "1820", "1735.05" },
            { "1650", "1950", "1855.05" }, { "990", "1170", "1155.45" }, kBase65 },
        { "Test_Open_Bonus", "Bonus", { { "6000", {} }, { "6000", {} } }, "7000", 1, { "1760", "2080", "1975.05" },
            { "1870", "2210", "2095.05" }, { "1100", "1300", "1262.25" }, kBase65 },
        { "Test_Open_Loan", "Loan", { { "500", {} }, { "500", {} } }, "600", 1, kBase65, kBase65, kBase65, kBase65 },
        { "Test_Open_Deduction", "Deduction",
            { { "9", [](const IBOPtr& row) { IntfCast<IBO_Deduction>(row)->SetDeductionType(dt_Zakat); } }, { "40", {} }, { "40", {} } },
            "100", 1, { "432", "510", "21.45" }, { "425", "502", "17.70" }, { "436", "515", "23.95" }, kBase65 },
        { "Test_Open_CP38", "CP38", { { "10", {} }, { "10", {} } }, "20", 1, kBase65, kBase65, kBase65, kBase65 },
        { "Test_Open_UnpaidLeave", "UnpaidLeave", { { "100", {} }, { "100", {} } }, "200", 1, { "418", "494", "23.00" },
            { "407", "481", "16.80" }, { "429", "507", "29.25" }, kBase65 },
        { "Test_Open_TaxBenefit", "TaxBenefit", { { "2000", TaxedBenefit }, { "2000", TaxedBenefit } }, "3000", 1, { "440", "520", "768.15" },
            { "440", "520", "1008.15" }, { "440", "520", "351.85" }, { "440", "520", "19.45" } },
        // The zakat comes off the PCB itself; the last two rows go.
        { "Test_Open_TaxDeduction", "TaxDeduction",
            { { "110", CodeOf65("TD.3500") }, { "2000", CodeOf65("TD.6000") }, { "110", CodeOf65("TD.7500") }, { "10", CodeOf65("ZAKAT") } },
            "20", 2, { "440", "520", "20.00" }, { "440", "520", "10.00" }, { "440", "520", "30.60" }, { "440", "520", "30.60" } },
    };
    return kinds;
}

class TTestCase_PaySheet_P65 : public TTestCase_PaySheet2012Steps {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet2012Steps::SetUp();
        ChangeOwnEmployee([](IBO_HR_EMP& e) { e.SetWages(TBcd(4000)); });
    }

    ::testing::AssertionResult CheckResult(int64_t prKey, const TEdited65& e) const
    {
        const IBO_PS_2009BasePtr s = Base2009(Sheet2012(prKey));
        const std::tuple<const char*, const char*, Currency> figures[] = { { "EPF_Employee", e.EmployeeEPF, s->GetEPF_Employee() },
            { "EPF_Employer", e.EmployerEPF, s->GetEPF_Employer() }, { "SOCSO_Employee", "14.75", s->GetSOCSO_Employee() },
            { "SOCSO_Employer", "51.65", s->GetSOCSO_Employer() }, { "TotalPCB", e.TotalPCB, s->GetTotalPCB() } };
        for (const auto& [name, expected, actual] : figures)
            if (auto r = AmountNear("expected", name, Cur(expected), actual); !r)
                return r << " (" << name << ")";
        return ::testing::AssertionSuccess();
    }

    // The last row of a detail of the pay sheet.
    static void GoLast(const IBOPtr& rows)
    {
        const IDataStoreControllerPtr c = RowsOf(rows);
        c->First();
        for (int i = 1; i < c->RecordCount(); ++i)
            c->Next();
    }

    // The row of the running case: January's run, items of its kind
    // appended to its pay sheet, the last one changed and deleted, each
    // saved and checked, then February.
    void Run(const TKind65& k)
    {
        const int64_t january = MonthEnd2012(1);
        ASSERT_TRUE(CheckResult(january, kBase65)) << "January";

        const QByteArray detail = QByteArray("D_") + k.Kind;
        {
            const TOpenSheet s = Sheet2012(january);
            const IBOPtr rows = s.Detail(detail.constData());
            for (const TRow65& r : k.Rows) {
                RowsOf(rows)->Append();
                auto item = IntfCast<IBO_PayrollItem>(rows);
                item->SetPostDate(Day(2012, 1, 31));
                item->SetEmployee(FCode);
                item->SetAmount(Cur(r.Amount));
                if (r.Fill)
                    r.Fill(rows);
                RowsOf(rows)->Post();
            }
            s.Binding->Save();
        }
        ASSERT_TRUE(CheckResult(january, k.AfterAppend)) << "after append";

        {
            const TOpenSheet s = Sheet2012(january);
            const IBOPtr rows = s.Detail(detail.constData());
            GoLast(rows);
            RowsOf(rows)->Edit();
            IntfCast<IBO_PayrollItem>(rows)->SetAmount(Cur(k.Changed));
            RowsOf(rows)->Post();
            s.Binding->Save();
        }
        ASSERT_TRUE(CheckResult(january, k.AfterChange)) << "after change";

        {
            const TOpenSheet s = Sheet2012(january);
            const IBOPtr rows = s.Detail(detail.constData());
            for (int i = 0; i < k.Deleted; ++i) {
                GoLast(rows);
                RowsOf(rows)->Delete();
            }
            s.Binding->Save();
        }
        ASSERT_TRUE(CheckResult(january, k.AfterDelete)) << "after delete";

        ASSERT_TRUE(CheckResult(MonthEnd2012(2), k.February)) << "February";
    }
};

const bool kKinds65Registered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P65>("TTestCase_PaySheet_P65", Kinds65());

} // namespace
