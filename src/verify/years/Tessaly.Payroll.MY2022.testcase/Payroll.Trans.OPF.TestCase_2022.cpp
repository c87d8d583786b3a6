// The monthly tax deduction of 2022 by the computerised method and its
// flat-rate variants, as the pay runs write it into the pay sheet (read
// through the 2019 layout, which serves 2022 too): the worked example and
// the seven questions of the year, each run of a question compared (normal,
// additional and total deduction) before the next starts. The questions
// enter employees of fixed codes, which stay in the program's company.

#include "Payroll.Trans.OPF.TestCase_2021.h"

namespace {

TTestCompany& kMTD2022Company [[maybe_unused]] = AddTestCompany();

class TTestCase_MTD_2022 : public TTestCase_PaySheet_2021 {
protected:
    static TDateTime D2022(int month, int day = 1) { return Day(2022, month, day); }
};

// The worked example of 2021 a year on, the children a year younger: the
// same deduction every month.
TEST_F(TTestCase_MTD_2022, Test_Computerised_Example1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(true);
        e.SetWages(Dec("5500"));
        for (int year : { 2005, 2006, 2007 })
            AddChild2021(e, Day(year, 1, 1));
    });
    AddPending2021("Bonus", D2022(4), LastDay(2022, 4), FCode, { Plain(D2022(4), "8250.00") });
    AddPending2021("TaxDeduction", D2022(3), LastDay(2022, 4), FCode,
        { Coded(D2022(3), "TD.8500", "100.00"), Coded(D2022(3), "TD.1000", "200.00"), Coded(D2022(4), "TD.8500", "100.00"),
            Coded(D2022(4), "TD.1000", "200.00") });
    MonthEnds2021(2022, FCode,
        {
            { 1, "130.00", "0.00", "130.00" },
            { 2, "130.00", "0.00", "130.00" },
            { 3, "127.60", "0.00", "127.60" },
            { 4, "124.97", "892.53", "1017.50" },
        });
}

// Joins in April with an opening balance; zakat every month above the
// month's deduction, SOCSO relief every month, commission and reliefs in
// May, a bonus in November and a motorcar from September. Only the months
// with additional remuneration deduct, their normal deduction negative.
TEST_F(TTestCase_MTD_2022, Test_Q1)
{
    const QString code = QStringLiteral("Question1_2022");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(false);
        e.SetJoinDate(D2022(4));
        e.SetWages(Dec("8250"));
        AddChild2021(e, Day(2004, 1, 1), "TC.3500");
        AddChild2021(e, Day(2005, 1, 1));
        AddChild2021(e, Day(2006, 1, 1));
        AddAllowance2021(e, "TA.1500", "800");
    });
    OpeningBalance2021(2022, code, { { "WP", "19500.00" }, { "EW", "2145.00" }, { "PC", "1063.00" }, { "TA_1500", "2550.00" }, { "TD_8500", "300.00" } });

    std::vector<TPending2021> benefits, reliefs, zakat;
    for (int month = 9; month <= 12; ++month)
        benefits.push_back(Coded(D2022(month), "TB.1000", "700.00"));
    for (int month = 4; month <= 12; ++month) {
        if (month == 5)
            reliefs.push_back(Coded(D2022(month), "TD.9600", "1500.00"));
        reliefs.push_back(Coded(D2022(month), "TD.8000", "53.00"));
        if (month == 5)
            reliefs.push_back(Coded(D2022(month), "TD.3000", "750.00"));
        if (month == 9)
            reliefs.push_back(Coded(D2022(5), "TD.9600", "500.00"));
        if (month == 10) {
            reliefs.push_back(Coded(D2022(month), "DEPARTURE.LEVY", "20.00"));
            reliefs.push_back(Coded(D2022(month), "TD.3000", "350.00"));
        }
        zakat.push_back(Zakat(D2022(month), "380.00"));
    }
    AddPending2021("Commission", D2022(5), LastDay(2022, 5), code, { NoEPF(D2022(5), "2900.00") });
    AddPending2021("Bonus", D2022(11), LastDay(2022, 11), code, { NoEPF(D2022(11), "8250.00") });
    AddPending2021("TaxBenefit", D2022(9), LastDay(2022, 9), code, benefits);
    AddPending2021("TaxDeduction", D2022(4), LastDay(2022, 12), code, reliefs);
    AddPending2021("Deduction", D2022(4), LastDay(2022, 12), code, zakat);

    MonthEnds2021(2022, code,
        {
            { 4, "0.00", "0.00", "0.00" },
            { 5, "-228.21", "377.06", "148.85" },
            { 6, "0.00", "0.00", "0.00" },
            { 7, "0.00", "0.00", "0.00" },
            { 8, "0.00", "0.00", "0.00" },
            { 9, "0.00", "0.00", "0.00" },
            { 10, "0.00", "0.00", "0.00" },
            { 11, "-380.00", "1306.15", "926.15" },
            { 12, "0.00", "0.00", "0.00" },
        });
}

