// The monthly tax deduction of 2009 as pay runs write it into the 2009 pay
// sheet, by each of the three methods a contribution setting chooses: the
// schedule table, the formula and the computerised method. Every scenario
// makes its own contribution setting, employee, masters and pending items,
// runs its months in calendar order (each run builds on the earlier runs of
// the year) and compares the pay sheets of the runs it names.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.Intf.Records.h"
#include "Payroll.Trans.OPF.TestCase_2009.h"

namespace {

TTestCompany& kSTDCompany [[maybe_unused]] = AddTestCompany();

using TColumns = std::vector<TSheetValue2009>;

// One checked run of a month: the month, the expected figures.
struct TMonthRow {
    int Month;
    TSheetRow2009 Row;
};

// The two runs of a split month: the frequency run of days 1 to the
// period's last day pays 40 % of the wages, the month-end run the rest.
struct TSplitMonth {
    TSheetRow2009 Frequency, MonthEnd;
};

class TTestCase_STD_2009 : public TTestCase_PaySheet_2009 {
protected:
    // The scenario's employee on a new contribution setting of the method.
    void NewSTDEmployee(TSTD2009 method, const TEmployeeFill& fill, const std::vector<TChild2009>& children = {})
    {
        const QString contribution = NewContribution2009(method);
        FEmp = NewEmployee2009(
            [&](IBO_HR_EMP& e) {
                if (fill)
                    fill(e);
                e.SetContrib(contribution);
            },
            children);
    }
    static TEmployeeFill Married(const char* wages, bool spouseWorking)
    {
        return [=](IBO_HR_EMP& e) {
            if (wages)
                e.SetWages(Dec(wages));
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetSpouseWorking(spouseWorking);
        };
    }
    static TEmployeeFill Single(const char* wages)
    {
        return [=](IBO_HR_EMP& e) {
            e.SetWages(Dec(wages));
            e.SetMaritalStatus(QStringLiteral("S"));
        };
    }
    static std::vector<TChild2009> Children(std::initializer_list<TDateTime> births)
    {
        std::vector<TChild2009> out;
        for (TDateTime dob : births)
            out.push_back({ dob });
        return out;
    }
    static std::vector<TChild2009> ThreeChildren() { return Children({ Day(2001, 1, 1), Day(2003, 2, 2), Day(2005, 3, 3) }); }

    // One pending row of the month (its first to its last day), posted on
    // the last day unless a post date is given.
    void PendingOfMonth(const char* kind, int year, int month, const TRowFill& fill, TDateTime post = TDateTime())
    {
        AddPendingRows(kind, Day(year, month, 1), LastDay(year, month), FEmp, { { post.IsNull() ? LastDay(year, month) : post, fill } });
    }
    void TaxDeductionsOfMonth(int year, int month, std::initializer_list<std::pair<const char*, const char*>> items)
    {
        std::vector<std::pair<TDateTime, TRowFill>> rows;
        for (const auto& [code, amount] : items)
            rows.emplace_back(LastDay(year, month), CodeOfAmount(code, Cur(amount)));
        AddPendingRows("TaxDeduction", Day(year, month, 1), LastDay(year, month), FEmp, rows);
    }
    // Three director fees of 50,000.00 of 2009, paid at the end of April,
    // August and December.
    void DirectorFees()
    {
        std::vector<std::pair<TDateTime, TRowFill>> rows;
        for (int month : { 4, 8, 12 })
            rows.emplace_back(TDateTime::EndOfMonth(2009, month), [](const IBOPtr& row) {
                auto fee = IntfCast<IBO_Director>(row);
                fee->SetPayYear(2009);
                fee->SetDescription(QStringLiteral("Director"));
                fee->SetAmount(Cur("50000"));
                fee->SetEPF(true);
                fee->SetPA(true);
                fee->SetTaxCategory(QStringLiteral("C2.KA3"));
            });
        AddPendingRows("Director", Day(2009, 1, 1), Day(2009, 12, 31), FEmp, rows);
    }
    // The director fees paid in runs of their months that calculate only
    // the fees and their deduction: all of it additional, more with every
    // fee of the year.
    void CheckDirectorFeeRuns()
    {
        const auto feesOnly = [](IBO_PayrollProcessor& r) {
            r.SetFreqUTDContrib(Currency::FromUnits(100));
            r.SetFreqCalcPCB(true);
            r.SetFreqCalcDirector(true);
        };
        const TColumns columns { kDirector2009, kPCBAdditional2009, kTotalPCB2009 };
        for (const TMonthRow& m : { TMonthRow { 4, Row2009({ "50000", "1645", "1645" }) }, TMonthRow { 8, Row2009({ "50000", "9320", "9320" }) },
                 TMonthRow { 12, Row2009({ "50000", "13080", "13080" }) } }) {
            const int64_t key = ProcessPayroll(Day(2009, m.Month, 1), LastDay(2009, m.Month), { FEmp }, feesOnly);
            ASSERT_TRUE(Matches(Sheet2009(key, FEmp).Sheet, columns, m.Row)) << "2009-" << m.Month;
        }
    }
    // A bonus row of the pay year, paid as an arrear, with its flags.
    static TRowFill ArrearBonus(int payYear, const char* wages, const char* amount, const TFlags2009& f)
    {
        return [=](const IBOPtr& row) {
            auto bonus = IntfCast<IBO_Bonus>(row);
            bonus->SetPayYear(payYear);
            bonus->SetArrear(true);
            bonus->SetWages(Cur(wages));
            bonus->SetAmount(Cur(amount));
            bonus->SetEPF(f.EPF);
            bonus->SetSOCSO(f.SOCSO);
            bonus->SetPCB(f.PCB);
            bonus->SetPA(f.PA);
            bonus->SetEA(f.EA);
            bonus->SetOT(f.OT);
            bonus->SetHRDF(f.HRDF);
        };
    }
    // The employee's opening balance of the year, changed and saved.
    void OpeningBalance(int year, const std::function<void(const IBOPtr&)>& fill)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Trans.Opening.OPF"));
        binding->Params().Set(QStringLiteral("PayYear"), TVariant(year));
        binding->Params().Set(QStringLiteral("Employee"), TVariant(FEmp));
        fill(binding->Load());
        binding->Save();
    }

