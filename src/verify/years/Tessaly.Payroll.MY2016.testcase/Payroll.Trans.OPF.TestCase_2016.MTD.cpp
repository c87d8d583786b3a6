// The seven worked questions of the monthly tax deduction of 2016 by the
// computerised method, run as a payroll clerk would run the year: seven
// employees "Question1" to "Question7" with their masters, opening balances
// and a year of pending items, the twelve month ends of 2016 and two ad hoc
// bonus runs for every employee, then the normal, additional and total PCB
// of each question's pay sheets.
//
// The runs cover every employee and the employees carry fixed codes, so the
// suite works on a company of its own, made by its first test and dropped
// by its last; its tests build on each other and run in their order. A
// month whose zakat exceeds its deduction keeps a negative normal PCB.
//
// The questions whose January pays a bonus of an earlier pay year (2 and 3)
// live in Payroll.Trans.OPF.TestCase_2016.MTD.Arrears.cpp.

#include "Payroll.Trans.OPF.TestCase_2016.MTD.h"

namespace {

TTestCompany& kQuestions2016Company [[maybe_unused]] = AddTestCompany();

// A married employee joining in April with a disabled spouse, opening
// balances from the former employer, a commission, an ad hoc bonus,
// benefits in kind, reliefs, alimony and zakat.
void TMTDComputerised_2016::Question1()
{
    const QString q = QStringLiteral("Question1");
    Employee(
        q,
        [](IBO_HR_EMP& e) {
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetSpouseDisabled(true);
            e.SetJoinDate(Day2016(4, 1));
            e.SetWages(Dec("8250"));
        },
        { { Day(1997, 1, 1), "TC.2000" }, { Day(2013, 1, 1), "TC.1000" }, { Day(2016, 1, 1), "TC.1000" } }, TFixedAllowance2016 { "800", "TA.1500" });
    SetOpening2016(2016, q,
        { { "WP", 19500.00_cur }, { "EW", 2145.00_cur }, { "PC", 1063.00_cur }, { "TA_1500", 2550.00_cur }, { "TD_3500", 300.00_cur } });
    Pending("Wages", q, On20th(4, 12, [](TDateTime d) { return TPendingRow2016 { d, 8250.00_cur }; }));
    Pending("Allowance", q, On20th(4, 12, [](TDateTime d) { return AllowanceRow(d, 800.00_cur, "TA.1500"); }));
    Pending("Commission", q, { { Day2016(5, 20), 2900.00_cur } });
    Pending("Bonus", q, { { Day2016(11, 10), 8250.00_cur } });
    Pending("TaxBenefit", q, On20th(9, 12, [](TDateTime d) { return Coded2016(d, "TB.5500", 700.00_cur); }));
    Pending("TaxDeduction", q,
        Joined({ { Coded2016(Day2016(4, 20), "TD.3500", 300.00_cur), Coded2016(Day2016(6, 20), "TD.3500", 575.00_cur) },
            On20th(7, 12, [](TDateTime d) { return Coded2016(d, "TD.6000", 350.00_cur); }), { Coded2016(Day2016(10, 20), "ZAKAT", 2500.00_cur) },
            { Coded2016(Day2016(4, 20), "TD.5500", 2000.00_cur), Coded2016(Day2016(8, 20), "TD.5500", 2000.00_cur),
                Coded2016(Day2016(12, 20), "TD.5500", 2000.00_cur) } }));
    Pending("Deduction", q, On20th(4, 12, [](TDateTime d) { return ZakatDeduction(d, 380.00_cur); }));
}

const bool kQuestion1Registered [[maybe_unused]] = AddQuestion2016({ "Question1", &TMTDComputerised_2016::Question1, {
        { 4, true, 0.00_cur, 0.00_cur, 0.00_cur },
        { 5, true, -87.34_cur, 464.04_cur, 376.70_cur },
        { 6, true, 0.00_cur, 0.00_cur, 0.00_cur },
        { 7, true, 0.00_cur, 0.00_cur, 0.00_cur },
        { 8, true, 0.00_cur, 0.00_cur, 0.00_cur },
        { 9, true, 93.10_cur, 0.00_cur, 93.10_cur },
        { 10, true, 0.00_cur, 0.00_cur, 0.00_cur },
        { 11, false, 0.00_cur, 0.00_cur, 0.00_cur },
        { 11, true, 0.00_cur, 0.00_cur, 0.00_cur },
        { 12, true, 0.00_cur, 0.00_cur, 0.00_cur },
    } });

// A disabled director paid by director fees only.
void TMTDComputerised_2016::Question4()
{
    const QString q = QStringLiteral("Question4");
    Employee(
        q,
        [](IBO_HR_EMP& e) {
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetDisabled(true);
        },
        { { Day(2010, 1, 1), "TC.1000" }, { Day(2013, 1, 1), "TC.1000" }, { Day(2016, 1, 1), "TC.1000" } });
    Pending("Director", q,
        { WithoutEPF(Day2016(4, 20), 80000.00_cur), WithoutEPF(Day2016(8, 20), 80000.00_cur), WithoutEPF(Day2016(12, 20), 80000.00_cur) });
    Pending("TaxDeduction", q,
        { Coded2016(Day2016(4, 20), "TD.5000", 370.00_cur), Coded2016(Day2016(4, 20), "TD.6300", 535.00_cur),
            Coded2016(Day2016(8, 20), "TD.6300", 535.00_cur), Coded2016(Day2016(12, 20), "TD.6300", 535.00_cur),
            Coded2016(Day2016(8, 20), "TD.3000", 1500.00_cur), Coded2016(Day2016(12, 20), "TD.2500", 3890.00_cur),
            Coded2016(Day2016(8, 20), "TD.8000", 300.00_cur) });
}

const bool kQuestion4Registered [[maybe_unused]] = AddQuestion2016({ "Question4", &TMTDComputerised_2016::Question4, {
        { 4, true, 0.00_cur, 3066.40_cur, 3066.40_cur },
        { 8, true, 0.00_cur, 16724.80_cur, 16724.80_cur },
        { 12, true, 0.00_cur, 18138.00_cur, 18138.00_cur },
    } });

// A non-resident from March, made resident before the September run: 28 %
// of the wages while not resident, nothing after.
std::vector<TQuestionSheet> Question5Sheets()
{
    std::vector<TQuestionSheet> sheets;
    for (int m = 3; m <= 8; ++m)
        sheets.push_back({ m, true, 1960.00_cur, 0.00_cur, 1960.00_cur });
    for (int m = 9; m <= 12; ++m)
        sheets.push_back({ m, true, 0.00_cur, 0.00_cur, 0.00_cur });
    return sheets;
}

void TMTDComputerised_2016::Question5()
{
    const QString q = QStringLiteral("Question5");
    Employee(
        q,
        [](IBO_HR_EMP& e) {
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetJoinDate(Day2016(3, 1));
            e.SetWages(Dec("7000"));
            e.SetTaxResident(false);
        },
        { { Day(2016, 1, 1), "TC.1000" } }, TFixedAllowance2016 { "1000", "TA.1500" });
    Pending("Wages", q, On20th(3, 12, [](TDateTime d) { return WithoutEPF(d, 7000.00_cur); }));
    Pending("Allowance", q, On20th(3, 12, [](TDateTime d) { return AllowanceRow(d, 1000.00_cur, "TA.1500"); }));
}

const bool kQuestion5Registered [[maybe_unused]] = AddQuestion2016({ "Question5", &TMTDComputerised_2016::Question5, Question5Sheets() });

// The returning-expert method.
void TMTDComputerised_2016::Question6()
{
    const QString q = QStringLiteral("Question6");
    Contribution(QStringLiteral("Contribution6"), std_ReturnExpertProgram);
    Employee(
        q,
        [](IBO_HR_EMP& e) {
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetWages(Dec("15000"));
            e.SetSpouseWorking(true);
            e.SetContrib(QStringLiteral("Contribution6"));
        },
        { { Day(2016, 1, 1), "TC.1000" } }, TFixedAllowance2016 { "550" });
    Pending("Wages", q,
        { { Day2016(1, 20), 15000.00_cur }, { Day2016(2, 20), 15000.00_cur }, { Day2016(3, 20), 15000.00_cur }, { Day2016(4, 20), 17250.00_cur } });
    Pending("Allowance", q, On20th(1, 4, [](TDateTime d) { return AllowanceRow(d, 550.00_cur); }));
    Pending("Bonus", q, { { Day2016(4, 20), 45000.00_cur } });
    Pending("TaxBenefit", q, On20th(1, 4, [](TDateTime d) { return Coded2016(d, "TB.5500", 2000.00_cur); }));
    Pending("TaxDeduction", q,
        Joined({ { Coded2016(Day2016(1, 20), "TD.6500", 1745.00_cur) }, On20th(1, 4, [](TDateTime d) { return Coded2016(d, "TD.5000", 150.00_cur); }),
            { Coded2016(Day2016(4, 20), "ZAKAT", 2000.00_cur) } }));
    Pending("Deduction", q, On20th(1, 4, [](TDateTime d) { return ZakatDeduction(d, 425.00_cur); }));
}

const bool kQuestion6Registered [[maybe_unused]] = AddQuestion2016({ "Question6", &TMTDComputerised_2016::Question6, {
        { 1, true, 1971.35_cur, 0.00_cur, 1971.35_cur },
        { 2, true, 1969.30_cur, 0.00_cur, 1969.30_cur },
        { 3, true, 1969.30_cur, 0.00_cur, 1969.30_cur },
        { 4, true, 306.75_cur, 6750.05_cur, 7056.80_cur },
    } });

// The knowledge-worker method.
void TMTDComputerised_2016::Question7()
{
    const QString q = QStringLiteral("Question7");
    Contribution(QStringLiteral("Contribution7"), std_KnowledgeWorker_IRDA);
    Employee(
        q,
        [](IBO_HR_EMP& e) {
            e.SetJoinDate(Day2016(2, 1));
            e.SetWages(Dec("34876"));
            e.SetContrib(QStringLiteral("Contribution7"));
        },
        {}, TFixedAllowance2016 { "1500" });
    Pending("Wages", q, On20th(2, 4, [](TDateTime d) { return TPendingRow2016 { d, 34876.00_cur }; }));
    Pending("Allowance", q,
        Joined({ On20th(2, 4, [](TDateTime d) { return AllowanceRow(d, 1500.00_cur); }),
            On20th(2, 4, [](TDateTime d) { return AllowanceRow(d, 10000.00_cur); }) }));
    Pending("Bonus", q,
        { WithoutEPF(Day2016(2, 20), 33500.00_cur), WithoutEPF(Day2016(2, 20), 40000.00_cur), { Day2016(4, 20), 25118.04_cur } });
    Pending("TaxDeduction", q, { Coded2016(Day2016(3, 20), "TD.4000", 2700.00_cur), Coded2016(Day2016(3, 20), "TD.3000", 458.00_cur) });
}

const bool kQuestion7Registered [[maybe_unused]] = AddQuestion2016({ "Question7", &TMTDComputerised_2016::Question7, {
        { 2, true, 6751.85_cur, 11025.05_cur, 17776.90_cur },
        { 3, true, 6704.50_cur, 0.00_cur, 6704.50_cur },
        { 4, true, 6704.48_cur, 3767.77_cur, 10472.25_cur },
    } });

// The suite under the runner's name of the package's questions.
using Questions_for_Monthly_Tax_Deduction_Computerised_2016 = TMTDComputerised_2016;

// The company of the questions, made new, and the data of each question.
TEST_F(Questions_for_Monthly_Tax_Deduction_Computerised_2016, CreateTestData)
{
    ASSERT_TRUE(Company() == nullptr) << "the questions' company exists already";
    Company() = std::make_unique<TTestCompany>();
    Company()->SetUp();
    ASSERT_TRUE(QFileInfo::exists(Company()->FilePath()));
    Step(Masters);
    for (const auto& [code, question] : Questions2016())
        Step(question.Data);
}

// The runs of 2016 in order; each builds on the months before it. A month
// that fails leaves the later months to run on what was processed.
TEST_F(Questions_for_Monthly_Tax_Deduction_Computerised_2016, TPayrollProcessor_2016)
{
    RequireCompany();
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE("2016-" + std::to_string(month));
        Step([month] {
            if (month == 2 || month == 11)
                ProcessAdHoc(month, Day2016(month, 1), Day2016(month, 10), true);
            if (month == 9)
                ChangeEmployee2016(QStringLiteral("Question5"), [](IBO_HR_EMP& e) { e.SetTaxResident(true); });
            // July's period starts on 1 April.
            ProcessFinal(month, Day2016(month == 7 ? 4 : month, 1), LastDay2016(month));
        });
    }
}

TEST_F(Questions_for_Monthly_Tax_Deduction_Computerised_2016, TPayroll_2016)
{
    RequireCompany();
    // Every question's source registered with the suite (a build file by
    // file would leave those of another source out).
    QStringList codes;
    for (const auto& entry : Questions2016())
        codes << entry.first;
    ASSERT_EQ(codes, QStringList({ "Question1", "Question2", "Question3", "Question4", "Question5", "Question6", "Question7" }));
    // Each question on its own: one that fails leaves the others checked.
    for (const auto& entry : Questions2016())
        Step([&] { CheckQuestion(entry.second.Code, entry.second.Sheets); });
}

// The company goes with its folder; the program's company is current again.
TEST_F(Questions_for_Monthly_Tax_Deduction_Computerised_2016, DropDatabase)
{
    RequireCompany();
    const QString file = Company()->FilePath();
    TTestCompany* const own = Company().get();
    Company()->TearDown();
    Company().reset();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_NE(&TTestCompany::Current(), own);
}

} // namespace
