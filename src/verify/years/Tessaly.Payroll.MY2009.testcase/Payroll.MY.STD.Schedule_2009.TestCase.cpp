// The 2009 monthly tax deduction by the schedule method (the normal
// remuneration less its EPF read from the PCB schedule, additional
// remuneration by the yearly formula) and by the formula method, month by
// month through worked examples; each month's net deduction ("std.net").

#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.STD.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// The employee of an example.
struct TEmployee {
    const char* MaritalStatus;
    TMYTaxCategory Category;
    bool Disabled, SpouseDisabled;
    Currency Children;
};

// One month's figures; those an example does not name are 0.
struct TMonth {
    int Month;
    Currency Y, K, Y1, K1, Yt1, Kt1, Yt, Kt, X;
    Currency Net;
};

enum class TMethod { TableFormula, Formula };

class TTest_STDSchedule_2009 : public ::testing::Test {
protected:
    void SetUp() override { C = TMY_STDCalculator_Factory::NewSchedule(2009); }

    IXMLStdTypePtr Calculate(TMethod method, const TEmployee& e, const TMonth& m)
    {
        const QString marital = QString::fromLatin1(e.MaritalStatus);
        const Currency none;
        if (method == TMethod::TableFormula)
            return C->CalcTableFormula(m.Month, marital, e.Category, e.Disabled, e.SpouseDisabled, e.Children, m.Y, m.K, m.Y1, m.K1, m.Yt1,
                m.Kt1, m.Yt, m.Kt, none, m.X, none, none);
        return C->CalcFormula(m.Month, marital, e.Category, e.Disabled, e.SpouseDisabled, e.Children, m.Y, m.K, m.Y1, m.K1, m.Yt1, m.Kt1,
            m.Yt, m.Kt, none, m.X, none, none);
    }

    void CheckMonths(TMethod method, const TEmployee& e, std::initializer_list<TMonth> months)
    {
        for (const TMonth& m : months)
            EXPECT_EQ(Calculate(method, e, m)->Get_Stdnet(), m.Net)
                << (method == TMethod::TableFormula ? "CalculateTableFormula" : "CalculateFormula") << ", month " << m.Month;
    }

    ISTDScheduleCalculatorPtr C;
};

// Month m of an example with the same normal remuneration every month: the
// earlier months' figures are (m - 1) times the month's.
TMonth Steady(int m, Currency Y1, Currency K1, Currency netEachMonth, Currency XEachMonth = Currency())
{
    TMonth r {};
    r.Month = m;
    r.Y = Y1 * (m - 1);
    r.K = K1 * (m - 1);
    r.Y1 = Y1;
    r.K1 = K1;
    r.X = XEachMonth * (m - 1);
    r.Net = netEachMonth;
    return r;
}

TEST_F(TTest_STDSchedule_2009, Test_Example1)
{
    const TEmployee e { "M", 3, false, false, 8_cur };
    const Currency Y1 = 7200_cur, K1 = 792_cur;
    // April pays a bonus of one month's salary; the schedule amount of the
    // months after it stays the same.
    CheckMonths(TMethod::TableFormula, e,
        {
            { 1, 0_cur, 0_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 500_cur },
            { 2, 7200_cur, 792_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 500_cur, 500_cur },
            { 3, 14400_cur, 1584_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 1000_cur, 500_cur },
            { 4, 21600_cur, 2376_cur, Y1, K1, 0_cur, 0_cur, 7200_cur, 792_cur, 1500_cur, 2009_cur },
            { 5, 36000_cur, 3168_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 3509_cur, 500_cur },
            { 6, 43200_cur, 3960_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 4009_cur, 500_cur },
            { 7, 50400_cur, 4752_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 4509_cur, 500_cur },
            { 8, 57600_cur, 5544_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 5009_cur, 500_cur },
            { 9, 64800_cur, 6336_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 5509_cur, 500_cur },
            { 10, 72000_cur, 7128_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 6009_cur, 500_cur },
            { 11, 79200_cur, 7920_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 6509_cur, 500_cur },
            { 12, 86400_cur, 8712_cur, Y1, K1, 0_cur, 0_cur, 0_cur, 0_cur, 7009_cur, 500_cur },
        });
}