    int64_t MonthEnd(int year, int month) { return ProcessMonthEnd(LastDay(year, month), { FEmp }); }
    ::testing::AssertionResult RunMatches(int64_t key, const TColumns& columns, const TSheetRow2009& row)
    {
        return Matches(Sheet2009(key, FEmp).Sheet, columns, row);
    }
    // The month-end runs of the months of 2009 in order, each checked when
    // its row has figures; `before` runs before the run of a month.
    void RunMonthEnds(const TColumns& columns, const std::vector<TMonthRow>& months, const std::function<void(int)>& before = {})
    {
        for (const TMonthRow& m : months) {
            if (before)
                before(m.Month);
            const int64_t key = MonthEnd(2009, m.Month);
            if (!m.Row.empty()) {
                ASSERT_TRUE(RunMatches(key, columns, m.Row)) << "2009-" << m.Month;
            }
        }
    }
    // The same figures for each month of the range.
    static void Repeat(std::vector<TMonthRow>& months, int from, int to, const TSheetRow2009& row)
    {
        for (int m = from; m <= to; ++m)
            months.push_back({ m, row });
    }

    // A pay frequency of one period, days 1 to dayTo, with 40 % of the
    // month's contributions.
    static QString NewFrequency(int dayTo)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        auto frequency = IntfCast<IBO_PR_Frequency>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        frequency->SetCode(code);
        frequency->SetDescription(frequency->GetCode());
        const IBOPtr rows = frequency->Find(QStringLiteral("FrequencyDetail"));
        RowsOf(rows)->Append();
        auto period = IntfCast<IBO_PR_Frequency_Detail>(rows);
        period->SetSeq(1);
        period->SetDayFrom(1);
        period->SetDayTo(dayTo);
        period->SetUTDContrib(Currency::FromUnits(40));
        RowsOf(rows)->Post();
        binding->Save();
        return code;
    }
    // Both runs of every month of 2009, the frequency period first, each
    // checked; the wages rise before the runs of the month riseBefore.
    void RunSplitYear(const QString& frequency, const TColumns& columns, const TSplitMonth (&months)[12], int riseBefore, const char* rise)
    {
        for (int m = 1; m <= 12; ++m) {
            if (m == riseBefore)
                SetWages(FEmp, rise);
            const int64_t first = ProcessFrequency(2009, m, frequency, 1, { FEmp });
            ASSERT_TRUE(RunMatches(first, columns, months[m - 1].Frequency)) << "2009-" << m << ", frequency period";
            const int64_t last = MonthEnd(2009, m);
            ASSERT_TRUE(RunMatches(last, columns, months[m - 1].MonthEnd)) << "2009-" << m << ", month end";
        }
    }

    // The year of the tenth worked example: wages raised twice, a zakat-type
    // deduction every month, additional remuneration in April, September
    // and December, reliefs in May, June and November. `september` is the
    // post date of September's allowance and deduction.
    void MakeExample10Year(TDateTime september)
    {
        NewSTDEmployee(std_Computerized, Married("6500", false), Children({ Day(2001, 1, 1), Day(2003, 2, 2) }));
        const QString allowance = NewAllowanceCode(kEPFAdditional);
        for (const auto& [month, rate] : { std::pair { 4, "1170" }, std::pair { 9, "13780" }, std::pair { 12, "10250" } })
            PendingOfMonth("Allowance", 2009, month, CodeAtRate(allowance, rate), month == 9 ? september : TDateTime());
        const QString zakat = NewZakatCode();
        for (int month = 1; month <= 12; ++month)
            PendingOfMonth("Deduction", 2009, month, CodeAtRate(zakat, month <= 3 ? "450" : "500"), month == 9 ? september : TDateTime());
        TaxDeductionsOfMonth(2009, 5, { { "TD.2000", "4000" } });
        TaxDeductionsOfMonth(2009, 6, { { "TD.5500", "3000" } });
        TaxDeductionsOfMonth(2009, 11, { { "TD.2000", "4000" }, { "ZAKAT", "1500" } });
    }
    void RaiseExample10Wages(int month)
    {
        if (month == 4)
            SetWages(FEmp, "6890");
        else if (month == 10)
            SetWages(FEmp, "10250");
    }
    static const TColumns& Example10Columns()
    {
        static const TColumns columns { kWages2009, kDeduction2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009,
            kPCBAdditional2009, kTotalPCB2009, kTaxDeductions2009 };
        return columns;
    }
    static const TSheetRow2009& Example10Month(int month)
    {
        static const TSheetRow2009 rows[12] = {
            Row2009({ "6500", "450", "-", "715", "0", "0", "0", "0", "-" }),
            Row2009({ "6500", "450", "-", "715", "0", "0", "0", "0", "-" }),
            Row2009({ "6500", "450", "-", "715", "0", "0", "0", "0", "-" }),
            Row2009({ "6890", "500", "1170", "759", "132", "-16.44", "222.34", "205.90", "-" }),
            Row2009({ "6890", "500", "0", "759", "0", "0", "0", "0", "4000" }),
            Row2009({ "6890", "500", "0", "759", "0", "0", "0", "0", "3000" }),
            Row2009({ "6890", "500", "0", "759", "0", "0", "0", "0", "-" }),
            Row2009({ "6890", "500", "0", "759", "0", "0", "0", "0", "-" }),
            Row2009({ "6890", "500", "13780", "759", "1518", "-222.92", "2791.22", "2568.30", "-" }),
            Row2009({ "10250", "500", "-", "1133", "0", "583.50", "0", "583.50", "-" }),
            Row2009({ "10250", "500", "-", "1133", "0", "0", "0", "0", "5500" }),
            Row2009({ "10250", "500", "-", "1133", "1122", "-500", "2386.90", "1886.90", "-" }),
        };
        return rows[month - 1];
    }

    QString FEmp;
};