// A disabled, non-working spouse and a disabled child; a bonus in January
// and commission in February. The month's share of the year's tax is cut to
// the sen, as in 2021; the normal deduction of the two months differs by a
// sen.
TEST_F(TTestCase_MTD_2022, Test_Q2)
{
    const QString code = QStringLiteral("Question2_2022");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(false);
        e.SetSpouseDisabled(true);
        e.SetWages(Dec("15500"));
        AddChild2021(e, Day(2005, 1, 1));
        AddChild2021(e, Day(2006, 1, 1), "TC.3000");
    });
    AddPending2021("Bonus", D2022(1), LastDay(2022, 1), code, { Plain(D2022(1), "12000.00") });
    AddPending2021("Commission", D2022(2), LastDay(2022, 2), code, { Plain(D2022(2), "10000.00") });
    MonthEnds2021(2022, code,
        {
            { 1, "2011.66", "2880.09", "4891.75" },
            { 2, "2011.65", "2400.10", "4411.75" },
        });
}

// Single; commission in January, a bonus paid in an ad hoc run before the
// February month end, and reliefs above their yearly limits.
TEST_F(TTestCase_MTD_2022, Test_Q3)
{
    const QString code = QStringLiteral("Question3_2022");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("5000"));
    });
    AddPending2021("Commission", D2022(1), LastDay(2022, 1), code, { Plain(D2022(1), "5000.00") });
    AddPending2021("Bonus", D2022(2), LastDay(2022, 2), code, { Plain(D2022(2), "10000.00") });
    AddPending2021("TaxDeduction", D2022(1), LastDay(2022, 3), code,
        { Coded(D2022(1), "TD.4000", "2500.00"), Coded(D2022(2), "TD.9700", "5000.00"), Coded(D2022(2), "TD.2001", "2000.00"),
            Coded(D2022(3), "TD.4000", "3000.00") });

    MonthEnds2021(2022, code, { { 1, "113.36", "400.04", "513.40" } });
    {
        SCOPED_TRACE("ad hoc 2022-2");
        ASSERT_NO_FATAL_FAILURE(CheckResult(AdHocBonus2021(2022, 2, D2022(2), D2022(2), D2022(2), code), code, "0.00", "1050.00", "1050.00"));
    }
    MonthEnds2021(2022, code,
        {
            { 2, "80.60", "0.00", "80.60" },
            { 3, "80.60", "0.00", "80.60" },
        });
}

// A disabled director paid only director's fees, in April, August and
// December: the whole of each run's deduction additional. The December run
// is processed on the 31st of August.
TEST_F(TTestCase_MTD_2022, Test_Q4)
{
    const QString code = QStringLiteral("Question4_2022");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetDisabled(true);
        e.SetSpouseWorking(true);
        AddChild2021(e, Day(2005, 1, 1));
        AddChild2021(e, Day(2006, 1, 1));
    });
    AddPending2021("Director", D2022(4), LastDay(2022, 12), code,
        { NoEPF(D2022(4), "80000.00"), NoEPF(D2022(8), "80000.00"), NoEPF(D2022(12), "80000.00") });
    AddPending2021("TaxDeduction", D2022(4), LastDay(2022, 12), code,
        {
            Coded(D2022(4), "TD.5000", "370.00"),
            Coded(D2022(4), "TD.6300", "535.00"),
            Coded(D2022(4), "TD.6300", "5000.00"),
            Coded(D2022(4), "TD.9500", "1200.00"),
            Coded(D2022(4), "TD.4500", "1500.00"),
            Coded(D2022(8), "TD.6300", "535.00"),
            Coded(D2022(8), "TD.3000", "1500.00"),
            Coded(D2022(8), "TD.8000", "300.00"),
            Coded(D2022(8), "TD.9500", "1200.00"),
            Coded(D2022(8), "TD.4500", "1500.00"),
            Coded(D2022(12), "TD.6300", "535.00"),
            Coded(D2022(12), "TD.9500", "1200.00"),
            Coded(D2022(12), "TD.4500", "1500.00"),
        });
    const struct {
        int Month;
        TDateTime ProcessDate;
        const char* Additional;
    } runs[] = { { 4, LastDay(2022, 4), "2440.90" }, { 8, LastDay(2022, 8), "15682.30" }, { 12, LastDay(2022, 8), "18696.00" } };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.Month);
        ASSERT_NO_FATAL_FAILURE(CheckResult(MonthEnd2021(2022, r.Month, { code }, r.ProcessDate), code, "0.00", r.Additional, r.Additional));
    }
}