TEST_F(TTest_STDSchedule_2009, Test_Example2)
{
    // So many children that nothing is ever deducted.
    const TEmployee e { "M", 3, false, false, 21_cur };
    for (int m = 1; m <= 12; ++m)
        CheckMonths(TMethod::Formula, e, { Steady(m, 4500_cur, 495_cur, 0_cur) });
}

TEST_F(TTest_STDSchedule_2009, Test_Example3)
{
    // Two and a half children.
    const TEmployee e { "M", 3, false, false, 2.5_cur };
    CheckMonths(TMethod::Formula, e, { Steady(1, 9300_cur, 1023_cur, 1095.75_cur) });
}

TEST_F(TTest_STDSchedule_2009, Test_Example4)
{
    // A low income: nothing by either method, also in May with a bonus.
    const TEmployee e { "S", 1, false, false, 0_cur };
    for (TMethod method : { TMethod::TableFormula, TMethod::Formula })
        for (int m = 1; m <= 5; ++m) {
            TMonth month = Steady(m, 2000_cur, 220_cur, 0_cur);
            if (m == 5)
                month.Yt = 3200_cur;
            CheckMonths(method, e, { month });
        }
}

TEST_F(TTest_STDSchedule_2009, Test_Example6)
{
    // Only additional remuneration, three times a year.
    const TEmployee e { "M", 2, false, false, 3_cur };
    CheckMonths(TMethod::TableFormula, e,
        {
            { 4, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 50000_cur, 0_cur, 0_cur, 1645_cur },
            { 8, 0_cur, 0_cur, 0_cur, 0_cur, 50000_cur, 0_cur, 50000_cur, 0_cur, 1645_cur, 9320_cur },
            { 12, 0_cur, 0_cur, 0_cur, 0_cur, 100000_cur, 0_cur, 50000_cur, 0_cur, 10965_cur, 13080_cur },
        });
}

TEST_F(TTest_STDSchedule_2009, Test_Example7)
{
    // Disabled, with a disabled spouse without income.
    const TEmployee e { "M", 2, true, true, 1_cur };
    CheckMonths(TMethod::Formula, e, { Steady(1, 4600_cur, 506_cur, 17.85_cur) });
}

TEST_F(TTest_STDSchedule_2009, Test_Example8)
{
    // A raise in July with a bonus; the schedule amount of the months after
    // it does not carry the bonus.
    const TEmployee e { "S", 1, false, false, 0_cur };
    for (int m = 1; m <= 6; ++m)
        CheckMonths(TMethod::TableFormula, e, { Steady(m, 4500_cur, 495_cur, 180_cur, 180_cur) });
    const Currency Y1 = 5000_cur, K1 = 550_cur;
    CheckMonths(TMethod::TableFormula, e,
        {
            { 7, 27000_cur, 2970_cur, Y1, K1, 0_cur, 0_cur, 3000_cur, 0_cur, 1080_cur, 598.60_cur },
            { 8, 32000_cur, 3470_cur, Y1, K1, 3000_cur, 0_cur, 0_cur, 0_cur, 1678.60_cur, 234_cur },
            { 9, 37000_cur, 3970_cur, Y1, K1, 3000_cur, 0_cur, 0_cur, 0_cur, 1912.60_cur, 234_cur },
            { 10, 42000_cur, 4470_cur, Y1, K1, 3000_cur, 0_cur, 0_cur, 0_cur, 2146.60_cur, 234_cur },
            { 11, 47000_cur, 4970_cur, Y1, K1, 3000_cur, 0_cur, 0_cur, 0_cur, 2380.60_cur, 234_cur },
            { 12, 52000_cur, 5470_cur, Y1, K1, 3000_cur, 0_cur, 0_cur, 0_cur, 2614.60_cur, 234_cur },
        });
}

TEST_F(TTest_STDSchedule_2009, Test_Example9)
{
    // A bonus in January: the total goes up to the next 5 sen.
    const TEmployee e { "M", 3, false, false, 2_cur };
    CheckMonths(TMethod::TableFormula, e, { { 1, 0_cur, 0_cur, 3600_cur, 396_cur, 0_cur, 0_cur, 7200_cur, 792_cur, 0_cur, 487.95_cur } });
}

} // namespace