// Schedule table: a bonus in April on top of the month's wages.
TEST_F(TTestCase_STD_2009, Test_Case1_Table)
{
    NewSTDEmployee(std_TableFormula, Married("7200", true), { { Day(1986, 1, 1), "TC.2000" }, { Day(1989, 2, 2), "TC.2000" } });
    PendingOfMonth("Bonus", 2009, 4, [](const IBOPtr& row) {
        auto bonus = IntfCast<IBO_Bonus>(row);
        bonus->SetPayYear(2009);
        bonus->SetDescription(QStringLiteral("Bonus"));
        bonus->SetAmount(Cur("7200"));
    });
    RunMonthEnds({ kWages2009, kBonus2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009 },
        { { 1, {} }, { 2, {} }, { 3, {} }, { 4, Row2009({ "7200", "7200", "500", "1509", "2009" }) } });
}

// The employee keeps the company's default contribution setting; the
// formula setting made beside it is not his.
TEST_F(TTestCase_STD_2009, Test_Case2_Formula)
{
    NewContribution2009(std_Formula);
    FEmp = NewEmployee2009(Married("4500", true),
        { { Day(1983, 1, 1), "TC.2500" }, { Day(1985, 2, 2), "TC.2500" }, { Day(1987, 3, 3), "TC.2000" }, { Day(1989, 5, 5), "TC.3500" } });
    RunMonthEnds({ kWages2009, kPCB2009, kTotalPCB2009 }, { { 1, Row2009({ "4500", "0", "0" }) } });
}

// Divorced, two children on half relief, one without a tax code of its own.
TEST_F(TTestCase_STD_2009, Test_Case3_Formula)
{
    NewSTDEmployee(
        std_Formula,
        [](IBO_HR_EMP& e) {
            e.SetWages(Dec("9300"));
            e.SetMaritalStatus(QStringLiteral("D"));
        },
        { { Day(1989, 1, 1), "TC.2500", Cur("0.50") }, { Day(2008, 2, 2), "", Cur("0.50") } });
    RunMonthEnds({ kWages2009, kPCB2009, kTotalPCB2009 }, { { 1, Row2009({ "9300", "1095.75", "1095.75" }) } });
}

// An allowance taxed only as additional remuneration leaves a single
// employee on 2,000.00 without deduction.
TEST_F(TTestCase_STD_2009, Test_Case4_Table)
{
    NewSTDEmployee(std_TableFormula, Single("2000"));
    const QString allowance = NewAllowanceCode(kAdditionalOnly);
    PendingOfMonth("Allowance", 2009, 5, [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(allowance);
        IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur("3200"));
    });
    RunMonthEnds({ kWages2009, kPCB2009, kTotalPCB2009 }, { { 1, {} }, { 2, {} }, { 3, {} }, { 4, {} }, { 5, Row2009({ "2000", "0", "0" }) } });
}