// A non-resident joining in March without wages on the record, paid
// 10,000.00 a month as pending wages: the same deduction as in 2021, where
// the record carried the wages as well.
TEST_F(TTestCase_MTD_2022, Test_Q5)
{
    const QString code = QStringLiteral("Question5_2022");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(true);
        e.SetTaxResident(false);
        e.SetJoinDate(D2022(3));
        AddChild2021(e, Day(2005, 1, 1));
        AddAllowance2021(e, "TA.1500", "1000");
    });
    std::vector<TPending2021> wages;
    for (int month = 3; month <= 12; ++month)
        wages.push_back(NoEPF(D2022(month), "10000.00"));
    AddPending2021("Wages", D2022(3), LastDay(2022, 12), code, wages);
    for (int month = 3; month <= 12; ++month) {
        const char* pcb = month <= 8 ? "3000.00" : "3300.00";
        SCOPED_TRACE(month);
        ASSERT_NO_FATAL_FAILURE(CheckResult(MonthEnd2021(2022, month, { code }), code, pcb, "0.00", pcb));
    }
}

// The returning-expert method, chosen on the contribution setting.
TEST_F(TTestCase_MTD_2022, Test_Q6)
{
    NewContribution2021(QStringLiteral("Contrib6_2022"), [](IBO_PR_Contribution& c) {
        c.SetSTD2009(std_ReturnExpertProgram);
        c.SetEE_EPFRate(QStringLiteral("11%"));
    });
    const QString code = QStringLiteral("Question6_2022");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetJoinDate(D2022(1));
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(true);
        e.SetWages(Dec("25000"));
        e.SetContrib(QStringLiteral("Contrib6_2022"));
        AddChild2021(e, Day(2002, 1, 1), "TC.2500");
        AddAllowance2021(e, "", "1000");
    });
    AddPending2021("Bonus", D2022(4), LastDay(2022, 4), code, { Plain(D2022(4), "50000.00") });
    AddPending2021("TaxBenefit", D2022(1), LastDay(2022, 4), code,
        { Coded(D2022(1), "TB.5500", "2000.00"), Coded(D2022(2), "TB.5500", "2000.00"), Coded(D2022(3), "TB.5500", "2000.00"),
            Coded(D2022(4), "TB.5500", "2000.00") });
    AddPending2021("TaxDeduction", D2022(1), LastDay(2022, 4), code,
        {
            Coded(D2022(1), "TD.3001", "2000.00"),
            Coded(D2022(1), "TD.6300", "1000.00"),
            Coded(D2022(2), "TD.6300", "1000.00"),
            Coded(D2022(3), "TD.3000", "1000.00"),
            Coded(D2022(3), "TD.6300", "1000.00"),
            Coded(D2022(4), "TD.4000", "3500.00"),
            Coded(D2022(4), "TD.6300", "1000.00"),
        });
    MonthEnds2021(2022, code,
        {
            { 1, "3912.50", "0.00", "3912.50" },
            { 2, "3898.90", "0.00", "3898.90" },
            { 3, "3868.90", "0.00", "3868.90" },
            { 4, "3827.22", "7500.08", "11327.30" },
        });
}

// The knowledge-worker method, chosen on the contribution setting.
TEST_F(TTestCase_MTD_2022, Test_Q7)
{
    NewContribution2021(QStringLiteral("Contrib7_2022"), [](IBO_PR_Contribution& c) {
        c.SetSTD2009(std_KnowledgeWorker_IRDA);
        c.SetEE_EPFRate(QStringLiteral("11%"));
    });
    const QString code = QStringLiteral("Question7_2022");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetJoinDate(D2022(2));
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("34876"));
        e.SetContrib(QStringLiteral("Contrib7_2022"));
        AddAllowance2021(e, "", "1500");
        AddAllowance2021(e, "", "10000", false);
    });
    AddPending2021("Bonus", D2022(2), LastDay(2022, 2), code,
        { NoEPF(D2022(2), "33500.00"), NoEPF(D2022(2), "40000.00"), Plain(D2022(4), "25118.04") });
    AddPending2021("TaxDeduction", D2022(2), LastDay(2022, 4), code,
        { Coded(D2022(2), "TD.9600", "2500.00"), Coded(D2022(3), "TD.4000", "2700.00"), Coded(D2022(4), "TD.9600", "1500.00") });
    MonthEnds2021(2022, code,
        {
            { 2, "6765.49", "11025.01", "17790.50" },
            { 3, "6728.00", "0.00", "6728.00" },
            { 4, "6728.02", "3767.78", "10495.80" },
        });
}

} // namespace