TEST_F(TTestCase_STD_2009, Test_Case6_Formula)
{
    NewSTDEmployee(std_Formula, Married(nullptr, false), Children({ Day(2002, 1, 1), Day(2005, 2, 2), Day(2008, 3, 3) }));
    DirectorFees();
    CheckDirectorFeeRuns();
}

// Disabled, with a disabled spouse who does not work.
TEST_F(TTestCase_STD_2009, Test_Case7_Formula)
{
    NewSTDEmployee(
        std_Formula,
        [](IBO_HR_EMP& e) {
            Married("4600", false)(e);
            e.SetDisabled(true);
            e.SetSpouseDisabled(true);
        },
        Children({ Day(2005, 1, 1) }));
    RunMonthEnds({ kWages2009, kPCB2009, kTotalPCB2009 }, { { 1, Row2009({ "4600", "17.85", "17.85" }) } });
}

// A wage rise counts from the next run on; the allowance of the code's rate
// adds only the additional deduction.
TEST_F(TTestCase_STD_2009, Test_Case8_Table)
{
    NewSTDEmployee(std_TableFormula, Single("4500"));
    RunMonthEnds({ kWages2009, kPCB2009, kTotalPCB2009 },
        { { 1, {} }, { 2, {} }, { 3, {} }, { 4, {} }, { 5, {} }, { 6, Row2009({ "4500", "180", "180" }) } });
    if (HasFatalFailure())
        return;
    SetWages(FEmp, "5000");
    const QString allowance = NewMaster2009<IBO_PR_Allowance>("Payroll.Allowance.OPF", kEPFAdditional,
        [](IBO_PR_Allowance& a) { a.SetRate(Cur("3000")); });
    PendingOfMonth("Allowance", 2009, 7, [&](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(allowance); });
    RunMonthEnds({ kWages2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009 }, { { 7, Row2009({ "5000", "234", "361", "595" }) } });
}

// The computerised method over split months: reliefs and zakat in the
// frequency periods, allowances with and without EPF, a wage rise in June.
TEST_F(TTestCase_STD_2009, Test_Case9_Computerized)
{
    const QString contribution = NewContribution2009(std_Computerized);
    const QString frequency = NewFrequency(12);
    FEmp = NewEmployee2009(
        [&](IBO_HR_EMP& e) {
            Married("4900", false)(e);
            e.SetContrib(contribution);
            e.SetFrequency(frequency);
        },
        Children({ Day(2001, 1, 1), Day(2003, 2, 2), Day(2005, 3, 3), Day(2007, 5, 5) }));
    for (const auto& [month, code, amount] : { std::tuple { 1, "TD.3500", "300" }, std::tuple { 2, "TD.5000", "200" },
             std::tuple { 2, "ZAKAT", "110" }, std::tuple { 6, "TD.4000", "3500" } })
        AddPendingRows("TaxDeduction", Day(2009, month, 1), Day(2009, month, 12), FEmp, { { Day(2009, month, 12), CodeOfAmount(code, Cur(amount)) } });
    const QString additional = NewAllowanceCode(kAdditionalOnly), withEPF = NewAllowanceCode(kEPFAdditional);
    for (const auto& [month, code, rate] :
        { std::tuple { 2, additional, "2500" }, std::tuple { 6, withEPF, "1470" }, std::tuple { 11, withEPF, "7791" } })
        AddPendingRows("Allowance", Day(2009, month, 1), Day(2009, month, 12), FEmp, { { Day(2009, month, 12), CodeAtRate(code, rate) } });

    const TSplitMonth marchToMay { Row2009({ "1960", "-", "216", "0", "59.96", "0", "59.96", "-" }),
        Row2009({ "2940", "-", "323", "0", "89.94", "0", "89.94", "-" }) };
    const TSplitMonth julyToSeptember { Row2009({ "2077.60", "-", "229", "0", "53.50", "0", "53.50", "-" }),
        Row2009({ "3116.40", "-", "343", "0", "80.25", "0", "80.25", "-" }) };
    const TSplitMonth months[12] = {
        { Row2009({ "1960", "-", "216", "-", "60.83", "0", "60.83", "300" }), Row2009({ "2940", "-", "323", "-", "91.27", "0", "91.27", "-" }) },
        { Row2009({ "1960", "2500", "216", "0", "15.96", "300", "315.96", "310" }),
            Row2009({ "2940", "-", "323", "0", "23.94", "0", "23.94", "-" }) },
        marchToMay,
        marchToMay,
        marchToMay,
        { Row2009({ "2077.60", "-", "229", "163", "53.50", "176.41", "229.91", "-" }),
            Row2009({ "3116.40", "-", "343", "2", "80.29", "0", "80.29", "-" }) },
        julyToSeptember,
        julyToSeptember,
        julyToSeptember,
        { Row2009({ "2077.60", "-", "229", "0", "53.49", "0", "53.49", "-" }), Row2009({ "3116.40", "-", "343", "0", "80.26", "0", "80.26", "-" }) },
        { Row2009({ "2077.60", "-", "229", "860", "53.49", "934.92", "988.41", "-" }),
            Row2009({ "3116.40", "-", "343", "-2", "80.24", "0", "80.24", "-" }) },
        { Row2009({ "2077.60", "-", "229", "0", "53.49", "0", "53.49", "-" }), Row2009({ "3116.40", "-", "343", "0", "80.26", "0", "80.26", "-" }) },
    };
    RunSplitYear(frequency,
        { kWages2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009, kTaxDeductions2009 },
        months, 6, "5194");
}

// The schedule table over split months: each run's share of the month's
// deduction is fixed for the same wages; the allowance adds only the
// additional deduction.
TEST_F(TTestCase_STD_2009, Test_Case10_Table)
{
    const QString frequency = NewFrequency(15);
    NewSTDEmployee(std_TableFormula, [&](IBO_HR_EMP& e) {
        Single("4500")(e);
        e.SetFrequency(frequency);
    });
    const QString allowance = NewAllowanceCode(kEPFAdditional);
    AddPendingRows("Allowance", Day(2009, 7, 1), Day(2009, 7, 12), FEmp, { { Day(2009, 7, 12), CodeAtRate(allowance, "3000") } });

    const TSplitMonth before { Row2009({ "1800", "-", "198", "-", "72", "0", "-" }), Row2009({ "2700", "-", "297", "-", "108", "0", "-" }) };
    const TSplitMonth after { Row2009({ "2000", "-", "220", "-", "93.60", "0", "-" }), Row2009({ "3000", "-", "330", "-", "140.40", "0", "-" }) };
    const TSplitMonth months[12] = { before, before, before, before, before, before,
        { Row2009({ "2000", "3000", "220", "330", "93.60", "361", "-" }), after.MonthEnd }, after, after, after, after,
        { after.Frequency, Row2009({ "3000", "-", "330", "-", "140.40", "0", "140.40" }) } };
    RunSplitYear(frequency, { kWages2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009 },
        months, 7, "5000");
}

// A first run of the year in April; the same wages with an allowance in
// November.
TEST_F(TTestCase_STD_2009, Test_Case11_Computerized)
{
    NewSTDEmployee(std_Computerized, Single("3800"));
    PendingOfMonth("Allowance", 2009, 11, CodeAtRate(NewAllowanceCode(kEPFAdditional), "2850"));
    RunMonthEnds({ kWages2009, kEPFNormal2009, kPCB2009, kTotalPCB2009 }, { { 4, Row2009({ "3800", "418", "27.30", "27.30" }) } });
    if (HasFatalFailure())
        return;
    RunMonthEnds({ kWages2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009 },
        { { 5, {} }, { 6, {} }, { 7, {} }, { 8, {} }, { 9, {} }, { 10, {} },
            { 11, Row2009({ "3800", "2850", "418", "319", "27.28", "177.17", "204.45" }) } });
}

// Wages raised before every run; only April, with its allowance, is
// compared.
TEST_F(TTestCase_STD_2009, Test_Case12_Computerized)
{
    NewSTDEmployee(std_Computerized, Married("4000", true), ThreeChildren());
    PendingOfMonth("Allowance", 2009, 4, CodeAtRate(NewAllowanceCode(kEPFAdditional), "4500"));
    const char* const wages[] = { nullptr, "5500", "6500", "7500" };
    RunMonthEnds({ kWages2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009 },
        { { 1, {} }, { 2, {} }, { 3, {} }, { 4, Row2009({ "7500", "825", "495", "630.70", "905.05", "1535.75" }) } }, [&](int month) {
            if (wages[month - 1])
                SetWages(FEmp, wages[month - 1]);
        });
}

// Reliefs of 300.00 in March and again in April lower the month's
// deduction; the rows of the tax deductions are on the pay sheet.
TEST_F(TTestCase_STD_2009, Test_Case13_Computerized)
{
    NewSTDEmployee(std_Computerized, Married("5500", true), ThreeChildren());
    TaxDeductionsOfMonth(2009, 3, { { "TD.3500", "100" }, { "TD.1000", "200" } });
    TaxDeductionsOfMonth(2009, 4, { { "TD.3500", "100" }, { "TD.1000", "200" } });
    PendingOfMonth("Allowance", 2009, 4, CodeAtRate(NewAllowanceCode(kEPFAdditional), "8250"));
    RunMonthEnds({ kWages2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009,
                     kTaxDeductions2009 },
        {
            { 1, Row2009({ "5500", "-", "605", "0", "267.10", "0", "267.10", "-" }) },
            { 2, Row2009({ "5500", "-", "605", "0", "267.10", "0", "267.10", "-" }) },
            { 3, Row2009({ "5500", "-", "605", "0", "263.50", "0", "263.50", "300" }) },
            { 4, Row2009({ "5500", "8250", "605", "913", "259.48", "1455.57", "1715.05", "300" }) },
        });
}

// Zakat above the month's deduction brings it to nothing, not below.
TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example1)
{
    NewSTDEmployee(std_Computerized, Married("5500", true), ThreeChildren());
    TaxDeductionsOfMonth(2009, 3, { { "TD.3500", "100" }, { "TD.1000", "200" } });
    TaxDeductionsOfMonth(2009, 4, { { "TD.3500", "100" }, { "TD.1000", "200" } });
    const QString zakat = NewZakatCode();
    PendingOfMonth("Deduction", 2009, 1, CodeAtRate(zakat, "260"));
    PendingOfMonth("Deduction", 2009, 2, CodeAtRate(zakat, "300"));
    PendingOfMonth("Allowance", 2009, 4, CodeAtRate(NewAllowanceCode(kEPFAdditional), "8250"));
    RunMonthEnds({ kWages2009, kDeduction2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009,
                     kTotalPCB2009 },
        {
            { 1, Row2009({ "5500", "260", "-", "605", "0", "7.10", "0", "7.10" }) },
            { 2, Row2009({ "5500", "300", "-", "605", "0", "0", "0", "0" }) },
            { 3, Row2009({ "5500", "-", "-", "605", "0", "260.20", "0", "260.20" }) },
            { 4, Row2009({ "5500", "-", "8250", "605", "913", "256.22", "1455.58", "1711.80" }) },
        });
}

// A wage rise from May; reliefs in May and June.
TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example2)
{
    NewSTDEmployee(std_Computerized, Married("3600", true), Children({ Day(2001, 1, 1), Day(2003, 2, 2) }));
    TaxDeductionsOfMonth(2009, 5, { { "TD.3500", "500" } });
    TaxDeductionsOfMonth(2009, 6, { { "TD.3500", "700" }, { "TD.5000", "350" }, { "TD.4000", "3500" } });
    PendingOfMonth("Allowance", 2009, 5, CodeAtRate(NewAllowanceCode(kEPFAdditional), "864"));
    std::vector<TMonthRow> months;
    Repeat(months, 1, 4, Row2009({ "3600", "-", "396", "0", "55.55", "0", "55.55", "-" }));
    months.push_back({ 5, Row2009({ "3816", "864", "421", "94", "64.51", "53.94", "118.45", "500" }) });
    months.push_back({ 6, Row2009({ "3816", "-", "421", "0", "26.55", "0", "26.55", "4550" }) });
    Repeat(months, 7, 10, Row2009({ "3816", "-", "421", "-", "26.50", "0", "26.50", "-" }));
    months.push_back({ 11, Row2009({ "3816", "-", "421", "-", "26.55", "0", "26.55", "-" }) });
    months.push_back({ 12, Row2009({ "3816", "-", "421", "-", "26.50", "0", "26.50", "-" }) });
    RunMonthEnds({ kWages2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009,
                     kTaxDeductions2009 },
        months, [&](int month) {
            if (month == 5)
                SetWages(FEmp, "3816");
        });
}

// No normal deduction in any month, yet additional remuneration is taxed;
// an allowance without EPF adds no additional EPF.
TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example3)
{
    NewSTDEmployee(std_Computerized, Single("3250"));
    PendingOfMonth("Deduction", 2009, 4, CodeAtRate(NewZakatCode(), "5"));
    const QString withEPF = NewAllowanceCode(kEPFAdditional), withoutEPF = NewAllowanceCode(kAdditionalOnly);
    PendingOfMonth("Allowance", 2009, 5, CodeAtRate(withoutEPF, "200"));
    PendingOfMonth("Allowance", 2009, 11, CodeAtRate(withEPF, "2440"));
    std::vector<TMonthRow> months {
        { 4, Row2009({ "3250", "5", "-", "359", "0", "0", "0", "0" }) },
        { 5, Row2009({ "3250", "-", "200", "359", "0", "0", "16.60", "16.60" }) },
    };
    Repeat(months, 6, 10, Row2009({ "3250", "-", "-", "359", "0", "0", "0", "0" }));
    months.push_back({ 11, Row2009({ "3250", "-", "2440", "359", "268", "0", "80.80", "80.80" }) });
    months.push_back({ 12, Row2009({ "3250", "-", "-", "359", "0", "0", "0", "0" }) });
    RunMonthEnds({ kWages2009, kDeduction2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009,
                     kTotalPCB2009 },
        months);
}

// January to March come from the opening balance; the runs start in April.
TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example4)
{
    NewSTDEmployee(std_Computerized, Married("8250", false), { { Day(1989, 1, 1), "TC.2000" }, { Day(2001, 2, 2) }, { Day(2003, 3, 3) } });
    TaxDeductionsOfMonth(2009, 4, { { "TD.3500", "500" } });
    PendingOfMonth("Allowance", 2009, 11, CodeAtRate(NewAllowanceCode(kEPFAdditional), "6190"));
    OpeningBalance(2009, [](const IBOPtr& bo) {
        auto opening = IntfCast<IBO_OpeningPayrollTrans>(bo);
        opening->SetRE_Normal_PCB(Cur("19500"));
        opening->SetEPF_Employee_Normal(Cur("2145"));
        opening->SetPCB_Normal(Cur("1063"));
        bo->SetValues(QStringLiteral("TD_3500"), TValueCurrency::New(Cur("300")));
    });
    std::vector<TMonthRow> months { { 4, Row2009({ "8250", "-", "913", "0", "672.50", "0", "672.50", "500" }) } };
    Repeat(months, 5, 10, Row2009({ "8250", "-", "913", "0", "672.50", "0", "672.50", "-" }));
    months.push_back({ 11, Row2009({ "8250", "6190", "913", "682", "672.50", "1483.10", "2155.60", "-" }) });
    months.push_back({ 12, Row2009({ "8250", "-", "913", "0", "672.50", "0", "672.50", "-" }) });
    RunMonthEnds({ kWages2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009,
                     kTaxDeductions2009 },
        months);
}

// Wages set anew before every month's run, down to no deduction at 2,500.00.
TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example5)
{
    NewSTDEmployee(std_Computerized, Married("5500", true), ThreeChildren());
    PendingOfMonth("Allowance", 2009, 2, CodeAtRate(NewAllowanceCode(kEPFAdditional), "4500"));
    struct TWagesMonth {
        const char* Wages;
        TSheetRow2009 Row;
    };
    const TWagesMonth year[12] = {
        { nullptr, Row2009({ "5500", "-", "605", "-", "267.10", "-", "267.10" }) },
        { "4500", Row2009({ "4500", "4500", "495", "495", "147.08", "540.02", "687.10" }) },
        { "4000", Row2009({ "4000", "-", "440", "0", "87.15", "0", "87.15" }) },
        { "5500", Row2009({ "5500", "-", "605", "0", "274.85", "0", "274.85" }) },
        { "3500", Row2009({ "3500", "-", "385", "0", "30.30", "0", "30.30" }) },
        { "4500", Row2009({ "4500", "-", "495", "0", "145.50", "0", "145.50" }) },
        { "4000", Row2009({ "4000", "-", "440", "0", "85.50", "0", "85.50" }) },
        { "5500", Row2009({ "5500", "-", "605", "0", "265.50", "0", "265.50" }) },
        { "6500", Row2009({ "6500", "-", "715", "0", "394.25", "0", "394.25" }) },
        { "7500", Row2009({ "7500", "-", "825", "0", "584.25", "0", "584.25" }) },
        { "5000", Row2009({ "5000", "-", "550", "0", "161.75", "0", "161.75" }) },
        { "2500", Row2009({ "2500", "-", "275", "0", "0", "0", "0" }) },
    };
    std::vector<TMonthRow> months;
    for (int m = 1; m <= 12; ++m)
        months.push_back({ m, year[m - 1].Row });
    RunMonthEnds({ kWages2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009 }, months,
        [&](int month) {
            if (year[month - 1].Wages)
                SetWages(FEmp, year[month - 1].Wages);
        });
}

// A bonus of the year before, paid as an arrear in February, is taxed apart
// from the normal and the additional remuneration.
TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example6)
{
    NewSTDEmployee(std_Computerized, Single("3300"));
    AddPendingRows("Bonus", Day(2008, 12, 1), Day(2008, 12, 31), FEmp, { { Day(2009, 2, 1), ArrearBonus(2008, "3000", "10000", kEPFAdditional) } });
    RunMonthEnds({ kWages2009, kEPFNormal2009, kEPFAdditional2009, kEPFBonus2009, kPCB2009, kPCBAdditional2009, kPCBBonus2009, kTotalPCB2009 },
        {
            { 1, Row2009({ "3300", "363", "0", "-", "48.50", "0", "-", "48.50" }) },
            { 2, Row2009({ "3300", "363", "0", "1100", "48.50", "0", "540", "588.50" }) },
        });
}

TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example7)
{
    NewSTDEmployee(std_Computerized, Married(nullptr, false), ThreeChildren());
    DirectorFees();
    CheckDirectorFeeRuns();
}

// January 2010 on the opening balance of 2009, with a bonus of 2009 paid as
// an arrear and an allowance: the run follows the 2010 rules.
TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example8)
{
    NewSTDEmployee(std_Computerized, Single("4000"));
    AddPendingRows("Bonus", Day(2009, 12, 1), Day(2009, 12, 31), FEmp, { { Day(2010, 1, 1), ArrearBonus(2009, "3250", "10000", kAdditionalOnly) } });
    PendingOfMonth("Allowance", 2010, 1, CodeAtRate(NewAllowanceCode(kEPFAdditional), "6500"));
    OpeningBalance(2009, [](const IBOPtr& bo) {
        auto opening = IntfCast<IBO_OpeningPayrollTrans>(bo);
        opening->SetRE_Normal_PCB(Cur("29250"));
        opening->SetRE_Additional_PCB(Cur("2640"));
        opening->SetEPF_Employee_Normal(Cur("3231"));
        opening->SetEPF_Employee_Additional(Cur("268"));
        opening->SetPCB_Normal(Cur("16.60"));
        opening->SetPCB_Additional(Cur("80.80"));
        bo->SetValues(QStringLiteral("ZAKAT"), TValueCurrency::New(Cur("5")));
    });
    const TSheet2009 s = Sheet2009(MonthEnd(2010, 1), FEmp);
    ASSERT_TRUE(Matches(s.Sheet, { kWages2009, kEPFNormal2009, kEPFAdditional2009, kEPFBonus2009 }, Row2009({ "4000", "440", "715", "0" })));
    ASSERT_PRED_FORMAT2(AmountNear, Cur("86.31"), s.Sheet->GetPCB())
        << "2010 computerized calc. will return as 86.31, 2009 computerized calc. will return as 92.12";
    ASSERT_PRED_FORMAT2(AmountNear, Cur("1030.24"), s.Sheet->GetPCB_Additional())
        << "2010 computerized calc. will return as 1030.24, 2009 computerized calc. will return as 1080.28";
    EXPECT_TRUE(Matches(s.Sheet, { kPCBBonus2009, kTotalPCB2009 }, Row2009({ "700", "1816.55" })));
}

// A non-resident with a fixed exempt allowance pays the flat rate until he
// becomes resident in September.
TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example9)
{
    const QString contribution = NewContribution2009(std_Computerized);
    const QString wagesType = NewMaster2009<IBO_PR_Wages>("Payroll.Wages.OPF", { false, false, true, false, false, false, false });
    const QString allowance = NewAllowanceCode({ false, false, true, false, true, false, false });
    FEmp = NewEmployee2009(
        [&](IBO_HR_EMP& e) {
            e.SetWages(Dec("7000"));
            e.SetTaxResident(false);
            Married(nullptr, false)(e);
            e.SetContrib(contribution);
            e.SetWagesType(wagesType);
            const IBOPtr rows = e.Find(QStringLiteral("Allowance"));
            RowsOf(rows)->Append();
            auto fixed = IntfCast<IBO_HR_EMP_AL>(rows);
            fixed->SetPICode(allowance);
            fixed->SetRate(Dec("1000"));
            fixed->SetTaxCode(QStringLiteral("TA.1500"));
            RowsOf(rows)->Post();
        },
        Children({ Day(2001, 1, 1) }));
    std::vector<TMonthRow> months;
    Repeat(months, 3, 8, Row2009({ "7000", "1000", "1000", "0", "0", "1890", "0", "1890" }));
    Repeat(months, 9, 12, Row2009({ "7000", "-", "0", "0", "0", "0", "0", "0" }));
    RunMonthEnds({ kWages2009, kAllowance2009, kTaxExemptedAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009,
                     kTotalPCB2009 },
        months, [&](int month) {
            if (month == 9)
                ChangeEmployee(FEmp, [](IBO_HR_EMP& e) { e.SetTaxResident(true); });
        });
}

// One month-end run a month.
TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example10_Case1)
{
    MakeExample10Year(TDateTime());
    std::vector<TMonthRow> months;
    for (int m = 1; m <= 12; ++m)
        months.push_back({ m, Example10Month(m) });
    RunMonthEnds(Example10Columns(), months, [&](int month) { RaiseExample10Wages(month); });
}

// September's allowance and deduction paid by a run of 1 to 15 September
// that calculates no wages; the month end adds what is left of the
// month's deduction, so that both runs deduct what the single run of the
// first case does.
TEST_F(TTestCase_STD_2009, Test_Case_Computerized_Example10_Case2)
{
    const auto midMonth = [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcSOCSO(true);
        r.SetFreqCalcPCB(true);
        r.SetFreqCalcAllowance(true);
        r.SetFreqCalcDeduction(true);
    };
    MakeExample10Year(Day(2009, 9, 15));
    for (int m = 1; m <= 12; ++m) {
        RaiseExample10Wages(m);
        if (m == 9) {
            const int64_t key = ProcessPayroll(Day(2009, 9, 1), Day(2009, 9, 15), { FEmp }, midMonth);
            ASSERT_TRUE(RunMatches(key, Example10Columns(),
                Row2009({ "0", "500", "13780", "0", "1518", "-222.93", "2791.22", "2568.29", "-" })))
                << "1 to 15 September";
        }
        const TSheetRow2009 row = m == 9 ? Row2009({ "6890", "0", "0", "759", "0", "0", "0.01", "0.01", "-" }) : Example10Month(m);
        ASSERT_TRUE(RunMatches(MonthEnd(2009, m), Example10Columns(), row)) << "2009-" << m;
    }
}

} // namespace
